#include "corvane/shell/Preferences.h"

#include "corvane/records/MainModule.h"
#include "corvane/records/ProgramFiles.h"
#include "corvane/shell/TextFiles.h"
#include "platform/RegularFiles.h"

#include <climits>
#include <QRegularExpression>

namespace Preferences {

QString FileName() { return QStringLiteral("preferences.vqr"); }

QString FilePath() { return MainModule::BaseFolderPath + FileName(); }

bool ParseLine(const QString &line, Setting *setting)
{
    if (line.startsWith(QLatin1Char(';')))
        return false;
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals < 0)
        return false;
    setting->key = line.left(equals).trimmed();
    setting->value = line.mid(equals + 1);
    return true;
}

namespace {

// The lines of the file; a file refused here is reported once, saying that
// the settings are not saved in it.
bool ReadLines(const QString &path, QStringList *lines)
{
    MainModule::MarkSettingsFile(path);
    return ReadTextFileLines(path, lines);
}

} // namespace

QList<Setting> ReadSettings(const QString &path)
{
    QList<Setting> settings;
    QStringList lines;
    ReadLines(path, &lines);
    for (const QString &line : lines) {
        Setting setting;
        if (ParseLine(line, &setting))
            settings.append(setting);
    }
    return settings;
}

bool IsKey(const Setting &setting, const char *key)
{
    return setting.key.compare(QLatin1String(key), Qt::CaseInsensitive) == 0;
}

int LeadingNumber(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^\\s*([+-]?\\d+)"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return 0;
    bool ok = false;
    const qlonglong value = match.captured(1).toLongLong(&ok);
    if (!ok)
        return match.captured(1).startsWith(QLatin1Char('-')) ? INT_MIN : INT_MAX;
    return int(qBound(qlonglong(INT_MIN), value, qlonglong(INT_MAX)));
}

QString BuildText(const Values &values, const QStringList &keptLines)
{
    QString text;
    auto line = [&text](const char *key, const QString &value) {
        text += QLatin1String(key) + QLatin1Char('=') + value + QLatin1Char('\n');
    };
    line("Top", QString::number(values.top));
    line("Left", QString::number(values.left));
    line("Height", QString::number(values.height));
    line("Width", QString::number(values.width));
    line("StartMode", values.advanced ? QStringLiteral("Advanced") : QStringLiteral("Basic"));
    line("ComPort", values.comPort);
    line("Language", values.language);
    line("LastFileOpen", values.lastFileOpen);
    text += QLatin1Char(';') + QString(31, QLatin1Char('*')) + QLatin1Char('\n');
    for (const QString &kept : keptLines)
        text += kept + QLatin1Char('\n');
    return text;
}

QStringList ConsoleSettingLines(const QStringList &lines)
{
    QStringList kept;
    for (const QString &line : lines) {
        Setting setting;
        if (ParseLine(line, &setting) && (IsKey(setting, "DeviceCheck") || IsKey(setting, "FactoryDefaultPassword")))
            kept << line;
    }
    return kept;
}

bool Write(const QString &path, const Values &values)
{
    // The console program shares the file: its own settings, which the user
    // writes by hand, outlive this program's close. A file that was refused
    // (not a regular file, too large) is never written over: what it holds
    // is not known. Its report said that the settings are not saved.
    QStringList lines;
    ReadLines(path, &lines);
    if (MainModule::ProgramFilesReportedUnread.contains(path))
        return false;
    const QByteArray text = BuildText(values, ConsoleSettingLines(lines)).toUtf8();
    // A file that already holds these very bytes is left alone.
    const platform::FileContents existing = platform::ReadRegularFile(path);
    if (existing.result == platform::FileReading::Read && existing.bytes == text)
        return true;
    // Written beside the file and moved into place, so a failed write leaves
    // the previous preferences as they were.
    const platform::FileWrite written = platform::WriteRegularFile(path, text);
    if (written.result == platform::FileWriting::Written) {
        MainModule::SettingsFilesReportedUnsaved.remove(path);
        return true;
    }
    // Told once: a second close of the run says nothing more.
    if (!MainModule::SettingsFilesReportedUnsaved.contains(path)) {
        MainModule::SettingsFilesReportedUnsaved.insert(path);
        MainModule::ReportSettingsNotSaved(path, written);
    }
    return false;
}

} // namespace Preferences

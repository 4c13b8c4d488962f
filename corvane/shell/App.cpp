#include "corvane/shell/App.h"

#include "corvane/records/MainModule.h"
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

App::App(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Corvane"));
}

void App::Event_Open()
{
    MainModule::SupportedLanguages = {QStringLiteral("en"), QStringLiteral("it"), QStringLiteral("no"),
                                      QStringLiteral("pl")};
    MainModule::PathSeparator = QDir::separator();
    MainModule::BaseFolderPath = QDir(platform::ProgramFolder()).absolutePath();
    if (!MainModule::BaseFolderPath.endsWith(MainModule::PathSeparator))
        MainModule::BaseFolderPath += MainModule::PathSeparator;

    QFile preferences(MainModule::BaseFolderPath + QStringLiteral("preferences.vqr"));
    if (!preferences.exists() || !preferences.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream in(&preferences);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith(QLatin1Char(';')))
            continue;
        const QStringList parts = line.split(QLatin1Char('='));
        if (parts.size() != 2)
            continue;
        if (parts.at(0).trimmed().compare(QLatin1String("Language"), Qt::CaseInsensitive) != 0)
            continue;
        MainModule::Language = parts.at(1).toLower();
        if (!MainModule::Language.isEmpty() && !MainModule::SupportedLanguages.contains(MainModule::Language))
            MainModule::Language.clear();
    }
}

void App::Event_Close() {}

App *TheApp() { return qobject_cast<App *>(QCoreApplication::instance()); }

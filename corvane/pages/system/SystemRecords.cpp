/*
 * Turns System records into command texts and reads values back out of replies and cells, working
 * on strings and numbers alone. A write list such as FactoryRecord returns is what
 * LocalWriteCommand and RelayWriteCommand render as one quoted, comma-separated line, and
 * EchoedWebId takes such a line apart again. SplitPollTime and PollTimeMinutes convert between a
 * count of minutes and three popup entries. The Twitter functions compose the SMS command, judge
 * its answer and build the pane's text.
 */
#include "corvane/pages/system/SystemRecords.h"

#include "corvane/records/FactoryDefaults.h"
#include "corvane/records/MainModule.h"
#include "corvane/records/RecordLines.h"
#include "corvane/texts/ModuleDynamicConstant.h"

#include <cmath>

namespace SystemRecords {

namespace {

namespace K = ModuleDynamicConstant;

const QChar CR(13);
const QChar LF(10);
const QLatin1Char Quote('"');
const QLatin1Char Comma(',');

QString Quoted(const QString &text) { return Quote + text + Quote; }

// The leading decimal number of a text, 0 when it has none.
double LeadingNumber(const QString &text) { return MainModule::FirmwareVersionValue(text); }

} // namespace

bool FirmwareFrom(const QString &firmwareVersion, double version)
{
    // The empty test is needed because LeadingNumber gives 0 for a text without a number, which
    // would count as older than firmware 4.
    return firmwareVersion.isEmpty() || LeadingNumber(firmwareVersion) >= version;
}

int FormOfRecord(const QString &recordId, bool fromFirmware5)
{
    static const QStringList ids = {"Y001", "Y002", "Y003", "Y004", "Y005", "Y006"};
    // indexOf gives -1 for an unknown ID, so adding 1 makes that 0 and "Y003" 3; the order of the
    // list is the numbering of the forms.
    const int form = static_cast<int>(ids.indexOf(recordId)) + 1;
    if (form > 0)
        return form;
    if (recordId == QLatin1String("Y007"))
        return fromFirmware5 ? 8 : 7;
    return 0;
}

QString LocalWriteCommand(const QStringList &record)
{
    QString content = record.value(0);
    // Each field is escaped before it is joined; escaping the joined text would turn the
    // separating commas into \2C as well.
    for (int i = 1; i < record.size(); ++i)
        content += Comma + MainModule::EscapeRecordField(record.at(i));
    return QStringLiteral("at#write=") + Quoted(content) + CR;
}

QString RelayWriteCommand(const QStringList &record)
{
    return QStringLiteral("write=") + Quoted(record.join(Comma));
}

QString RelayResetCommand(const QString &recordIdOrPage) { return QStringLiteral("write=") + Quoted(recordIdOrPage); }

// The position in the list is the column, so the WebID must stay at index 7, where EchoedWebId
// looks for it. An empty firmware version makes both from4 and from5 true.
QStringList FactoryRecord(const QString &recordId, const FactoryContext &context)
{
    const QString &l = context.language;
    const bool from4 = FirmwareFrom(context.firmwareVersion, 4);
    const bool from5 = FirmwareFrom(context.firmwareVersion, 5);
    if (recordId == QLatin1String("Y001"))
        return {recordId, K::KDefaultSystemDevice(l), "", "", "0", "", context.devicePassword, context.webId};
    if (recordId == QLatin1String("Y002"))
        return {recordId, K::KDefaultSystemAPN(l), "", "", ""};
    if (recordId == QLatin1String("Y003"))
        return from5 ? QStringList() : QStringList{recordId, K::KDefaultSystemSMTP(l), "", "25", "", ""};
    if (recordId == QLatin1String("Y004"))
        return from5 ? QStringList() : QStringList{recordId, K::KDefaultSystemPOP3(l), "", "110", "", "", "0"};
    if (recordId == QLatin1String("Y005"))
        return {recordId, K::KDefaultSystemRemoteTrace(l), "0"};
    if (recordId == QLatin1String("Y006"))
        return from4 ? QStringList{recordId, K::KDefaultSystemTwitter(l), "", "", ""} : QStringList();
    if (recordId == QLatin1String("Y007")) {
        // The length differs too: six entries from firmware 5, five below it.
        if (from5)
            return {recordId, K::KDefaultSystemIFTTT(l), "", "", "", ""};
        return {recordId, K::KDefaultSystemIFTTT(l), "", QString::fromLatin1(MainModule::IftttTriggerAddress), ""};
    }
    return {};
}

QString EchoedWebId(const QString &reply, bool *isDeviceRecord)
{
    // The seven characters skipped are "#WRITE="; trimming then lets the quote tests see the real
    // ends of the text.
    QString text = reply.mid(7).trimmed();
    if (text.startsWith(Quote))
        text.remove(0, 1);
    *isDeviceRecord = text.startsWith(QLatin1String("Y001"), Qt::CaseInsensitive);
    if (!*isDeviceRecord)
        return QString();
    // Further lines may follow the record, so the cut comes before the closing quote is looked for
    // at the end.
    const int lineEnd = static_cast<int>(text.indexOf(CR, 1));
    if (lineEnd > 0)
        text.truncate(lineEnd);
    if (text.endsWith(Quote))
        text.chop(1);
    // The WebID is the record's last field, column 7; a device without one
    // may leave the field out altogether.
    return text.split(Comma).value(7);
}

int ClockRow(const QString &cell, int rowCount)
{
    const double value = LeadingNumber(cell);
    const int row = static_cast<int>(value);
    // With 24 rows "23" gives row 23, but "24" falls back to row 0, not to the last row.
    return row < 0 || row > rowCount - 1 ? 0 : row;
}

// For example "1503" gives 1 day, 1 hour and 3 minutes; the 3 rounds up to 5, which is minutes
// entry 1.
PollTimeEntries SplitPollTime(const QString &cell, int dayEntries, int hourEntries, int minuteEntries)
{
    // A fraction of a minute is dropped.
    double value = std::trunc(LeadingNumber(cell));
    value = qBound(0.0, value, 65535.0);
    const int v = static_cast<int>(value);
    const int days = v / 1440;
    const int hours = (v - 1440 * days) / 60;
    int minutes = v % 60;
    const int q = minutes % 5;
    // Rounds to the nearest multiple of 5 without a carry into the hours: 58 becomes 60 and k 12,
    // which twelve minute entries limit to 11, shown as 55.
    minutes = q <= 2 ? minutes - q : minutes - q + 5;
    const int k = minutes / 5;

    PollTimeEntries entries;
    // A value beyond the last day or hour entry also sets the smaller units to their last entries,
    // giving the longest interval still on offer there.
    if (days > dayEntries - 1) {
        entries = {dayEntries - 1, hourEntries - 1, minuteEntries - 1};
    } else if (hours > hourEntries - 1) {
        entries = {days, hourEntries - 1, minuteEntries - 1};
    } else {
        entries = {days, hours, k > minuteEntries - 1 ? minuteEntries - 1 : k};
    }
    return entries;
}

QString PollTimeMinutes(const PollTimeEntries &entries)
{
    return QString::number(qMax(0, entries.days) * 1440 + qMax(0, entries.hours) * 60 + qMax(0, entries.minutes) * 5);
}

QString ScreenLines(const QString &text)
{
    QString lines = text;
    // CR LF pairs go first; replacing single CRs first would leave two line ends for each pair.
    lines.replace(QString(CR) + LF, QString(LF));
    lines.replace(CR, LF);
    return lines;
}

QString TwitterDescription(const QString &language, bool registered)
{
    QString text = ScreenLines(K::KDescriptionSystemTwitter(language));
    while (text.endsWith(CR) || text.endsWith(LF))
        text.chop(1);
    text += QString(LF) + LF;
    text += ScreenLines(registered ? K::KDescriptionSystemTwitterStop(language)
                                   : K::KDescriptionSystemTwitterStart(language));
    return text;
}

// The short code is neither quoted nor escaped here, so the caller must have checked it, as
// IsSendableShortCode does.
QString TwitterSmsCommand(const QString &shortCode, bool go)
{
    return QStringLiteral("at#sms=") + shortCode + Comma + Quoted(go ? QStringLiteral("GO") : QStringLiteral("STOP")) +
           Comma + QLatin1Char('0') + CR;
}

bool TwitterSmsSent(const QString &reply, const QString &shortCode)
{
    // Without a short code nothing can tell that the SMS went out.
    return !shortCode.isEmpty() && !reply.contains(QLatin1String("SMS Error"), Qt::CaseInsensitive) &&
           reply.contains(shortCode, Qt::CaseInsensitive);
}

} // namespace SystemRecords

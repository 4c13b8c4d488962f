#pragma once

#include <QString>
#include <QStringList>

// The System records' rules that need no window: which form shows a record,
// the command texts of a record write, the factory records, the POP3 polling
// interval as three popups, and the texts of the Twitter registration.
//
// A record travels as a write list: entry 0 the record ID, entry 1 the
// record name, then the fields in cell order, so that entry i belongs to
// cell i of the record's row.
namespace SystemRecords {

// The form of PagePanelSystem that shows a record: 1 device (Y001), 2 APN,
// 3 SMTP, 4 POP3, 5 remote trace, 6 Twitter, and for Y007 7 below firmware 5
// or 8 from firmware 5; 0 for any other ID (an absent record's "z" ID too).
int FormOfRecord(const QString &recordId, bool fromFirmware5);

// Whether a firmware version text counts as firmware `version` or later; an
// empty text counts as the newest.
bool FirmwareFrom(const QString &firmwareVersion, double version);

// The Local write: "at#write=", the quoted record with every field after
// the ID escaped ("," as \2C, the double quote as \22), CR.
QString LocalWriteCommand(const QStringList &record);
// The relay write: "write=" and the quoted record, its fields unchanged.
QString RelayWriteCommand(const QStringList &record);
// The relay's factory reset of one record or of the whole page: "write="
// and the quoted record ID or page letter, nothing else.
QString RelayResetCommand(const QString &recordIdOrPage);

// What a factory record is made of besides its ID.
struct FactoryContext {
    QString language;
    QString firmwareVersion;
    QString webId;          // the WebID the device record keeps
    QString devicePassword; // the factory device password
};
// The factory write list of a record at this firmware; empty for an ID that
// is none of Y001 to Y007 and for a record the firmware does not use (Y003
// and Y004 from firmware 5, Y006 below firmware 4).
QStringList FactoryRecord(const QString &recordId, const FactoryContext &context);

// The WebID in a "#WRITE=" echo of the device record: column 7 of the
// echoed Y001 line, empty when the device holds none or leaves the field
// out. isDeviceRecord tells whether the echo is of Y001 at all (letter case
// aside); for any other echo the result is empty.
QString EchoedWebId(const QString &reply, bool *isDeviceRecord);
// A WebID has exactly this many characters.
inline constexpr int WebIdLength = 30;

// The clock popup's row for a clock cell: its whole number, 0 when it is no
// number, negative or beyond the last of rowCount rows.
int ClockRow(const QString &cell, int rowCount);

// The POP3 polling interval (whole minutes) as entries of the days, hours
// and minutes popups (entry i of the minutes stands for 5 i minutes), for
// popups with the given entry counts; -1 for a popup without entries.
struct PollTimeEntries {
    int days = 0;
    int hours = 0;
    int minutes = 0;
};
PollTimeEntries SplitPollTime(const QString &cell, int dayEntries, int hourEntries, int minuteEntries);
// The interval the three entries stand for, as decimal text; an entry
// below 0 (a popup without a choice) counts as 0.
QString PollTimeMinutes(const PollTimeEntries &entries);

// The Twitter pane's description: the general text, two line ends, then the
// text for the button's state (STOP while registered, else START).
QString TwitterDescription(const QString &language, bool registered);

// The device's SMS to the Twitter short code: GO to register, STOP to be
// removed.
QString TwitterSmsCommand(const QString &shortCode, bool go);
// Whether the device's answer to such an SMS tells that it was sent: no
// "SMS Error" in it, and the short code in it.
bool TwitterSmsSent(const QString &reply, const QString &shortCode);

// Keyed texts carry CR between their lines; on screen lines end in LF.
QString ScreenLines(const QString &text);

} // namespace SystemRecords

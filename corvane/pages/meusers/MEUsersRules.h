#pragma once

#include <QString>

class QDateTime;

// The rules of the ME users form that need no widget: the date-time text of
// the start and expiry fields and its stored form, the ticket and notice
// values of a record, and the keys the e-mail and Twitter fields take.
namespace MEUsersRules {

// The date-time text of the start and expiry fields, "15/07/2013   11:00":
// day, month, four-digit year, three blanks, hour and minute.
QString DateTimeText(const QDateTime &value);

// Whether a text is a clock time in that form (a real date, hour 00 to 23,
// minute 00 to 59), the only kind of time an ME users record holds.
bool IsDateTimeText(const QString &text);

// The stored form DDMMYYhhmm of a date-time text: characters 1-2, 4-5, 9-10,
// 14-15 and the last two.
QString DeviceTimeOfText(const QString &text);

// The date and time a date-time text shows; an invalid value when the text
// does not give a real date and a clock time.
QDateTime DateTimeOfText(const QString &text);

// The row of the ticket popup (rowCount rows, row n the count n) that shows
// a stored ticket count: its numeric value kept within the rows.
int TicketRow(const QString &storedCount, int rowCount);

// The notice number of an Interactive SMS record ID, "M003" gives 3: the
// number its last three characters form.
int NoticeNumberOfRecordId(const QString &recordId);

// Whether the e-mail field refuses the key: the double quote, the comma,
// "~", every character from code 128 on, and the control keys other than
// the clipboard, cursor, Tab and deletion keys.
bool EmailKeyRefused(const QString &key);

// Whether the Twitter field refuses the key: as the name field, so letters
// from code 128 on go through.
bool TwitterKeyRefused(const QString &key);

} // namespace MEUsersRules

#pragma once

#include <QString>
#include <QStringList>

class QVariant;

namespace platform {
class ListBox;
}

// What the page modules share in moving their records: one record written
// or emptied on the device (Local mode, serial port) or through the relay
// (Remote mode), a whole page emptied or read again, and the change marks of
// a page's rows. Pages are told by their index in the page order SURYHCPMFT.
namespace RecordExchange {

// Whether a cell tag holds the change mark, pure red.
bool IsChangeMark(const QVariant &tag);

// Empties the change mark of the row; when no row of the list keeps one, the
// page's mark bar takes the main window's background colour.
void ClearRowMark(platform::ListBox *list, int row, int page);

// The page's mark bar takes the window's background colour and every row of
// the list loses its change mark.
void ClearChangeMarks(platform::ListBox *list, int page);

// Beeps and asks "Are You Sure?" with Yes and No; true on Yes.
bool AskAreYouSure();

// The device refused or answered wrongly: beep and the "ERROR!" message
// with LastReply between single quotes when it says anything.
void ShowDeviceRefusal();

// While the device is still answering another exchange (on the serial port
// or through the relay), a page operation beeps, says why where the user
// looks and does not start; true then.
bool RefusedWhileExchanging();

// The text of a field as it is sent and stored: without the characters
// below code 32, which would end the command line before its end.
QString FieldText(const QString &text);

// Sends one record, its record ID first and then its fields, every field
// escaped, by the connection mode: Local as "at#write=", accepted only with
// the device's "#WRITE=" echo; Remote from firmware 5 on (or with no
// firmware text) as "write=" through the relay; below firmware 5, in File
// mode and without a connection nothing is sent. True when the record counts
// as accepted. A refusal by the device is shown; every other failure has
// been shown by the engine or the relay client. The wait cursor shows
// meanwhile.
bool SendRecord(const QStringList &record);

// Empties one record (a record ID) or a whole page (its page letter) on the
// device or through the relay, by the same roads; accepted on the engine's
// result 0 alone, no echo looked for. timeoutMs is the device's time.
// deviceResult, when given, takes the engine's result in Local mode.
bool SendEmptying(const QString &idOrLetter, int timeoutMs, int *deviceResult = nullptr);

// Empties every record of a numbered-list page after a pending edit was let
// go and the user agreed; `show` shows the record of the selected row at the
// end, whatever happened. When the device stops answering after it was
// asked to erase, the page may be erased in part: every row holding a record
// and the page's mark bar get the change mark, as records the device did not
// confirm, and the prompt line says so.
void DeleteAllRecords(int page, int *selectedRow, void (*show)());

// Reads the page again from the device on the serial port and puts the
// page's own records read in place of the list's rows, with the open
// model's template marks, in record ID order with the records the model
// lacks at the end; an answer of "OK" alone leaves the rows. The selected
// row becomes that of the record on show before, else the first record the
// model has (a row of a missing record only when there is no other).
void ReadPage(int page, int *selectedRow);
// True from the start of a page read to its end, between its exchanges too.
bool PageReadUnderWay();

// The record lines of a page-read answer (pure): empty for "OK" alone;
// otherwise the "#READ=" frames taken off (letter case aside), LF dropped
// and a closing CR "OK" cut, one piece per CR. pageText says whether the
// answer held anything but "OK".
QStringList PageReadLines(const QString &answer, bool *pageText = nullptr);

// Of those lines, the valid record lines of the page with that letter
// (letter case aside), in the answer's order.
QStringList OwnRecordLines(const QStringList &lines, QChar pageLetter);

} // namespace RecordExchange

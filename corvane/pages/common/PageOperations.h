#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// What the ten page modules share in working on a whole page: showing the
// record at the page's selected row, reading the page anew from the device,
// emptying it or putting its factory records back, and clearing its change
// marks. Pages are told by their index in the page order SURYHCPMFT.
//
// The long operations follow the busy protocol of the main window: the page
// area is disabled and the wait cursor shown while they run, and both come
// back however they end.
namespace pages {

// Puts the record ID of the page's selected row into the page's index label
// (empty when that row is not in the list) and clears RowEditPending.
void ShowSelectedRecordId(int page);

// Selects the page's selected row in its list when the list's selection is
// another row.
void SelectShownRow(int page);

// Reads the page from the device of the Local session ("at#read=" with the
// page letter) and puts the records read in place of the list's rows. The
// page area shows the page meanwhile. A port no longer in the system's list,
// an error answer or no answer is reported and leaves the list as it was.
void ReadPageFromDevice(int page);

// Empties every record of a numbered-list page (S, U, R, M, F, T): asks
// about a pending edit, then whether to go on; in Local mode the device's
// page is emptied first ("at#write=" with the page letter), in Remote mode
// from firmware 5 on through the relay, and a refusal leaves the page as it
// was. The rows and their record IDs stay; their other cells are emptied.
void DeleteAllRecordsOfPage(int page);

// Puts the factory records back into a fixed-record page (Y, H, C, P):
// asks as DeleteAllRecordsOfPage does; in Remote mode from firmware 5 on one
// relay command resets the device's page, otherwise every row in turn goes
// through writeRow, and the first row that fails stops the reset and is left
// selected.
using FactoryRowWriter = bool (*)(int row);
void ResetPageToFactory(int page, FactoryRowWriter writeRow);

// The factory rows of a fixed-record page for the open model, by record ID;
// empty for a model without factory records and for the other pages.
QHash<QString, QStringList> FactoryRecordsOf(int page);

// Puts the factory record of the row's record ID into the row: in Local mode
// it is written to the device first ("at#write=", confirmed by the device's
// "#WRITE=" echo), in Remote mode from firmware 5 on reset through the relay
// (the bare record ID); a failure is reported and leaves the row unchanged.
// Then the row's change mark and RowEditPending are cleared and the
// configuration is marked modified. A row whose record ID has no factory
// record (one the model lacks, say) is left alone. False only on a failure.
bool WriteFactoryRecord(int page, int row);

// Gives the page's mark bar the window's background colour and clears the
// change mark of every row.
void ClearChangeMarksOfPage(int page);

} // namespace pages

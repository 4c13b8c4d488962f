#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// What the ten page modules share in working on a whole page: reading it
// anew from the device, emptying it or putting its factory records back, and
// clearing its change marks. Pages are told by their index in the page order
// SURYHCPMFT.
//
// The long operations follow the busy protocol of the main window: the page
// area is disabled and the wait cursor shown while they run, and both come
// back however they end.
namespace pages {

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
// empty for a model without factory records and for the other pages. The
// page list is left as it was.
QHash<QString, QStringList> FactoryRecordsOf(int page);

// Gives the page's mark bar the window's background colour and clears the
// change mark of every row.
void ClearChangeMarksOfPage(int page);

} // namespace pages

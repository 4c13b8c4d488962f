#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// What the fixed-record pages (Y, H, C, P) share in working on a whole page:
// putting its factory records back and clearing its change marks. Pages are
// told by their index in the page order SURYHCPMFT. Reading a page anew and
// emptying a numbered-list page are the shared record exchange's
// (RecordExchange).
//
// The reset follows the busy protocol of the main window: the page area is
// disabled and the wait cursor shown while it runs, and both come back
// however it ends; it does not start while the device is still answering
// another exchange.
namespace pages {

// Puts the factory records back into a fixed-record page (Y, H, C, P):
// asks about a pending edit, then whether to go on; in Remote mode from
// firmware 5 on one relay command resets the device's page, otherwise every
// row in turn goes through writeRow, and the first row that fails stops the
// reset and is left selected.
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

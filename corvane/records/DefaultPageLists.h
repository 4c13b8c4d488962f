#pragma once

#include <QString>

// The default rows of the six numbered-list pages (SM users, ME users,
// Recipients, Interactive SMS, Forwarding, Schedule): one empty record slot
// per record number, the record ID alone in column 0 ("S001" to "S999").
// The four fixed-record pages get their factory records from
// FactoryDefaults.h.
namespace MainModule {

// The number of default rows of a page (index 0..9 in the page order
// SURYHCPMFT); 0 for the fixed-record pages.
int DefaultRowCountOfPage(int page);

// Replaces the rows of the page's list with its default rows, selects no row
// and centres the record IDs. Nothing changes for a fixed-record page or for
// a model word other than "Orvel", "Fenna", "Quenda" and "Ilvar" (compared
// without regard to case). No mark is set and the page's SelectedRow stays.
void LoadDefaultNumberedList(int page, const QString &model);

} // namespace MainModule

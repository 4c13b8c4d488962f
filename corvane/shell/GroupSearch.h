#pragma once

#include <QString>

namespace platform {
class ListBox;
}

// The name search of the SM users, ME users, Recipients and Schedule pages.

// The next row after the list's current row (from row 0 when it has none or
// it is the last row), wrapping round up to the current row itself, whose
// name (column 1) contains text, letters compared without regard to case.
// Rows of records the model lacks (row tag "z") are never found. -1 when no
// row matches.
int FindRowContaining(const platform::ListBox *list, const QString &text);

// Runs one name search on the page on show, with the search field's hint
// text as the term: the field closes and the prompt line comes back; a row
// found is shown in the page's form, once a pending edit has been let go,
// and the list gets the focus; with none found the focus is asked for the
// search field. Pages without a name search are left alone.
void FindInCurrentPage();

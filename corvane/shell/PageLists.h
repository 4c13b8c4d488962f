#pragma once

namespace platform {
class ListBox;
}

// Sorts a page list ascending by column 0 (the record ID), so its rows come
// in record-number order; selects no row. An empty list is not touched.
void SortListByRecordId(platform::ListBox *list);

// SortListByRecordId under the name the template's sorting calls it by.
inline void SortAndSelectFirstRow(platform::ListBox *list) { SortListByRecordId(list); }

// The first row whose column 1 (the name) is empty, -1 when there is none.
int FirstRowWithEmptyName(const platform::ListBox *list);

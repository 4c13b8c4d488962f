#pragma once

namespace platform {
class ListBox;
}

// Sorts a non-empty page list ascending by column 0 (the record ID); selects
// no row. An empty list is not touched.
void SortAndSelectFirstRow(platform::ListBox *list);

// The first row whose column 1 (the name) is empty, -1 when there is none.
int FirstRowWithEmptyName(const platform::ListBox *list);

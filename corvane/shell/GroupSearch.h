#pragma once

// Runs one name search on the page on show with the search field's hint
// text as the term.
void FindInCurrentPage();

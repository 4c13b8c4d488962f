#include "corvane/shell/GroupSearch.h"

// The name search comes with the group list; until then nothing is found.
void FindInCurrentPage() {}

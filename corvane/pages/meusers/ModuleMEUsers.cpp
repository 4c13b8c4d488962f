#include "corvane/pages/meusers/ModuleMEUsers.h"

#include "corvane/shell/PageLists.h"
#include "corvane/shell/WindowMain.h"

namespace ModuleMEUsers {

int SelectedRow = -1;

int FirstEmptyMEUsersRow() { return FirstRowWithEmptyName(WindowMainInstance()->MEUsersListbox()); }

void resetForTests() { SelectedRow = -1; }

} // namespace ModuleMEUsers

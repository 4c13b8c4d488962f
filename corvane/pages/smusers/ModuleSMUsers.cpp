#include "corvane/pages/smusers/ModuleSMUsers.h"

#include "corvane/shell/PageLists.h"
#include "corvane/shell/WindowMain.h"

namespace ModuleSMUsers {

int SelectedRow = -1;

int FirstEmptySMUsersRow() { return FirstRowWithEmptyName(WindowMainInstance()->SMUsersListbox()); }

void resetForTests() { SelectedRow = -1; }

} // namespace ModuleSMUsers

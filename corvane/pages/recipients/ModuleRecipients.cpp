#include "corvane/pages/recipients/ModuleRecipients.h"

#include "corvane/shell/PageLists.h"
#include "corvane/shell/WindowMain.h"

namespace ModuleRecipients {

int SelectedRow = -1;

int FirstEmptyRecipientsRow() { return FirstRowWithEmptyName(WindowMainInstance()->RecipientsListbox()); }

void resetForTests() { SelectedRow = -1; }

} // namespace ModuleRecipients

// The handlers of the SM users page's list pane. The edit toolbar's handlers
// hand their member to the shared edit toolbar; each of the others still takes
// its least form: it does nothing, and one that answers with a Boolean answers
// false, so the control goes on as it would without a handler. The form's
// handlers are in SMUsersEditor.cpp.
#include "corvane/pages/smusers/SMUsersPage.h"

#include "corvane/pages/common/EditToolbar.h"
#include "corvane/pages/common/ImageButtons.h"
#include "corvane/pages/smusers/ModuleSMUsers.h"

#include <QLineEdit>

namespace {

pages::EditToolbar EditToolbar(SMUsersPage *page)
{
    return pages::NumberedRecordsToolbar({imagebuttons::CanvasEditSMUsersClass(), page->SMUsersListbox(),
                                          [page] { return !page->TFSMUsersEditName()->text().isEmpty(); },
                                          ModuleSMUsers::FirstEmptySMUsersRow, ModuleSMUsers::ValidateEditSMUsers,
                                          ModuleSMUsers::DeleteSMUsersRecord, ModuleSMUsers::WriteSMUsersRecord,
                                          nullptr, nullptr});
}

} // namespace

// List pane

void SMUsersPage::CanvasEditSMUsers_MouseUp(platform::ImageCanvas *control, int, int)
{
    pages::EditToolbarUp(control, EditToolbar(this));
}

void SMUsersPage::CanvasEditSMUsers_MouseExit(platform::ImageCanvas *control)
{
    pages::EditToolbarExit(control, EditToolbar(this));
}

void SMUsersPage::CanvasEditSMUsers_MouseEnter(platform::ImageCanvas *control)
{
    pages::EditToolbarEnter(control, EditToolbar(this));
}

bool SMUsersPage::CanvasEditSMUsers_MouseDown(platform::ImageCanvas *control, int, int)
{
    return pages::EditToolbarDown(control, EditToolbar(this));
}

// The handlers of the SM users page's edit toolbar: each hands its member to
// the shared edit toolbar with the page's list, checks and record
// operations. The record form's handlers are in SMUsersEditor.cpp; the list's own
// handlers are in the page's list-handler file.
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

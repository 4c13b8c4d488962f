// The handlers of the ME users page's edit toolbar: each hands its member to
// the shared edit toolbar. The form's handlers are in MEUsersEditor.
#include "corvane/pages/meusers/MEUsersPage.h"

#include "corvane/pages/common/EditToolbar.h"
#include "corvane/pages/common/ImageButtons.h"
#include "corvane/pages/meusers/ModuleMEUsers.h"

#include <QLineEdit>

namespace {

// The description is put together anew for each mouse event, so no toolbar state is kept here. Its
// members are given by position, and swapping two of them would hand the toolbar the wrong
// operation.
pages::EditToolbar EditToolbar(MEUsersPage *page)
{
    // The name check is a lambda, so it reads the name field when it is called and not when the
    // toolbar is described. It captures the page pointer by value, and the ModuleMEUsers functions
    // find their row themselves.
    return pages::NumberedRecordsToolbar({imagebuttons::CanvasEditMEUsersClass(), page->MEUsersListbox(),
                                          [page] { return !page->TFMEUsersEditName()->text().isEmpty(); },
                                          ModuleMEUsers::FirstEmptyMEUsersRow, ModuleMEUsers::ValidateEditMEUsers,
                                          ModuleMEUsers::DeleteMEUsersRecord, ModuleMEUsers::WriteMEUsersRecord,
                                          nullptr, nullptr});
}

} // namespace

// List pane

void MEUsersPage::CanvasEditMEUsers_MouseUp(platform::ImageCanvas *control, int, int)
{
    pages::EditToolbarUp(control, EditToolbar(this));
}

void MEUsersPage::CanvasEditMEUsers_MouseExit(platform::ImageCanvas *control)
{
    pages::EditToolbarExit(control, EditToolbar(this));
}

void MEUsersPage::CanvasEditMEUsers_MouseEnter(platform::ImageCanvas *control)
{
    pages::EditToolbarEnter(control, EditToolbar(this));
}

bool MEUsersPage::CanvasEditMEUsers_MouseDown(platform::ImageCanvas *control, int, int)
{
    // Mouse-down is the one toolbar event with an answer, which goes back unchanged.
    return pages::EditToolbarDown(control, EditToolbar(this));
}

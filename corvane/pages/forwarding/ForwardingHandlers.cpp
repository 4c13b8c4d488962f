// The handlers of the Forwarding page's edit toolbar: each hands its member to
// the shared edit toolbar with the page's list, checks and record
// operations. The record form's handlers are in ForwardingEditor.cpp; the list's own
// handlers are in the page's list-handler file.
#include "corvane/pages/forwarding/ForwardingPage.h"

#include "corvane/pages/common/EditToolbar.h"
#include "corvane/pages/common/ImageButtons.h"
#include "corvane/pages/forwarding/ModuleForwarding.h"

#include <QLineEdit>

namespace {

// The recipient is the key field: clone and confirm need it, at the press
// and again at the release.
pages::EditToolbar EditToolbar(ForwardingPage *page)
{
    auto recipientGiven = [page] { return !page->TFFarwardingEditRecipient()->text().isEmpty(); };
    return pages::NumberedRecordsToolbar({imagebuttons::CanvasEditForwardingClass(), page->ForwardingListbox(),
                                          recipientGiven, ModuleForwarding::FirstEmptyForwardingRow,
                                          ModuleForwarding::ValidateEditForwarding,
                                          ModuleForwarding::DeleteForwardingRecord,
                                          ModuleForwarding::WriteForwardingRecord, recipientGiven, nullptr});
}

} // namespace

// List pane

void ForwardingPage::CanvasEditForwarding_MouseUp(platform::ImageCanvas *control, int, int)
{
    pages::EditToolbarUp(control, EditToolbar(this));
}

void ForwardingPage::CanvasEditForwarding_MouseExit(platform::ImageCanvas *control)
{
    pages::EditToolbarExit(control, EditToolbar(this));
}

void ForwardingPage::CanvasEditForwarding_MouseEnter(platform::ImageCanvas *control)
{
    pages::EditToolbarEnter(control, EditToolbar(this));
}

bool ForwardingPage::CanvasEditForwarding_MouseDown(platform::ImageCanvas *control, int, int)
{
    return pages::EditToolbarDown(control, EditToolbar(this));
}

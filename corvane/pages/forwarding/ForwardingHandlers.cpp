// The handlers of the Forwarding page's list pane. The edit toolbar's handlers
// hand their member to the shared edit toolbar; each of the others still takes
// its least form: it does nothing, and one that answers with a Boolean answers
// false, so the control goes on as it would without a handler. The record
// form's handlers are in ForwardingEditor.cpp.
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

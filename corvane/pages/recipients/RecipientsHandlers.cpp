// The handlers of the Recipients page's list pane: the edit toolbar's
// handlers hand their member to the shared edit toolbar. The form's
// handlers are in RecipientsEditor.cpp.
#include "corvane/pages/recipients/RecipientsPage.h"

#include "corvane/pages/common/EditToolbar.h"
#include "corvane/pages/common/ImageButtons.h"
#include "corvane/pages/recipients/ModuleRecipients.h"

namespace {

// The key condition is the check that the pane holds enough to be written;
// the write itself is preceded by the full check of the pane.
pages::EditToolbar EditToolbar(RecipientsPage *page)
{
    return pages::NumberedRecordsToolbar({imagebuttons::CanvasEditRecipientsClass(), page->RecipientsListbox(),
                                          ModuleRecipients::ValidateEditRecipientWrite,
                                          ModuleRecipients::FirstEmptyRecipientsRow,
                                          ModuleRecipients::ValidateEditRecipients,
                                          ModuleRecipients::DeleteRecipientsRecord,
                                          ModuleRecipients::WriteRecipientsRecord, nullptr, nullptr});
}

} // namespace

// List pane

void RecipientsPage::CanvasEditRecipients_MouseUp(platform::ImageCanvas *control, int, int)
{
    pages::EditToolbarUp(control, EditToolbar(this));
}

void RecipientsPage::CanvasEditRecipients_MouseExit(platform::ImageCanvas *control)
{
    pages::EditToolbarExit(control, EditToolbar(this));
}

void RecipientsPage::CanvasEditRecipients_MouseEnter(platform::ImageCanvas *control)
{
    pages::EditToolbarEnter(control, EditToolbar(this));
}

bool RecipientsPage::CanvasEditRecipients_MouseDown(platform::ImageCanvas *control, int, int)
{
    return pages::EditToolbarDown(control, EditToolbar(this));
}

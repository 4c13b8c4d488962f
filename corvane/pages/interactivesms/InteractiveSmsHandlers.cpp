// The handlers of the Interactive SMS page's edit toolbar: each hands its member to
// the shared edit toolbar with the page's list, checks and record
// operations. The record form's handlers are in InteractiveSmsEditor.cpp; the list's own
// handlers are in the page's list-handler file.
#include "corvane/pages/interactivesms/InteractiveSmsPage.h"

#include "corvane/pages/common/EditToolbar.h"
#include "corvane/pages/common/ImageButtons.h"
#include "corvane/pages/interactivesms/ModuleInteractiveSms.h"

#include <QLineEdit>

namespace {

pages::EditToolbar EditToolbar(InteractiveSmsPage *page)
{
    return pages::NumberedRecordsToolbar(
        {imagebuttons::CanvasEditInteractiveSmsClass(), page->InteractiveSmsListbox(),
         [page] { return !page->TFInteractiveSmsEditSmsText()->text().isEmpty(); },
         ModuleInteractiveSms::FirstEmptyInteractiveSmsRow, ModuleInteractiveSms::ValidateEditInteractiveSms,
         ModuleInteractiveSms::DeleteInteractiveSmsRecord, ModuleInteractiveSms::WriteInteractiveSmsRecord, nullptr,
         nullptr});
}

} // namespace

// List pane

void InteractiveSmsPage::CanvasEditInteractiveSms_MouseUp(platform::ImageCanvas *control, int, int)
{
    pages::EditToolbarUp(control, EditToolbar(this));
}

void InteractiveSmsPage::CanvasEditInteractiveSms_MouseExit(platform::ImageCanvas *control)
{
    pages::EditToolbarExit(control, EditToolbar(this));
}

void InteractiveSmsPage::CanvasEditInteractiveSms_MouseEnter(platform::ImageCanvas *control)
{
    pages::EditToolbarEnter(control, EditToolbar(this));
}

bool InteractiveSmsPage::CanvasEditInteractiveSms_MouseDown(platform::ImageCanvas *control, int, int)
{
    return pages::EditToolbarDown(control, EditToolbar(this));
}

// The handlers of the Interactive SMS page's list pane. The edit toolbar's
// handlers hand their member to the shared edit toolbar; each of the others
// still takes its least form: it does nothing, and one that answers with a
// Boolean answers false, so the control goes on as it would without a handler.
// The record form's handlers are in InteractiveSmsEditor.cpp.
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

// The handlers of the Recipients page's controls. The edit toolbar's handlers
// hand their member to the shared edit toolbar; each of the others still takes
// its least form: it does nothing, and one that answers with a Boolean answers
// false, so the control goes on as it would without a handler.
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

bool RecipientsPage::CanvasGroupsRecipients_MouseDown(platform::ImageCanvas *, int, int)
{
    return false;
}

void RecipientsPage::CanvasGroupsRecipients_MouseUp(platform::ImageCanvas *, int, int)
{
}

void RecipientsPage::CanvasGroupsRecipients_MouseExit(platform::ImageCanvas *)
{
}

void RecipientsPage::CanvasGroupsRecipients_MouseEnter(platform::ImageCanvas *)
{
}

bool RecipientsPage::RecipientsListbox_CellTextPaint(platform::ListBox *, QPainter *, int, int, int, int)
{
    return false;
}

bool RecipientsPage::RecipientsListbox_CellClick(platform::ListBox *, int, int, int, int)
{
    return false;
}

bool RecipientsPage::RecipientsListbox_CellBackgroundPaint(platform::ListBox *, QPainter *, int, int)
{
    return false;
}

bool RecipientsPage::RecipientsListbox_KeyDown(platform::ListBox *, const QString &)
{
    return false;
}

void RecipientsPage::RecipientsListbox_KeyUp(platform::ListBox *, const QString &)
{
}

bool RecipientsPage::RecipientsListbox_MouseDown(platform::ListBox *, int, int)
{
    return false;
}

void RecipientsPage::RecipientsListbox_MouseUp(platform::ListBox *, int, int)
{
}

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

// Record form

void RecipientsPage::LblGroupRecipientPrompt1_Open(QLabel *)
{
}

bool RecipientsPage::TFRecipientsEditName_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void RecipientsPage::TFRecipientsEditName_TextChange(QLineEdit *)
{
}

bool RecipientsPage::TFRecipientsEditName_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool RecipientsPage::TFRecipientsEditName_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

void RecipientsPage::TFRecipientsEditName_Open(QLineEdit *)
{
}

void RecipientsPage::TFRecipientsEditName_LostFocus(QLineEdit *)
{
}

void RecipientsPage::LblRecipientsEvents_Open(QLabel *)
{
}

void RecipientsPage::ComboRecipientsEvents_Change(QComboBox *)
{
}

void RecipientsPage::ComboRecipientsEvents_Open(QComboBox *)
{
}

void RecipientsPage::ComboRecipientsEvents_GotFocus(QComboBox *)
{
}

void RecipientsPage::LblRecipientsEditPhone1_Open(QLabel *)
{
}

bool RecipientsPage::TFRecipientsEditPhone1_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void RecipientsPage::TFRecipientsEditPhone1_TextChange(QLineEdit *)
{
}

bool RecipientsPage::TFRecipientsEditPhone1_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

void RecipientsPage::TFRecipientsEditPhone1_LostFocus(QLineEdit *)
{
}

bool RecipientsPage::TFRecipientsEditPhone1_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool RecipientsPage::TFRecipientsEditPhone1_MouseDown(QLineEdit *, int, int)
{
    return false;
}

void RecipientsPage::TFRecipientsEditPhone1_Open(QLineEdit *)
{
}

void RecipientsPage::LblRecipientsEditPhone2_Open(QLabel *)
{
}

bool RecipientsPage::TFRecipientsEditPhone2_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void RecipientsPage::TFRecipientsEditPhone2_TextChange(QLineEdit *)
{
}

bool RecipientsPage::TFRecipientsEditPhone2_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

void RecipientsPage::TFRecipientsEditPhone2_LostFocus(QLineEdit *)
{
}

bool RecipientsPage::TFRecipientsEditPhone2_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

void RecipientsPage::TFRecipientsEditPhone2_Open(QLineEdit *)
{
}

bool RecipientsPage::TFRecipientsEditPhone2_MouseDown(QLineEdit *, int, int)
{
    return false;
}

void RecipientsPage::LblRecipientsEditSms_Open(QLabel *)
{
}

bool RecipientsPage::TFRecipientsEditSms_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void RecipientsPage::TFRecipientsEditSms_TextChange(QLineEdit *)
{
}

bool RecipientsPage::TFRecipientsEditSms_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

void RecipientsPage::TFRecipientsEditSms_LostFocus(QLineEdit *)
{
}

bool RecipientsPage::TFRecipientsEditSms_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

void RecipientsPage::TFRecipientsEditSms_Open(QLineEdit *)
{
}

bool RecipientsPage::TFRecipientsEditSms_MouseDown(QLineEdit *, int, int)
{
    return false;
}

void RecipientsPage::LblRecipientsEditXSms_Open(QLabel *)
{
}

bool RecipientsPage::TFRecipientsEditXSms_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void RecipientsPage::TFRecipientsEditXSms_TextChange(QLineEdit *)
{
}

bool RecipientsPage::TFRecipientsEditXSms_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

void RecipientsPage::TFRecipientsEditXSms_LostFocus(QLineEdit *)
{
}

bool RecipientsPage::TFRecipientsEditXSms_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

void RecipientsPage::TFRecipientsEditXSms_Open(QLineEdit *)
{
}

bool RecipientsPage::TFRecipientsEditXSms_MouseDown(QLineEdit *, int, int)
{
    return false;
}

void RecipientsPage::LblRecipientsEditEmail_Open(QLabel *)
{
}

void RecipientsPage::TFRecipientsEditEmail_Open(QLineEdit *)
{
}

void RecipientsPage::TFRecipientsEditEmail_TextChange(QLineEdit *)
{
}

bool RecipientsPage::TFRecipientsEditEmail_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool RecipientsPage::TFRecipientsEditEmail_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

void RecipientsPage::TFRecipientsEditEmail_LostFocus(QLineEdit *)
{
}

bool RecipientsPage::TFRecipientsEditEmail_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void RecipientsPage::LblRecipientsEditSmsText_Open(QLabel *)
{
}

void RecipientsPage::TFRecipientsEditSmsText_Open(QLineEdit *)
{
}

void RecipientsPage::TFRecipientsEditSmsText_TextChange(QLineEdit *)
{
}

bool RecipientsPage::TFRecipientsEditSmsText_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool RecipientsPage::TFRecipientsEditSmsText_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

bool RecipientsPage::TFRecipientsEditSmsText_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void RecipientsPage::TFRecipientsEditSmsText_LostFocus(QLineEdit *)
{
}

void RecipientsPage::CBRecipientsEditSmsTextInclude_Action(QCheckBox *)
{
}

void RecipientsPage::CBRecipientsEditSmsTextInclude_Open(QCheckBox *)
{
}

bool RecipientsPage::CanvasRecipientEditPhone1_MouseDown(platform::ImageCanvas *, int, int)
{
    return false;
}

void RecipientsPage::CanvasRecipientEditPhone1_MouseUp(platform::ImageCanvas *, int, int)
{
}

void RecipientsPage::CanvasRecipientEditPhone1_MouseEnter(platform::ImageCanvas *)
{
}

void RecipientsPage::CanvasRecipientEditPhone1_MouseExit(platform::ImageCanvas *)
{
}

bool RecipientsPage::CanvasRecipientEditPhone2_MouseDown(platform::ImageCanvas *, int, int)
{
    return false;
}

void RecipientsPage::CanvasRecipientEditPhone2_MouseUp(platform::ImageCanvas *, int, int)
{
}

void RecipientsPage::CanvasRecipientEditPhone2_MouseEnter(platform::ImageCanvas *)
{
}

void RecipientsPage::CanvasRecipientEditPhone2_MouseExit(platform::ImageCanvas *)
{
}

bool RecipientsPage::CanvasRecipientEditSMS_MouseDown(platform::ImageCanvas *, int, int)
{
    return false;
}

void RecipientsPage::CanvasRecipientEditSMS_MouseUp(platform::ImageCanvas *, int, int)
{
}

void RecipientsPage::CanvasRecipientEditSMS_MouseEnter(platform::ImageCanvas *)
{
}

void RecipientsPage::CanvasRecipientEditSMS_MouseExit(platform::ImageCanvas *)
{
}

bool RecipientsPage::CanvasRecipientEditXSMS_MouseDown(platform::ImageCanvas *, int, int)
{
    return false;
}

void RecipientsPage::CanvasRecipientEditXSMS_MouseUp(platform::ImageCanvas *, int, int)
{
}

void RecipientsPage::CanvasRecipientEditXSMS_MouseEnter(platform::ImageCanvas *)
{
}

void RecipientsPage::CanvasRecipientEditXSMS_MouseExit(platform::ImageCanvas *)
{
}

void RecipientsPage::LblRecipientsEditName_Open(QLabel *)
{
}

void RecipientsPage::LblRecipientsDescription_Open(QLabel *)
{
}

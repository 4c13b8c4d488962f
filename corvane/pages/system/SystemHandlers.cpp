// The handlers of the System page's controls. The edit toolbar's handlers hand
// their member to the shared edit toolbar; each of the others still takes its
// least form: it does nothing, and one that answers with a Boolean answers
// false, so the control goes on as it would without a handler.
#include "corvane/pages/system/SystemPage.h"

#include "corvane/pages/common/EditToolbar.h"
#include "corvane/pages/common/ImageButtons.h"
#include "corvane/pages/system/ModuleSystem.h"
#include "corvane/records/MainModule.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/ListBox.h"
#include "platform/PagePanel.h"

#include <QPushButton>

namespace {

// The Twitter record can never be restored from the toolbar and can be
// confirmed only while it is not registered. No condition reads a record while
// the module has no selected row.
bool SystemCondition(SystemPage *page, pages::EditRole role, bool onEntry)
{
    platform::ListBox *list = page->SystemListbox();
    const int row = ModuleSystem::SelectedRow;
    if (row < 0 || row >= list->RowCount())
        return false;
    const bool twitter = list->Cell(row, 0) == QLatin1String("Y006");
    if (role == pages::EditRole::Restore || !twitter)
        return !twitter;
    if (list->Cell(row, 3) == QLatin1String("1"))
        return false;
    return !onEntry || ModuleSystem::ValidateEditSystemTWITTER();
}

pages::EditToolbar EditToolbar(SystemPage *page)
{
    auto condition = [page](pages::EditRole role, bool onEntry) { return SystemCondition(page, role, onEntry); };
    auto confirm = [page] {
        pages::ConfirmShownForm(page->PagePanelSystem()->Value(),
                                {{1, ModuleSystem::ValidateEditSystemDevice},
                                 {2, ModuleSystem::ValidateEditSystemAPN},
                                 {3, ModuleSystem::ValidateEditSystemSMTP},
                                 {4, ModuleSystem::ValidateEditSystemPOP3},
                                 {5, nullptr},
                                 {6, ModuleSystem::ValidateEditSystemTWITTER},
                                 {7, nullptr},
                                 {8, nullptr}},
                                ModuleSystem::WriteSystemRecord);
    };
    // The prompt line follows the button's activity, and stays as it is for
    // a confirm of the Twitter record.
    auto prompt = [page](pages::EditRole role, bool active) {
        if (!active)
            return false;
        platform::ListBox *list = page->SystemListbox();
        return role != pages::EditRole::Confirm || list->Cell(ModuleSystem::SelectedRow, 0) != QLatin1String("Y006");
    };
    return pages::FixedRecordsToolbar({imagebuttons::CanvasEditSystemClass(), page->SystemListbox(),
                                       &ModuleSystem::SelectedRow, condition, ModuleSystem::WriteDefaultSystemRecord,
                                       ModuleSystem::ShowSystemRecord, confirm, prompt});
}

} // namespace

// Record forms; panel 0 stays empty

void SystemPage::PagePanelSystem_Change(platform::PagePanel *)
{
}

// Device form (Y001, panel 1)

bool SystemPage::TFSystemDeviceEditWebID_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

bool SystemPage::TFSystemDeviceEditWebID_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool SystemPage::TFSystemDeviceEditWebID_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

void SystemPage::TFSystemDeviceEditWebID_Open(QLineEdit *)
{
}

void SystemPage::LblSystemDeviceEditName_Open(QLabel *)
{
}

bool SystemPage::TFSystemDeviceEditName_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void SystemPage::TFSystemDeviceEditName_TextChange(QLineEdit *)
{
}

bool SystemPage::TFSystemDeviceEditName_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool SystemPage::TFSystemDeviceEditName_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

void SystemPage::TFSystemDeviceEditName_Open(QLineEdit *)
{
}

void SystemPage::TFSystemDeviceEditName_LostFocus(QLineEdit *)
{
}

void SystemPage::LblSystemDeviceEditPhone_Open(QLabel *)
{
}

bool SystemPage::TFSystemDeviceEditPhone_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void SystemPage::TFSystemDeviceEditPhone_TextChange(QLineEdit *)
{
}

void SystemPage::TFSystemDeviceEditPhone_LostFocus(QLineEdit *)
{
}

bool SystemPage::TFSystemDeviceEditPhone_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool SystemPage::TFSystemDeviceEditPhone_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

void SystemPage::TFSystemDeviceEditPhone_Open(QLineEdit *)
{
}

void SystemPage::LblSystemDeviceEditClock_Open(QLabel *)
{
}

void SystemPage::ComboSystemDeviceEditClock_Open(QComboBox *)
{
}

void SystemPage::ComboSystemDeviceEditClock_Change(QComboBox *)
{
}

void SystemPage::ComboSystemDeviceEditClock_GotFocus(QComboBox *)
{
}

void SystemPage::LblSystemDeviceEditEmail_Open(QLabel *)
{
}

void SystemPage::TFSystemDeviceEditEmail_Open(QLineEdit *)
{
}

void SystemPage::TFSystemDeviceEditEmail_TextChange(QLineEdit *)
{
}

bool SystemPage::TFSystemDeviceEditEmail_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool SystemPage::TFSystemDeviceEditEmail_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

void SystemPage::TFSystemDeviceEditEmail_LostFocus(QLineEdit *)
{
}

bool SystemPage::TFSystemDeviceEditEmail_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void SystemPage::LblSystemDeviceEditPassword_Open(QLabel *)
{
}

void SystemPage::TFSystemDeviceEditPassword_TextChange(QLineEdit *)
{
}

bool SystemPage::TFSystemDeviceEditPassword_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool SystemPage::TFSystemDeviceEditPassword_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

bool SystemPage::TFSystemDeviceEditPassword_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void SystemPage::TFSystemDeviceEditPassword_Open(QLineEdit *)
{
}

void SystemPage::TFSystemDeviceEditPassword_LostFocus(QLineEdit *)
{
}

void SystemPage::LblSystemDeviceEditWebID_Open(QLabel *)
{
}

void SystemPage::LblSystemDeviceDescription_Open(QLabel *)
{
}

bool SystemPage::TFSystemDeviceEditID_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool SystemPage::TFSystemDeviceEditID_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

bool SystemPage::TFSystemDeviceEditID_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void SystemPage::TFSystemDeviceEditID_Open(QLineEdit *)
{
}

// APN form (Y002, panel 2)

void SystemPage::LblSystemApnEdit_Open(QLabel *)
{
}

void SystemPage::TFSystemApnEdit_Open(QLineEdit *)
{
}

void SystemPage::TFSystemApnEdit_TextChange(QLineEdit *)
{
}

bool SystemPage::TFSystemApnEdit_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool SystemPage::TFSystemApnEdit_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

bool SystemPage::TFSystemApnEdit_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void SystemPage::TFSystemApnEdit_LostFocus(QLineEdit *)
{
}

void SystemPage::LblSystemApnEditUser_Open(QLabel *)
{
}

void SystemPage::TFSystemApnEditUser_TextChange(QLineEdit *)
{
}

bool SystemPage::TFSystemApnEditUser_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool SystemPage::TFSystemApnEditUser_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

bool SystemPage::TFSystemApnEditUser_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void SystemPage::TFSystemApnEditUser_Open(QLineEdit *)
{
}

void SystemPage::TFSystemApnEditUser_LostFocus(QLineEdit *)
{
}

void SystemPage::LblSystemApnEditPassword_Open(QLabel *)
{
}

void SystemPage::TFSystemApnEditPassword_TextChange(QLineEdit *)
{
}

bool SystemPage::TFSystemApnEditPassword_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool SystemPage::TFSystemApnEditPassword_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

bool SystemPage::TFSystemApnEditPassword_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void SystemPage::TFSystemApnEditPassword_Open(QLineEdit *)
{
}

void SystemPage::TFSystemApnEditPassword_LostFocus(QLineEdit *)
{
}

void SystemPage::LblSystemAPNDescription_Open(QLabel *)
{
}

bool SystemPage::TFSystemApnEditID_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool SystemPage::TFSystemApnEditID_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

bool SystemPage::TFSystemApnEditID_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void SystemPage::TFSystemApnEditID_Open(QLineEdit *)
{
}

// SMTP form (Y003, panel 3)

void SystemPage::LblSystemSmtpEdit_Open(QLabel *)
{
}

void SystemPage::TFSystemSmtpEdit_Open(QLineEdit *)
{
}

void SystemPage::TFSystemSmtpEdit_TextChange(QLineEdit *)
{
}

bool SystemPage::TFSystemSmtpEdit_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool SystemPage::TFSystemSmtpEdit_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

bool SystemPage::TFSystemSmtpEdit_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void SystemPage::TFSystemSmtpEdit_LostFocus(QLineEdit *)
{
}

void SystemPage::LblSystemSmtpEditPort_Open(QLabel *)
{
}

bool SystemPage::TFSystemSmtpEditPort_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

void SystemPage::TFSystemSmtpEditPort_TextChange(QLineEdit *)
{
}

bool SystemPage::TFSystemSmtpEditPort_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

void SystemPage::TFSystemSmtpEditPort_Open(QLineEdit *)
{
}

void SystemPage::TFSystemSmtpEditPort_LostFocus(QLineEdit *)
{
}

void SystemPage::LblSystemSmtpEditUser_Open(QLabel *)
{
}

void SystemPage::TFSystemSmtpEditUser_TextChange(QLineEdit *)
{
}

bool SystemPage::TFSystemSmtpEditUser_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool SystemPage::TFSystemSmtpEditUser_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

bool SystemPage::TFSystemSmtpEditUser_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void SystemPage::TFSystemSmtpEditUser_Open(QLineEdit *)
{
}

void SystemPage::TFSystemSmtpEditUser_LostFocus(QLineEdit *)
{
}

void SystemPage::LblSystemSmtpEditPassword_Open(QLabel *)
{
}

void SystemPage::TFSystemSmtpEditPassword_TextChange(QLineEdit *)
{
}

bool SystemPage::TFSystemSmtpEditPassword_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool SystemPage::TFSystemSmtpEditPassword_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

bool SystemPage::TFSystemSmtpEditPassword_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void SystemPage::TFSystemSmtpEditPassword_Open(QLineEdit *)
{
}

void SystemPage::TFSystemSmtpEditPassword_LostFocus(QLineEdit *)
{
}

void SystemPage::LblSystemSmtpDescription_Open(QLabel *)
{
}

bool SystemPage::TFSystemSmtpEditID_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool SystemPage::TFSystemSmtpEditID_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

bool SystemPage::TFSystemSmtpEditID_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void SystemPage::TFSystemSmtpEditID_Open(QLineEdit *)
{
}

// POP3 form (Y004, panel 4)

void SystemPage::LblSystemPop3Edit_Open(QLabel *)
{
}

void SystemPage::TFSystemPop3Edit_Open(QLineEdit *)
{
}

void SystemPage::TFSystemPop3Edit_TextChange(QLineEdit *)
{
}

bool SystemPage::TFSystemPop3Edit_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool SystemPage::TFSystemPop3Edit_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

bool SystemPage::TFSystemPop3Edit_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void SystemPage::TFSystemPop3Edit_LostFocus(QLineEdit *)
{
}

void SystemPage::LblSystemPop3EditPort_Open(QLabel *)
{
}

bool SystemPage::TFSystemPop3EditPort_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

void SystemPage::TFSystemPop3EditPort_TextChange(QLineEdit *)
{
}

bool SystemPage::TFSystemPop3EditPort_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

void SystemPage::TFSystemPop3EditPort_Open(QLineEdit *)
{
}

void SystemPage::TFSystemPop3EditPort_LostFocus(QLineEdit *)
{
}

void SystemPage::LblSystemPop3EditUser_Open(QLabel *)
{
}

bool SystemPage::TFSystemPop3EditUser_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void SystemPage::TFSystemPop3EditUser_TextChange(QLineEdit *)
{
}

bool SystemPage::TFSystemPop3EditUser_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool SystemPage::TFSystemPop3EditUser_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

void SystemPage::TFSystemPop3EditUser_Open(QLineEdit *)
{
}

void SystemPage::TFSystemPop3EditUser_LostFocus(QLineEdit *)
{
}

void SystemPage::LblSystemPop3EditPassword_Open(QLabel *)
{
}

void SystemPage::LblSystemPop3EditTime_Open(QLabel *)
{
}

void SystemPage::ComboSystemPop3EditTime_Change(QComboBox *)
{
}

void SystemPage::ComboSystemPop3EditTime_Open(QComboBox *)
{
}

void SystemPage::ComboSystemPop3EditTime_GotFocus(QComboBox *)
{
}

void SystemPage::LblSystemPop3Description_Open(QLabel *)
{
}

bool SystemPage::TFSystemPop3EditID_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool SystemPage::TFSystemPop3EditID_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

bool SystemPage::TFSystemPop3EditID_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void SystemPage::TFSystemPop3EditID_Open(QLineEdit *)
{
}

bool SystemPage::TFSystemPop3EditPassword_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void SystemPage::TFSystemPop3EditPassword_TextChange(QLineEdit *)
{
}

bool SystemPage::TFSystemPop3EditPassword_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool SystemPage::TFSystemPop3EditPassword_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

void SystemPage::TFSystemPop3EditPassword_Open(QLineEdit *)
{
}

void SystemPage::TFSystemPop3EditPassword_LostFocus(QLineEdit *)
{
}

// Remote trace form (Y005, panel 5)

void SystemPage::CBSystemRemoteTraceEN_Action(QCheckBox *)
{
}

void SystemPage::CBSystemRemoteTraceEN_Open(QCheckBox *)
{
}

void SystemPage::LblSystemRemoteTraceDescription_Open(QLabel *)
{
}

bool SystemPage::TFSystemRemoteTraceEditID_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool SystemPage::TFSystemRemoteTraceEditID_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

bool SystemPage::TFSystemRemoteTraceEditID_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void SystemPage::TFSystemRemoteTraceEditID_Open(QLineEdit *)
{
}

// Twitter form (Y006, panel 6)

void SystemPage::LblSystemTwitterEditAccount_Open(QLabel *)
{
}

bool SystemPage::TFSystemTwitterEditAccount_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

bool SystemPage::TFSystemTwitterEditAccount_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool SystemPage::TFSystemTwitterEditAccount_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

void SystemPage::TFSystemTwitterEditAccount_Open(QLineEdit *)
{
}

void SystemPage::TFSystemTwitterEditAccount_TextChange(QLineEdit *)
{
}

void SystemPage::TFSystemTwitterEditAccount_LostFocus(QLineEdit *)
{
}

void SystemPage::LblSystemTwitterEditShortCode_Open(QLabel *)
{
}

bool SystemPage::TFSystemTwitterEditShortCode_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void SystemPage::TFSystemTwitterEditShortCode_TextChange(QLineEdit *)
{
}

bool SystemPage::TFSystemTwitterEditShortCode_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool SystemPage::TFSystemTwitterEditShortCode_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

void SystemPage::TFSystemTwitterEditShortCode_Open(QLineEdit *)
{
}

void SystemPage::TFSystemTwitterEditShortCode_LostFocus(QLineEdit *)
{
}

void SystemPage::ButtonSystemTwitterRegistration_MouseEnter(QPushButton *)
{
}

void SystemPage::ButtonSystemTwitterRegistration_Action(QPushButton *control)
{
    // The caption tells what a press does: START registers, STOP removes.
    const QString &language = MainModule::Language;
    if (control->text() == ModuleDynamicConstant::KTooltipEditSystemTwitterRegistrationButton(language))
        ModuleSystem::RegisterTwitter();
    else if (control->text() == ModuleDynamicConstant::KTooltipEditSystemTwitterRemoveButton(language))
        ModuleSystem::UnregisterTwitter();
}

void SystemPage::ButtonSystemTwitterRegistration_MouseExit(QPushButton *)
{
}

void SystemPage::ButtonSystemTwitterRegistration_GotFocus(QPushButton *)
{
}

void SystemPage::ButtonSystemTwitterRegistration_Open(QPushButton *)
{
}

bool SystemPage::LblSystemTwitterDescription_MouseDown(QLabel *, int, int)
{
    return false;
}

void SystemPage::LblSystemTwitterDescription_MouseEnter(QLabel *)
{
}

void SystemPage::LblSystemTwitterDescription_MouseExit(QLabel *)
{
}

void SystemPage::LblSystemTwitterDescription_Open(QLabel *)
{
}

bool SystemPage::TFSystemTwitterEditID_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool SystemPage::TFSystemTwitterEditID_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

bool SystemPage::TFSystemTwitterEditID_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void SystemPage::TFSystemTwitterEditID_Open(QLineEdit *)
{
}

bool SystemPage::TFSystemTwitterEditUserName_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

bool SystemPage::TFSystemTwitterEditUserName_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool SystemPage::TFSystemTwitterEditUserName_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

void SystemPage::TFSystemTwitterEditUserName_Open(QLineEdit *)
{
}

// IFTTT form below firmware 5 (Y007, panel 7)

bool SystemPage::TFSystemIFTTTEditID_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool SystemPage::TFSystemIFTTTEditID_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

bool SystemPage::TFSystemIFTTTEditID_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void SystemPage::TFSystemIFTTTEditID_Open(QLineEdit *)
{
}

void SystemPage::LblSystemIFTTTEditPhone_Open(QLabel *)
{
}

bool SystemPage::TFSystemIFTTTEditPhone_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void SystemPage::TFSystemIFTTTEditPhone_TextChange(QLineEdit *)
{
}

void SystemPage::TFSystemIFTTTEditPhone_LostFocus(QLineEdit *)
{
}

bool SystemPage::TFSystemIFTTTEditPhone_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool SystemPage::TFSystemIFTTTEditPhone_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

void SystemPage::TFSystemIFTTTEditPhone_Open(QLineEdit *)
{
}

void SystemPage::LblSystemIFTTTEditEmail_Open(QLabel *)
{
}

void SystemPage::TFSystemIFTTTEditEmail_Open(QLineEdit *)
{
}

void SystemPage::TFSystemIFTTTEditEmail_TextChange(QLineEdit *)
{
}

bool SystemPage::TFSystemIFTTTEditEmail_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool SystemPage::TFSystemIFTTTEditEmail_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

void SystemPage::TFSystemIFTTTEditEmail_LostFocus(QLineEdit *)
{
}

bool SystemPage::TFSystemIFTTTEditEmail_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void SystemPage::CBSystemIFTTTEditTrace_Action(QCheckBox *)
{
}

void SystemPage::CBSystemIFTTTEditTrace_Open(QCheckBox *)
{
}

void SystemPage::LblSystemIFTTTDescription_Open(QLabel *)
{
}

// IFTTT form for firmware 5 and later (Y007, panel 8)

void SystemPage::LblSystemIFTTTEditPhoneV500_Open(QLabel *)
{
}

bool SystemPage::TFSystemIFTTTEditPhoneV500_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void SystemPage::TFSystemIFTTTEditPhoneV500_TextChange(QLineEdit *)
{
}

void SystemPage::TFSystemIFTTTEditPhoneV500_LostFocus(QLineEdit *)
{
}

bool SystemPage::TFSystemIFTTTEditPhoneV500_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool SystemPage::TFSystemIFTTTEditPhoneV500_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

void SystemPage::TFSystemIFTTTEditPhoneV500_Open(QLineEdit *)
{
}

void SystemPage::LblSystemIFTTTEditTagV500_Open(QLabel *)
{
}

void SystemPage::TFSystemIFTTTEditTagV500_Open(QLineEdit *)
{
}

void SystemPage::TFSystemIFTTTEditTagV500_TextChange(QLineEdit *)
{
}

bool SystemPage::TFSystemIFTTTEditTagV500_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool SystemPage::TFSystemIFTTTEditTagV500_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

bool SystemPage::TFSystemIFTTTEditTagV500_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void SystemPage::TFSystemIFTTTEditTagV500_LostFocus(QLineEdit *)
{
}

void SystemPage::LblSystemIFTTTEditEmailSenderV500_Open(QLabel *)
{
}

void SystemPage::LblSystemIFTTTEditEmailCCV500_Open(QLabel *)
{
}

void SystemPage::TFSystemIFTTTEditEmailSenderV500_Open(QLineEdit *)
{
}

void SystemPage::TFSystemIFTTTEditEmailSenderV500_TextChange(QLineEdit *)
{
}

bool SystemPage::TFSystemIFTTTEditEmailSenderV500_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool SystemPage::TFSystemIFTTTEditEmailSenderV500_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

void SystemPage::TFSystemIFTTTEditEmailSenderV500_LostFocus(QLineEdit *)
{
}

bool SystemPage::TFSystemIFTTTEditEmailSenderV500_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void SystemPage::TFSystemIFTTTEditEmailCCV500_Open(QLineEdit *)
{
}

void SystemPage::TFSystemIFTTTEditEmailCCV500_TextChange(QLineEdit *)
{
}

bool SystemPage::TFSystemIFTTTEditEmailCCV500_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool SystemPage::TFSystemIFTTTEditEmailCCV500_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

void SystemPage::TFSystemIFTTTEditEmailCCV500_LostFocus(QLineEdit *)
{
}

bool SystemPage::TFSystemIFTTTEditEmailCCV500_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void SystemPage::LblSystemIFTTTDescriptionV500_Open(QLabel *)
{
}

bool SystemPage::TFSystemIFTTTEditIDv500_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool SystemPage::TFSystemIFTTTEditIDv500_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

bool SystemPage::TFSystemIFTTTEditIDv500_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void SystemPage::TFSystemIFTTTEditIDv500_Open(QLineEdit *)
{
}

// List pane

void SystemPage::CanvasEditSystem_MouseUp(platform::ImageCanvas *control, int, int)
{
    pages::EditToolbarUp(control, EditToolbar(this));
}

void SystemPage::CanvasEditSystem_MouseExit(platform::ImageCanvas *control)
{
    pages::EditToolbarExit(control, EditToolbar(this));
}

void SystemPage::CanvasEditSystem_MouseEnter(platform::ImageCanvas *control)
{
    pages::EditToolbarEnter(control, EditToolbar(this));
}

bool SystemPage::CanvasEditSystem_MouseDown(platform::ImageCanvas *control, int, int)
{
    return pages::EditToolbarDown(control, EditToolbar(this));
}

// Heading

void SystemPage::LblGroupSystemPrompt1_Open(QLabel *)
{
}

// The handlers of the System page's controls: captions and descriptions, the
// key filters, clean-ups and menus of the form fields (SystemEditor), the edit
// marks, the poll-time and clock popups, the Twitter fields and help link,
// and the edit toolbar, which goes to the shared edit toolbar.
#include "corvane/pages/system/SystemPage.h"

#include "corvane/pages/common/EditToolbar.h"
#include "corvane/pages/common/ImageButtons.h"
#include "corvane/pages/system/ModuleSystem.h"
#include "corvane/pages/system/SystemEditor.h"
#include "corvane/pages/system/SystemRecords.h"
#include "corvane/records/MainModule.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/ListBox.h"
#include "platform/Network.h"
#include "platform/PagePanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>

using namespace systemeditor;

namespace {

namespace K = ModuleDynamicConstant;

// A description caption: the keyed text with the platform's line endings.
void DescriptionCaption(QLabel *label, QString (*key)(const QString &))
{
    // The text function arrives uncalled and is called here with the language of the moment, so a
    // caller with a choice of texts hands over one function or another and not a finished string.
    // A label keeps the text it got until it is captioned again.
    label->setText(SystemRecords::ScreenLines(key(MainModule::Language)));
}

// An edit of the Twitter account or short code: the registration button
// goes off while either is empty and, in Local mode, on while both hold
// text; the edit mark as every field's.
void TwitterFieldChange(SystemPage *page, QLineEdit *field)
{
    // A change of a locked field is no edit by the user: it leaves the button, and the edit mark
    // below, as they were. The field passed in serves this test alone.
    if (!field->isEnabled())
        return;
    QPushButton *button = page->ButtonSystemTwitterRegistration();
    // Both fields are read afresh, whichever of them changed. With account "abc" and an empty
    // short code the button goes off; once the code reads "40404" it goes on in mode 2, while in
    // another mode it keeps the state it had. The texts are not trimmed, so a single space counts
    // as filled.
    if (page->TFSystemTwitterEditAccount()->text().isEmpty() || page->TFSystemTwitterEditShortCode()->text().isEmpty())
        button->setEnabled(false);
    else if (MainModule::ConnectionMode == 2)
        button->setEnabled(true);
    // Reached whatever became of the button, so emptying a field counts as an edit just as filling
    // it does.
    MainModule::RowEditPending = true;
}

// The Twitter record can never be restored from the toolbar and can be
// confirmed only while it is not registered. No condition reads a record while
// the module has no selected row.
bool SystemCondition(SystemPage *page, pages::EditRole role, bool onEntry)
{
    // Asked for each toolbar role with the record looked up anew, so the answer follows the
    // current selection. The tests run from the cheapest to the one that needs the form, and their
    // order matters: the later ones rely on a valid row and on the record being the Twitter one.
    platform::ListBox *list = page->SystemListbox();
    const int row = ModuleSystem::SelectedRow;
    // Has to come before the first Cell call. Both ends are checked because the selected row is
    // kept apart from the list: -1 fails the first test, and row 8 of a list with 8 rows fails the
    // second.
    if (row < 0 || row >= list->RowCount())
        return false;
    // The record is known by the ID in cell 0 and not by its row number, so the rule holds
    // wherever the record stands in the list.
    const bool twitter = list->Cell(row, 0) == QLatin1String("Y006");
    // One return covers two cases. Restore on Y006 gives false and Restore on Y001 gives true; any
    // other role on a record other than Y006 gives true. What goes on below is the Twitter record
    // under a role other than Restore.
    if (role == pages::EditRole::Restore || !twitter)
        return !twitter;
    // Cell 3 holds the registration flag as text, and only the exact text "1" counts as
    // registered. An empty cell or "0" goes on to the last test.
    if (list->Cell(row, 3) == QLatin1String("1"))
        return false;
    // The form's fields are validated only when the question comes on entry. In the other calls
    // the short circuit gives true without running the validator, so anything the validator does
    // besides answering happens on entry alone.
    return !onEntry || ModuleSystem::ValidateEditSystemTWITTER();
}

// Gathers what the shared toolbar needs to serve this page: the canvas, the list, the selection
// and the callbacks. It is built again for each mouse event, so nothing stored in it lasts from
// one event to the next; lasting state belongs in ModuleSystem or MainModule.
pages::EditToolbar EditToolbar(SystemPage *page)
{
    // The lambdas hold the page pointer by value, since they leave this function inside the
    // returned toolbar and a reference to the parameter would then dangle. The page itself must
    // outlive the toolbar, which it does in the handlers below, as they use it within their own
    // call.
    auto condition = [page](pages::EditRole role, bool onEntry) { return SystemCondition(page, role, onEntry); };
    auto confirm = [page] {
        // The panel now shown, not the record's ID, picks the validator, because the two IFTTT
        // panels, 7 and 8, share the ID Y007. Panels 5, 7 and 8 carry no validator of their own. A
        // new form needs a line here under its panel number; panel 0 is the empty one and has
        // none.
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
        // An inactive button is answered before the list is touched, so the cell below is read
        // only for an active one.
        if (!active)
            return false;
        platform::ListBox *list = page->SystemListbox();
        // False only for the pair of Confirm and Y006. Another role on Y006, or Confirm on another
        // record such as Y001, gives true.
        return role != pages::EditRole::Confirm || list->Cell(ModuleSystem::SelectedRow, 0) != QLatin1String("Y006");
    };
    // The members are given by position, so their order must match the toolbar's structure. The
    // selection goes in as an address and not as a number: the toolbar then works on the module's
    // own variable and sees a row that changes while it is in use.
    return pages::FixedRecordsToolbar({imagebuttons::CanvasEditSystemClass(), page->SystemListbox(),
                                       &ModuleSystem::SelectedRow, condition, ModuleSystem::WriteDefaultSystemRecord,
                                       ModuleSystem::ShowSystemRecord, confirm, prompt});
}

} // namespace

// Record forms; panel 0 stays empty

void SystemPage::PagePanelSystem_Change(platform::PagePanel *)
{
    // The remembered popup text is one variable shared through MainModule and not kept per form.
    // Emptying it at each turn of the panel keeps a text remembered on one form from being taken
    // for that of a popup on the next.
    MainModule::PreviousComboText.clear();
}

// Device form (Y001, panel 1)

bool SystemPage::TFSystemDeviceEditWebID_KeyDown(QLineEdit *control, const QString &key)
{
    return KeyDown(control, KeyFilter::WebId, key);
}

// The menu builder and the action handler of a field work as a pair: CopyMenu goes with
// CopyMenuAction, and EditMenu with EditMenuAction. Change one side and the other has to follow,
// or an item is offered that its handler does not know.
bool SystemPage::TFSystemDeviceEditWebID_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return CopyMenu(control, base);
}

bool SystemPage::TFSystemDeviceEditWebID_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return CopyMenuAction(control, hitItem);
}

void SystemPage::TFSystemDeviceEditWebID_Open(QLineEdit *control)
{
    // Open only brings the field to its empty starting state. The record's value comes later, when
    // the form is filled from the selected row.
    ClearOnOpen(control);
}

void SystemPage::LblSystemDeviceEditName_Open(QLabel *control)
{
    // Captions are drawn from the tooltip texts, and the name label uses the one keyed
    // KTooltipEditSystemID. Editing that text in the constants changes this label.
    SetCaption(control, K::KTooltipEditSystemID(MainModule::Language));
}

bool SystemPage::TFSystemDeviceEditName_KeyDown(QLineEdit *control, const QString &key)
{
    return KeyDown(control, KeyFilter::Text, key);
}

void SystemPage::TFSystemDeviceEditName_TextChange(QLineEdit *control)
{
    // Runs for typing and also when a form fill sets the text. Work added here must therefore cope
    // with a half-filled form, in which the columns further on still hold the previous record's
    // values.
    MarkEdit(control);
}

bool SystemPage::TFSystemDeviceEditName_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return EditMenu(control, base);
}

bool SystemPage::TFSystemDeviceEditName_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return EditMenuAction(control, hitItem);
}

void SystemPage::TFSystemDeviceEditName_Open(QLineEdit *control)
{
    ClearOnOpen(control);
}

void SystemPage::TFSystemDeviceEditName_LostFocus(QLineEdit *control)
{
    // The key filter judges one key at a time as it is pressed. The clean-up looks at the whole
    // text once the field is left, and so also covers text that did not come in key by key.
    TextCleanUp(control);
}

void SystemPage::LblSystemDeviceEditPhone_Open(QLabel *control)
{
    SetCaption(control, K::KTooltipEditSystemDevicePhone(MainModule::Language));
}

bool SystemPage::TFSystemDeviceEditPhone_KeyDown(QLineEdit *control, const QString &key)
{
    // The phone field has its own pair of rules, the Phone key filter here and PhoneCleanUp on
    // leaving. They should be changed together, so that the clean-up does not undo what the filter
    // let in.
    return KeyDown(control, KeyFilter::Phone, key);
}

void SystemPage::TFSystemDeviceEditPhone_TextChange(QLineEdit *control)
{
    MarkEdit(control);
}

void SystemPage::TFSystemDeviceEditPhone_LostFocus(QLineEdit *control)
{
    PhoneCleanUp(control);
}

bool SystemPage::TFSystemDeviceEditPhone_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return EditMenu(control, base);
}

bool SystemPage::TFSystemDeviceEditPhone_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return EditMenuAction(control, hitItem);
}

void SystemPage::TFSystemDeviceEditPhone_Open(QLineEdit *control)
{
    ClearOnOpen(control);
}

void SystemPage::LblSystemDeviceEditClock_Open(QLabel *control)
{
    SetCaption(control, K::KTooltipEditSystemDeviceClock(MainModule::Language));
}

void SystemPage::ComboSystemDeviceEditClock_Open(QComboBox *control)
{
    // Emptied first so that a second Open does not double the rows. Disabled becomes row 0 and
    // Enabled row 1, and code that goes by the index depends on that order.
    control->clear();
    control->addItem(K::KClockDisabled(MainModule::Language));
    control->addItem(K::KClockEnabled(MainModule::Language));
    // Starts the popup on Disabled until a record is shown. Qt selects the first row by itself
    // when an empty, non-editable box gets one, so a change can already be reported while the rows
    // are being added.
    control->setCurrentIndex(0);
}

void SystemPage::ComboSystemDeviceEditClock_Change(QComboBox *control)
{
    PopupChange(control);
}

void SystemPage::ComboSystemDeviceEditClock_GotFocus(QComboBox *control)
{
    // Popups are watched at two points, on gaining focus and on change, where the text fields are
    // watched on change and on leaving. The focus step comes before the user can pick another row.
    PopupGotFocus(control);
}

void SystemPage::LblSystemDeviceEditEmail_Open(QLabel *control)
{
    SetCaption(control, K::KTooltipEditSystemDeviceEmail(MainModule::Language));
}

void SystemPage::TFSystemDeviceEditEmail_Open(QLineEdit *control)
{
    ClearOnOpen(control);
}

void SystemPage::TFSystemDeviceEditEmail_TextChange(QLineEdit *control)
{
    MarkEdit(control);
}

bool SystemPage::TFSystemDeviceEditEmail_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return EditMenu(control, base);
}

bool SystemPage::TFSystemDeviceEditEmail_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return EditMenuAction(control, hitItem);
}

void SystemPage::TFSystemDeviceEditEmail_LostFocus(QLineEdit *control)
{
    // The same clean-up serves the device address and the address fields of both IFTTT forms, so a
    // change to it reaches all of them.
    EmailCleanUp(control);
}

bool SystemPage::TFSystemDeviceEditEmail_KeyDown(QLineEdit *control, const QString &key)
{
    return KeyDown(control, KeyFilter::Email, key);
}

void SystemPage::LblSystemDeviceEditPassword_Open(QLabel *control)
{
    SetCaption(control, K::KTooltipEditSystemDevicePassword(MainModule::Language));
}

void SystemPage::TFSystemDeviceEditPassword_TextChange(QLineEdit *control)
{
    MarkEdit(control);
}

bool SystemPage::TFSystemDeviceEditPassword_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return EditMenu(control, base);
}

bool SystemPage::TFSystemDeviceEditPassword_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return EditMenuAction(control, hitItem);
}

bool SystemPage::TFSystemDeviceEditPassword_KeyDown(QLineEdit *control, const QString &key)
{
    // The password goes through the general Text filter and the general text clean-up, like the
    // name, so a rule meant for names alone must not be put into either.
    return KeyDown(control, KeyFilter::Text, key);
}

void SystemPage::TFSystemDeviceEditPassword_Open(QLineEdit *control)
{
    ClearOnOpen(control);
}

void SystemPage::TFSystemDeviceEditPassword_LostFocus(QLineEdit *control)
{
    TextCleanUp(control);
}

void SystemPage::LblSystemDeviceEditWebID_Open(QLabel *control)
{
    SetCaption(control, K::KTooltipEditSystemDeviceWebID(MainModule::Language));
}

void SystemPage::LblSystemDeviceDescription_Open(QLabel *control)
{
    // One label serves both firmware generations: from 5 on it takes the 500 text, below that the
    // plain one. The choice is made when the label opens, so firmware that becomes known later
    // does not alter it by itself.
    DescriptionCaption(control, MainModule::FirmwareAtLeast(5) ? K::KDescriptionSystemDevice500 : K::KDescriptionSystemDevice);
}

bool SystemPage::TFSystemDeviceEditID_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return CopyMenu(control, base);
}

bool SystemPage::TFSystemDeviceEditID_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return CopyMenuAction(control, hitItem);
}

bool SystemPage::TFSystemDeviceEditID_KeyDown(QLineEdit *control, const QString &key)
{
    // The ID identifies the record and is for display: the ReadOnly filter and the copy menu go
    // together here. The ID handlers set no edit mark either, so putting an ID into the field does
    // not make the record look edited.
    return KeyDown(control, KeyFilter::ReadOnly, key);
}

void SystemPage::TFSystemDeviceEditID_Open(QLineEdit *control)
{
    ClearOnOpen(control);
}

// APN form (Y002, panel 2)

void SystemPage::LblSystemApnEdit_Open(QLabel *control)
{
    SetCaption(control, K::KTooltipEditSystemAPN(MainModule::Language));
}

void SystemPage::TFSystemApnEdit_Open(QLineEdit *control)
{
    ClearOnOpen(control);
}

void SystemPage::TFSystemApnEdit_TextChange(QLineEdit *control)
{
    // Each editable field of the APN form reports its change on its own, yet the mark stands for
    // the record as a whole, so one changed field is enough to make the row count as edited.
    MarkEdit(control);
}

bool SystemPage::TFSystemApnEdit_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return EditMenu(control, base);
}

bool SystemPage::TFSystemApnEdit_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return EditMenuAction(control, hitItem);
}

bool SystemPage::TFSystemApnEdit_KeyDown(QLineEdit *control, const QString &key)
{
    return KeyDown(control, KeyFilter::Text, key);
}

void SystemPage::TFSystemApnEdit_LostFocus(QLineEdit *control)
{
    // Cleans on leaving and not while typing, so the text is not altered under the cursor in the
    // middle of an entry.
    TextCleanUp(control);
}

void SystemPage::LblSystemApnEditUser_Open(QLabel *control)
{
    SetCaption(control, K::KTooltipEditSystemApnUser(MainModule::Language));
}

void SystemPage::TFSystemApnEditUser_TextChange(QLineEdit *control)
{
    MarkEdit(control);
}

bool SystemPage::TFSystemApnEditUser_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return EditMenu(control, base);
}

bool SystemPage::TFSystemApnEditUser_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return EditMenuAction(control, hitItem);
}

bool SystemPage::TFSystemApnEditUser_KeyDown(QLineEdit *control, const QString &key)
{
    return KeyDown(control, KeyFilter::Text, key);
}

void SystemPage::TFSystemApnEditUser_Open(QLineEdit *control)
{
    ClearOnOpen(control);
}

void SystemPage::TFSystemApnEditUser_LostFocus(QLineEdit *control)
{
    TextCleanUp(control);
}

void SystemPage::LblSystemApnEditPassword_Open(QLabel *control)
{
    SetCaption(control, K::KTooltipEditSystemApnPassword(MainModule::Language));
}

void SystemPage::TFSystemApnEditPassword_TextChange(QLineEdit *control)
{
    MarkEdit(control);
}

bool SystemPage::TFSystemApnEditPassword_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return EditMenu(control, base);
}

bool SystemPage::TFSystemApnEditPassword_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return EditMenuAction(control, hitItem);
}

bool SystemPage::TFSystemApnEditPassword_KeyDown(QLineEdit *control, const QString &key)
{
    return KeyDown(control, KeyFilter::Text, key);
}

void SystemPage::TFSystemApnEditPassword_Open(QLineEdit *control)
{
    ClearOnOpen(control);
}

void SystemPage::TFSystemApnEditPassword_LostFocus(QLineEdit *control)
{
    TextCleanUp(control);
}

void SystemPage::LblSystemAPNDescription_Open(QLabel *control)
{
    // Only the function is named; DescriptionCaption calls it with the language and converts the
    // line endings, a step the one-line captions set through SetCaption do not take.
    DescriptionCaption(control, K::KDescriptionSystemAPN);
}

bool SystemPage::TFSystemApnEditID_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return CopyMenu(control, base);
}

bool SystemPage::TFSystemApnEditID_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return CopyMenuAction(control, hitItem);
}

bool SystemPage::TFSystemApnEditID_KeyDown(QLineEdit *control, const QString &key)
{
    return KeyDown(control, KeyFilter::ReadOnly, key);
}

void SystemPage::TFSystemApnEditID_Open(QLineEdit *control)
{
    ClearOnOpen(control);
}

// SMTP form (Y003, panel 3)

void SystemPage::LblSystemSmtpEdit_Open(QLabel *control)
{
    SetCaption(control, K::KTooltipEditSystemSMTP(MainModule::Language));
}

void SystemPage::TFSystemSmtpEdit_Open(QLineEdit *control)
{
    ClearOnOpen(control);
}

void SystemPage::TFSystemSmtpEdit_TextChange(QLineEdit *control)
{
    MarkEdit(control);
}

bool SystemPage::TFSystemSmtpEdit_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return EditMenu(control, base);
}

bool SystemPage::TFSystemSmtpEdit_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return EditMenuAction(control, hitItem);
}

bool SystemPage::TFSystemSmtpEdit_KeyDown(QLineEdit *control, const QString &key)
{
    // The server name uses the general Text filter, not a stricter one for host names; whether the
    // record can be confirmed is decided by the SMTP validator in the toolbar's table.
    return KeyDown(control, KeyFilter::Text, key);
}

void SystemPage::TFSystemSmtpEdit_LostFocus(QLineEdit *control)
{
    TextCleanUp(control);
}

void SystemPage::LblSystemSmtpEditPort_Open(QLabel *control)
{
    SetCaption(control, K::KTooltipEditSystemSmtpPort(MainModule::Language));
}

bool SystemPage::TFSystemSmtpEditPort_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return EditMenu(control, base);
}

void SystemPage::TFSystemSmtpEditPort_TextChange(QLineEdit *control)
{
    MarkEdit(control);
}

bool SystemPage::TFSystemSmtpEditPort_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return EditMenuAction(control, hitItem);
}

void SystemPage::TFSystemSmtpEditPort_Open(QLineEdit *control)
{
    ClearOnOpen(control);
}

void SystemPage::TFSystemSmtpEditPort_LostFocus(QLineEdit *control)
{
    // The port has a clean-up of its own in place of the text one. It acts once focus leaves, so
    // until then the field may hold a half-typed number, and code that reads the field earlier
    // must expect that.
    PortCleanUp(control);
}

void SystemPage::LblSystemSmtpEditUser_Open(QLabel *control)
{
    SetCaption(control, K::KTooltipEditSystemSmtpUser(MainModule::Language));
}

void SystemPage::TFSystemSmtpEditUser_TextChange(QLineEdit *control)
{
    MarkEdit(control);
}

bool SystemPage::TFSystemSmtpEditUser_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return EditMenu(control, base);
}

bool SystemPage::TFSystemSmtpEditUser_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return EditMenuAction(control, hitItem);
}

bool SystemPage::TFSystemSmtpEditUser_KeyDown(QLineEdit *control, const QString &key)
{
    return KeyDown(control, KeyFilter::Text, key);
}

void SystemPage::TFSystemSmtpEditUser_Open(QLineEdit *control)
{
    ClearOnOpen(control);
}

void SystemPage::TFSystemSmtpEditUser_LostFocus(QLineEdit *control)
{
    TextCleanUp(control);
}

void SystemPage::LblSystemSmtpEditPassword_Open(QLabel *control)
{
    SetCaption(control, K::KTooltipEditSystemSmtpPassword(MainModule::Language));
}

void SystemPage::TFSystemSmtpEditPassword_TextChange(QLineEdit *control)
{
    MarkEdit(control);
}

bool SystemPage::TFSystemSmtpEditPassword_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return EditMenu(control, base);
}

bool SystemPage::TFSystemSmtpEditPassword_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return EditMenuAction(control, hitItem);
}

bool SystemPage::TFSystemSmtpEditPassword_KeyDown(QLineEdit *control, const QString &key)
{
    return KeyDown(control, KeyFilter::Text, key);
}

void SystemPage::TFSystemSmtpEditPassword_Open(QLineEdit *control)
{
    ClearOnOpen(control);
}

void SystemPage::TFSystemSmtpEditPassword_LostFocus(QLineEdit *control)
{
    TextCleanUp(control);
}

void SystemPage::LblSystemSmtpDescription_Open(QLabel *control)
{
    DescriptionCaption(control, K::KDescriptionSystemSMTP);
}

bool SystemPage::TFSystemSmtpEditID_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return CopyMenu(control, base);
}

bool SystemPage::TFSystemSmtpEditID_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return CopyMenuAction(control, hitItem);
}

bool SystemPage::TFSystemSmtpEditID_KeyDown(QLineEdit *control, const QString &key)
{
    return KeyDown(control, KeyFilter::ReadOnly, key);
}

void SystemPage::TFSystemSmtpEditID_Open(QLineEdit *control)
{
    ClearOnOpen(control);
}

// POP3 form (Y004, panel 4)

void SystemPage::LblSystemPop3Edit_Open(QLabel *control)
{
    SetCaption(control, K::KTooltipEditSystemPOP3(MainModule::Language));
}

void SystemPage::TFSystemPop3Edit_Open(QLineEdit *control)
{
    ClearOnOpen(control);
}

void SystemPage::TFSystemPop3Edit_TextChange(QLineEdit *control)
{
    MarkEdit(control);
}

bool SystemPage::TFSystemPop3Edit_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return EditMenu(control, base);
}

bool SystemPage::TFSystemPop3Edit_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return EditMenuAction(control, hitItem);
}

bool SystemPage::TFSystemPop3Edit_KeyDown(QLineEdit *control, const QString &key)
{
    return KeyDown(control, KeyFilter::Text, key);
}

void SystemPage::TFSystemPop3Edit_LostFocus(QLineEdit *control)
{
    // SMTP and POP3 servers share this clean-up, as they share the Text filter, so both forms
    // treat a server name alike.
    TextCleanUp(control);
}

void SystemPage::LblSystemPop3EditPort_Open(QLabel *control)
{
    SetCaption(control, K::KTooltipEditSystemPop3Port(MainModule::Language));
}

bool SystemPage::TFSystemPop3EditPort_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return EditMenu(control, base);
}

void SystemPage::TFSystemPop3EditPort_TextChange(QLineEdit *control)
{
    MarkEdit(control);
}

bool SystemPage::TFSystemPop3EditPort_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return EditMenuAction(control, hitItem);
}

void SystemPage::TFSystemPop3EditPort_Open(QLineEdit *control)
{
    ClearOnOpen(control);
}

void SystemPage::TFSystemPop3EditPort_LostFocus(QLineEdit *control)
{
    // Uses the same port rule as the SMTP form. Any default or limit tied to one protocol would
    // have to be kept out of PortCleanUp.
    PortCleanUp(control);
}

void SystemPage::LblSystemPop3EditUser_Open(QLabel *control)
{
    SetCaption(control, K::KTooltipEditSystemPop3User(MainModule::Language));
}

bool SystemPage::TFSystemPop3EditUser_KeyDown(QLineEdit *control, const QString &key)
{
    return KeyDown(control, KeyFilter::Text, key);
}

void SystemPage::TFSystemPop3EditUser_TextChange(QLineEdit *control)
{
    MarkEdit(control);
}

bool SystemPage::TFSystemPop3EditUser_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return EditMenu(control, base);
}

bool SystemPage::TFSystemPop3EditUser_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return EditMenuAction(control, hitItem);
}

void SystemPage::TFSystemPop3EditUser_Open(QLineEdit *control)
{
    ClearOnOpen(control);
}

void SystemPage::TFSystemPop3EditUser_LostFocus(QLineEdit *control)
{
    TextCleanUp(control);
}

void SystemPage::LblSystemPop3EditPassword_Open(QLabel *control)
{
    // Takes the SMTP password text on purpose of sharing: the POP3 label has the same wording, and
    // an edit of that constant shows on both forms.
    SetCaption(control, K::KTooltipEditSystemSmtpPassword(MainModule::Language));
}

void SystemPage::LblSystemPop3EditTime_Open(QLabel *control)
{
    SetCaption(control, K::KTooltipEditSystemPop3Time(MainModule::Language));
}

void SystemPage::ComboSystemPop3EditTime_Change(QComboBox *control)
{
    PopupChange(control);
}

void SystemPage::ComboSystemPop3EditTime_Open(QComboBox *control)
{
    // The rows depend on the control's index as well as on the language, so the index picks which
    // set of times is offered. addItems appends, so the popup must be empty when this runs; a
    // second Open without clearing would list the times twice.
    control->addItems(PollTimeRows(pages::IndexOf(control), MainModule::Language));
    // The set of rows may be empty for some index. The box then stays without a selection, and its
    // current index remains -1.
    if (control->count() > 0)
        control->setCurrentIndex(0);
}

void SystemPage::ComboSystemPop3EditTime_GotFocus(QComboBox *control)
{
    PopupGotFocus(control);
}

void SystemPage::LblSystemPop3Description_Open(QLabel *control)
{
    DescriptionCaption(control, K::KDescriptionSystemPOP3);
}

bool SystemPage::TFSystemPop3EditID_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return CopyMenu(control, base);
}

bool SystemPage::TFSystemPop3EditID_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return CopyMenuAction(control, hitItem);
}

bool SystemPage::TFSystemPop3EditID_KeyDown(QLineEdit *control, const QString &key)
{
    return KeyDown(control, KeyFilter::ReadOnly, key);
}

void SystemPage::TFSystemPop3EditID_Open(QLineEdit *control)
{
    ClearOnOpen(control);
}

bool SystemPage::TFSystemPop3EditPassword_KeyDown(QLineEdit *control, const QString &key)
{
    return KeyDown(control, KeyFilter::Text, key);
}

void SystemPage::TFSystemPop3EditPassword_TextChange(QLineEdit *control)
{
    MarkEdit(control);
}

bool SystemPage::TFSystemPop3EditPassword_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return EditMenu(control, base);
}

bool SystemPage::TFSystemPop3EditPassword_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return EditMenuAction(control, hitItem);
}

void SystemPage::TFSystemPop3EditPassword_Open(QLineEdit *control)
{
    ClearOnOpen(control);
}

void SystemPage::TFSystemPop3EditPassword_LostFocus(QLineEdit *control)
{
    TextCleanUp(control);
}

// Remote trace form (Y005, panel 5)

void SystemPage::CBSystemRemoteTraceEN_Action(QCheckBox *control)
{
    // A check box has no text to watch, so the press itself marks the edit. Ticking and unticking
    // again still leaves the mark set by the first press.
    MarkEdit(control);
}

void SystemPage::CBSystemRemoteTraceEN_Open(QCheckBox *control)
{
    // The check box carries its own caption, so the text goes onto the control itself and no
    // separate label is involved.
    SetCaption(control, K::KTooltipEditSystemRemoteTraceEnable(MainModule::Language));
}

void SystemPage::LblSystemRemoteTraceDescription_Open(QLabel *control)
{
    DescriptionCaption(control, K::KDescriptionSystemTracing);
}

bool SystemPage::TFSystemRemoteTraceEditID_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return CopyMenu(control, base);
}

bool SystemPage::TFSystemRemoteTraceEditID_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return CopyMenuAction(control, hitItem);
}

bool SystemPage::TFSystemRemoteTraceEditID_KeyDown(QLineEdit *control, const QString &key)
{
    return KeyDown(control, KeyFilter::ReadOnly, key);
}

void SystemPage::TFSystemRemoteTraceEditID_Open(QLineEdit *control)
{
    ClearOnOpen(control);
}

// Twitter form (Y006, panel 6)

void SystemPage::LblSystemTwitterEditAccount_Open(QLabel *control)
{
    SetCaption(control, K::KTooltipEditSystemTwitterAccount(MainModule::Language));
}

bool SystemPage::TFSystemTwitterEditAccount_KeyDown(QLineEdit *control, const QString &key)
{
    return KeyDown(control, KeyFilter::Text, key);
}

bool SystemPage::TFSystemTwitterEditAccount_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return EditMenu(control, base);
}

bool SystemPage::TFSystemTwitterEditAccount_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return EditMenuAction(control, hitItem);
}

void SystemPage::TFSystemTwitterEditAccount_Open(QLineEdit *control)
{
    ClearOnOpen(control);
}

void SystemPage::TFSystemTwitterEditAccount_TextChange(QLineEdit *control)
{
    // The page is handed on with the field because the button's state depends on both Twitter
    // fields, not just on the one being edited.
    TwitterFieldChange(this, control);
}

void SystemPage::TFSystemTwitterEditAccount_LostFocus(QLineEdit *control)
{
    // If the clean-up alters the text, the change handler runs again and the registration button
    // is judged anew. An account that is cleaned down to nothing therefore switches the button
    // off.
    TextCleanUp(control);
}

void SystemPage::LblSystemTwitterEditShortCode_Open(QLabel *control)
{
    SetCaption(control, K::KTooltipEditSystemTwitterShortCode(MainModule::Language));
}

bool SystemPage::TFSystemTwitterEditShortCode_KeyDown(QLineEdit *control, const QString &key)
{
    // The short code is narrower than ordinary text and has its own filter, menu and clean-up. All
    // three have to agree on what a code may contain.
    return KeyDown(control, KeyFilter::ShortCode, key);
}

void SystemPage::TFSystemTwitterEditShortCode_TextChange(QLineEdit *control)
{
    TwitterFieldChange(this, control);
}

bool SystemPage::TFSystemTwitterEditShortCode_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    // Built by its own function but answered by the ordinary EditMenuAction below, so the items
    // ShortCodeMenu offers must be ones that handler knows.
    return ShortCodeMenu(control, base);
}

bool SystemPage::TFSystemTwitterEditShortCode_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return EditMenuAction(control, hitItem);
}

void SystemPage::TFSystemTwitterEditShortCode_Open(QLineEdit *control)
{
    ClearOnOpen(control);
}

void SystemPage::TFSystemTwitterEditShortCode_LostFocus(QLineEdit *control)
{
    ShortCodeCleanUp(control);
}

// Pointing at the button, leaving it or focusing it changes nothing.
void SystemPage::ButtonSystemTwitterRegistration_MouseEnter(QPushButton *)
{
}

void SystemPage::ButtonSystemTwitterRegistration_Action(QPushButton *control)
{
    // The caption tells what a press does: START registers, STOP removes.
    const QString &language = MainModule::Language;
    // The caption doubles as the state, so it must have been set in the language now in use: a
    // caption left over from another language matches neither text and the press does nothing.
    // Whoever words the button differently has to change this comparison too, or registering stops
    // working.
    if (control->text() == K::KTooltipEditSystemTwitterRegistrationButton(language))
        ModuleSystem::RegisterTwitter();
    else if (control->text() == K::KTooltipEditSystemTwitterRemoveButton(language))
        ModuleSystem::UnregisterTwitter();
}

void SystemPage::ButtonSystemTwitterRegistration_MouseExit(QPushButton *)
{
}

void SystemPage::ButtonSystemTwitterRegistration_GotFocus(QPushButton *)
{
}

void SystemPage::ButtonSystemTwitterRegistration_Open(QPushButton *control)
{
    // Starts as the register caption. When the form is shown, SettleTwitterControls settles the
    // button from the record's flag, the connection mode and the firmware.
    SetCaption(control, K::KTooltipEditSystemTwitterRegistrationButton(MainModule::Language));
}

bool SystemPage::LblSystemTwitterDescription_MouseDown(QLabel *control, int, int)
{
    // Checked at the press itself, since the connection may have come or gone after the pointer
    // entered the label. Without one the press has no effect.
    if (platform::NetworkConnectionExists()) {
        // The address is taken from the text the label shows at this moment, so it follows the
        // description and its language. A translation that drops the address also takes away the
        // link.
        const QString address = HelpLinkOf(control->text());
        // An empty result means the text holds no link; the test keeps the browser from being
        // called with an empty address.
        if (!address.isEmpty())
            QDesktopServices::openUrl(QUrl(address));
    }
    // False whether a page was opened or not, so the caller cannot tell from the result that the
    // link was used.
    return false;
}

void SystemPage::LblSystemTwitterDescription_MouseEnter(QLabel *control)
{
    // The hand cursor marks the description as clickable only while a connection exists. It is
    // decided once, on entering, and stays until the pointer leaves.
    if (platform::NetworkConnectionExists())
        control->setCursor(Qt::PointingHandCursor);
}

void SystemPage::LblSystemTwitterDescription_MouseExit(QLabel *control)
{
    // Needs no test of the connection: unsetCursor does no harm where no cursor was set, and this
    // way the hand is also removed when the connection dropped in between.
    control->unsetCursor();
}

void SystemPage::LblSystemTwitterDescription_Open(QLabel *control)
{
    // Only the starting text. SettleTwitterControls puts in the description that goes with the
    // state of the registration.
    DescriptionCaption(control, K::KDescriptionSystemTwitter);
}

bool SystemPage::TFSystemTwitterEditID_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return CopyMenu(control, base);
}

bool SystemPage::TFSystemTwitterEditID_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return CopyMenuAction(control, hitItem);
}

bool SystemPage::TFSystemTwitterEditID_KeyDown(QLineEdit *control, const QString &key)
{
    return KeyDown(control, KeyFilter::ReadOnly, key);
}

void SystemPage::TFSystemTwitterEditID_Open(QLineEdit *control)
{
    ClearOnOpen(control);
}

bool SystemPage::TFSystemTwitterEditUserName_KeyDown(QLineEdit *control, const QString &key)
{
    // The user name is shown for reading and copying, unlike the account, which is typed. It
    // therefore follows the ID fields in its filter and menu, and plays no part in switching the
    // registration button.
    return KeyDown(control, KeyFilter::ReadOnly, key);
}

bool SystemPage::TFSystemTwitterEditUserName_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return CopyMenu(control, base);
}

bool SystemPage::TFSystemTwitterEditUserName_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return CopyMenuAction(control, hitItem);
}

void SystemPage::TFSystemTwitterEditUserName_Open(QLineEdit *control)
{
    ClearOnOpen(control);
}

// IFTTT form below firmware 5 (Y007, panel 7)

bool SystemPage::TFSystemIFTTTEditID_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return CopyMenu(control, base);
}

bool SystemPage::TFSystemIFTTTEditID_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return CopyMenuAction(control, hitItem);
}

bool SystemPage::TFSystemIFTTTEditID_KeyDown(QLineEdit *control, const QString &key)
{
    return KeyDown(control, KeyFilter::ReadOnly, key);
}

void SystemPage::TFSystemIFTTTEditID_Open(QLineEdit *control)
{
    ClearOnOpen(control);
}

void SystemPage::LblSystemIFTTTEditPhone_Open(QLabel *control)
{
    // Shares the device form's phone caption, as the firmware 5 panel does, so the wording stays
    // the same on all three.
    SetCaption(control, K::KTooltipEditSystemDevicePhone(MainModule::Language));
}

bool SystemPage::TFSystemIFTTTEditPhone_KeyDown(QLineEdit *control, const QString &key)
{
    return KeyDown(control, KeyFilter::Phone, key);
}

void SystemPage::TFSystemIFTTTEditPhone_TextChange(QLineEdit *control)
{
    MarkEdit(control);
}

void SystemPage::TFSystemIFTTTEditPhone_LostFocus(QLineEdit *control)
{
    // Typing follows the same Phone filter as on the device form, but the clean-up is the IFTTT
    // one. A change to PhoneCleanUp does not reach this field, nor does a change here reach the
    // device's phone.
    IftttPhoneCleanUp(control);
}

bool SystemPage::TFSystemIFTTTEditPhone_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return EditMenu(control, base);
}

bool SystemPage::TFSystemIFTTTEditPhone_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return EditMenuAction(control, hitItem);
}

void SystemPage::TFSystemIFTTTEditPhone_Open(QLineEdit *control)
{
    ClearOnOpen(control);
}

void SystemPage::LblSystemIFTTTEditEmail_Open(QLabel *control)
{
    SetCaption(control, K::KTooltipEditSystemDeviceEmail(MainModule::Language));
}

void SystemPage::TFSystemIFTTTEditEmail_Open(QLineEdit *control)
{
    ClearOnOpen(control);
}

void SystemPage::TFSystemIFTTTEditEmail_TextChange(QLineEdit *control)
{
    MarkEdit(control);
}

bool SystemPage::TFSystemIFTTTEditEmail_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return EditMenu(control, base);
}

bool SystemPage::TFSystemIFTTTEditEmail_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return EditMenuAction(control, hitItem);
}

void SystemPage::TFSystemIFTTTEditEmail_LostFocus(QLineEdit *control)
{
    EmailCleanUp(control);
}

bool SystemPage::TFSystemIFTTTEditEmail_KeyDown(QLineEdit *control, const QString &key)
{
    return KeyDown(control, KeyFilter::Email, key);
}

void SystemPage::CBSystemIFTTTEditTrace_Action(QCheckBox *control)
{
    // Marks the edit at once, without waiting for the focus to leave, because a tick is complete
    // with the press.
    MarkEdit(control);
}

void SystemPage::CBSystemIFTTTEditTrace_Open(QCheckBox *control)
{
    SetCaption(control, K::KTooltipEditSystemIFTTTTrace(MainModule::Language));
}

void SystemPage::LblSystemIFTTTDescription_Open(QLabel *control)
{
    // No firmware test is needed as on the device form: the two generations have separate panels,
    // each with its own label and text.
    DescriptionCaption(control, K::KDescriptionSystemIFTTT);
}

// IFTTT form for firmware 5 and later (Y007, panel 8)

void SystemPage::LblSystemIFTTTEditPhoneV500_Open(QLabel *control)
{
    SetCaption(control, K::KTooltipEditSystemDevicePhone(MainModule::Language));
}

bool SystemPage::TFSystemIFTTTEditPhoneV500_KeyDown(QLineEdit *control, const QString &key)
{
    return KeyDown(control, KeyFilter::Phone, key);
}

void SystemPage::TFSystemIFTTTEditPhoneV500_TextChange(QLineEdit *control)
{
    MarkEdit(control);
}

void SystemPage::TFSystemIFTTTEditPhoneV500_LostFocus(QLineEdit *control)
{
    // Both IFTTT panels clean the phone in the same way, so a number gets the same treatment
    // whichever firmware decides the panel.
    IftttPhoneCleanUp(control);
}

bool SystemPage::TFSystemIFTTTEditPhoneV500_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return EditMenu(control, base);
}

bool SystemPage::TFSystemIFTTTEditPhoneV500_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return EditMenuAction(control, hitItem);
}

void SystemPage::TFSystemIFTTTEditPhoneV500_Open(QLineEdit *control)
{
    ClearOnOpen(control);
}

void SystemPage::LblSystemIFTTTEditTagV500_Open(QLabel *control)
{
    SetCaption(control, K::KTooltipEditSystemIFTTTTagV500(MainModule::Language));
}

void SystemPage::TFSystemIFTTTEditTagV500_Open(QLineEdit *control)
{
    ClearOnOpen(control);
}

void SystemPage::TFSystemIFTTTEditTagV500_TextChange(QLineEdit *control)
{
    MarkEdit(control);
}

bool SystemPage::TFSystemIFTTTEditTagV500_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return EditMenu(control, base);
}

bool SystemPage::TFSystemIFTTTEditTagV500_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    // The one field that passes false as the third argument; the other edit fields leave it at its
    // default. Keep it when this handler is brought into line with its neighbours, or the tag's
    // menu behaves like theirs.
    return EditMenuAction(control, hitItem, false);
}

bool SystemPage::TFSystemIFTTTEditTagV500_KeyDown(QLineEdit *control, const QString &key)
{
    return KeyDown(control, KeyFilter::Text, key);
}

void SystemPage::TFSystemIFTTTEditTagV500_LostFocus(QLineEdit *control)
{
    TextCleanUp(control);
}

void SystemPage::LblSystemIFTTTEditEmailSenderV500_Open(QLabel *control)
{
    SetCaption(control, K::KTooltipEditSystemIFTTTEmailSenderV500(MainModule::Language));
}

void SystemPage::LblSystemIFTTTEditEmailCCV500_Open(QLabel *control)
{
    SetCaption(control, K::KTooltipEditSystemIFTTTEmailCCV500(MainModule::Language));
}

void SystemPage::TFSystemIFTTTEditEmailSenderV500_Open(QLineEdit *control)
{
    ClearOnOpen(control);
}

void SystemPage::TFSystemIFTTTEditEmailSenderV500_TextChange(QLineEdit *control)
{
    MarkEdit(control);
}

bool SystemPage::TFSystemIFTTTEditEmailSenderV500_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return EditMenu(control, base);
}

bool SystemPage::TFSystemIFTTTEditEmailSenderV500_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return EditMenuAction(control, hitItem);
}

void SystemPage::TFSystemIFTTTEditEmailSenderV500_LostFocus(QLineEdit *control)
{
    // Sender and CC are cleaned separately, each when it loses focus, so leaving one does not
    // touch the other.
    EmailCleanUp(control);
}

bool SystemPage::TFSystemIFTTTEditEmailSenderV500_KeyDown(QLineEdit *control, const QString &key)
{
    return KeyDown(control, KeyFilter::Email, key);
}

void SystemPage::TFSystemIFTTTEditEmailCCV500_Open(QLineEdit *control)
{
    ClearOnOpen(control);
}

void SystemPage::TFSystemIFTTTEditEmailCCV500_TextChange(QLineEdit *control)
{
    MarkEdit(control);
}

bool SystemPage::TFSystemIFTTTEditEmailCCV500_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return EditMenu(control, base);
}

bool SystemPage::TFSystemIFTTTEditEmailCCV500_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return EditMenuAction(control, hitItem);
}

void SystemPage::TFSystemIFTTTEditEmailCCV500_LostFocus(QLineEdit *control)
{
    EmailCleanUp(control);
}

bool SystemPage::TFSystemIFTTTEditEmailCCV500_KeyDown(QLineEdit *control, const QString &key)
{
    // Sender and CC accept the same keys as the single address of the older form, so a rule for
    // several addresses in CC would need a filter of its own.
    return KeyDown(control, KeyFilter::Email, key);
}

void SystemPage::LblSystemIFTTTDescriptionV500_Open(QLabel *control)
{
    DescriptionCaption(control, K::KDescriptionSystemIFTTTv500);
}

bool SystemPage::TFSystemIFTTTEditIDv500_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return CopyMenu(control, base);
}

bool SystemPage::TFSystemIFTTTEditIDv500_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return CopyMenuAction(control, hitItem);
}

bool SystemPage::TFSystemIFTTTEditIDv500_KeyDown(QLineEdit *control, const QString &key)
{
    return KeyDown(control, KeyFilter::ReadOnly, key);
}

void SystemPage::TFSystemIFTTTEditIDv500_Open(QLineEdit *control)
{
    ClearOnOpen(control);
}

// List pane

void SystemPage::CanvasEditSystem_MouseUp(platform::ImageCanvas *control, int, int)
{
    // The toolbar is put together anew for this event, and the row and record are looked at when
    // its callbacks run. A row selected between press and release is therefore the one they see.
    pages::EditToolbarUp(control, EditToolbar(this));
}

void SystemPage::CanvasEditSystem_MouseExit(platform::ImageCanvas *control)
{
    // Leaving goes through the same toolbar description as entering, so both judge the buttons by
    // the same conditions and the same prompt rule.
    pages::EditToolbarExit(control, EditToolbar(this));
}

void SystemPage::CanvasEditSystem_MouseEnter(platform::ImageCanvas *control)
{
    pages::EditToolbarEnter(control, EditToolbar(this));
}

bool SystemPage::CanvasEditSystem_MouseDown(platform::ImageCanvas *control, int, int)
{
    // The only one of the four mouse handlers with a result: the shared toolbar's answer is passed
    // on unchanged, so it decides there how the press is taken.
    return pages::EditToolbarDown(control, EditToolbar(this));
}

// Heading

void SystemPage::LblGroupSystemPrompt1_Open(QLabel *control)
{
    // The heading is set once in the language current at Open; a change of language shows here
    // only when the caption is set again.
    SetCaption(control, K::KTooltipSystem(MainModule::Language));
}

// The handlers of the Commands page's controls: the edit pane's field
// rules, its presets and help button; the edit toolbar's handlers hand their
// member to the shared edit toolbar.
#include "corvane/pages/commands/CommandsPage.h"

#include "corvane/device/InputChecks.h"
#include "corvane/pages/commands/CommandsEditor.h"
#include "corvane/pages/commands/ModuleCommands.h"
#include "corvane/pages/common/EditToolbar.h"
#include "corvane/pages/common/FieldBehaviours.h"
#include "corvane/pages/common/TextAreaMenu.h"
#include "corvane/pages/common/ImageButtons.h"
#include "corvane/pages/common/TextFieldMenu.h"
#include "corvane/records/MainModule.h"
#include "corvane/shell/Images.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "corvane/windows/WindowBrowser.h"
#include "platform/ImageCanvas.h"
#include "platform/Network.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QUrl>

namespace {

namespace K = ModuleDynamicConstant;

// An edit of an enabled field is an edit of the shown record.
void MarkEdited(const QWidget *control) { fields::MarkIfEnabled(control); }

void CleanControlCharacters(QLineEdit *field) { fields::CleanUp(field); }

bool OfferClipboardMenu(QLineEdit *field, QMenu *base) { return fields::EditMenu(field, base); }

// A command needs its name. An AT text that still holds a placeholder is
// shown to the user instead of being checked; one whose first ">" stands
// before its first "<" holds none, and the check refuses its marks.
void ConfirmCommand(CommandsPage *page)
{
    // A nameless record ends here silently: no check, no message, no write. The toolbar's
    // condition tests the same field for the Confirm role, so the two tests must stay alike.
    if (page->TFCommandsEditID()->text().isEmpty())
        return;
    QPlainTextEdit *command = page->TextAreaCommandsEditATCommand();
    const QString text = command->toPlainText();
    // "a<b>c" has its marks in order, so its placeholder is shown and neither the check nor the
    // write runs. "a>b<c" skips the search and goes on to the check, as does a text in which no
    // placeholder is found.
    if (!pages::PlaceholderMarksReversed(text)) {
        if (const std::optional<pages::TextPart> part = pages::PlaceholderPart(text)) {
            pages::ShowPlaceholder(command, *part);
            return;
        }
    }
    // The write depends on the check returning true, so a refused field leaves the record
    // unwritten.
    if (ModuleCommands::ValidateEditCommands())
        ModuleCommands::WriteCommandsRecord();
}

// The toolbar description is built anew for each mouse event. It takes the address of SelectedRow,
// not its value, so it refers to the selection itself. The lambdas hold the page by pointer and
// must not outlive it.
pages::EditToolbar EditToolbar(CommandsPage *page)
{
    // Only the Confirm role depends on the form: it needs a name. Every other role gets true here,
    // and the second argument is ignored.
    auto condition = [page](pages::EditRole role, bool) {
        return role != pages::EditRole::Confirm || !page->TFCommandsEditID()->text().isEmpty();
    };
    return pages::FixedRecordsToolbar({imagebuttons::CanvasEditCommandsClass(), page->CommandsListbox(),
                                       &ModuleCommands::SelectedRow, condition,
                                       ModuleCommands::WriteDefaultCommandsRecord, ModuleCommands::ShowCommandsRecord,
                                       [page] { ConfirmCommand(page); }, nullptr});
}

} // namespace

// Heading

void CommandsPage::LblGroupCommandsPrompt1_Open(QLabel *control)
{
    control->setText(K::KTooltipCommands(MainModule::Language));
}

// Record form

void CommandsPage::LblCommandsEditID_Open(QLabel *control)
{
    control->setText(K::KTooltipEditCommandsID(MainModule::Language));
}

bool CommandsPage::TFCommandsEditID_KeyDown(QLineEdit *, const QString &key)
{
    // True means the key is refused. The SMS and trace fields go by this same rule, so a change to
    // it reaches all three.
    return CommandsEditor::TextKeyRefused(key);
}

// The name decides whether the command's other fields can be edited.
void CommandsPage::TFCommandsEditID_TextChange(QLineEdit *control)
{
    // Emptying the name only disables the other fields; their contents stay and are usable again
    // once a name is typed.
    const bool named = !control->text().isEmpty();
    TFCommandsEditSms()->setEnabled(named);
    TFCommandsEditDtmf()->setEnabled(named);
    TFCommandsEditTrace()->setEnabled(named);
    // A popup without presets stays as it is: it has nothing to offer.
    if (!named || ComboCommandCommandAT()->count() > 0)
        ComboCommandCommandAT()->setEnabled(named);
    TextAreaCommandsEditATCommand()->setEnabled(named);
    // The test is on the name field itself, whose enabled state this handler does not touch. Text
    // set while that field is disabled therefore does not count as an edit.
    MarkEdited(control);
}

bool CommandsPage::TFCommandsEditID_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return OfferClipboardMenu(control, base);
}

// Carries out the item chosen from the menu that the ConstructContextualMenu handler of the same
// field offered; the other text fields pair their two menu handlers the same way.
bool CommandsPage::TFCommandsEditID_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return TextFieldMenu::Act(control, hitItem);
}

void CommandsPage::TFCommandsEditID_Open(QLineEdit *control)
{
    control->clear();
}

void CommandsPage::TFCommandsEditID_LostFocus(QLineEdit *control)
{
    // The key rule looks at single keys and lets the clipboard keys pass, so pasted text is not
    // examined by it. The cleanup when the focus leaves works on the whole text instead.
    CleanControlCharacters(control);
}

void CommandsPage::LblCommandsEditSms_Open(QLabel *control)
{
    control->setText(K::KTooltipEditCommandsSMS(MainModule::Language));
}

bool CommandsPage::TFCommandsEditSms_KeyDown(QLineEdit *, const QString &key)
{
    return CommandsEditor::TextKeyRefused(key);
}

void CommandsPage::TFCommandsEditSms_TextChange(QLineEdit *control)
{
    MarkEdited(control);
}

bool CommandsPage::TFCommandsEditSms_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return OfferClipboardMenu(control, base);
}

bool CommandsPage::TFCommandsEditSms_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return TextFieldMenu::Act(control, hitItem);
}

void CommandsPage::TFCommandsEditSms_Open(QLineEdit *control)
{
    control->clear();
}

void CommandsPage::TFCommandsEditSms_LostFocus(QLineEdit *control)
{
    CleanControlCharacters(control);
}

void CommandsPage::LblCommandsEditDtmf_Open(QLabel *control)
{
    control->setText(K::KTooltipEditCommandsDTMF(MainModule::Language));
}

void CommandsPage::TFCommandsEditDtmf_TextChange(QLineEdit *control)
{
    MarkEdited(control);
}

void CommandsPage::TFCommandsEditDtmf_Open(QLineEdit *control)
{
    control->clear();
}

bool CommandsPage::TFCommandsEditDtmf_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return OfferClipboardMenu(control, base);
}

bool CommandsPage::TFCommandsEditDtmf_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return TextFieldMenu::Act(control, hitItem);
}

// Only digits (and a leading minus) stay in the key field.
void CommandsPage::TFCommandsEditDtmf_LostFocus(QLineEdit *control)
{
    // The DTMF text is filtered as a whole when the focus leaves, where the name, SMS and trace
    // fields refuse keys one by one. By this rule "12a3" would become "123".
    const QString filtered = MainModule::FilterPhoneInput(control->text(), true);
    // Setting even an equal text would move the cursor and drop the selection and the undo
    // history, so the field is rewritten only when the filter changed something.
    if (filtered != control->text())
        control->setText(filtered);
}

void CommandsPage::LblCommandsEditATCommand_Open(QLabel *control)
{
    control->setText(K::KTooltipEditCommandsActivity(MainModule::Language));
}

bool CommandsPage::TextAreaCommandsEditATCommand_ConstructContextualMenu(QPlainTextEdit *control, QMenu *base, int,
                                                                         int)
{
    return fields::EditMenu(control, base);
}

bool CommandsPage::TextAreaCommandsEditATCommand_ContextualMenuAction(QPlainTextEdit *control, QAction *hitItem)
{
    // The menu gets the same limit as the key handler, so both ways of adding text go by one
    // maximum of 100 characters.
    return TextAreaMenu::Act(control, hitItem, CommandsEditor::AtTextLimit);
}

bool CommandsPage::TextAreaCommandsEditATCommand_KeyDown(QPlainTextEdit *control, const QString &key)
{
    // The refusal of "<" and ">" applies to typed keys only. A preset may still bring these marks
    // in, because it is set as a whole text; ConfirmCommand then deals with them.
    return fields::RefuseAreaKey(control, fields::KeyCode(key), CommandsEditor::AtTextKeyRefused(key),
                                 CommandsEditor::AtTextLimit);
}

void CommandsPage::TextAreaCommandsEditATCommand_TextChange(QPlainTextEdit *control)
{
    MarkEdited(control);
}

void CommandsPage::TextAreaCommandsEditATCommand_Open(QPlainTextEdit *control)
{
    control->clear();
}

void CommandsPage::TextAreaCommandsEditATCommand_LostFocus(QPlainTextEdit *control) { fields::CleanUp(control); }

void CommandsPage::LblCommandsEditTrace_Open(QLabel *control)
{
    control->setText(K::KTooltipEditCommandsTrace(MainModule::Language));
}

bool CommandsPage::TFCommandsEditTrace_KeyDown(QLineEdit *, const QString &key)
{
    return CommandsEditor::TextKeyRefused(key);
}

void CommandsPage::TFCommandsEditTrace_TextChange(QLineEdit *control)
{
    MarkEdited(control);
}

bool CommandsPage::TFCommandsEditTrace_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return OfferClipboardMenu(control, base);
}

bool CommandsPage::TFCommandsEditTrace_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return TextFieldMenu::Act(control, hitItem);
}

void CommandsPage::TFCommandsEditTrace_Open(QLineEdit *control)
{
    control->clear();
}

void CommandsPage::TFCommandsEditTrace_LostFocus(QLineEdit *control)
{
    CleanControlCharacters(control);
}

// A preset puts its AT text in place of the field's; a change of choice
// after the popup took the focus counts as an edit.
void CommandsPage::ComboCommandCommandAT_Change(QComboBox *control)
{
    // A disabled popup changes neither the AT text nor the edit state, so choosing its row from
    // code leaves the shown record alone.
    if (!control->isEnabled())
        return;
    QPlainTextEdit *area = TextAreaCommandsEditATCommand();
    // With no row chosen the data is an invalid variant, which turns into an empty text and so
    // empties a filled AT field below.
    const QString preset = control->currentData().toString();
    // Letter case is ignored: a field holding "at+x" keeps its spelling when the preset is "AT+X".
    // Skipping the replacement also keeps the cursor and the undo history.
    if (area->toPlainText().compare(preset, Qt::CaseInsensitive) != 0)
        area->setPlainText(preset);
    const QString &previous = MainModule::PreviousComboText;
    // The comparison is with the text remembered when the popup took the focus, so going from "A"
    // to "B" marks the row and returning to "A" does not. An empty remembered text sets no mark
    // here.
    if (!previous.isEmpty() && previous.compare(control->currentText(), Qt::CaseInsensitive) != 0)
        MainModule::RowEditPending = true;
}

// Has to run before the choice changes, since ComboCommandCommandAT_Change compares against the
// text stored here.
void CommandsPage::ComboCommandCommandAT_GotFocus(QComboBox *control) { fields::RememberPopupText(control); }

bool CommandsPage::CanvasCommandsHelp_MouseDown(platform::ImageCanvas *control, int, int)
{
    // The press is taken only while the button is enabled. CanvasCommandsHelp_MouseUp opens the
    // help without testing this again.
    return control->isEnabled();
}

void CommandsPage::CanvasCommandsHelp_MouseEnter(platform::ImageCanvas *control)
{
    if (!control->isEnabled())
        return;
    control->setCursor(Qt::PointingHandCursor);
    control->SetBackdrop(R_help_O());
}

void CommandsPage::CanvasCommandsHelp_MouseExit(platform::ImageCanvas *control)
{
    // Unlike the enter handler, this does not ask whether the button is enabled: one disabled
    // while the pointer is over it must still lose its hand cursor and highlighted picture.
    control->unsetCursor();
    control->SetBackdrop(R_help_N());
}

void CommandsPage::CanvasCommandsHelp_MouseUp(platform::ImageCanvas *, int, int)
{
    ShowCommandHelp();
}

void CommandsPage::LblCommandsDescription_Open(QLabel *control)
{
    fields::ShowDescription(control, K::KDescriptionCommands);
}

// The maker's on-line page of the device's commands, for the open model and
// the language of the platform; without a network the local help.
void CommandsPage::ShowCommandHelp()
{
    // The test comes first so that without a network the web address is neither read nor opened.
    if (!platform::NetworkConnectionExists()) {
        WindowMainInstance()->OpenLocalHelpFile(QString());
        return;
    }
    const QString site = ReadWebAddresses(WebAddressesFilePath()).MakerSiteAddress;
    // The language comes from KLanguage called with an empty text, not from MainModule::Language
    // as for the labels, so the help page can differ in language from the window.
    const QString address =
        ModuleCommands::CommandHelpAddress(site, MainModule::DeviceModel, K::KLanguage(QString()));
    QDesktopServices::openUrl(QUrl(address));
}

// List pane

void CommandsPage::CanvasEditCommands_MouseUp(platform::ImageCanvas *control, int, int)
{
    // All four mouse handlers pass a toolbar from the same builder, so pressing, hovering and
    // releasing judge the buttons by the same conditions. A change to the buttons belongs in
    // EditToolbar, not in one handler.
    pages::EditToolbarUp(control, EditToolbar(this));
}

void CommandsPage::CanvasEditCommands_MouseExit(platform::ImageCanvas *control)
{
    pages::EditToolbarExit(control, EditToolbar(this));
}

void CommandsPage::CanvasEditCommands_MouseEnter(platform::ImageCanvas *control)
{
    pages::EditToolbarEnter(control, EditToolbar(this));
}

bool CommandsPage::CanvasEditCommands_MouseDown(platform::ImageCanvas *control, int, int)
{
    return pages::EditToolbarDown(control, EditToolbar(this));
}

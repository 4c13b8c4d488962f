// The handlers of the Commands page's controls. The edit toolbar's handlers
// hand their member to the shared edit toolbar; each of the others still takes
// its least form: it does nothing, and one that answers with a Boolean answers
// false, so the control goes on as it would without a handler.
#include "corvane/pages/commands/CommandsPage.h"

#include "corvane/pages/common/EditToolbar.h"
#include "corvane/pages/common/ImageButtons.h"
#include "corvane/pages/commands/ModuleCommands.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// A command needs its name. An AT text that still holds a placeholder is
// shown to the user instead of being checked; one whose first ">" stands
// before its first "<" holds none, and the check refuses its marks.
void ConfirmCommand(CommandsPage *page)
{
    if (page->TFCommandsEditID()->text().isEmpty())
        return;
    QPlainTextEdit *command = page->TextAreaCommandsEditATCommand();
    const QString text = command->toPlainText();
    if (!pages::PlaceholderMarksReversed(text)) {
        if (const std::optional<pages::TextPart> part = pages::PlaceholderPart(text)) {
            pages::ShowPlaceholder(command, *part);
            return;
        }
    }
    if (ModuleCommands::ValidateEditCommands())
        ModuleCommands::WriteCommandsRecord();
}

pages::EditToolbar EditToolbar(CommandsPage *page)
{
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

void CommandsPage::LblGroupCommandsPrompt1_Open(QLabel *)
{
}

// Record form

void CommandsPage::LblCommandsEditID_Open(QLabel *)
{
}

bool CommandsPage::TFCommandsEditID_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void CommandsPage::TFCommandsEditID_TextChange(QLineEdit *)
{
}

bool CommandsPage::TFCommandsEditID_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool CommandsPage::TFCommandsEditID_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

void CommandsPage::TFCommandsEditID_Open(QLineEdit *)
{
}

void CommandsPage::TFCommandsEditID_LostFocus(QLineEdit *)
{
}

void CommandsPage::LblCommandsEditSms_Open(QLabel *)
{
}

bool CommandsPage::TFCommandsEditSms_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void CommandsPage::TFCommandsEditSms_TextChange(QLineEdit *)
{
}

bool CommandsPage::TFCommandsEditSms_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool CommandsPage::TFCommandsEditSms_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

void CommandsPage::TFCommandsEditSms_Open(QLineEdit *)
{
}

void CommandsPage::TFCommandsEditSms_LostFocus(QLineEdit *)
{
}

void CommandsPage::LblCommandsEditDtmf_Open(QLabel *)
{
}

void CommandsPage::TFCommandsEditDtmf_TextChange(QLineEdit *)
{
}

void CommandsPage::TFCommandsEditDtmf_Open(QLineEdit *)
{
}

bool CommandsPage::TFCommandsEditDtmf_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool CommandsPage::TFCommandsEditDtmf_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

void CommandsPage::TFCommandsEditDtmf_LostFocus(QLineEdit *)
{
}

void CommandsPage::LblCommandsEditATCommand_Open(QLabel *)
{
}

bool CommandsPage::TextAreaCommandsEditATCommand_ConstructContextualMenu(QPlainTextEdit *, QMenu *, int, int)
{
    return false;
}

bool CommandsPage::TextAreaCommandsEditATCommand_ContextualMenuAction(QPlainTextEdit *, QAction *)
{
    return false;
}

bool CommandsPage::TextAreaCommandsEditATCommand_KeyDown(QPlainTextEdit *, const QString &)
{
    return false;
}

void CommandsPage::TextAreaCommandsEditATCommand_TextChange(QPlainTextEdit *)
{
}

void CommandsPage::TextAreaCommandsEditATCommand_Open(QPlainTextEdit *)
{
}

void CommandsPage::TextAreaCommandsEditATCommand_LostFocus(QPlainTextEdit *)
{
}

void CommandsPage::LblCommandsEditTrace_Open(QLabel *)
{
}

bool CommandsPage::TFCommandsEditTrace_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void CommandsPage::TFCommandsEditTrace_TextChange(QLineEdit *)
{
}

bool CommandsPage::TFCommandsEditTrace_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool CommandsPage::TFCommandsEditTrace_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

void CommandsPage::TFCommandsEditTrace_Open(QLineEdit *)
{
}

void CommandsPage::TFCommandsEditTrace_LostFocus(QLineEdit *)
{
}

void CommandsPage::ComboCommandCommandAT_Change(QComboBox *)
{
}

void CommandsPage::ComboCommandCommandAT_GotFocus(QComboBox *)
{
}

bool CommandsPage::CanvasCommandsHelp_MouseDown(platform::ImageCanvas *, int, int)
{
    return false;
}

void CommandsPage::CanvasCommandsHelp_MouseEnter(platform::ImageCanvas *)
{
}

void CommandsPage::CanvasCommandsHelp_MouseExit(platform::ImageCanvas *)
{
}

void CommandsPage::CanvasCommandsHelp_MouseUp(platform::ImageCanvas *, int, int)
{
}

void CommandsPage::LblCommandsDescription_Open(QLabel *)
{
}

// List pane

void CommandsPage::CanvasGroupsCommands_MouseUp(platform::ImageCanvas *, int, int)
{
}

bool CommandsPage::CanvasGroupsCommands_MouseDown(platform::ImageCanvas *, int, int)
{
    return false;
}

void CommandsPage::CanvasGroupsCommands_MouseEnter(platform::ImageCanvas *)
{
}

void CommandsPage::CanvasGroupsCommands_MouseExit(platform::ImageCanvas *)
{
}

bool CommandsPage::CommandsListbox_CellBackgroundPaint(platform::ListBox *, QPainter *, int, int)
{
    return false;
}

bool CommandsPage::CommandsListbox_CellTextPaint(platform::ListBox *, QPainter *, int, int, int, int)
{
    return false;
}

bool CommandsPage::CommandsListbox_CellClick(platform::ListBox *, int, int, int, int)
{
    return false;
}

void CommandsPage::CommandsListbox_KeyUp(platform::ListBox *, const QString &)
{
}

bool CommandsPage::CommandsListbox_KeyDown(platform::ListBox *, const QString &)
{
    return false;
}

bool CommandsPage::CommandsListbox_MouseDown(platform::ListBox *, int, int)
{
    return false;
}

void CommandsPage::CommandsListbox_MouseUp(platform::ListBox *, int, int)
{
}

void CommandsPage::CanvasEditCommands_MouseUp(platform::ImageCanvas *control, int, int)
{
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

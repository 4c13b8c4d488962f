// The handlers of the ME users page's controls. The edit toolbar's handlers
// hand their member to the shared edit toolbar; each of the others still takes
// its least form: it does nothing, and one that answers with a Boolean answers
// false, so the control goes on as it would without a handler.
#include "corvane/pages/meusers/MEUsersPage.h"

#include "corvane/pages/common/EditToolbar.h"
#include "corvane/pages/common/ImageButtons.h"
#include "corvane/pages/meusers/ModuleMEUsers.h"

#include <QLineEdit>

namespace {

pages::EditToolbar EditToolbar(MEUsersPage *page)
{
    return pages::NumberedRecordsToolbar({imagebuttons::CanvasEditMEUsersClass(), page->MEUsersListbox(),
                                          [page] { return !page->TFMEUsersEditName()->text().isEmpty(); },
                                          ModuleMEUsers::FirstEmptyMEUsersRow, ModuleMEUsers::ValidateEditMEUsers,
                                          ModuleMEUsers::DeleteMEUsersRecord, ModuleMEUsers::WriteMEUsersRecord,
                                          nullptr, nullptr});
}

} // namespace

// List pane

void MEUsersPage::CanvasGroupsMEUsers_MouseExit(platform::ImageCanvas *)
{
}

void MEUsersPage::CanvasGroupsMEUsers_MouseEnter(platform::ImageCanvas *)
{
}

void MEUsersPage::CanvasGroupsMEUsers_MouseUp(platform::ImageCanvas *, int, int)
{
}

bool MEUsersPage::CanvasGroupsMEUsers_MouseDown(platform::ImageCanvas *, int, int)
{
    return false;
}

bool MEUsersPage::MEUsersListbox_CellTextPaint(platform::ListBox *, QPainter *, int, int, int, int)
{
    return false;
}

bool MEUsersPage::MEUsersListbox_CellClick(platform::ListBox *, int, int, int, int)
{
    return false;
}

bool MEUsersPage::MEUsersListbox_CellBackgroundPaint(platform::ListBox *, QPainter *, int, int)
{
    return false;
}

bool MEUsersPage::MEUsersListbox_KeyDown(platform::ListBox *, const QString &)
{
    return false;
}

void MEUsersPage::MEUsersListbox_KeyUp(platform::ListBox *, const QString &)
{
}

bool MEUsersPage::MEUsersListbox_MouseDown(platform::ListBox *, int, int)
{
    return false;
}

void MEUsersPage::MEUsersListbox_MouseUp(platform::ListBox *, int, int)
{
}

void MEUsersPage::CanvasEditMEUsers_MouseUp(platform::ImageCanvas *control, int, int)
{
    pages::EditToolbarUp(control, EditToolbar(this));
}

void MEUsersPage::CanvasEditMEUsers_MouseExit(platform::ImageCanvas *control)
{
    pages::EditToolbarExit(control, EditToolbar(this));
}

void MEUsersPage::CanvasEditMEUsers_MouseEnter(platform::ImageCanvas *control)
{
    pages::EditToolbarEnter(control, EditToolbar(this));
}

bool MEUsersPage::CanvasEditMEUsers_MouseDown(platform::ImageCanvas *control, int, int)
{
    return pages::EditToolbarDown(control, EditToolbar(this));
}

// Record form

void MEUsersPage::LblGroupMEUserPrompt1_Open(QLabel *)
{
}

void MEUsersPage::LblMEUserIndex_Open(QLabel *)
{
}

void MEUsersPage::LblMEUsersEditName_Open(QLabel *)
{
}

bool MEUsersPage::TFMEUsersEditName_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void MEUsersPage::TFMEUsersEditName_TextChange(QLineEdit *)
{
}

bool MEUsersPage::TFMEUsersEditName_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool MEUsersPage::TFMEUsersEditName_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

void MEUsersPage::TFMEUsersEditName_Open(QLineEdit *)
{
}

void MEUsersPage::TFMEUsersEditName_LostFocus(QLineEdit *)
{
}

void MEUsersPage::LblMEUsersEditNumber_Open(QLabel *)
{
}

bool MEUsersPage::TFMEUsersEditNumber_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void MEUsersPage::TFMEUsersEditNumber_TextChange(QLineEdit *)
{
}

bool MEUsersPage::TFMEUsersEditNumber_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

void MEUsersPage::TFMEUsersEditNumber_LostFocus(QLineEdit *)
{
}

bool MEUsersPage::TFMEUsersEditNumber_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

void MEUsersPage::TFMEUsersEditNumber_Open(QLineEdit *)
{
}

void MEUsersPage::LblTicketsMEUsers_Open(QLabel *)
{
}

void MEUsersPage::LblTicketsSmsMEUsers_Open(QLabel *)
{
}

void MEUsersPage::CBTicketsMEUsers_Action(QCheckBox *)
{
}

void MEUsersPage::ComboTicketsMEUsers_Open(QComboBox *)
{
}

void MEUsersPage::ComboTicketsMEUsers_Change(QComboBox *)
{
}

void MEUsersPage::ComboTicketsMEUsers_GotFocus(QComboBox *)
{
}

void MEUsersPage::ComboTicketsSmsMEUsers_Open(QComboBox *)
{
}

void MEUsersPage::ComboTicketsSmsMEUsers_Change(QComboBox *)
{
}

void MEUsersPage::ComboTicketsSmsMEUsers_GotFocus(QComboBox *)
{
}

void MEUsersPage::LblStartMEUsers_Open(QLabel *)
{
}

void MEUsersPage::LblStartSmsMEUsers_Open(QLabel *)
{
}

void MEUsersPage::CBStartMEUsers_Action(QCheckBox *)
{
}

bool MEUsersPage::TFStartMEUsers_MouseDown(QLineEdit *, int, int)
{
    return false;
}

void MEUsersPage::TFStartMEUsers_MouseEnter(QLineEdit *)
{
}

void MEUsersPage::TFStartMEUsers_MouseExit(QLineEdit *)
{
}

void MEUsersPage::TFStartMEUsers_MouseUp(QLineEdit *, int, int)
{
}

void MEUsersPage::TFStartMEUsers_Open(QLineEdit *)
{
}

void MEUsersPage::TFStartMEUsers_TextChange(QLineEdit *)
{
}

bool MEUsersPage::TFStartMEUsers_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

void MEUsersPage::ComboStartSmsMEUsers_Open(QComboBox *)
{
}

void MEUsersPage::ComboStartSmsMEUsers_GotFocus(QComboBox *)
{
}

void MEUsersPage::ComboStartSmsMEUsers_Change(QComboBox *)
{
}

void MEUsersPage::LblExpiryMEUsers_Open(QLabel *)
{
}

void MEUsersPage::LblExpirySmsMEUsers_Open(QLabel *)
{
}

void MEUsersPage::CBExpiryMEUsers_Action(QCheckBox *)
{
}

bool MEUsersPage::TFExpiryMEUsers_MouseDown(QLineEdit *, int, int)
{
    return false;
}

void MEUsersPage::TFExpiryMEUsers_MouseEnter(QLineEdit *)
{
}

void MEUsersPage::TFExpiryMEUsers_MouseExit(QLineEdit *)
{
}

void MEUsersPage::TFExpiryMEUsers_MouseUp(QLineEdit *, int, int)
{
}

void MEUsersPage::TFExpiryMEUsers_Open(QLineEdit *)
{
}

void MEUsersPage::TFExpiryMEUsers_TextChange(QLineEdit *)
{
}

bool MEUsersPage::TFExpiryMEUsers_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

void MEUsersPage::ComboExpirySmsMEUsers_Open(QComboBox *)
{
}

void MEUsersPage::ComboExpirySmsMEUsers_Change(QComboBox *)
{
}

void MEUsersPage::ComboExpirySmsMEUsers_GotFocus(QComboBox *)
{
}

void MEUsersPage::LblMEUsersEmail_Open(QLabel *)
{
}

void MEUsersPage::TFMEUsersEmail_Open(QLineEdit *)
{
}

void MEUsersPage::TFMEUsersEmail_TextChange(QLineEdit *)
{
}

bool MEUsersPage::TFMEUsersEmail_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool MEUsersPage::TFMEUsersEmail_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

void MEUsersPage::TFMEUsersEmail_LostFocus(QLineEdit *)
{
}

bool MEUsersPage::TFMEUsersEmail_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void MEUsersPage::LblMEUsersTwitter_Open(QLabel *)
{
}

void MEUsersPage::TFMEUsersTwitter_Open(QLineEdit *)
{
}

void MEUsersPage::TFMEUsersTwitter_TextChange(QLineEdit *)
{
}

bool MEUsersPage::TFMEUsersTwitter_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool MEUsersPage::TFMEUsersTwitter_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

bool MEUsersPage::TFMEUsersTwitter_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void MEUsersPage::TFMEUsersTwitter_LostFocus(QLineEdit *)
{
}

void MEUsersPage::LblMEUsersDescription_Open(QLabel *)
{
}

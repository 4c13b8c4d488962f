// The handlers of the SM users page's controls. Each of them still takes its
// least form: it does nothing, and one that answers with a Boolean answers
// false, so the control goes on as it would without a handler.
#include "corvane/pages/smusers/SMUsersPage.h"

// List pane

void SMUsersPage::CanvasEditSMUsers_MouseUp(platform::ImageCanvas *, int, int)
{
}

void SMUsersPage::CanvasEditSMUsers_MouseExit(platform::ImageCanvas *)
{
}

void SMUsersPage::CanvasEditSMUsers_MouseEnter(platform::ImageCanvas *)
{
}

bool SMUsersPage::CanvasEditSMUsers_MouseDown(platform::ImageCanvas *, int, int)
{
    return false;
}

// Record form

void SMUsersPage::LblGroupSMUserPrompt1_Open(QLabel *)
{
}

void SMUsersPage::LblSMUsersEditName_Open(QLabel *)
{
}

bool SMUsersPage::TFSMUsersEditName_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void SMUsersPage::TFSMUsersEditName_TextChange(QLineEdit *)
{
}

bool SMUsersPage::TFSMUsersEditName_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool SMUsersPage::TFSMUsersEditName_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

void SMUsersPage::TFSMUsersEditName_Open(QLineEdit *)
{
}

void SMUsersPage::TFSMUsersEditName_LostFocus(QLineEdit *)
{
}

void SMUsersPage::LblSMUsersEditNumber_Open(QLabel *)
{
}

bool SMUsersPage::TFSMUsersEditNumber_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void SMUsersPage::TFSMUsersEditNumber_TextChange(QLineEdit *)
{
}

bool SMUsersPage::TFSMUsersEditNumber_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool SMUsersPage::TFSMUsersEditNumber_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

void SMUsersPage::TFSMUsersEditNumber_LostFocus(QLineEdit *)
{
}

void SMUsersPage::TFSMUsersEditNumber_Open(QLineEdit *)
{
}

void SMUsersPage::LblSMUsersDescription_Open(QLabel *)
{
}

#pragma once

#include "corvane/pages/common/DeferredBuild.h"
#include "corvane/pages/common/PageControls.h"

// The SM users page's part of the main window: its controls, their accessors
// and their event handlers. SM users: the users stored on the SIM.
//
// A control is reached through the accessor named after it; a control set's
// accessor takes the member's index and gives nullptr for an index the set
// lacks. Each event a control answers goes to its handler <control>_<event>,
// which receives the control that raised it (pages::IndexOf tells the members
// of a set apart).
class SMUsersPage {
public:
    // List pane
    platform::ImageCanvas *CanvasButtonGroupSMUsers(int index) const { return built().m_CanvasButtonGroupSMUsers.at(index); }
    platform::ListBox *SMUsersListbox() const { return built().m_SMUsersListbox; }
    QLabel *LblGroupSMUserPrompt() const { return built().m_LblGroupSMUserPrompt; }
    platform::ImageCanvas *CanvasEditSMUsers(int index) const { return built().m_CanvasEditSMUsers.at(index); }

    // Record form
    QLabel *LblGroupSMUserPrompt1() const { return built().m_LblGroupSMUserPrompt1; }
    platform::ImageCanvas *CanvasSMUsersIcon(int index) const { return built().m_CanvasSMUsersIcon.at(index); }
    QLabel *LblSMUserIndex() const { return built().m_LblSMUserIndex; }
    QLabel *LblSMUsersEditName() const { return built().m_LblSMUsersEditName; }
    QLineEdit *TFSMUsersEditName() const { return built().m_TFSMUsersEditName; }
    QLabel *LblSMUsersEditNumber() const { return built().m_LblSMUsersEditNumber; }
    QLineEdit *TFSMUsersEditNumber() const { return built().m_TFSMUsersEditNumber; }
    QLabel *LblSMUsersDescription() const { return built().m_LblSMUsersDescription; }

    // Event handlers

    // List pane
    virtual void CanvasButtonGroupSMUsers_MouseUp(platform::ImageCanvas *control, int x, int y);
    virtual void CanvasButtonGroupSMUsers_MouseExit(platform::ImageCanvas *control);
    virtual void CanvasButtonGroupSMUsers_MouseEnter(platform::ImageCanvas *control);
    virtual bool CanvasButtonGroupSMUsers_MouseDown(platform::ImageCanvas *control, int x, int y);
    virtual bool SMUsersListbox_CellBackgroundPaint(platform::ListBox *control, QPainter *g, int row, int column);
    virtual bool SMUsersListbox_CellTextPaint(platform::ListBox *control, QPainter *g, int row, int column, int x, int y);
    virtual bool SMUsersListbox_CellClick(platform::ListBox *control, int row, int column, int x, int y);
    virtual void SMUsersListbox_KeyUp(platform::ListBox *control, const QString &key);
    virtual bool SMUsersListbox_KeyDown(platform::ListBox *control, const QString &key);
    virtual bool SMUsersListbox_MouseDown(platform::ListBox *control, int x, int y);
    virtual void SMUsersListbox_MouseUp(platform::ListBox *control, int x, int y);
    virtual void CanvasEditSMUsers_MouseUp(platform::ImageCanvas *control, int x, int y);
    virtual void CanvasEditSMUsers_MouseExit(platform::ImageCanvas *control);
    virtual void CanvasEditSMUsers_MouseEnter(platform::ImageCanvas *control);
    virtual bool CanvasEditSMUsers_MouseDown(platform::ImageCanvas *control, int x, int y);

    // Record form
    virtual void LblGroupSMUserPrompt1_Open(QLabel *control);
    virtual void LblSMUsersEditName_Open(QLabel *control);
    virtual bool TFSMUsersEditName_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFSMUsersEditName_TextChange(QLineEdit *control);
    virtual bool TFSMUsersEditName_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFSMUsersEditName_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual void TFSMUsersEditName_Open(QLineEdit *control);
    virtual void TFSMUsersEditName_LostFocus(QLineEdit *control);
    virtual void LblSMUsersEditNumber_Open(QLabel *control);
    virtual bool TFSMUsersEditNumber_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFSMUsersEditNumber_TextChange(QLineEdit *control);
    virtual bool TFSMUsersEditNumber_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFSMUsersEditNumber_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual void TFSMUsersEditNumber_LostFocus(QLineEdit *control);
    virtual void TFSMUsersEditNumber_Open(QLineEdit *control);
    virtual void LblSMUsersDescription_Open(QLabel *control);

protected:
    SMUsersPage() = default;
    virtual ~SMUsersPage() = default;

    // Builds the page's controls and opens them, once, on first need.
    pages::DeferredBuild SMUsersPageBuild;

    // Creates the page's controls on its panel of the page area and routes
    // their events.
    void CreateSMUsersPageControls(QWidget *page);
    // Runs the open events of the page's controls, in the order of creation;
    // once every control of the window exists.
    void OpenSMUsersPageControls();

private:
    const SMUsersPage &built() const
    {
        SMUsersPageBuild.Ensure();
        return *this;
    }

    // Places, looks, limits and start texts of the record form's controls.
    void LayOutSMUsersForm();

    pages::ControlEvents m_events;
    pages::ControlSet<platform::ImageCanvas> m_CanvasButtonGroupSMUsers;
    platform::ListBox *m_SMUsersListbox = nullptr;
    QLabel *m_LblGroupSMUserPrompt = nullptr;
    pages::ControlSet<platform::ImageCanvas> m_CanvasEditSMUsers;
    QLabel *m_LblGroupSMUserPrompt1 = nullptr;
    pages::ControlSet<platform::ImageCanvas> m_CanvasSMUsersIcon;
    QLabel *m_LblSMUserIndex = nullptr;
    QLabel *m_LblSMUsersEditName = nullptr;
    QLineEdit *m_TFSMUsersEditName = nullptr;
    QLabel *m_LblSMUsersEditNumber = nullptr;
    QLineEdit *m_TFSMUsersEditNumber = nullptr;
    QLabel *m_LblSMUsersDescription = nullptr;
};

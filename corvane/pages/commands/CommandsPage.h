#pragma once

#include "corvane/pages/common/DeferredBuild.h"
#include "corvane/pages/common/PageControls.h"

// The Commands page's part of the main window: its controls, their accessors
// and their event handlers. Commands: SMS keywords, DTMF codes and AT texts.
//
// A control is reached through the accessor named after it; a control set's
// accessor takes the member's index and gives nullptr for an index the set
// lacks. Each event a control answers goes to its handler <control>_<event>,
// which receives the control that raised it (pages::IndexOf tells the members
// of a set apart).
class CommandsPage {
public:
    // Heading
    QLabel *LblGroupCommandsPrompt1() const { return built().m_LblGroupCommandsPrompt1; }
    platform::ImageCanvas *CanvasCommandsIcon() const { return built().m_CanvasCommandsIcon; }
    QLabel *LblCommandsIndex() const { return built().m_LblCommandsIndex; }

    // Record form
    QLabel *LblCommandsEditID() const { return built().m_LblCommandsEditID; }
    QLineEdit *TFCommandsEditID() const { return built().m_TFCommandsEditID; }
    QLabel *LblCommandsEditSms() const { return built().m_LblCommandsEditSms; }
    QLineEdit *TFCommandsEditSms() const { return built().m_TFCommandsEditSms; }
    QLabel *LblCommandsEditDtmf() const { return built().m_LblCommandsEditDtmf; }
    QLineEdit *TFCommandsEditDtmf() const { return built().m_TFCommandsEditDtmf; }
    QLabel *LblCommandsEditATCommand() const { return built().m_LblCommandsEditATCommand; }
    QPlainTextEdit *TextAreaCommandsEditATCommand() const { return built().m_TextAreaCommandsEditATCommand; }
    QLabel *LblCommandsEditTrace() const { return built().m_LblCommandsEditTrace; }
    QLineEdit *TFCommandsEditTrace() const { return built().m_TFCommandsEditTrace; }
    QComboBox *ComboCommandCommandAT() const { return built().m_ComboCommandCommandAT; }
    platform::ImageCanvas *CanvasCommandsHelp() const { return built().m_CanvasCommandsHelp; }
    QLabel *LblCommandsDescription() const { return built().m_LblCommandsDescription; }

    // List pane
    platform::ImageCanvas *CanvasGroupsCommands(int index) const { return built().m_CanvasGroupsCommands.at(index); }
    platform::ListBox *CommandsListbox() const { return built().m_CommandsListbox; }
    QLabel *LblGroupCommandsPrompt() const { return built().m_LblGroupCommandsPrompt; }
    platform::ImageCanvas *CanvasEditCommands(int index) const { return built().m_CanvasEditCommands.at(index); }

    // Opens the maker's on-line page of the device's commands for the open
    // configuration's model in the system's browser, in the platform's
    // language (Italian or English); without a network connection the local
    // help instead. Every help button beside an AT preset popup calls it.
    void ShowCommandHelp();

    // Event handlers

    // Heading
    virtual void LblGroupCommandsPrompt1_Open(QLabel *control);

    // Record form
    virtual void LblCommandsEditID_Open(QLabel *control);
    virtual bool TFCommandsEditID_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFCommandsEditID_TextChange(QLineEdit *control);
    virtual bool TFCommandsEditID_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFCommandsEditID_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual void TFCommandsEditID_Open(QLineEdit *control);
    virtual void TFCommandsEditID_LostFocus(QLineEdit *control);
    virtual void LblCommandsEditSms_Open(QLabel *control);
    virtual bool TFCommandsEditSms_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFCommandsEditSms_TextChange(QLineEdit *control);
    virtual bool TFCommandsEditSms_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFCommandsEditSms_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual void TFCommandsEditSms_Open(QLineEdit *control);
    virtual void TFCommandsEditSms_LostFocus(QLineEdit *control);
    virtual void LblCommandsEditDtmf_Open(QLabel *control);
    virtual void TFCommandsEditDtmf_TextChange(QLineEdit *control);
    virtual void TFCommandsEditDtmf_Open(QLineEdit *control);
    virtual bool TFCommandsEditDtmf_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFCommandsEditDtmf_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual void TFCommandsEditDtmf_LostFocus(QLineEdit *control);
    virtual void LblCommandsEditATCommand_Open(QLabel *control);
    virtual bool TextAreaCommandsEditATCommand_ConstructContextualMenu(QPlainTextEdit *control, QMenu *base, int x, int y);
    virtual bool TextAreaCommandsEditATCommand_ContextualMenuAction(QPlainTextEdit *control, QAction *hitItem);
    virtual bool TextAreaCommandsEditATCommand_KeyDown(QPlainTextEdit *control, const QString &key);
    virtual void TextAreaCommandsEditATCommand_TextChange(QPlainTextEdit *control);
    virtual void TextAreaCommandsEditATCommand_Open(QPlainTextEdit *control);
    virtual void TextAreaCommandsEditATCommand_LostFocus(QPlainTextEdit *control);
    virtual void LblCommandsEditTrace_Open(QLabel *control);
    virtual bool TFCommandsEditTrace_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFCommandsEditTrace_TextChange(QLineEdit *control);
    virtual bool TFCommandsEditTrace_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFCommandsEditTrace_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual void TFCommandsEditTrace_Open(QLineEdit *control);
    virtual void TFCommandsEditTrace_LostFocus(QLineEdit *control);
    virtual void ComboCommandCommandAT_Change(QComboBox *control);
    virtual void ComboCommandCommandAT_GotFocus(QComboBox *control);
    virtual bool CanvasCommandsHelp_MouseDown(platform::ImageCanvas *control, int x, int y);
    virtual void CanvasCommandsHelp_MouseEnter(platform::ImageCanvas *control);
    virtual void CanvasCommandsHelp_MouseExit(platform::ImageCanvas *control);
    virtual void CanvasCommandsHelp_MouseUp(platform::ImageCanvas *control, int x, int y);
    virtual void LblCommandsDescription_Open(QLabel *control);

    // List pane
    virtual void CanvasGroupsCommands_MouseUp(platform::ImageCanvas *control, int x, int y);
    virtual bool CanvasGroupsCommands_MouseDown(platform::ImageCanvas *control, int x, int y);
    virtual void CanvasGroupsCommands_MouseEnter(platform::ImageCanvas *control);
    virtual void CanvasGroupsCommands_MouseExit(platform::ImageCanvas *control);
    virtual bool CommandsListbox_CellBackgroundPaint(platform::ListBox *control, QPainter *g, int row, int column);
    virtual bool CommandsListbox_CellTextPaint(platform::ListBox *control, QPainter *g, int row, int column, int x, int y);
    virtual bool CommandsListbox_CellClick(platform::ListBox *control, int row, int column, int x, int y);
    virtual void CommandsListbox_KeyUp(platform::ListBox *control, const QString &key);
    virtual bool CommandsListbox_KeyDown(platform::ListBox *control, const QString &key);
    virtual bool CommandsListbox_MouseDown(platform::ListBox *control, int x, int y);
    virtual void CommandsListbox_MouseUp(platform::ListBox *control, int x, int y);
    virtual void CanvasEditCommands_MouseUp(platform::ImageCanvas *control, int x, int y);
    virtual void CanvasEditCommands_MouseExit(platform::ImageCanvas *control);
    virtual void CanvasEditCommands_MouseEnter(platform::ImageCanvas *control);
    virtual bool CanvasEditCommands_MouseDown(platform::ImageCanvas *control, int x, int y);

protected:
    CommandsPage() = default;
    virtual ~CommandsPage() = default;

    // Builds the page's controls and opens them, once, on first need.
    pages::DeferredBuild CommandsPageBuild;

    // Creates the page's controls on its panel of the page area and routes
    // their events.
    void CreateCommandsPageControls(QWidget *page);
    // Runs the open events of the page's controls, in the order of creation;
    // once every control of the window exists.
    void OpenCommandsPageControls();
    // Places, looks, limits and start states of the edit pane's controls.
    void LayOutCommandsForm();

private:
    const CommandsPage &built() const
    {
        CommandsPageBuild.Ensure();
        return *this;
    }

    pages::ControlEvents m_events;
    QLabel *m_LblGroupCommandsPrompt1 = nullptr;
    platform::ImageCanvas *m_CanvasCommandsIcon = nullptr;
    QLabel *m_LblCommandsIndex = nullptr;
    QLabel *m_LblCommandsEditID = nullptr;
    QLineEdit *m_TFCommandsEditID = nullptr;
    QLabel *m_LblCommandsEditSms = nullptr;
    QLineEdit *m_TFCommandsEditSms = nullptr;
    QLabel *m_LblCommandsEditDtmf = nullptr;
    QLineEdit *m_TFCommandsEditDtmf = nullptr;
    QLabel *m_LblCommandsEditATCommand = nullptr;
    QPlainTextEdit *m_TextAreaCommandsEditATCommand = nullptr;
    QLabel *m_LblCommandsEditTrace = nullptr;
    QLineEdit *m_TFCommandsEditTrace = nullptr;
    QComboBox *m_ComboCommandCommandAT = nullptr;
    platform::ImageCanvas *m_CanvasCommandsHelp = nullptr;
    QLabel *m_LblCommandsDescription = nullptr;
    pages::ControlSet<platform::ImageCanvas> m_CanvasGroupsCommands;
    platform::ListBox *m_CommandsListbox = nullptr;
    QLabel *m_LblGroupCommandsPrompt = nullptr;
    pages::ControlSet<platform::ImageCanvas> m_CanvasEditCommands;
};

/*
 * Holds the Schedule page's controls and hands them out through accessors that have the page built
 * on first use. An accessor goes through built(), which calls SchedulePageBuild.Ensure() before
 * the pointer is read, so callers need not know whether the page was opened yet. The protected
 * methods are the steps of that build: create and route, lay out, then run the open events. Events
 * come back through the virtual handlers, which are registered with m_events. The class is meant
 * as a base, since its constructor and destructor are protected.
 */
#pragma once

#include "corvane/pages/common/DeferredBuild.h"
#include "corvane/pages/common/PageControls.h"

// The Schedule page's part of the main window: its controls, their accessors
// and their event handlers. Schedule: timed actions.
//
// A control is reached through the accessor named after it; a control set's
// accessor takes the member's index and gives nullptr for an index the set
// lacks. Each event a control answers goes to its handler <control>_<event>,
// which receives the control that raised it (pages::IndexOf tells the members
// of a set apart).
class SchedulePage {
public:
    // Heading
    QLabel *LblGroupSCHEDULEPrompt1() const { return built().m_LblGroupSCHEDULEPrompt1; }
    platform::ImageCanvas *CanvasScheduleIcon() const { return built().m_CanvasScheduleIcon; }
    QLabel *LblScheduleIndex() const { return built().m_LblScheduleIndex; }

    // Record form
    QLabel *LblScheduleEditName() const { return built().m_LblScheduleEditName; }
    // Part of the record's key: while this text is empty, the edit toolbar's key check fails.
    QLineEdit *TFScheduleEditName() const { return built().m_TFScheduleEditName; }
    QLabel *LblScheduleDateTime() const { return built().m_LblScheduleDateTime; }
    // Counts as part of the key only while it is shown on the page. Hidden and empty passes the
    // toolbar's key check as long as a name is given; shown and empty fails it.
    QLineEdit *TFScheduleDateTime() const { return built().m_TFScheduleDateTime; }
    QLabel *LblScheduleCondition() const { return built().m_LblScheduleCondition; }
    QComboBox *ComboScheduleCondition() const { return built().m_ComboScheduleCondition; }
    QLabel *LblScheduleFrequency() const { return built().m_LblScheduleFrequency; }
    QComboBox *ComboScheduleFrequency() const { return built().m_ComboScheduleFrequency; }
    QLabel *LblScheduleEditATCommand() const { return built().m_LblScheduleEditATCommand; }
    // The edit toolbar searches this text for a placeholder before a confirm; if one is found, it
    // is pointed out in this control and the check fails.
    QPlainTextEdit *TextAreaScheduleEditATCommand() const { return built().m_TextAreaScheduleEditATCommand; }
    QLabel *LblScheduleDescription() const { return built().m_LblScheduleDescription; }
    QComboBox *ComboScheduleCommandAT() const { return built().m_ComboScheduleCommandAT; }
    platform::ImageCanvas *CanvasScheduleHelp() const { return built().m_CanvasScheduleHelp; }
    // Holds the date and time in its stored form beside the field that shows it, so code that
    // changes one has to keep the other in step.
    QLabel *LblScheduleDateTimeCopy() const { return built().m_LblScheduleDateTimeCopy; }

    // List pane
    platform::ImageCanvas *CanvasGroupsSchedule(int index) const { return built().m_CanvasGroupsSchedule.at(index); }
    // Asking for the list box is enough to have the page built. ClearScheduleChangeMarks does so
    // through the main window, even if the page was not needed before.
    platform::ListBox *ScheduleListbox() const { return built().m_ScheduleListbox; }
    QLabel *LblGroupSCHEDULEPrompt() const { return built().m_LblGroupSCHEDULEPrompt; }
    platform::ImageCanvas *CanvasEditSchedule(int index) const { return built().m_CanvasEditSchedule.at(index); }

    // Event handlers

    // Heading
    virtual void LblGroupSCHEDULEPrompt1_Open(QLabel *control);

    // Record form
    virtual void LblScheduleEditName_Open(QLabel *control);
    // The name field and the command text area answer the same six events and are both routed by
    // PAGE_ROUTE_FIELD, so their handler sets should be changed together.
    virtual bool TFScheduleEditName_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFScheduleEditName_TextChange(QLineEdit *control);
    virtual bool TFScheduleEditName_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFScheduleEditName_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual void TFScheduleEditName_Open(QLineEdit *control);
    virtual void TFScheduleEditName_LostFocus(QLineEdit *control);
    virtual void LblScheduleDateTime_Open(QLabel *control);
    virtual bool TFScheduleDateTime_MouseDown(QLineEdit *control, int x, int y);
    virtual void TFScheduleDateTime_MouseEnter(QLineEdit *control);
    virtual void TFScheduleDateTime_MouseExit(QLineEdit *control);
    virtual void TFScheduleDateTime_MouseUp(QLineEdit *control, int x, int y);
    virtual void TFScheduleDateTime_Open(QLineEdit *control);
    virtual void TFScheduleDateTime_TextChange(QLineEdit *control);
    virtual bool TFScheduleDateTime_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual void LblScheduleCondition_Open(QLabel *control);
    // The condition and frequency popups each have a change, an open and a focus handler, and
    // share the route macro PAGE_ROUTE_POPUP.
    virtual void ComboScheduleCondition_Change(QComboBox *control);
    virtual void ComboScheduleCondition_Open(QComboBox *control);
    virtual void ComboScheduleCondition_GotFocus(QComboBox *control);
    virtual void LblScheduleFrequency_Open(QLabel *control);
    virtual void ComboScheduleFrequency_Change(QComboBox *control);
    virtual void ComboScheduleFrequency_Open(QComboBox *control);
    virtual void ComboScheduleFrequency_GotFocus(QComboBox *control);
    virtual void LblScheduleEditATCommand_Open(QLabel *control);
    virtual bool TextAreaScheduleEditATCommand_ConstructContextualMenu(QPlainTextEdit *control, QMenu *base, int x, int y);
    virtual bool TextAreaScheduleEditATCommand_ContextualMenuAction(QPlainTextEdit *control, QAction *hitItem);
    virtual bool TextAreaScheduleEditATCommand_KeyDown(QPlainTextEdit *control, const QString &key);
    virtual void TextAreaScheduleEditATCommand_TextChange(QPlainTextEdit *control);
    virtual void TextAreaScheduleEditATCommand_Open(QPlainTextEdit *control);
    virtual void TextAreaScheduleEditATCommand_LostFocus(QPlainTextEdit *control);
    virtual void LblScheduleDescription_Open(QLabel *control);
    virtual void ComboScheduleCommandAT_Change(QComboBox *control);
    virtual void ComboScheduleCommandAT_GotFocus(QComboBox *control);
    virtual bool CanvasScheduleHelp_MouseDown(platform::ImageCanvas *control, int x, int y);
    virtual void CanvasScheduleHelp_MouseEnter(platform::ImageCanvas *control);
    virtual void CanvasScheduleHelp_MouseExit(platform::ImageCanvas *control);
    virtual void CanvasScheduleHelp_MouseUp(platform::ImageCanvas *control, int x, int y);

    // List pane
    virtual bool CanvasGroupsSchedule_MouseDown(platform::ImageCanvas *control, int x, int y);
    // The handlers of the group buttons and of the list hold no logic of their own; they forward
    // to functions shared by the pages, so a change in behaviour made there reaches other pages
    // too.
    virtual void CanvasGroupsSchedule_MouseEnter(platform::ImageCanvas *control);
    virtual void CanvasGroupsSchedule_MouseExit(platform::ImageCanvas *control);
    virtual void CanvasGroupsSchedule_MouseUp(platform::ImageCanvas *control, int x, int y);
    virtual bool ScheduleListbox_CellBackgroundPaint(platform::ListBox *control, QPainter *g, int row, int column);
    virtual bool ScheduleListbox_CellTextPaint(platform::ListBox *control, QPainter *g, int row, int column, int x, int y);
    virtual bool ScheduleListbox_CellClick(platform::ListBox *control, int row, int column, int x, int y);
    virtual void ScheduleListbox_KeyUp(platform::ListBox *control, const QString &key);
    virtual bool ScheduleListbox_KeyDown(platform::ListBox *control, const QString &key);
    virtual bool ScheduleListbox_MouseDown(platform::ListBox *control, int x, int y);
    virtual void ScheduleListbox_MouseUp(platform::ListBox *control, int x, int y);
    // Each of the four toolbar handlers makes a new toolbar description from this page on every
    // call. Its checks therefore read the fields as they are when the check runs, and the page
    // keeps no description between a press and its release.
    virtual void CanvasEditSchedule_MouseUp(platform::ImageCanvas *control, int x, int y);
    virtual void CanvasEditSchedule_MouseExit(platform::ImageCanvas *control);
    virtual void CanvasEditSchedule_MouseEnter(platform::ImageCanvas *control);
    virtual bool CanvasEditSchedule_MouseDown(platform::ImageCanvas *control, int x, int y);

protected:
    SchedulePage() = default;
    // Being protected, it stops outside code from deleting the object through a SchedulePage
    // pointer. It deletes none of the controls, which the page holds as plain pointers.
    virtual ~SchedulePage() = default;

    // Builds the page's controls and opens them, once, on first need.
    pages::DeferredBuild SchedulePageBuild;

    // Creates the page's controls on its panel of the page area and routes
    // their events.
    void CreateSchedulePageControls(QWidget *page);
    // Places the heading and the record form, with their captions, samples,
    // limits, starting states and focus order.
    void LayOutScheduleForm();
    // Runs the open events of the page's controls, in the order of creation;
    // once every control of the window exists.
    void OpenSchedulePageControls();

private:
    // Returns the page itself so that an accessor can build and read in one expression. It is
    // const, and so are the accessors, yet the first call can fill the pointers below; const here
    // does not mean that nothing happens. The controls handed out can be changed freely.
    const SchedulePage &built() const
    {
        // Has to come before any pointer is read: until the build has run they are still null, and
        // an accessor would hand out nullptr.
        SchedulePageBuild.Ensure();
        return *this;
    }

    // Filled while the controls are created and used again when the open events run, so it has to
    // live as long as the page.
    pages::ControlEvents m_events;
    // The control pointers start as null and are set in CreateSchedulePageControls. A new control
    // needs its pointer here, an accessor that goes through built(), its creation and routes
    // there, and a place in LayOutScheduleForm.
    QLabel *m_LblGroupSCHEDULEPrompt1 = nullptr;
    platform::ImageCanvas *m_CanvasScheduleIcon = nullptr;
    QLabel *m_LblScheduleIndex = nullptr;
    QLabel *m_LblScheduleEditName = nullptr;
    QLineEdit *m_TFScheduleEditName = nullptr;
    QLabel *m_LblScheduleDateTime = nullptr;
    QLineEdit *m_TFScheduleDateTime = nullptr;
    QLabel *m_LblScheduleCondition = nullptr;
    QComboBox *m_ComboScheduleCondition = nullptr;
    QLabel *m_LblScheduleFrequency = nullptr;
    QComboBox *m_ComboScheduleFrequency = nullptr;
    QLabel *m_LblScheduleEditATCommand = nullptr;
    QPlainTextEdit *m_TextAreaScheduleEditATCommand = nullptr;
    QLabel *m_LblScheduleDescription = nullptr;
    QComboBox *m_ComboScheduleCommandAT = nullptr;
    platform::ImageCanvas *m_CanvasScheduleHelp = nullptr;
    QLabel *m_LblScheduleDateTimeCopy = nullptr;
    // Unlike the single controls, a set is held by value and starts empty; its members are looked
    // up by index with at().
    pages::ControlSet<platform::ImageCanvas> m_CanvasGroupsSchedule;
    // Taken from the page by index during the build, not made there like the form's controls.
    platform::ListBox *m_ScheduleListbox = nullptr;
    QLabel *m_LblGroupSCHEDULEPrompt = nullptr;
    pages::ControlSet<platform::ImageCanvas> m_CanvasEditSchedule;
};

/*
 * Holds the widgets of one page and gives them out through accessors that build the page on first
 * use. An accessor goes through built(), which has MEUsersPageBuild ensure the controls before the
 * pointer is read. The build fills the pointers and m_events in CreateMEUsersPageControls, and
 * OpenMEUsersPageControls can run the open events only after that. From then on control events
 * arrive at the virtual handlers, which a derived class may override. Constructor and destructor
 * are protected, so the class serves as a base and not as an object of its own.
 */
#pragma once

#include "corvane/pages/common/DeferredBuild.h"
#include "corvane/pages/common/PageControls.h"

// The ME users page's part of the main window: its controls, their accessors
// and their event handlers. ME users: the users stored in the device's memory.
//
// A control is reached through the accessor named after it; a control set's
// accessor takes the member's index and gives nullptr for an index the set
// lacks. Each event a control answers goes to its handler <control>_<event>,
// which receives the control that raised it (pages::IndexOf tells the members
// of a set apart).
class MEUsersPage {
public:
    // List pane
    platform::ImageCanvas *CanvasGroupsMEUsers(int index) const { return built().m_CanvasGroupsMEUsers.at(index); }
    // The list comes from pages::TakeListbox and is not made by this page. Asking for it here
    // still builds the whole form, as with any other accessor.
    platform::ListBox *MEUsersListbox() const { return built().m_MEUsersListbox; }
    QLabel *LblGroupMEUserPrompt() const { return built().m_LblGroupMEUserPrompt; }
    platform::ImageCanvas *CanvasEditMEUsers(int index) const { return built().m_CanvasEditMEUsers.at(index); }

    // Record form
    QLabel *LblGroupMEUserPrompt1() const { return built().m_LblGroupMEUserPrompt1; }
    platform::ImageCanvas *CanvasMEUsersIcon(int index) const { return built().m_CanvasMEUsersIcon.at(index); }
    // Shows the record ID, column 0 of the list. ShowMEUsersRecord sets it on a change of record,
    // and WriteMEUsersRecord when a record goes to the first empty row.
    QLabel *LblMEUserIndex() const { return built().m_LblMEUserIndex; }
    QLabel *LblMEUsersEditName() const { return built().m_LblMEUsersEditName; }
    // The one field a record cannot do without: ValidateEditMEUsers refuses an empty name, while
    // number, e-mail and Twitter may stay empty.
    QLineEdit *TFMEUsersEditName() const { return built().m_TFMEUsersEditName; }
    QLabel *LblMEUsersEditNumber() const { return built().m_LblMEUsersEditNumber; }
    QLineEdit *TFMEUsersEditNumber() const { return built().m_TFMEUsersEditNumber; }
    QLabel *LblTicketsMEUsers() const { return built().m_LblTicketsMEUsers; }
    QLabel *LblTicketsSmsMEUsers() const { return built().m_LblTicketsSmsMEUsers; }
    // Decides what is stored: unchecked, PaneRecord writes an empty count and an empty notice,
    // whatever the two popups show. The start and expiry boxes work the same way.
    QCheckBox *CBTicketsMEUsers() const { return built().m_CBTicketsMEUsers; }
    // Row n stands for the count n, so a stored count serves directly as row index once it is kept
    // within the rows. Saving takes the text of the current row, so text and index have to agree.
    QComboBox *ComboTicketsMEUsers() const { return built().m_ComboTicketsMEUsers; }
    // Shows record IDs but stores numbers: each row filled in by ModuleMEUsers carries its notice
    // number as item data, with 0 on the first row for none.
    QComboBox *ComboTicketsSmsMEUsers() const { return built().m_ComboTicketsSmsMEUsers; }
    QLabel *LblStartMEUsers() const { return built().m_LblStartMEUsers; }
    QLabel *LblStartSmsMEUsers() const { return built().m_LblStartSmsMEUsers; }
    QCheckBox *CBStartMEUsers() const { return built().m_CBStartMEUsers; }
    // The text has to be 18 characters in the form of MEUsersRules::DateTimeText, because saving
    // picks its digits by position without checking them again.
    QLineEdit *TFStartMEUsers() const { return built().m_TFStartMEUsers; }
    QComboBox *ComboStartSmsMEUsers() const { return built().m_ComboStartSmsMEUsers; }
    QLabel *LblExpiryMEUsers() const { return built().m_LblExpiryMEUsers; }
    QLabel *LblExpirySmsMEUsers() const { return built().m_LblExpirySmsMEUsers; }
    QCheckBox *CBExpiryMEUsers() const { return built().m_CBExpiryMEUsers; }
    QLineEdit *TFExpiryMEUsers() const { return built().m_TFExpiryMEUsers; }
    QComboBox *ComboExpirySmsMEUsers() const { return built().m_ComboExpirySmsMEUsers; }
    QLabel *LblMEUsersEmail() const { return built().m_LblMEUsersEmail; }
    QLineEdit *TFMEUsersEmail() const { return built().m_TFMEUsersEmail; }
    QLabel *LblMEUsersTwitter() const { return built().m_LblMEUsersTwitter; }
    // Enabled by ShowMEUsersRecord for one device model; for the others it is cleared, so a record
    // saved from the form then carries an empty Twitter field.
    QLineEdit *TFMEUsersTwitter() const { return built().m_TFMEUsersTwitter; }
    QLabel *LblMEUsersDescription() const { return built().m_LblMEUsersDescription; }

    // Event handlers

    // List pane
    virtual void CanvasGroupsMEUsers_MouseExit(platform::ImageCanvas *control);
    virtual void CanvasGroupsMEUsers_MouseEnter(platform::ImageCanvas *control);
    virtual void CanvasGroupsMEUsers_MouseUp(platform::ImageCanvas *control, int x, int y);
    // Returns an answer where the other three group button handlers return nothing; the shared
    // group button code decides it.
    virtual bool CanvasGroupsMEUsers_MouseDown(platform::ImageCanvas *control, int x, int y);
    // Column and text position are part of the event's signature, but this page's version uses the
    // row alone.
    virtual bool MEUsersListbox_CellTextPaint(platform::ListBox *control, QPainter *g, int row, int column, int x, int y);
    virtual bool MEUsersListbox_CellClick(platform::ListBox *control, int row, int column, int x, int y);
    virtual bool MEUsersListbox_CellBackgroundPaint(platform::ListBox *control, QPainter *g, int row, int column);
    virtual bool MEUsersListbox_KeyDown(platform::ListBox *control, const QString &key);
    virtual void MEUsersListbox_KeyUp(platform::ListBox *control, const QString &key);
    virtual bool MEUsersListbox_MouseDown(platform::ListBox *control, int x, int y);
    virtual void MEUsersListbox_MouseUp(platform::ListBox *control, int x, int y);
    // The four toolbar handlers describe the toolbar afresh on each call, so an override need not
    // keep any toolbar state in step.
    virtual void CanvasEditMEUsers_MouseUp(platform::ImageCanvas *control, int x, int y);
    virtual void CanvasEditMEUsers_MouseExit(platform::ImageCanvas *control);
    virtual void CanvasEditMEUsers_MouseEnter(platform::ImageCanvas *control);
    virtual bool CanvasEditMEUsers_MouseDown(platform::ImageCanvas *control, int x, int y);

    // Record form
    virtual void LblGroupMEUserPrompt1_Open(QLabel *control);
    virtual void LblMEUserIndex_Open(QLabel *control);
    virtual void LblMEUsersEditName_Open(QLabel *control);
    virtual bool TFMEUsersEditName_KeyDown(QLineEdit *control, const QString &key);
    // ShowMEUsersRecord calls this directly when a new record has the same name as the one before,
    // since Qt reports no change then. It therefore must not count on the text being different
    // from last time.
    virtual void TFMEUsersEditName_TextChange(QLineEdit *control);
    virtual bool TFMEUsersEditName_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFMEUsersEditName_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual void TFMEUsersEditName_Open(QLineEdit *control);
    virtual void TFMEUsersEditName_LostFocus(QLineEdit *control);
    virtual void LblMEUsersEditNumber_Open(QLabel *control);
    virtual bool TFMEUsersEditNumber_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFMEUsersEditNumber_TextChange(QLineEdit *control);
    virtual bool TFMEUsersEditNumber_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual void TFMEUsersEditNumber_LostFocus(QLineEdit *control);
    virtual bool TFMEUsersEditNumber_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual void TFMEUsersEditNumber_Open(QLineEdit *control);
    virtual void LblTicketsMEUsers_Open(QLabel *control);
    virtual void LblTicketsSmsMEUsers_Open(QLabel *control);
    virtual void CBTicketsMEUsers_Action(QCheckBox *control);
    virtual void ComboTicketsMEUsers_Open(QComboBox *control);
    virtual void ComboTicketsMEUsers_Change(QComboBox *control);
    virtual void ComboTicketsMEUsers_GotFocus(QComboBox *control);
    virtual void ComboTicketsSmsMEUsers_Open(QComboBox *control);
    virtual void ComboTicketsSmsMEUsers_Change(QComboBox *control);
    virtual void ComboTicketsSmsMEUsers_GotFocus(QComboBox *control);
    virtual void LblStartMEUsers_Open(QLabel *control);
    virtual void LblStartSmsMEUsers_Open(QLabel *control);
    virtual void CBStartMEUsers_Action(QCheckBox *control);
    // The date fields answer the mouse and have no key handler, because they are read-only and are
    // not typed into.
    virtual bool TFStartMEUsers_MouseDown(QLineEdit *control, int x, int y);
    virtual void TFStartMEUsers_MouseEnter(QLineEdit *control);
    virtual void TFStartMEUsers_MouseExit(QLineEdit *control);
    virtual void TFStartMEUsers_MouseUp(QLineEdit *control, int x, int y);
    virtual void TFStartMEUsers_Open(QLineEdit *control);
    virtual void TFStartMEUsers_TextChange(QLineEdit *control);
    virtual bool TFStartMEUsers_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual void ComboStartSmsMEUsers_Open(QComboBox *control);
    virtual void ComboStartSmsMEUsers_GotFocus(QComboBox *control);
    virtual void ComboStartSmsMEUsers_Change(QComboBox *control);
    virtual void LblExpiryMEUsers_Open(QLabel *control);
    virtual void LblExpirySmsMEUsers_Open(QLabel *control);
    virtual void CBExpiryMEUsers_Action(QCheckBox *control);
    virtual bool TFExpiryMEUsers_MouseDown(QLineEdit *control, int x, int y);
    virtual void TFExpiryMEUsers_MouseEnter(QLineEdit *control);
    virtual void TFExpiryMEUsers_MouseExit(QLineEdit *control);
    virtual void TFExpiryMEUsers_MouseUp(QLineEdit *control, int x, int y);
    virtual void TFExpiryMEUsers_Open(QLineEdit *control);
    virtual void TFExpiryMEUsers_TextChange(QLineEdit *control);
    virtual bool TFExpiryMEUsers_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual void ComboExpirySmsMEUsers_Open(QComboBox *control);
    virtual void ComboExpirySmsMEUsers_Change(QComboBox *control);
    virtual void ComboExpirySmsMEUsers_GotFocus(QComboBox *control);
    virtual void LblMEUsersEmail_Open(QLabel *control);
    virtual void TFMEUsersEmail_Open(QLineEdit *control);
    virtual void TFMEUsersEmail_TextChange(QLineEdit *control);
    virtual bool TFMEUsersEmail_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFMEUsersEmail_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual void TFMEUsersEmail_LostFocus(QLineEdit *control);
    virtual bool TFMEUsersEmail_KeyDown(QLineEdit *control, const QString &key);
    virtual void LblMEUsersTwitter_Open(QLabel *control);
    virtual void TFMEUsersTwitter_Open(QLineEdit *control);
    virtual void TFMEUsersTwitter_TextChange(QLineEdit *control);
    virtual bool TFMEUsersTwitter_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFMEUsersTwitter_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual bool TFMEUsersTwitter_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFMEUsersTwitter_LostFocus(QLineEdit *control);
    virtual void LblMEUsersDescription_Open(QLabel *control);

protected:
    // Touches no widget: the pointers start as null and m_events empty, and the controls come with
    // the first accessor call.
    MEUsersPage() = default;
    // Protected, so that code outside cannot delete a window through a pointer to this part of it.
    virtual ~MEUsersPage() = default;

    // Builds the page's controls and opens them, once, on first need.
    pages::DeferredBuild MEUsersPageBuild;

    // Creates the page's controls on its panel of the page area and routes
    // their events.
    void CreateMEUsersPageControls(QWidget *page);
    // Runs the open events of the page's controls, in the order of creation;
    // once every control of the window exists.
    void OpenMEUsersPageControls();

private:
    // Places and styles the form's controls, with their texts of creation.
    void LayOutMEUsersForm();

private:
    // The accessors take their pointers through this; the page's own building code uses the
    // members directly. Calling an accessor while the controls are being created would ask for the
    // build again from inside the build.
    const MEUsersPage &built() const
    {
        // Without this step a first call would hand out the null pointer that the member starts
        // with. It runs on each access, and DeferredBuild sees to it that the building happens
        // once.
        MEUsersPageBuild.Ensure();
        // Returning the object lets an accessor build and read in a single expression.
        return *this;
    }

    // Filled by the router while the controls are created and read when the open events run. It is
    // a member because both steps, and the events that follow, need it after the router is gone.
    pages::ControlEvents m_events;
    // A set is asked by index through at(), so unlike the plain pointers below it needs no null
    // start value.
    pages::ControlSet<platform::ImageCanvas> m_CanvasGroupsMEUsers;
    // Plain pointers, null until the build. This class deletes none of them; its destructor is the
    // default one.
    platform::ListBox *m_MEUsersListbox = nullptr;
    QLabel *m_LblGroupMEUserPrompt = nullptr;
    pages::ControlSet<platform::ImageCanvas> m_CanvasEditMEUsers;
    QLabel *m_LblGroupMEUserPrompt1 = nullptr;
    pages::ControlSet<platform::ImageCanvas> m_CanvasMEUsersIcon;
    QLabel *m_LblMEUserIndex = nullptr;
    QLabel *m_LblMEUsersEditName = nullptr;
    QLineEdit *m_TFMEUsersEditName = nullptr;
    QLabel *m_LblMEUsersEditNumber = nullptr;
    QLineEdit *m_TFMEUsersEditNumber = nullptr;
    QLabel *m_LblTicketsMEUsers = nullptr;
    QLabel *m_LblTicketsSmsMEUsers = nullptr;
    QCheckBox *m_CBTicketsMEUsers = nullptr;
    QComboBox *m_ComboTicketsMEUsers = nullptr;
    QComboBox *m_ComboTicketsSmsMEUsers = nullptr;
    QLabel *m_LblStartMEUsers = nullptr;
    QLabel *m_LblStartSmsMEUsers = nullptr;
    QCheckBox *m_CBStartMEUsers = nullptr;
    QLineEdit *m_TFStartMEUsers = nullptr;
    QComboBox *m_ComboStartSmsMEUsers = nullptr;
    QLabel *m_LblExpiryMEUsers = nullptr;
    QLabel *m_LblExpirySmsMEUsers = nullptr;
    QCheckBox *m_CBExpiryMEUsers = nullptr;
    QLineEdit *m_TFExpiryMEUsers = nullptr;
    QComboBox *m_ComboExpirySmsMEUsers = nullptr;
    QLabel *m_LblMEUsersEmail = nullptr;
    QLineEdit *m_TFMEUsersEmail = nullptr;
    QLabel *m_LblMEUsersTwitter = nullptr;
    QLineEdit *m_TFMEUsersTwitter = nullptr;
    QLabel *m_LblMEUsersDescription = nullptr;
};

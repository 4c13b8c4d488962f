/*
 * Serves as a base class that holds the Recipients page: the control pointers, accessors for other
 * code and virtual event handlers. Each accessor goes through built(), which has
 * RecipientsPageBuild make the page if that has not happened yet, and then reads the member.
 * Building fills the members and registers the handlers in m_events, from which the open handlers
 * are run afterwards. Accessors, members and creation follow one order, so a new control belongs
 * at the same place in each.
 */
#pragma once

#include "corvane/pages/common/DeferredBuild.h"
#include "corvane/pages/common/PageControls.h"

// The Recipients page's part of the main window: its controls, their accessors
// and their event handlers. Recipients of the device's notifications.
//
// A control is reached through the accessor named after it; a control set's
// accessor takes the member's index and gives nullptr for an index the set
// lacks. Each event a control answers goes to its handler <control>_<event>,
// which receives the control that raised it (pages::IndexOf tells the members
// of a set apart).
class RecipientsPage {
public:
    // List pane
    platform::ImageCanvas *CanvasGroupsRecipients(int index) const { return built().m_CanvasGroupsRecipients.at(index); }
    // Not a plain read: the first accessor used can set off the build of the whole page. The edit
    // toolbar's handlers and the clearing of the change marks get the list this way.
    platform::ListBox *RecipientsListbox() const { return built().m_RecipientsListbox; }
    QLabel *LblGroupRecipientPrompt() const { return built().m_LblGroupRecipientPrompt; }
    platform::ImageCanvas *CanvasEditRecipients(int index) const { return built().m_CanvasEditRecipients.at(index); }

    // Record form
    QLabel *LblGroupRecipientPrompt1() const { return built().m_LblGroupRecipientPrompt1; }
    platform::ImageCanvas *CanvasRecipientIcon(int index) const { return built().m_CanvasRecipientIcon.at(index); }
    // Handed to the heading layout together with member 0 of the icon set; it answers no events.
    QLabel *LblRecipientIndex() const { return built().m_LblRecipientIndex; }
    QLineEdit *TFRecipientsEditName() const { return built().m_TFRecipientsEditName; }
    QLabel *LblRecipientsEvents() const { return built().m_LblRecipientsEvents; }
    // The layout disables it, as it does the destination fields, email, SMS text and the checkbox,
    // so code that wants input in them has to enable them first.
    QComboBox *ComboRecipientsEvents() const { return built().m_ComboRecipientsEvents; }
    QLabel *LblRecipientsEditPhone1() const { return built().m_LblRecipientsEditPhone1; }
    // The first of four destination fields that share one row layout, each with a canvas at its
    // right: this one goes with CanvasRecipientEditPhone1.
    QLineEdit *TFRecipientsEditPhone1() const { return built().m_TFRecipientsEditPhone1; }
    QLabel *LblRecipientsEditPhone2() const { return built().m_LblRecipientsEditPhone2; }
    QLineEdit *TFRecipientsEditPhone2() const { return built().m_TFRecipientsEditPhone2; }
    QLabel *LblRecipientsEditSms() const { return built().m_LblRecipientsEditSms; }
    QLineEdit *TFRecipientsEditSms() const { return built().m_TFRecipientsEditSms; }
    QLabel *LblRecipientsEditXSms() const { return built().m_LblRecipientsEditXSms; }
    QLineEdit *TFRecipientsEditXSms() const { return built().m_TFRecipientsEditXSms; }
    QLabel *LblRecipientsEditEmail() const { return built().m_LblRecipientsEditEmail; }
    // The layout passes 50 as the limit of this field, 55 for the SMS text and 30 for the name.
    QLineEdit *TFRecipientsEditEmail() const { return built().m_TFRecipientsEditEmail; }
    QLabel *LblRecipientsEditSmsText() const { return built().m_LblRecipientsEditSmsText; }
    QLineEdit *TFRecipientsEditSmsText() const { return built().m_TFRecipientsEditSmsText; }
    QCheckBox *CBRecipientsEditSmsTextInclude() const { return built().m_CBRecipientsEditSmsTextInclude; }
    platform::ImageCanvas *CanvasRecipientEditPhone1() const { return built().m_CanvasRecipientEditPhone1; }
    platform::ImageCanvas *CanvasRecipientEditPhone2() const { return built().m_CanvasRecipientEditPhone2; }
    // Spelled SMS and XSMS here but Sms and XSms in the names of the fields, so swapping the
    // prefix does not lead from one to the other.
    platform::ImageCanvas *CanvasRecipientEditSMS() const { return built().m_CanvasRecipientEditSMS; }
    platform::ImageCanvas *CanvasRecipientEditXSMS() const { return built().m_CanvasRecipientEditXSMS; }
    QLabel *LblRecipientsEditName() const { return built().m_LblRecipientsEditName; }
    QLabel *LblRecipientsDescription() const { return built().m_LblRecipientsDescription; }

    // Event handlers

    // List pane
    virtual bool CanvasGroupsRecipients_MouseDown(platform::ImageCanvas *control, int x, int y);
    virtual void CanvasGroupsRecipients_MouseUp(platform::ImageCanvas *control, int x, int y);
    virtual void CanvasGroupsRecipients_MouseExit(platform::ImageCanvas *control);
    virtual void CanvasGroupsRecipients_MouseEnter(platform::ImageCanvas *control);
    // Works on one cell, given by row and column; text painting also gets a point, background
    // painting does not.
    virtual bool RecipientsListbox_CellTextPaint(platform::ListBox *control, QPainter *g, int row, int column, int x, int y);
    virtual bool RecipientsListbox_CellClick(platform::ListBox *control, int row, int column, int x, int y);
    virtual bool RecipientsListbox_CellBackgroundPaint(platform::ListBox *control, QPainter *g, int row, int column);
    // The list's down, click and paint handlers give a bool back to the caller, its two up
    // handlers give nothing.
    virtual bool RecipientsListbox_KeyDown(platform::ListBox *control, const QString &key);
    virtual void RecipientsListbox_KeyUp(platform::ListBox *control, const QString &key);
    virtual bool RecipientsListbox_MouseDown(platform::ListBox *control, int x, int y);
    virtual void RecipientsListbox_MouseUp(platform::ListBox *control, int x, int y);
    // The four toolbar handlers describe the toolbar anew on each call, from the list and the
    // check, delete and write functions of ModuleRecipients, so this class keeps no toolbar
    // description. The mouse position is not used.
    virtual void CanvasEditRecipients_MouseUp(platform::ImageCanvas *control, int x, int y);
    virtual void CanvasEditRecipients_MouseExit(platform::ImageCanvas *control);
    virtual void CanvasEditRecipients_MouseEnter(platform::ImageCanvas *control);
    // Returns the shared toolbar's answer to the press unchanged.
    virtual bool CanvasEditRecipients_MouseDown(platform::ImageCanvas *control, int x, int y);

    // Record form
    virtual void LblGroupRecipientPrompt1_Open(QLabel *control);
    // The six handlers from here are the common set of a text field: key, text, building the menu,
    // menu choice, open and lost focus. One PAGE_ROUTE_FIELD line stands for them in creation, so
    // a new text field needs all six.
    virtual bool TFRecipientsEditName_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFRecipientsEditName_TextChange(QLineEdit *control);
    virtual bool TFRecipientsEditName_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFRecipientsEditName_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual void TFRecipientsEditName_Open(QLineEdit *control);
    virtual void TFRecipientsEditName_LostFocus(QLineEdit *control);
    // The captions answer the open event alone. The layout has already given them a text by then,
    // which the open handler replaces with the one in the user's language.
    virtual void LblRecipientsEvents_Open(QLabel *control);
    // One PAGE_ROUTE_POPUP line covers the combo's three handlers. It reports gaining the focus,
    // where the text fields report losing it.
    virtual void ComboRecipientsEvents_Change(QComboBox *control);
    virtual void ComboRecipientsEvents_Open(QComboBox *control);
    virtual void ComboRecipientsEvents_GotFocus(QComboBox *control);
    virtual void LblRecipientsEditPhone1_Open(QLabel *control);
    virtual bool TFRecipientsEditPhone1_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFRecipientsEditPhone1_TextChange(QLineEdit *control);
    virtual bool TFRecipientsEditPhone1_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual void TFRecipientsEditPhone1_LostFocus(QLineEdit *control);
    virtual bool TFRecipientsEditPhone1_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    // Comes on top of the common six and has a route line of its own. Qt sends no mouse presses to
    // a disabled widget, so the field has to be enabled before this can run.
    virtual bool TFRecipientsEditPhone1_MouseDown(QLineEdit *control, int x, int y);
    virtual void TFRecipientsEditPhone1_Open(QLineEdit *control);
    virtual void LblRecipientsEditPhone2_Open(QLabel *control);
    virtual bool TFRecipientsEditPhone2_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFRecipientsEditPhone2_TextChange(QLineEdit *control);
    virtual bool TFRecipientsEditPhone2_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual void TFRecipientsEditPhone2_LostFocus(QLineEdit *control);
    virtual bool TFRecipientsEditPhone2_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual void TFRecipientsEditPhone2_Open(QLineEdit *control);
    virtual bool TFRecipientsEditPhone2_MouseDown(QLineEdit *control, int x, int y);
    // The Sms and XSms fields repeat the handlers of the two phone fields, seven for the field and
    // one for its label, so a change to one destination calls for a look at the other three.
    virtual void LblRecipientsEditSms_Open(QLabel *control);
    virtual bool TFRecipientsEditSms_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFRecipientsEditSms_TextChange(QLineEdit *control);
    virtual bool TFRecipientsEditSms_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual void TFRecipientsEditSms_LostFocus(QLineEdit *control);
    virtual bool TFRecipientsEditSms_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual void TFRecipientsEditSms_Open(QLineEdit *control);
    virtual bool TFRecipientsEditSms_MouseDown(QLineEdit *control, int x, int y);
    virtual void LblRecipientsEditXSms_Open(QLabel *control);
    virtual bool TFRecipientsEditXSms_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFRecipientsEditXSms_TextChange(QLineEdit *control);
    virtual bool TFRecipientsEditXSms_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual void TFRecipientsEditXSms_LostFocus(QLineEdit *control);
    virtual bool TFRecipientsEditXSms_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual void TFRecipientsEditXSms_Open(QLineEdit *control);
    virtual bool TFRecipientsEditXSms_MouseDown(QLineEdit *control, int x, int y);
    virtual void LblRecipientsEditEmail_Open(QLabel *control);
    virtual void TFRecipientsEditEmail_Open(QLineEdit *control);
    virtual void TFRecipientsEditEmail_TextChange(QLineEdit *control);
    virtual bool TFRecipientsEditEmail_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFRecipientsEditEmail_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual void TFRecipientsEditEmail_LostFocus(QLineEdit *control);
    virtual bool TFRecipientsEditEmail_KeyDown(QLineEdit *control, const QString &key);
    virtual void LblRecipientsEditSmsText_Open(QLabel *control);
    virtual void TFRecipientsEditSmsText_Open(QLineEdit *control);
    virtual void TFRecipientsEditSmsText_TextChange(QLineEdit *control);
    virtual bool TFRecipientsEditSmsText_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFRecipientsEditSmsText_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual bool TFRecipientsEditSmsText_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFRecipientsEditSmsText_LostFocus(QLineEdit *control);
    // Action and Open are the checkbox's whole set, routed by the one PAGE_ROUTE_CHOICE line.
    virtual void CBRecipientsEditSmsTextInclude_Action(QCheckBox *control);
    virtual void CBRecipientsEditSmsTextInclude_Open(QCheckBox *control);
    // These are four single canvases rather than a set, so each has its own four handlers and no
    // index is needed. The layout leaves them disabled and without focus: Qt withholds presses
    // until they are enabled, and the Tab key passes them by.
    virtual bool CanvasRecipientEditPhone1_MouseDown(platform::ImageCanvas *control, int x, int y);
    virtual void CanvasRecipientEditPhone1_MouseUp(platform::ImageCanvas *control, int x, int y);
    virtual void CanvasRecipientEditPhone1_MouseEnter(platform::ImageCanvas *control);
    virtual void CanvasRecipientEditPhone1_MouseExit(platform::ImageCanvas *control);
    virtual bool CanvasRecipientEditPhone2_MouseDown(platform::ImageCanvas *control, int x, int y);
    virtual void CanvasRecipientEditPhone2_MouseUp(platform::ImageCanvas *control, int x, int y);
    virtual void CanvasRecipientEditPhone2_MouseEnter(platform::ImageCanvas *control);
    virtual void CanvasRecipientEditPhone2_MouseExit(platform::ImageCanvas *control);
    virtual bool CanvasRecipientEditSMS_MouseDown(platform::ImageCanvas *control, int x, int y);
    virtual void CanvasRecipientEditSMS_MouseUp(platform::ImageCanvas *control, int x, int y);
    virtual void CanvasRecipientEditSMS_MouseEnter(platform::ImageCanvas *control);
    virtual void CanvasRecipientEditSMS_MouseExit(platform::ImageCanvas *control);
    virtual bool CanvasRecipientEditXSMS_MouseDown(platform::ImageCanvas *control, int x, int y);
    virtual void CanvasRecipientEditXSMS_MouseUp(platform::ImageCanvas *control, int x, int y);
    virtual void CanvasRecipientEditXSMS_MouseEnter(platform::ImageCanvas *control);
    virtual void CanvasRecipientEditXSMS_MouseExit(platform::ImageCanvas *control);
    virtual void LblRecipientsEditName_Open(QLabel *control);
    // Its label is created last, so this is the last open handler of the page to run.
    virtual void LblRecipientsDescription_Open(QLabel *control);

protected:
    // Protected like the destructor, so outside code can neither create a bare page nor delete one
    // through this type. The defaulted destructor does not delete the controls behind the plain
    // pointers.
    RecipientsPage() = default;
    virtual ~RecipientsPage() = default;

    // Builds the page's controls and opens them, once, on first need.
    pages::DeferredBuild RecipientsPageBuild;

    // Creates the page's controls on its panel of the page area and routes
    // their events.
    void CreateRecipientsPageControls(QWidget *page);
    // Places and styles the form's controls, their texts of the creation
    // and their limits, and sets the form's keyboard order.
    void LayOutRecipientsForm();
    // Runs the open events of the page's controls, in the order of creation;
    // once every control of the window exists.
    void OpenRecipientsPageControls();

private:
    // Const because the accessors are, although the build it may start fills the members. It
    // returns the object so that an accessor reads its member after the build, in one expression.
    // Creation and layout run within the build and would come back to Ensure through it, so they
    // use the members directly.
    const RecipientsPage &built() const
    {
        RecipientsPageBuild.Ensure();
        return *this;
    }

    // Filled through the router in creation and run by OpenRecipientsPageControls, which makes it
    // the link between the two steps.
    pages::ControlEvents m_events;
    pages::ControlSet<platform::ImageCanvas> m_CanvasGroupsRecipients;
    // Null until creation has run, as are the other plain pointers; built() comes before each read
    // from outside for that reason.
    platform::ListBox *m_RecipientsListbox = nullptr;
    QLabel *m_LblGroupRecipientPrompt = nullptr;
    pages::ControlSet<platform::ImageCanvas> m_CanvasEditRecipients;
    QLabel *m_LblGroupRecipientPrompt1 = nullptr;
    pages::ControlSet<platform::ImageCanvas> m_CanvasRecipientIcon;
    QLabel *m_LblRecipientIndex = nullptr;
    QLineEdit *m_TFRecipientsEditName = nullptr;
    QLabel *m_LblRecipientsEvents = nullptr;
    QComboBox *m_ComboRecipientsEvents = nullptr;
    QLabel *m_LblRecipientsEditPhone1 = nullptr;
    QLineEdit *m_TFRecipientsEditPhone1 = nullptr;
    QLabel *m_LblRecipientsEditPhone2 = nullptr;
    QLineEdit *m_TFRecipientsEditPhone2 = nullptr;
    QLabel *m_LblRecipientsEditSms = nullptr;
    QLineEdit *m_TFRecipientsEditSms = nullptr;
    QLabel *m_LblRecipientsEditXSms = nullptr;
    QLineEdit *m_TFRecipientsEditXSms = nullptr;
    QLabel *m_LblRecipientsEditEmail = nullptr;
    QLineEdit *m_TFRecipientsEditEmail = nullptr;
    QLabel *m_LblRecipientsEditSmsText = nullptr;
    QLineEdit *m_TFRecipientsEditSmsText = nullptr;
    QCheckBox *m_CBRecipientsEditSmsTextInclude = nullptr;
    // The layout's table pairs the four canvases with their fields, in the order phone 1, phone 2,
    // SMS, XSMS.
    platform::ImageCanvas *m_CanvasRecipientEditPhone1 = nullptr;
    platform::ImageCanvas *m_CanvasRecipientEditPhone2 = nullptr;
    platform::ImageCanvas *m_CanvasRecipientEditSMS = nullptr;
    platform::ImageCanvas *m_CanvasRecipientEditXSMS = nullptr;
    QLabel *m_LblRecipientsEditName = nullptr;
    QLabel *m_LblRecipientsDescription = nullptr;
};

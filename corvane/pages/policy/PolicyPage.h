/*
 * Holds the Policy page's controls and creates them late: the object starts with null pointers,
 * and the first use of an accessor gets the page built. Each accessor goes through built(), which
 * has PolicyPageBuild make sure the controls exist before the field is read. Building has two
 * steps: CreatePolicyPageControls fills the fields and routes the events, and
 * OpenPolicyPageControls runs the open events gathered in m_events. From then on an event of a
 * control arrives at its virtual handler, which can reach the other controls through the same
 * accessors.
 */
#pragma once

#include "corvane/pages/common/DeferredBuild.h"
#include "corvane/pages/common/PageControls.h"

// The Policy page's part of the main window: its controls, their accessors and
// their event handlers. Policy: users, calls, SMS, the web link and logic
// rules.
//
// A control is reached through the accessor named after it; a control set's
// accessor takes the member's index and gives nullptr for an index the set
// lacks. Each event a control answers goes to its handler <control>_<event>,
// which receives the control that raised it (pages::IndexOf tells the members
// of a set apart).
class PolicyPage {
public:
    // Record forms; panel 0 stays empty
    platform::PagePanel *PagePanelPolicy() const { return built().m_PagePanelPolicy; }

    // Users form (P001 to P003, panel 1)
    QCheckBox *CBPolicyUsersEN() const { return built().m_CBPolicyUsersEN; }
    // Seven boxes, index 0 to 6. CBPolicyUsersWeekday(6) is the last one and
    // CBPolicyUsersWeekday(7) gives nullptr, so a loop must stop at 6 or test the pointer before
    // using it.
    QCheckBox *CBPolicyUsersWeekday(int index) const { return built().m_CBPolicyUsersWeekday.at(index); }
    QLabel *LblPolicyUsersStartTime() const { return built().m_LblPolicyUsersStartTime; }
    // Two popups, index 0 and 1, share the single caption LblPolicyUsersStartTime; the stop time
    // below has the same kind of pair. Code that sets or reads the start time has to deal with
    // both members.
    QComboBox *ComboPolicyUsersStartTime(int index) const { return built().m_ComboPolicyUsersStartTime.at(index); }
    QLabel *LblPolicyUsersStopTime() const { return built().m_LblPolicyUsersStopTime; }
    QComboBox *ComboPolicyUsersStopTime(int index) const { return built().m_ComboPolicyUsersStopTime.at(index); }
    QLabel *LblPolicyUsersInteractiveSms() const { return built().m_LblPolicyUsersInteractiveSms; }
    QComboBox *ComboPolicyUsersInteractiveSms() const { return built().m_ComboPolicyUsersInteractiveSms; }
    // Caption of the field TFPolicyUsersEditTrace, whose accessor comes further down among the
    // Tamsel controls because the field is created there. Both are on panel 1 all the same.
    QLabel *LblPolicyUsersEditTrace() const { return built().m_LblPolicyUsersEditTrace; }
    QLabel *LblPolicyUsersDescription() const { return built().m_LblPolicyUsersDescription; }
    // The field is made on LblPolicyUsersDescription and not on the panel, so its position counts
    // from that label's corner and hiding the label hides the field. It is read-only for the user;
    // the program can still fill it with setText.
    QLineEdit *TFPolicyUsersEditID() const { return built().m_TFPolicyUsersEditID; }

    // Incoming calls form (P004, panel 2)
    QLabel *LblPolicyCallsInMode() const { return built().m_LblPolicyCallsInMode; }
    QComboBox *ComboPolicyCallsInMode() const { return built().m_ComboPolicyCallsInMode; }
    // Runs from 1 to 3, unlike the other sets on the forms, which start at 0.
    // LblPolicyCallsInTime(0) is nullptr.
    QLabel *LblPolicyCallsInTime(int index) const { return built().m_LblPolicyCallsInTime.at(index); }
    // Numbered like the captions, 1 to 3. A loop from 0 to 2, as it would fit a zero-based set of
    // three, would meet nullptr first and leave out popup 3.
    QComboBox *ComboPolicyCallsInTime(int index) const { return built().m_ComboPolicyCallsInTime.at(index); }
    QLabel *LblPolicyCallsInTTA() const { return built().m_LblPolicyCallsInTTA; }
    QComboBox *ComboPolicyCallsInTTA() const { return built().m_ComboPolicyCallsInTTA; }
    QLabel *LblPolicyCallsInFeedback() const { return built().m_LblPolicyCallsInFeedback; }
    QComboBox *ComboPolicyCallsInFeedback() const { return built().m_ComboPolicyCallsInFeedback; }
    QLabel *LblPolicyCallsInEditTrace() const { return built().m_LblPolicyCallsInEditTrace; }
    // Editable and made on the panel itself, in contrast to the read-only ID field of this form.
    // Edits arrive at TFPolicyCallsInEditTrace_TextChange, and leaving the field at its LostFocus
    // handler.
    QLineEdit *TFPolicyCallsInEditTrace() const { return built().m_TFPolicyCallsInEditTrace; }
    QLabel *LblPolicyCallsInDescription() const { return built().m_LblPolicyCallsInDescription; }
    QLineEdit *TFPolicyCallsInEditID() const { return built().m_TFPolicyCallsInEditID; }

    // Originated calls form (P005, panel 3)
    QLabel *LblPolicyCallsOutMode() const { return built().m_LblPolicyCallsOutMode; }
    QComboBox *ComboPolicyCallsOutMode() const { return built().m_ComboPolicyCallsOutMode; }
    QLabel *LblPolicyCallsOutTime() const { return built().m_LblPolicyCallsOutTime; }
    // The caption LblPolicyCallsOutTime serves both popups, so just the popups take an index, 0 or
    // 1. The incoming calls form counts its time popups from 1, so an index cannot be carried over
    // from there unchanged.
    QComboBox *ComboPolicyCallsOutTime(int index) const { return built().m_ComboPolicyCallsOutTime.at(index); }
    QLabel *LblPolicyCallsOutDelay() const { return built().m_LblPolicyCallsOutDelay; }
    QComboBox *ComboPolicyCallsOutDelay(int index) const { return built().m_ComboPolicyCallsOutDelay.at(index); }
    QLabel *LblPolicyCallsOutEditTrace() const { return built().m_LblPolicyCallsOutEditTrace; }
    QLineEdit *TFPolicyCallsOutEditTrace() const { return built().m_TFPolicyCallsOutEditTrace; }
    QLabel *LblPolicyCallsOutDescription() const { return built().m_LblPolicyCallsOutDescription; }
    QLineEdit *TFPolicyCallsOutEditID() const { return built().m_TFPolicyCallsOutEditID; }

    // Incoming SMS form (P006, panel 4)
    QLabel *LblPolicySmsInFeedback() const { return built().m_LblPolicySmsInFeedback; }
    // Feedback is the one popup of this form; there is no mode, time or delay beside it.
    QComboBox *ComboPolicySmsInFeedback() const { return built().m_ComboPolicySmsInFeedback; }
    QLabel *LblPolicySmsInEditTrace() const { return built().m_LblPolicySmsInEditTrace; }
    QLineEdit *TFPolicySmsInEditTrace() const { return built().m_TFPolicySmsInEditTrace; }
    QLabel *LblPolicySmsInDescription() const { return built().m_LblPolicySmsInDescription; }
    QLineEdit *TFPolicySmsInEditID() const { return built().m_TFPolicySmsInEditID; }

    // Originated SMS form (P007, panel 5)
    QLabel *LblPolicySmsOutMode() const { return built().m_LblPolicySmsOutMode; }
    QComboBox *ComboPolicySmsOutMode() const { return built().m_ComboPolicySmsOutMode; }
    QLabel *LblPolicySmsOutDelay() const { return built().m_LblPolicySmsOutDelay; }
    // A pair with index 0 and 1 under the caption LblPolicySmsOutDelay. This form has a mode and a
    // delay like the originated calls form but no time pair, so code written for that form does
    // not fit here as it stands.
    QComboBox *ComboPolicySmsOutDelay(int index) const { return built().m_ComboPolicySmsOutDelay.at(index); }
    QLabel *LblPolicySmsOutEditTrace() const { return built().m_LblPolicySmsOutEditTrace; }
    QLineEdit *TFPolicySmsOutEditTrace() const { return built().m_TFPolicySmsOutEditTrace; }
    QLabel *LblPolicySmsOutDescription() const { return built().m_LblPolicySmsOutDescription; }
    QLineEdit *TFPolicySmsOutEditID() const { return built().m_TFPolicySmsOutEditID; }

    // Web link form below firmware 5 (P008, panel 6)
    QLabel *LblPolicyWebTrigger() const { return built().m_LblPolicyWebTrigger; }
    // Exists on panel 6 alone. Panel 8, which shows the same record P008 for newer firmware, has
    // no counterpart, so code for that record must know which form is in use before it reads or
    // fills controls.
    QComboBox *ComboPolicyWebTrigger() const { return built().m_ComboPolicyWebTrigger; }
    QLabel *LblPolicyWebTime() const { return built().m_LblPolicyWebTime; }
    // One pair of popups, index 0 and 1, where the form for firmware 5 and later has two pairs, a
    // minimum and a maximum.
    QComboBox *ComboPolicyWebTime(int index) const { return built().m_ComboPolicyWebTime.at(index); }
    QLabel *LblPolicyWebEditTrace() const { return built().m_LblPolicyWebEditTrace; }
    QLineEdit *TFPolicyWebEditTrace() const { return built().m_TFPolicyWebEditTrace; }
    QLabel *LblPolicyWebDescription() const { return built().m_LblPolicyWebDescription; }
    QLineEdit *TFPolicyWebEditID() const { return built().m_TFPolicyWebEditID; }

    // Tamsel logic rules form (P011 to P020, panel 7)
    QLabel *LblPolicyTamselEditName() const { return built().m_LblPolicyTamselEditName; }
    // One set of controls serves the ten records P011 to P020, so what stands in it belongs to the
    // record put in last. Whoever reads it has to know which record that is.
    QLineEdit *TFPolicyTamselEditName() const { return built().m_TFPolicyTamselEditName; }
    QLabel *LblPolicyTamselEditEvents() const { return built().m_LblPolicyTamselEditEvents; }
    QComboBox *ComboPolicyTamselEditEvents() const { return built().m_ComboPolicyTamselEditEvents; }
    QLabel *LblPolicyEditTamselATCommand() const { return built().m_LblPolicyEditTamselATCommand; }
    // A plain-text editor where the other text controls are QLineEdit: its text is read with
    // toPlainText() and written with setPlainText(), and it can run over several lines.
    QPlainTextEdit *TextAreaPolicyEditTamselATCommand() const { return built().m_TextAreaPolicyEditTamselATCommand; }
    QLabel *LblPolicyEditTamselTrace() const { return built().m_LblPolicyEditTamselTrace; }
    QLineEdit *TFPolicyEditTamselTrace() const { return built().m_TFPolicyEditTamselTrace; }
    // Has no open handler, so opening the page runs nothing of its own for this popup; its entries
    // have to come from elsewhere.
    QComboBox *ComboPolicyCommandAT() const { return built().m_ComboPolicyCommandAT; }
    // A single canvas and not a set, so it takes no index, unlike CanvasGroupsPolicy and
    // CanvasEditPolicy below.
    platform::ImageCanvas *CanvasPolicyHelp() const { return built().m_CanvasPolicyHelp; }
    QLabel *LblPolicyTamselDescription() const { return built().m_LblPolicyTamselDescription; }
    // (the users form's trace field)
    QLineEdit *TFPolicyUsersEditTrace() const { return built().m_TFPolicyUsersEditTrace; }
    QLabel *LblPolicyTamselEditEvents1() const { return built().m_LblPolicyTamselEditEvents1; }
    QLabel *LblPolicyTamselEditEvents2() const { return built().m_LblPolicyTamselEditEvents2; }
    // The digit is part of the name and not an index. The events popups are three separate
    // controls, this one, ComboPolicyTamselEditEvents and ComboPolicyTamselEditEvents2, so a loop
    // over them has to list the three accessors.
    QComboBox *ComboPolicyTamselEditEvents1() const { return built().m_ComboPolicyTamselEditEvents1; }
    QComboBox *ComboPolicyTamselEditEvents2() const { return built().m_ComboPolicyTamselEditEvents2; }

    // Web link form for firmware 5 and later (P008, panel 8)
    QLabel *LblPolicyWebMaxTimeV500() const { return built().m_LblPolicyWebMaxTimeV500; }
    QLabel *LblPolicyWebMinTimeV500() const { return built().m_LblPolicyWebMinTimeV500; }
    QLabel *LblPolicyWebEditTraceV500() const { return built().m_LblPolicyWebEditTraceV500; }
    QLineEdit *TFPolicyWebEditTraceV500() const { return built().m_TFPolicyWebEditTraceV500; }
    // Minimum and maximum are two sets of two popups. Reading both times takes four calls: index 0
    // and 1 here, and 0 and 1 of ComboPolicyWebMaxTimeV500.
    QComboBox *ComboPolicyWebMinTimeV500(int index) const { return built().m_ComboPolicyWebMinTimeV500.at(index); }
    QComboBox *ComboPolicyWebMaxTimeV500(int index) const { return built().m_ComboPolicyWebMaxTimeV500.at(index); }
    QLabel *LblPolicyWebDescription1() const { return built().m_LblPolicyWebDescription1; }
    // The counterpart on panel 8 of TFPolicyWebEditID. The page builds both web link forms
    // whatever the firmware, so both fields exist side by side and an ID written to one does not
    // appear in the other.
    QLineEdit *TFPolicyWebEditID1() const { return built().m_TFPolicyWebEditID1; }

    // Heading
    QLabel *LblGroupPolicyPrompt1() const { return built().m_LblGroupPolicyPrompt1; }
    // The indexes come from the button class handed to imagebuttons::MakeSet and are not written
    // in this page's code. An index the class lacks gives nullptr here too.
    platform::ImageCanvas *CanvasPolicyIcon(int index) const { return built().m_CanvasPolicyIcon.at(index); }
    QLabel *LblPolicyIndex() const { return built().m_LblPolicyIndex; }

    // List pane
    platform::ImageCanvas *CanvasGroupsPolicy(int index) const { return built().m_CanvasGroupsPolicy.at(index); }
    // The list belongs to the deferred build like the forms, so asking for it here gets the whole
    // page built if that has not happened yet.
    platform::ListBox *PolicyListbox() const { return built().m_PolicyListbox; }
    // Not to be mixed up with LblGroupPolicyPrompt1: that label is made on the page and has an
    // open handler, this one is made for the list by pages::MakeListPrompt and has none.
    QLabel *LblGroupPolicyPrompt() const { return built().m_LblGroupPolicyPrompt; }
    platform::ImageCanvas *CanvasEditPolicy(int index) const { return built().m_CanvasEditPolicy.at(index); }

    // Event handlers

    // Record forms; panel 0 stays empty
    virtual void PagePanelPolicy_Change(platform::PagePanel *control);

    // Users form (P001 to P003, panel 1)
    virtual void CBPolicyUsersEN_Action(QCheckBox *control);
    // Open handlers run together from OpenPolicyPageControls and not while their control is being
    // created. By then the whole page stands, so a handler may also set up controls made after its
    // own.
    virtual void CBPolicyUsersEN_Open(QCheckBox *control);
    // Called for whichever of the seven boxes was switched. If box 3 is clicked, control points to
    // that box and pages::IndexOf gives 3.
    virtual void CBPolicyUsersWeekday_Action(QCheckBox *control);
    virtual void CBPolicyUsersWeekday_Open(QCheckBox *control);
    virtual void LblPolicyUsersStartTime_Open(QLabel *control);
    // Serves both popups of the start time. Where the value of the other popup is needed too, it
    // is ComboPolicyUsersStartTime(1 - index): popup 1 when 0 changed, popup 0 when 1 changed.
    virtual void ComboPolicyUsersStartTime_Change(QComboBox *control);
    virtual void ComboPolicyUsersStartTime_Open(QComboBox *control);
    // Runs when the popup is entered, whether or not a new choice follows, so it cannot be taken
    // as a sign that the value changed.
    virtual void ComboPolicyUsersStartTime_GotFocus(QComboBox *control);
    virtual void LblPolicyUsersStopTime_Open(QLabel *control);
    virtual void ComboPolicyUsersStopTime_Change(QComboBox *control);
    virtual void ComboPolicyUsersStopTime_Open(QComboBox *control);
    virtual void ComboPolicyUsersStopTime_GotFocus(QComboBox *control);
    virtual void LblPolicyUsersInteractiveSms_Open(QLabel *control);
    virtual void ComboPolicyUsersInteractiveSms_Open(QComboBox *control);
    virtual void ComboPolicyUsersInteractiveSms_Change(QComboBox *control);
    virtual void ComboPolicyUsersInteractiveSms_GotFocus(QComboBox *control);
    virtual void LblPolicyUsersEditTrace_Open(QLabel *control);
    virtual void LblPolicyUsersDescription_Open(QLabel *control);
    // The two menu events work as a pair: this one is handed the menu in base, and
    // ContextualMenuAction gets the chosen entry in hitItem. An entry added here needs its answer
    // there.
    virtual bool TFPolicyUsersEditID_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFPolicyUsersEditID_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    // Keys still reach a read-only field while it has the focus, for instance those that copy its
    // text.
    virtual bool TFPolicyUsersEditID_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFPolicyUsersEditID_Open(QLineEdit *control);

    // Incoming calls form (P004, panel 2)
    virtual void LblPolicyCallsInMode_Open(QLabel *control);
    virtual void ComboPolicyCallsInMode_Open(QComboBox *control);
    virtual void ComboPolicyCallsInMode_Change(QComboBox *control);
    virtual void ComboPolicyCallsInMode_GotFocus(QComboBox *control);
    virtual void LblPolicyCallsInTime_Open(QLabel *control);
    // The index of control runs from 1 to 3 here. Used as an offset into zero-based values it must
    // be lowered by one: popup 3 belongs to offset 2.
    virtual void ComboPolicyCallsInTime_Change(QComboBox *control);
    virtual void ComboPolicyCallsInTime_Open(QComboBox *control);
    virtual void ComboPolicyCallsInTime_GotFocus(QComboBox *control);
    virtual void LblPolicyCallsInTTA_Open(QLabel *control);
    virtual void ComboPolicyCallsInTTA_Change(QComboBox *control);
    virtual void ComboPolicyCallsInTTA_Open(QComboBox *control);
    virtual void ComboPolicyCallsInTTA_GotFocus(QComboBox *control);
    virtual void LblPolicyCallsInFeedback_Open(QLabel *control);
    virtual void ComboPolicyCallsInFeedback_Open(QComboBox *control);
    virtual void ComboPolicyCallsInFeedback_Change(QComboBox *control);
    virtual void ComboPolicyCallsInFeedback_GotFocus(QComboBox *control);
    virtual void LblPolicyCallsInEditTrace_Open(QLabel *control);
    virtual void TFPolicyCallsInEditTrace_Open(QLineEdit *control);
    // Reports the text while it is still being edited. A check that needs the finished text fits
    // better in the LostFocus handler, which runs when the field is left.
    virtual void TFPolicyCallsInEditTrace_TextChange(QLineEdit *control);
    virtual bool TFPolicyCallsInEditTrace_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFPolicyCallsInEditTrace_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual bool TFPolicyCallsInEditTrace_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFPolicyCallsInEditTrace_LostFocus(QLineEdit *control);
    virtual void LblPolicyCallsInDescription_Open(QLabel *control);
    // This ID field has three handlers where those of the other forms have four: there is no
    // KeyDown. Its events are routed one by one in CreatePolicyPageControls, so a KeyDown handler
    // added here would need its own route there.
    virtual bool TFPolicyCallsInEditID_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual void TFPolicyCallsInEditID_Open(QLineEdit *control);
    virtual bool TFPolicyCallsInEditID_ContextualMenuAction(QLineEdit *control, QAction *hitItem);

    // Originated calls form (P005, panel 3)
    virtual void LblPolicyCallsOutMode_Open(QLabel *control);
    virtual void ComboPolicyCallsOutMode_Open(QComboBox *control);
    virtual void ComboPolicyCallsOutMode_Change(QComboBox *control);
    virtual void ComboPolicyCallsOutMode_GotFocus(QComboBox *control);
    virtual void LblPolicyCallsOutTime_Open(QLabel *control);
    // Raised by either member of the time pair. The delay pair has its own Change handler, so
    // index 0 or 1 tells the popups of one set apart but not the popups of the whole form.
    virtual void ComboPolicyCallsOutTime_Change(QComboBox *control);
    virtual void ComboPolicyCallsOutTime_Open(QComboBox *control);
    virtual void ComboPolicyCallsOutTime_GotFocus(QComboBox *control);
    virtual void LblPolicyCallsOutDelay_Open(QLabel *control);
    virtual void ComboPolicyCallsOutDelay_Change(QComboBox *control);
    virtual void ComboPolicyCallsOutDelay_Open(QComboBox *control);
    virtual void ComboPolicyCallsOutDelay_GotFocus(QComboBox *control);
    virtual void LblPolicyCallsOutEditTrace_Open(QLabel *control);
    virtual void TFPolicyCallsOutEditTrace_Open(QLineEdit *control);
    virtual void TFPolicyCallsOutEditTrace_TextChange(QLineEdit *control);
    virtual bool TFPolicyCallsOutEditTrace_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFPolicyCallsOutEditTrace_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual bool TFPolicyCallsOutEditTrace_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFPolicyCallsOutEditTrace_LostFocus(QLineEdit *control);
    virtual void LblPolicyCallsOutDescription_Open(QLabel *control);
    virtual bool TFPolicyCallsOutEditID_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFPolicyCallsOutEditID_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual bool TFPolicyCallsOutEditID_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFPolicyCallsOutEditID_Open(QLineEdit *control);

    // Incoming SMS form (P006, panel 4)
    virtual void LblPolicySmsInFeedback_Open(QLabel *control);
    virtual void ComboPolicySmsInFeedback_Open(QComboBox *control);
    // With no mode or time on this form, this is the one Change event its popups can raise.
    virtual void ComboPolicySmsInFeedback_Change(QComboBox *control);
    virtual void ComboPolicySmsInFeedback_GotFocus(QComboBox *control);
    virtual void LblPolicySmsInEditTrace_Open(QLabel *control);
    virtual void TFPolicySmsInEditTrace_Open(QLineEdit *control);
    virtual void TFPolicySmsInEditTrace_TextChange(QLineEdit *control);
    virtual bool TFPolicySmsInEditTrace_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFPolicySmsInEditTrace_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual bool TFPolicySmsInEditTrace_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFPolicySmsInEditTrace_LostFocus(QLineEdit *control);
    virtual void LblPolicySmsInDescription_Open(QLabel *control);
    virtual bool TFPolicySmsInEditID_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFPolicySmsInEditID_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual bool TFPolicySmsInEditID_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFPolicySmsInEditID_Open(QLineEdit *control);

    // Originated SMS form (P007, panel 5)
    virtual void LblPolicySmsOutMode_Open(QLabel *control);
    virtual void ComboPolicySmsOutMode_Open(QComboBox *control);
    virtual void ComboPolicySmsOutMode_Change(QComboBox *control);
    virtual void ComboPolicySmsOutMode_GotFocus(QComboBox *control);
    virtual void LblPolicySmsOutDelay_Open(QLabel *control);
    // Both delay popups arrive here, and control says which; the mode popup of the same form
    // reports to a handler of its own.
    virtual void ComboPolicySmsOutDelay_Change(QComboBox *control);
    virtual void ComboPolicySmsOutDelay_Open(QComboBox *control);
    virtual void ComboPolicySmsOutDelay_GotFocus(QComboBox *control);
    virtual void LblPolicySmsOutEditTrace_Open(QLabel *control);
    virtual void TFPolicySmsOutEditTrace_Open(QLineEdit *control);
    virtual void TFPolicySmsOutEditTrace_TextChange(QLineEdit *control);
    // The signature is the same for the QLineEdit fields of the page, so the name alone ties a
    // handler to its control. The route macros are given the control's name, and renaming the
    // control or the handler without the other breaks the route.
    virtual bool TFPolicySmsOutEditTrace_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFPolicySmsOutEditTrace_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual bool TFPolicySmsOutEditTrace_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFPolicySmsOutEditTrace_LostFocus(QLineEdit *control);
    virtual void LblPolicySmsOutDescription_Open(QLabel *control);
    virtual bool TFPolicySmsOutEditID_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFPolicySmsOutEditID_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual bool TFPolicySmsOutEditID_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFPolicySmsOutEditID_Open(QLineEdit *control);

    // Web link form below firmware 5 (P008, panel 6)
    virtual void LblPolicyWebTrigger_Open(QLabel *control);
    virtual void ComboPolicyWebTrigger_Open(QComboBox *control);
    virtual void ComboPolicyWebTrigger_Change(QComboBox *control);
    virtual void ComboPolicyWebTrigger_GotFocus(QComboBox *control);
    virtual void LblPolicyWebTime_Open(QLabel *control);
    // Takes the time changes of the form below firmware 5. Those of the newer form arrive at
    // ComboPolicyWebMinTimeV500_Change and ComboPolicyWebMaxTimeV500_Change, so a rule for record
    // P008 that holds for both forms has to be reached from all three.
    virtual void ComboPolicyWebTime_Change(QComboBox *control);
    virtual void ComboPolicyWebTime_Open(QComboBox *control);
    virtual void ComboPolicyWebTime_GotFocus(QComboBox *control);
    virtual void LblPolicyWebEditTrace_Open(QLabel *control);
    virtual void TFPolicyWebEditTrace_Open(QLineEdit *control);
    virtual void TFPolicyWebEditTrace_TextChange(QLineEdit *control);
    virtual bool TFPolicyWebEditTrace_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFPolicyWebEditTrace_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual bool TFPolicyWebEditTrace_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFPolicyWebEditTrace_LostFocus(QLineEdit *control);
    virtual void LblPolicyWebDescription_Open(QLabel *control);
    virtual bool TFPolicyWebEditID_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFPolicyWebEditID_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual bool TFPolicyWebEditID_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFPolicyWebEditID_Open(QLineEdit *control);

    // Tamsel logic rules form (P011 to P020, panel 7)
    virtual void LblPolicyTamselEditName_Open(QLabel *control);
    virtual bool TFPolicyTamselEditName_KeyDown(QLineEdit *control, const QString &key);
    // The form is shared by the records P011 to P020, and the event names the field but not the
    // record. The handler has to learn from elsewhere which record is being edited.
    virtual void TFPolicyTamselEditName_TextChange(QLineEdit *control);
    virtual bool TFPolicyTamselEditName_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFPolicyTamselEditName_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual void TFPolicyTamselEditName_Open(QLineEdit *control);
    virtual void TFPolicyTamselEditName_LostFocus(QLineEdit *control);
    virtual void LblPolicyTamselEditEvents_Open(QLabel *control);
    virtual void ComboPolicyTamselEditEvents_Change(QComboBox *control);
    virtual void ComboPolicyTamselEditEvents_Open(QComboBox *control);
    virtual void ComboPolicyTamselEditEvents_GotFocus(QComboBox *control);
    virtual void LblPolicyEditTamselATCommand_Open(QLabel *control);
    // control is a QPlainTextEdit here, so the body of a QLineEdit handler cannot be taken over
    // unchanged: calls such as text() or setText() do not exist on it.
    virtual bool TextAreaPolicyEditTamselATCommand_ConstructContextualMenu(QPlainTextEdit *control, QMenu *base, int x, int y);
    virtual bool TextAreaPolicyEditTamselATCommand_ContextualMenuAction(QPlainTextEdit *control, QAction *hitItem);
    virtual bool TextAreaPolicyEditTamselATCommand_KeyDown(QPlainTextEdit *control, const QString &key);
    virtual void TextAreaPolicyEditTamselATCommand_TextChange(QPlainTextEdit *control);
    virtual void TextAreaPolicyEditTamselATCommand_Open(QPlainTextEdit *control);
    virtual void TextAreaPolicyEditTamselATCommand_LostFocus(QPlainTextEdit *control);
    virtual void LblPolicyEditTamselTrace_Open(QLabel *control);
    virtual bool TFPolicyEditTamselTrace_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFPolicyEditTamselTrace_TextChange(QLineEdit *control);
    virtual bool TFPolicyEditTamselTrace_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFPolicyEditTamselTrace_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual void TFPolicyEditTamselTrace_Open(QLineEdit *control);
    virtual void TFPolicyEditTamselTrace_LostFocus(QLineEdit *control);
    // Change and GotFocus are the two events routed for this popup. An Open handler declared here
    // would not run until a route for it is added in CreatePolicyPageControls.
    virtual void ComboPolicyCommandAT_Change(QComboBox *control);
    virtual void ComboPolicyCommandAT_GotFocus(QComboBox *control);
    // Press and release bring a position on the canvas, entering and leaving do not. The canvas is
    // not a member of a set, so pages::IndexOf is not needed here.
    virtual bool CanvasPolicyHelp_MouseDown(platform::ImageCanvas *control, int x, int y);
    virtual void CanvasPolicyHelp_MouseEnter(platform::ImageCanvas *control);
    virtual void CanvasPolicyHelp_MouseExit(platform::ImageCanvas *control);
    virtual void CanvasPolicyHelp_MouseUp(platform::ImageCanvas *control, int x, int y);
    virtual void LblPolicyTamselDescription_Open(QLabel *control);
    // (the users form's trace field)
    virtual void TFPolicyUsersEditTrace_Open(QLineEdit *control);
    // Belongs to a field on panel 1 although it stands in the Tamsel group; the handlers are
    // grouped by where their controls are created and not by panel.
    virtual void TFPolicyUsersEditTrace_TextChange(QLineEdit *control);
    virtual bool TFPolicyUsersEditTrace_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFPolicyUsersEditTrace_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual bool TFPolicyUsersEditTrace_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFPolicyUsersEditTrace_LostFocus(QLineEdit *control);
    virtual void LblPolicyTamselEditEvents1_Open(QLabel *control);
    virtual void LblPolicyTamselEditEvents2_Open(QLabel *control);
    // Each of the three events popups has its own Change handler, since they are no set. Behaviour
    // meant for all three has to be put in each of them or in a function they share.
    virtual void ComboPolicyTamselEditEvents1_Change(QComboBox *control);
    virtual void ComboPolicyTamselEditEvents1_Open(QComboBox *control);
    virtual void ComboPolicyTamselEditEvents1_GotFocus(QComboBox *control);
    virtual void ComboPolicyTamselEditEvents2_Change(QComboBox *control);
    virtual void ComboPolicyTamselEditEvents2_Open(QComboBox *control);
    virtual void ComboPolicyTamselEditEvents2_GotFocus(QComboBox *control);

    // Web link form for firmware 5 and later (P008, panel 8)
    virtual void LblPolicyWebMaxTimeV500_Open(QLabel *control);
    virtual void LblPolicyWebMinTimeV500_Open(QLabel *control);
    virtual void LblPolicyWebEditTraceV500_Open(QLabel *control);
    virtual void TFPolicyWebEditTraceV500_Open(QLineEdit *control);
    virtual void TFPolicyWebEditTraceV500_TextChange(QLineEdit *control);
    virtual bool TFPolicyWebEditTraceV500_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFPolicyWebEditTraceV500_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual bool TFPolicyWebEditTraceV500_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFPolicyWebEditTraceV500_LostFocus(QLineEdit *control);
    // The minimum and the maximum pair report separately, and either can be changed first. A check
    // that compares the two has to be reached from both handlers.
    virtual void ComboPolicyWebMinTimeV500_Change(QComboBox *control);
    virtual void ComboPolicyWebMinTimeV500_Open(QComboBox *control);
    virtual void ComboPolicyWebMinTimeV500_GotFocus(QComboBox *control);
    virtual void ComboPolicyWebMaxTimeV500_Change(QComboBox *control);
    virtual void ComboPolicyWebMaxTimeV500_Open(QComboBox *control);
    virtual void ComboPolicyWebMaxTimeV500_GotFocus(QComboBox *control);
    virtual void LblPolicyWebDescription1_Open(QLabel *control);
    // The 1 before the underscore belongs to the control's name. The same event of the field on
    // panel 6 goes to TFPolicyWebEditID_ConstructContextualMenu, so the two forms do not share
    // their menu handlers.
    virtual bool TFPolicyWebEditID1_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFPolicyWebEditID1_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual bool TFPolicyWebEditID1_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFPolicyWebEditID1_Open(QLineEdit *control);

    // Heading
    virtual void LblGroupPolicyPrompt1_Open(QLabel *control);

    // List pane
    virtual void CanvasGroupsPolicy_MouseUp(platform::ImageCanvas *control, int x, int y);
    // Implemented in PolicyListHandlers.cpp, as are the other handlers of the group buttons and
    // the list, by passing the event on with the page's index. A change made in that file touches
    // this page alone; one made in the shared functions reaches the other pages as well.
    virtual bool CanvasGroupsPolicy_MouseDown(platform::ImageCanvas *control, int x, int y);
    virtual void CanvasGroupsPolicy_MouseEnter(platform::ImageCanvas *control);
    virtual void CanvasGroupsPolicy_MouseExit(platform::ImageCanvas *control);
    // row and column name the cell to be painted with g. The implementation passes the row on but
    // not the column, so a look that differs between columns would need the shared function to
    // take it first.
    virtual bool PolicyListbox_CellBackgroundPaint(platform::ListBox *control, QPainter *g, int row, int column);
    virtual bool PolicyListbox_CellTextPaint(platform::ListBox *control, QPainter *g, int row, int column, int x, int y);
    virtual bool PolicyListbox_CellClick(platform::ListBox *control, int row, int column, int x, int y);
    virtual void PolicyListbox_KeyUp(platform::ListBox *control, const QString &key);
    virtual bool PolicyListbox_KeyDown(platform::ListBox *control, const QString &key);
    // Comes with a position but no row, unlike PolicyListbox_CellClick, so the row under the mouse
    // has to be worked out from x and y.
    virtual bool PolicyListbox_MouseDown(platform::ListBox *control, int x, int y);
    virtual void PolicyListbox_MouseUp(platform::ListBox *control, int x, int y);
    // The edit canvases are a set apart from CanvasGroupsPolicy, and their four handlers are not
    // among those PolicyListHandlers.cpp passes on.
    virtual void CanvasEditPolicy_MouseUp(platform::ImageCanvas *control, int x, int y);
    virtual void CanvasEditPolicy_MouseExit(platform::ImageCanvas *control);
    virtual void CanvasEditPolicy_MouseEnter(platform::ImageCanvas *control);
    virtual bool CanvasEditPolicy_MouseDown(platform::ImageCanvas *control, int x, int y);

protected:
    // Protected, so a PolicyPage exists as the base of a derived class and not on its own.
    // Constructing it creates no widget and gives PolicyPageBuild nothing to run; that has to be
    // set up before the first accessor is called.
    PolicyPage() = default;
    // Being protected, it keeps outside code from deleting the object through a PolicyPage
    // pointer. The plain control pointers are not deleted here; Qt deletes a widget together with
    // its parent.
    virtual ~PolicyPage() = default;

    // Builds the page's controls and opens them, once, on first need.
    pages::DeferredBuild PolicyPageBuild;

    // Creates the page's controls on its panel of the page area and routes
    // their events.
    void CreatePolicyPageControls(QWidget *page);
    // Runs the open events of the page's controls, in the order of creation;
    // once every control of the window exists.
    void OpenPolicyPageControls();

private:
    // The single way from the accessors to the fields. It is const so that the accessors can be
    // const, though the first call may create the whole page. Since Qt widgets have to be created
    // in the GUI thread, accessors must be called there.
    const PolicyPage &built() const
    {
        // Must come before the field is read: until the build has run, the plain pointers are
        // still nullptr.
        PolicyPageBuild.Ensure();
        return *this;
    }

    // Gathers the routed open events while the controls are created and runs them in
    // OpenPolicyPageControls. As a member it outlives the router that CreatePolicyPageControls
    // uses to fill it.
    pages::ControlEvents m_events;
    // This and the plain pointers below stay nullptr until CreatePolicyPageControls sets them.
    // Code in the class that reads a field directly goes round built(), so outside the build the
    // accessor is the one to use.
    platform::PagePanel *m_PagePanelPolicy = nullptr;
    QCheckBox *m_CBPolicyUsersEN = nullptr;
    // Filled by assignment from pages::MakeSet, with members 0 to 6. The range is fixed there and
    // does not show in the type, so it has to be looked up when writing a loop.
    pages::ControlSet<QCheckBox> m_CBPolicyUsersWeekday;
    QLabel *m_LblPolicyUsersStartTime = nullptr;
    pages::ControlSet<QComboBox> m_ComboPolicyUsersStartTime;
    QLabel *m_LblPolicyUsersStopTime = nullptr;
    pages::ControlSet<QComboBox> m_ComboPolicyUsersStopTime;
    QLabel *m_LblPolicyUsersInteractiveSms = nullptr;
    QComboBox *m_ComboPolicyUsersInteractiveSms = nullptr;
    QLabel *m_LblPolicyUsersEditTrace = nullptr;
    QLabel *m_LblPolicyUsersDescription = nullptr;
    // A child of m_LblPolicyUsersDescription: deleting that label deletes the field too and would
    // leave this pointer dangling. The ID fields of the other forms hang on their description
    // labels in the same way.
    QLineEdit *m_TFPolicyUsersEditID = nullptr;
    QLabel *m_LblPolicyCallsInMode = nullptr;
    QComboBox *m_ComboPolicyCallsInMode = nullptr;
    // Members 1 to 3, as in the popup set that follows; there is no member 0.
    pages::ControlSet<QLabel> m_LblPolicyCallsInTime;
    pages::ControlSet<QComboBox> m_ComboPolicyCallsInTime;
    QLabel *m_LblPolicyCallsInTTA = nullptr;
    QComboBox *m_ComboPolicyCallsInTTA = nullptr;
    QLabel *m_LblPolicyCallsInFeedback = nullptr;
    QComboBox *m_ComboPolicyCallsInFeedback = nullptr;
    QLabel *m_LblPolicyCallsInEditTrace = nullptr;
    QLineEdit *m_TFPolicyCallsInEditTrace = nullptr;
    QLabel *m_LblPolicyCallsInDescription = nullptr;
    QLineEdit *m_TFPolicyCallsInEditID = nullptr;
    QLabel *m_LblPolicyCallsOutMode = nullptr;
    QComboBox *m_ComboPolicyCallsOutMode = nullptr;
    QLabel *m_LblPolicyCallsOutTime = nullptr;
    pages::ControlSet<QComboBox> m_ComboPolicyCallsOutTime;
    QLabel *m_LblPolicyCallsOutDelay = nullptr;
    pages::ControlSet<QComboBox> m_ComboPolicyCallsOutDelay;
    QLabel *m_LblPolicyCallsOutEditTrace = nullptr;
    QLineEdit *m_TFPolicyCallsOutEditTrace = nullptr;
    QLabel *m_LblPolicyCallsOutDescription = nullptr;
    QLineEdit *m_TFPolicyCallsOutEditID = nullptr;
    QLabel *m_LblPolicySmsInFeedback = nullptr;
    QComboBox *m_ComboPolicySmsInFeedback = nullptr;
    QLabel *m_LblPolicySmsInEditTrace = nullptr;
    QLineEdit *m_TFPolicySmsInEditTrace = nullptr;
    QLabel *m_LblPolicySmsInDescription = nullptr;
    QLineEdit *m_TFPolicySmsInEditID = nullptr;
    QLabel *m_LblPolicySmsOutMode = nullptr;
    QComboBox *m_ComboPolicySmsOutMode = nullptr;
    QLabel *m_LblPolicySmsOutDelay = nullptr;
    pages::ControlSet<QComboBox> m_ComboPolicySmsOutDelay;
    QLabel *m_LblPolicySmsOutEditTrace = nullptr;
    QLineEdit *m_TFPolicySmsOutEditTrace = nullptr;
    QLabel *m_LblPolicySmsOutDescription = nullptr;
    QLineEdit *m_TFPolicySmsOutEditID = nullptr;
    QLabel *m_LblPolicyWebTrigger = nullptr;
    QComboBox *m_ComboPolicyWebTrigger = nullptr;
    QLabel *m_LblPolicyWebTime = nullptr;
    pages::ControlSet<QComboBox> m_ComboPolicyWebTime;
    QLabel *m_LblPolicyWebEditTrace = nullptr;
    QLineEdit *m_TFPolicyWebEditTrace = nullptr;
    QLabel *m_LblPolicyWebDescription = nullptr;
    QLineEdit *m_TFPolicyWebEditID = nullptr;
    QLabel *m_LblPolicyTamselEditName = nullptr;
    QLineEdit *m_TFPolicyTamselEditName = nullptr;
    QLabel *m_LblPolicyTamselEditEvents = nullptr;
    QComboBox *m_ComboPolicyTamselEditEvents = nullptr;
    QLabel *m_LblPolicyEditTamselATCommand = nullptr;
    QPlainTextEdit *m_TextAreaPolicyEditTamselATCommand = nullptr;
    QLabel *m_LblPolicyEditTamselTrace = nullptr;
    QLineEdit *m_TFPolicyEditTamselTrace = nullptr;
    QComboBox *m_ComboPolicyCommandAT = nullptr;
    platform::ImageCanvas *m_CanvasPolicyHelp = nullptr;
    QLabel *m_LblPolicyTamselDescription = nullptr;
    // Stands between Tamsel fields because the fields follow the order of creation. Its parent is
    // the users panel.
    QLineEdit *m_TFPolicyUsersEditTrace = nullptr;
    QLabel *m_LblPolicyTamselEditEvents1 = nullptr;
    QLabel *m_LblPolicyTamselEditEvents2 = nullptr;
    QComboBox *m_ComboPolicyTamselEditEvents1 = nullptr;
    QComboBox *m_ComboPolicyTamselEditEvents2 = nullptr;
    QLabel *m_LblPolicyWebMaxTimeV500 = nullptr;
    QLabel *m_LblPolicyWebMinTimeV500 = nullptr;
    QLabel *m_LblPolicyWebEditTraceV500 = nullptr;
    QLineEdit *m_TFPolicyWebEditTraceV500 = nullptr;
    // Members 0 and 1, as in the maximum set below. The two sets are separate, so index 0 exists
    // once in each.
    pages::ControlSet<QComboBox> m_ComboPolicyWebMinTimeV500;
    pages::ControlSet<QComboBox> m_ComboPolicyWebMaxTimeV500;
    QLabel *m_LblPolicyWebDescription1 = nullptr;
    QLineEdit *m_TFPolicyWebEditID1 = nullptr;
    QLabel *m_LblGroupPolicyPrompt1 = nullptr;
    pages::ControlSet<platform::ImageCanvas> m_CanvasPolicyIcon;
    QLabel *m_LblPolicyIndex = nullptr;
    pages::ControlSet<platform::ImageCanvas> m_CanvasGroupsPolicy;
    // Set from pages::TakeListbox and needed right after that as the argument for the list's
    // layout and for its prompt, so it must be assigned before m_LblGroupPolicyPrompt is made.
    platform::ListBox *m_PolicyListbox = nullptr;
    QLabel *m_LblGroupPolicyPrompt = nullptr;
    pages::ControlSet<platform::ImageCanvas> m_CanvasEditPolicy;
};

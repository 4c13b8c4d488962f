/*
 * Builds the Policy page in two steps. The first creates the controls of the eight record forms,
 * the heading and the list pane, keeps them in the m_ fields and ties their events to the handlers
 * named after them; it ends by handing the page to PolicyLayout for places and looks. The second
 * runs the open events gathered in m_events on the way. With the steps apart, an open handler can
 * reach a control made after its own. The first step works on the m_ fields directly, because the
 * accessors ask for a page that is already built.
 */
#include "corvane/pages/policy/PolicyPage.h"

#include "corvane/pages/common/ImageButtons.h"
#include "corvane/pages/common/ListPaneLayout.h"
#include "corvane/pages/common/PageRoutes.h"
#include "corvane/pages/common/PageTable.h"
#include "corvane/pages/policy/PolicyLayout.h"

// The order of the lines counts. Open events run in the order of creation, so moving a control
// also moves its open handler. A parent must exist before what is made on it: the panel before its
// forms, a description before its ID field, the list before its prompt.
void PolicyPage::CreatePolicyPageControls(QWidget *page)
{
    // The router is a local and ends with this call, while the open events are run later; they are
    // therefore kept in m_events, a member. The PAGE_ROUTE lines below are given no router or
    // object, so they rely on this variable and its name.
    pages::Router<PolicyPage> route(this, m_events);

    // Record forms; panel 0 stays empty
    m_PagePanelPolicy = pages::MakeFormPanel(page, "PagePanelPolicy", 9);
    // Change is the one event of the panel that has a handler, so no Open route goes with it.
    PAGE_ROUTE(PagePanelPolicy, Change);
    // Nine panels were asked for, numbered 0 to 8, and the forms take 1 to 8. widget() picks by
    // position, so a form added in between would shift the numbers by which the later ones are
    // found.
    QWidget *const users = m_PagePanelPolicy->widget(1);
    QWidget *const callsIn = m_PagePanelPolicy->widget(2);
    QWidget *const callsOut = m_PagePanelPolicy->widget(3);
    QWidget *const smsIn = m_PagePanelPolicy->widget(4);
    QWidget *const smsOut = m_PagePanelPolicy->widget(5);
    QWidget *const web = m_PagePanelPolicy->widget(6);
    QWidget *const tamsel = m_PagePanelPolicy->widget(7);
    QWidget *const webV500 = m_PagePanelPolicy->widget(8);

    // Users form (P001 to P003, panel 1)
    m_CBPolicyUsersEN = pages::Make<QCheckBox>(users, "CBPolicyUsersEN");
    // Covers the two events a check box has handlers for, Action and Open. Both must be declared
    // in the class under the control's name.
    PAGE_ROUTE_CHOICE(CBPolicyUsersEN);
    // The two numbers are the first and the last index, both included: 0 to 6 makes seven boxes.
    // The single route line after it serves the whole set, so the seven share their handlers.
    m_CBPolicyUsersWeekday = pages::MakeSet<QCheckBox>(users, "CBPolicyUsersWeekday", 0, 6);
    PAGE_ROUTE_CHOICE(CBPolicyUsersWeekday);
    m_LblPolicyUsersStartTime = pages::Make<QLabel>(users, "LblPolicyUsersStartTime");
    PAGE_ROUTE(LblPolicyUsersStartTime, Open);
    m_ComboPolicyUsersStartTime = pages::MakeSet<QComboBox>(users, "ComboPolicyUsersStartTime", 0, 1);
    // A popup routed this way has three handlers: Change, Open and GotFocus.
    PAGE_ROUTE_POPUP(ComboPolicyUsersStartTime);
    m_LblPolicyUsersStopTime = pages::Make<QLabel>(users, "LblPolicyUsersStopTime");
    PAGE_ROUTE(LblPolicyUsersStopTime, Open);
    m_ComboPolicyUsersStopTime = pages::MakeSet<QComboBox>(users, "ComboPolicyUsersStopTime", 0, 1);
    PAGE_ROUTE_POPUP(ComboPolicyUsersStopTime);
    m_LblPolicyUsersInteractiveSms = pages::Make<QLabel>(users, "LblPolicyUsersInteractiveSms");
    PAGE_ROUTE(LblPolicyUsersInteractiveSms, Open);
    m_ComboPolicyUsersInteractiveSms = pages::Make<QComboBox>(users, "ComboPolicyUsersInteractiveSms");
    PAGE_ROUTE_POPUP(ComboPolicyUsersInteractiveSms);
    // The field that goes with this caption, TFPolicyUsersEditTrace, is not made next but further
    // down in the Tamsel block, so its open event runs much later than the caption's.
    m_LblPolicyUsersEditTrace = pages::Make<QLabel>(users, "LblPolicyUsersEditTrace");
    PAGE_ROUTE(LblPolicyUsersEditTrace, Open);
    m_LblPolicyUsersDescription = pages::Make<QLabel>(users, "LblPolicyUsersDescription");
    PAGE_ROUTE(LblPolicyUsersDescription, Open);
    // The parent is the description label and not the form, so the field is placed relative to the
    // label and is shown, hidden and deleted with it. The label has to be made first.
    m_TFPolicyUsersEditID = pages::Make<QLineEdit>(m_LblPolicyUsersDescription, "TFPolicyUsersEditID");
    // Read-only keeps the user from typing but still allows selecting and copying; setText from
    // the program works as before.
    m_TFPolicyUsersEditID->setReadOnly(true);
    PAGE_ROUTE_READ_ONLY_FIELD(TFPolicyUsersEditID);

    // Incoming calls form (P004, panel 2)
    m_LblPolicyCallsInMode = pages::Make<QLabel>(callsIn, "LblPolicyCallsInMode");
    PAGE_ROUTE(LblPolicyCallsInMode, Open);
    m_ComboPolicyCallsInMode = pages::Make<QComboBox>(callsIn, "ComboPolicyCallsInMode");
    PAGE_ROUTE_POPUP(ComboPolicyCallsInMode);
    // These captions are numbered 1 to 3, as are the popups made after them, while the other sets
    // on the forms start at 0. Changing the start would make the handlers and callers that count
    // from 1 miss a member.
    m_LblPolicyCallsInTime = pages::MakeSet<QLabel>(callsIn, "LblPolicyCallsInTime", 1, 3);
    PAGE_ROUTE(LblPolicyCallsInTime, Open);
    m_ComboPolicyCallsInTime = pages::MakeSet<QComboBox>(callsIn, "ComboPolicyCallsInTime", 1, 3);
    PAGE_ROUTE_POPUP(ComboPolicyCallsInTime);
    m_LblPolicyCallsInTTA = pages::Make<QLabel>(callsIn, "LblPolicyCallsInTTA");
    PAGE_ROUTE(LblPolicyCallsInTTA, Open);
    m_ComboPolicyCallsInTTA = pages::Make<QComboBox>(callsIn, "ComboPolicyCallsInTTA");
    PAGE_ROUTE_POPUP(ComboPolicyCallsInTTA);
    m_LblPolicyCallsInFeedback = pages::Make<QLabel>(callsIn, "LblPolicyCallsInFeedback");
    PAGE_ROUTE(LblPolicyCallsInFeedback, Open);
    m_ComboPolicyCallsInFeedback = pages::Make<QComboBox>(callsIn, "ComboPolicyCallsInFeedback");
    PAGE_ROUTE_POPUP(ComboPolicyCallsInFeedback);
    m_LblPolicyCallsInEditTrace = pages::Make<QLabel>(callsIn, "LblPolicyCallsInEditTrace");
    PAGE_ROUTE(LblPolicyCallsInEditTrace, Open);
    m_TFPolicyCallsInEditTrace = pages::Make<QLineEdit>(callsIn, "TFPolicyCallsInEditTrace");
    PAGE_ROUTE_FIELD(TFPolicyCallsInEditTrace);
    m_LblPolicyCallsInDescription = pages::Make<QLabel>(callsIn, "LblPolicyCallsInDescription");
    PAGE_ROUTE(LblPolicyCallsInDescription, Open);
    m_TFPolicyCallsInEditID = pages::Make<QLineEdit>(m_LblPolicyCallsInDescription, "TFPolicyCallsInEditID");
    m_TFPolicyCallsInEditID->setReadOnly(true);
    // The three events are routed one by one because this field has no KeyDown handler. The ID
    // fields of the other forms have one besides these three and use PAGE_ROUTE_READ_ONLY_FIELD.
    PAGE_ROUTE(TFPolicyCallsInEditID, ConstructContextualMenu);
    PAGE_ROUTE(TFPolicyCallsInEditID, Open);
    PAGE_ROUTE(TFPolicyCallsInEditID, ContextualMenuAction);

    // Originated calls form (P005, panel 3)
    m_LblPolicyCallsOutMode = pages::Make<QLabel>(callsOut, "LblPolicyCallsOutMode");
    PAGE_ROUTE(LblPolicyCallsOutMode, Open);
    m_ComboPolicyCallsOutMode = pages::Make<QComboBox>(callsOut, "ComboPolicyCallsOutMode");
    PAGE_ROUTE_POPUP(ComboPolicyCallsOutMode);
    m_LblPolicyCallsOutTime = pages::Make<QLabel>(callsOut, "LblPolicyCallsOutTime");
    PAGE_ROUTE(LblPolicyCallsOutTime, Open);
    // One caption serves both popups of the pair, index 0 and 1, whereas the incoming calls form
    // has a caption set beside its popup set.
    m_ComboPolicyCallsOutTime = pages::MakeSet<QComboBox>(callsOut, "ComboPolicyCallsOutTime", 0, 1);
    PAGE_ROUTE_POPUP(ComboPolicyCallsOutTime);
    m_LblPolicyCallsOutDelay = pages::Make<QLabel>(callsOut, "LblPolicyCallsOutDelay");
    PAGE_ROUTE(LblPolicyCallsOutDelay, Open);
    m_ComboPolicyCallsOutDelay = pages::MakeSet<QComboBox>(callsOut, "ComboPolicyCallsOutDelay", 0, 1);
    PAGE_ROUTE_POPUP(ComboPolicyCallsOutDelay);
    m_LblPolicyCallsOutEditTrace = pages::Make<QLabel>(callsOut, "LblPolicyCallsOutEditTrace");
    PAGE_ROUTE(LblPolicyCallsOutEditTrace, Open);
    m_TFPolicyCallsOutEditTrace = pages::Make<QLineEdit>(callsOut, "TFPolicyCallsOutEditTrace");
    // An editable field has six handlers: Open, TextChange, KeyDown, LostFocus and the two of the
    // context menu. Read-only ID fields do without TextChange and LostFocus.
    PAGE_ROUTE_FIELD(TFPolicyCallsOutEditTrace);
    m_LblPolicyCallsOutDescription = pages::Make<QLabel>(callsOut, "LblPolicyCallsOutDescription");
    PAGE_ROUTE(LblPolicyCallsOutDescription, Open);
    m_TFPolicyCallsOutEditID = pages::Make<QLineEdit>(m_LblPolicyCallsOutDescription, "TFPolicyCallsOutEditID");
    m_TFPolicyCallsOutEditID->setReadOnly(true);
    PAGE_ROUTE_READ_ONLY_FIELD(TFPolicyCallsOutEditID);

    // Incoming SMS form (P006, panel 4)
    m_LblPolicySmsInFeedback = pages::Make<QLabel>(smsIn, "LblPolicySmsInFeedback");
    PAGE_ROUTE(LblPolicySmsInFeedback, Open);
    m_ComboPolicySmsInFeedback = pages::Make<QComboBox>(smsIn, "ComboPolicySmsInFeedback");
    PAGE_ROUTE_POPUP(ComboPolicySmsInFeedback);
    m_LblPolicySmsInEditTrace = pages::Make<QLabel>(smsIn, "LblPolicySmsInEditTrace");
    PAGE_ROUTE(LblPolicySmsInEditTrace, Open);
    m_TFPolicySmsInEditTrace = pages::Make<QLineEdit>(smsIn, "TFPolicySmsInEditTrace");
    PAGE_ROUTE_FIELD(TFPolicySmsInEditTrace);
    m_LblPolicySmsInDescription = pages::Make<QLabel>(smsIn, "LblPolicySmsInDescription");
    PAGE_ROUTE(LblPolicySmsInDescription, Open);
    m_TFPolicySmsInEditID = pages::Make<QLineEdit>(m_LblPolicySmsInDescription, "TFPolicySmsInEditID");
    m_TFPolicySmsInEditID->setReadOnly(true);
    PAGE_ROUTE_READ_ONLY_FIELD(TFPolicySmsInEditID);

    // Originated SMS form (P007, panel 5)
    m_LblPolicySmsOutMode = pages::Make<QLabel>(smsOut, "LblPolicySmsOutMode");
    PAGE_ROUTE(LblPolicySmsOutMode, Open);
    m_ComboPolicySmsOutMode = pages::Make<QComboBox>(smsOut, "ComboPolicySmsOutMode");
    PAGE_ROUTE_POPUP(ComboPolicySmsOutMode);
    m_LblPolicySmsOutDelay = pages::Make<QLabel>(smsOut, "LblPolicySmsOutDelay");
    PAGE_ROUTE(LblPolicySmsOutDelay, Open);
    // Two popups again, index 0 and 1. Unlike the originated calls form, this one has no time pair
    // before the delay.
    m_ComboPolicySmsOutDelay = pages::MakeSet<QComboBox>(smsOut, "ComboPolicySmsOutDelay", 0, 1);
    PAGE_ROUTE_POPUP(ComboPolicySmsOutDelay);
    m_LblPolicySmsOutEditTrace = pages::Make<QLabel>(smsOut, "LblPolicySmsOutEditTrace");
    PAGE_ROUTE(LblPolicySmsOutEditTrace, Open);
    m_TFPolicySmsOutEditTrace = pages::Make<QLineEdit>(smsOut, "TFPolicySmsOutEditTrace");
    PAGE_ROUTE_FIELD(TFPolicySmsOutEditTrace);
    m_LblPolicySmsOutDescription = pages::Make<QLabel>(smsOut, "LblPolicySmsOutDescription");
    PAGE_ROUTE(LblPolicySmsOutDescription, Open);
    m_TFPolicySmsOutEditID = pages::Make<QLineEdit>(m_LblPolicySmsOutDescription, "TFPolicySmsOutEditID");
    m_TFPolicySmsOutEditID->setReadOnly(true);
    PAGE_ROUTE_READ_ONLY_FIELD(TFPolicySmsOutEditID);

    // Web link form below firmware 5 (P008, panel 6)
    m_LblPolicyWebTrigger = pages::Make<QLabel>(web, "LblPolicyWebTrigger");
    PAGE_ROUTE(LblPolicyWebTrigger, Open);
    // The trigger popup is made for panel 6 alone. Panel 8 shows the same record without it.
    m_ComboPolicyWebTrigger = pages::Make<QComboBox>(web, "ComboPolicyWebTrigger");
    PAGE_ROUTE_POPUP(ComboPolicyWebTrigger);
    m_LblPolicyWebTime = pages::Make<QLabel>(web, "LblPolicyWebTime");
    PAGE_ROUTE(LblPolicyWebTime, Open);
    m_ComboPolicyWebTime = pages::MakeSet<QComboBox>(web, "ComboPolicyWebTime", 0, 1);
    PAGE_ROUTE_POPUP(ComboPolicyWebTime);
    m_LblPolicyWebEditTrace = pages::Make<QLabel>(web, "LblPolicyWebEditTrace");
    PAGE_ROUTE(LblPolicyWebEditTrace, Open);
    m_TFPolicyWebEditTrace = pages::Make<QLineEdit>(web, "TFPolicyWebEditTrace");
    PAGE_ROUTE_FIELD(TFPolicyWebEditTrace);
    m_LblPolicyWebDescription = pages::Make<QLabel>(web, "LblPolicyWebDescription");
    PAGE_ROUTE(LblPolicyWebDescription, Open);
    m_TFPolicyWebEditID = pages::Make<QLineEdit>(m_LblPolicyWebDescription, "TFPolicyWebEditID");
    m_TFPolicyWebEditID->setReadOnly(true);
    PAGE_ROUTE_READ_ONLY_FIELD(TFPolicyWebEditID);

    // Tamsel logic rules form (P011 to P020, panel 7)
    m_LblPolicyTamselEditName = pages::Make<QLabel>(tamsel, "LblPolicyTamselEditName");
    PAGE_ROUTE(LblPolicyTamselEditName, Open);
    m_TFPolicyTamselEditName = pages::Make<QLineEdit>(tamsel, "TFPolicyTamselEditName");
    PAGE_ROUTE_FIELD(TFPolicyTamselEditName);
    m_LblPolicyTamselEditEvents = pages::Make<QLabel>(tamsel, "LblPolicyTamselEditEvents");
    PAGE_ROUTE(LblPolicyTamselEditEvents, Open);
    m_ComboPolicyTamselEditEvents = pages::Make<QComboBox>(tamsel, "ComboPolicyTamselEditEvents");
    PAGE_ROUTE_POPUP(ComboPolicyTamselEditEvents);
    m_LblPolicyEditTamselATCommand = pages::Make<QLabel>(tamsel, "LblPolicyEditTamselATCommand");
    PAGE_ROUTE(LblPolicyEditTamselATCommand, Open);
    m_TextAreaPolicyEditTamselATCommand = pages::Make<QPlainTextEdit>(tamsel, "TextAreaPolicyEditTamselATCommand");
    PAGE_ROUTE_FIELD(TextAreaPolicyEditTamselATCommand);
    m_LblPolicyEditTamselTrace = pages::Make<QLabel>(tamsel, "LblPolicyEditTamselTrace");
    PAGE_ROUTE(LblPolicyEditTamselTrace, Open);
    m_TFPolicyEditTamselTrace = pages::Make<QLineEdit>(tamsel, "TFPolicyEditTamselTrace");
    PAGE_ROUTE_FIELD(TFPolicyEditTamselTrace);
    m_ComboPolicyCommandAT = pages::Make<QComboBox>(tamsel, "ComboPolicyCommandAT");
    // Routed by hand since this popup has no Open handler, which the other popups have. It also
    // has no caption of its own.
    PAGE_ROUTE(ComboPolicyCommandAT, Change);
    PAGE_ROUTE(ComboPolicyCommandAT, GotFocus);
    // A single canvas, made with Make and not with imagebuttons::MakeSet, so its handlers need no
    // index to know which canvas was meant.
    m_CanvasPolicyHelp = pages::Make<platform::ImageCanvas>(tamsel, "CanvasPolicyHelp");
    PAGE_ROUTE_MOUSE(CanvasPolicyHelp);
    m_LblPolicyTamselDescription = pages::Make<QLabel>(tamsel, "LblPolicyTamselDescription");
    PAGE_ROUTE(LblPolicyTamselDescription, Open);
    // Made on the users panel although it stands among the Tamsel controls. Its place here decides
    // when its open event runs: after that of the Tamsel description and before those of the
    // second and third events captions. Moving it up to the users form would change that order.
    m_TFPolicyUsersEditTrace = pages::Make<QLineEdit>(users, "TFPolicyUsersEditTrace");
    PAGE_ROUTE_FIELD(TFPolicyUsersEditTrace);
    m_LblPolicyTamselEditEvents1 = pages::Make<QLabel>(tamsel, "LblPolicyTamselEditEvents1");
    PAGE_ROUTE(LblPolicyTamselEditEvents1, Open);
    m_LblPolicyTamselEditEvents2 = pages::Make<QLabel>(tamsel, "LblPolicyTamselEditEvents2");
    PAGE_ROUTE(LblPolicyTamselEditEvents2, Open);
    // This popup and the next are controls of their own and not members of a set, so each gets its
    // own route and its own three handlers.
    m_ComboPolicyTamselEditEvents1 = pages::Make<QComboBox>(tamsel, "ComboPolicyTamselEditEvents1");
    PAGE_ROUTE_POPUP(ComboPolicyTamselEditEvents1);
    m_ComboPolicyTamselEditEvents2 = pages::Make<QComboBox>(tamsel, "ComboPolicyTamselEditEvents2");
    PAGE_ROUTE_POPUP(ComboPolicyTamselEditEvents2);

    // Web link form for firmware 5 and later (P008, panel 8)
    m_LblPolicyWebMaxTimeV500 = pages::Make<QLabel>(webV500, "LblPolicyWebMaxTimeV500");
    PAGE_ROUTE(LblPolicyWebMaxTimeV500, Open);
    m_LblPolicyWebMinTimeV500 = pages::Make<QLabel>(webV500, "LblPolicyWebMinTimeV500");
    PAGE_ROUTE(LblPolicyWebMinTimeV500, Open);
    m_LblPolicyWebEditTraceV500 = pages::Make<QLabel>(webV500, "LblPolicyWebEditTraceV500");
    PAGE_ROUTE(LblPolicyWebEditTraceV500, Open);
    m_TFPolicyWebEditTraceV500 = pages::Make<QLineEdit>(webV500, "TFPolicyWebEditTraceV500");
    PAGE_ROUTE_FIELD(TFPolicyWebEditTraceV500);
    // Both web link forms are built whatever the firmware is, so these popups exist beside those
    // of panel 6. Which form applies is not decided here.
    m_ComboPolicyWebMinTimeV500 = pages::MakeSet<QComboBox>(webV500, "ComboPolicyWebMinTimeV500", 0, 1);
    PAGE_ROUTE_POPUP(ComboPolicyWebMinTimeV500);
    m_ComboPolicyWebMaxTimeV500 = pages::MakeSet<QComboBox>(webV500, "ComboPolicyWebMaxTimeV500", 0, 1);
    PAGE_ROUTE_POPUP(ComboPolicyWebMaxTimeV500);
    m_LblPolicyWebDescription1 = pages::Make<QLabel>(webV500, "LblPolicyWebDescription1");
    PAGE_ROUTE(LblPolicyWebDescription1, Open);
    m_TFPolicyWebEditID1 = pages::Make<QLineEdit>(m_LblPolicyWebDescription1, "TFPolicyWebEditID1");
    m_TFPolicyWebEditID1->setReadOnly(true);
    PAGE_ROUTE_READ_ONLY_FIELD(TFPolicyWebEditID1);

    // Heading
    m_LblGroupPolicyPrompt1 = pages::Make<QLabel>(page, "LblGroupPolicyPrompt1");
    PAGE_ROUTE(LblGroupPolicyPrompt1, Open);
    // The icons get no route: the class declares no handler for them. The same holds for
    // LblPolicyIndex below.
    m_CanvasPolicyIcon = imagebuttons::MakeSet(page, imagebuttons::CanvasPolicyIconClass());
    m_LblPolicyIndex = pages::Make<QLabel>(page, "LblPolicyIndex");

    // List pane
    m_CanvasGroupsPolicy = imagebuttons::MakeSet(page, imagebuttons::CanvasGroupsPolicyClass());
    PAGE_ROUTE_MOUSE(CanvasGroupsPolicy);
    // The list is asked for by the page's index instead of a name. It has to be in the field
    // before the next lines, which lay it out, route its events and make its prompt.
    m_PolicyListbox = pages::TakeListbox(page, pages::PolicyPageIndex);
    pages::LayOutRecordList(m_PolicyListbox, 6);
    PAGE_ROUTE_LIST(PolicyListbox);
    m_LblGroupPolicyPrompt = pages::MakeListPrompt(m_PolicyListbox, "LblGroupPolicyPrompt");
    m_CanvasEditPolicy = imagebuttons::MakeSet(page, imagebuttons::CanvasEditPolicyClass());
    PAGE_ROUTE_MOUSE(CanvasEditPolicy);

    // Comes last because it works on controls created above. It can reach them through the public
    // accessors alone, and these call PolicyPageBuild.Ensure() while the build is still going on,
    // so Ensure() must not start a second build then.
    PolicyLayout::LayOutPolicyForms(this);
}

void PolicyPage::OpenPolicyPageControls()
{
    // Must run after CreatePolicyPageControls, which gathers the events; before that there would
    // be nothing to run.
    m_events.RunOpenEvents();
}

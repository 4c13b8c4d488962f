/*
 * Builds the widgets of the channels page and ties their events to ChannelsPage. One method makes
 * the record list, the forms on a paged panel and the heading, keeps the widgets in members and
 * registers their events through m_events; the other then runs the registered Open events, so
 * creation has to come first. No record value is set during creation: form code such as
 * ShowChannelsDigitalOutputs later copies the cells of the selected list row into these widgets.
 */
#include "corvane/pages/channels/ChannelsPage.h"

#include "corvane/pages/common/ImageButtons.h"
#include "corvane/pages/common/ListPaneLayout.h"
#include "corvane/pages/common/PageRoutes.h"
#include "corvane/pages/common/PageTable.h"

// Works in one repeated step: make a widget on its parent, keep it in a member, then route its
// events. The member without its m_ prefix, the object name string and the macro argument are the
// same word, so a rename has to change them together. The order of creation matters too: Qt stacks
// later siblings above earlier ones and by default tabs through widgets in the order they were
// made. Run it once for a page, since a second run would build another full set of widgets.
void ChannelsPage::CreateChannelsPageControls(QWidget *page)
{
    // The PAGE_ROUTE lines below pass only a widget name and at times an event, and nothing in the
    // body names this object otherwise, so the macros depend on a local called route. Keep the
    // name and keep it ahead of the first macro.
    pages::Router<ChannelsPage> route(this, m_events);

    // List pane
    m_CanvasGroupsChannels = imagebuttons::MakeSet(page, imagebuttons::CanvasGroupsChannelsClass());
    PAGE_ROUTE_MOUSE(CanvasGroupsChannels);
    // The forms read their values from this list, so its column order is a contract with them. For
    // a relay output, ShowChannelsDigitalOutputs takes the record ID from cell 0, the enabling
    // from cell 2, the name from cell 3 and the trace from cell 9.
    m_ChannelsListbox = pages::TakeListbox(page, pages::ChannelsPageIndex);
    pages::LayOutRecordList(m_ChannelsListbox, 4);
    PAGE_ROUTE_LIST(ChannelsListbox);
    // Made from the list and not from the page, so the list has to exist by now.
    m_LblGroupChannelsPrompt = pages::MakeListPrompt(m_ChannelsListbox, "LblGroupChannelsPrompt");
    // This MakeSet is the one of imagebuttons: it takes a button class, whereas pages::MakeSet
    // below takes a name and index bounds. How many buttons there are is therefore not decided
    // here.
    m_CanvasEditChannels = imagebuttons::MakeSet(page, imagebuttons::CanvasEditChannelsClass());
    PAGE_ROUTE_MOUSE(CanvasEditChannels);

    // Channel forms; panel 0 stays empty
    m_PagePanelChannels = pages::MakeFormPanel(page, "PagePanelChannels", 9);
    PAGE_ROUTE(PagePanelChannels, Change);
    // The panel was made with 9 pages, so its indexes run from 0 to 8 and 8 is the last valid one.
    // The index follows the kind of form, not the record number: H011 and H012 are on panel 2,
    // H013 shares panel 7 with H010, and H020 is on panel 8 although H021 to H024 are on panel 6.
    // Code elsewhere turns to a form by its kind, so inserting a page in the middle would shift
    // the forms after it.
    QWidget *const digitalInputs = m_PagePanelChannels->widget(1);
    QWidget *const analogInputs = m_PagePanelChannels->widget(2);
    QWidget *const counterInputs = m_PagePanelChannels->widget(3);
    QWidget *const timeCounters = m_PagePanelChannels->widget(4);
    QWidget *const pulseCounters = m_PagePanelChannels->widget(5);
    QWidget *const digitalOutputs = m_PagePanelChannels->widget(6);
    QWidget *const battTemp = m_PagePanelChannels->widget(7);
    QWidget *const geofence = m_PagePanelChannels->widget(8);

    // Digital inputs form (H001 to H009, panel 1)
    m_RBChannelsDigitalInputsEnable = pages::MakeSet<QRadioButton>(digitalInputs, "RBChannelsDigitalInputsEnable", 0, 1);
    // The bounds given to pages::MakeSet are both included: 0, 1 makes the buttons 0 and 1. Radio
    // buttons with the same parent exclude each other by default in Qt, and as each form has its
    // own panel as parent, a choice in one form leaves the others alone. One route line serves the
    // whole set.
    PAGE_ROUTE_CHOICE(RBChannelsDigitalInputsEnable);
    m_LblChannelsDigitalInputsEditName = pages::Make<QLabel>(digitalInputs, "LblChannelsDigitalInputsEditName");
    // The labels of the forms are routed for Open alone, so what their handlers do happens when
    // OpenChannelsPageControls runs, not at creation.
    PAGE_ROUTE(LblChannelsDigitalInputsEditName, Open);
    m_TFChannelsDigitalInputsEditName = pages::Make<QLineEdit>(digitalInputs, "TFChannelsDigitalInputsEditName");
    // An editable text field takes its usual group of events from this one macro. Events beyond
    // that group are added by separate PAGE_ROUTE lines, as on the threshold fields further down.
    PAGE_ROUTE_FIELD(TFChannelsDigitalInputsEditName);
    m_LblChannelsDigitalInputsEditTime = pages::Make<QLabel>(digitalInputs, "LblChannelsDigitalInputsEditTime");
    PAGE_ROUTE(LblChannelsDigitalInputsEditTime, Open);
    // The time is split over three lists, indexes 0 to 2, under a single label. Code that reads or
    // sets the time has to handle the three together.
    m_ComboChannelsDigitalInputsEditTime = pages::MakeSet<QComboBox>(digitalInputs, "ComboChannelsDigitalInputsEditTime", 0, 2);
    PAGE_ROUTE_POPUP(ComboChannelsDigitalInputsEditTime);
    m_LblChannelsDigitalInputsEditAudioCls = pages::Make<QLabel>(digitalInputs, "LblChannelsDigitalInputsEditAudioCls");
    PAGE_ROUTE(LblChannelsDigitalInputsEditAudioCls, Open);
    m_ComboChannelsDigitalInputsEditAudioCls = pages::Make<QComboBox>(digitalInputs, "ComboChannelsDigitalInputsEditAudioCls");
    PAGE_ROUTE_POPUP(ComboChannelsDigitalInputsEditAudioCls);
    m_LblChannelsDigitalInputsEditAudioOpn = pages::Make<QLabel>(digitalInputs, "LblChannelsDigitalInputsEditAudioOpn");
    PAGE_ROUTE(LblChannelsDigitalInputsEditAudioOpn, Open);
    m_ComboChannelsDigitalInputsEditAudioOpn = pages::Make<QComboBox>(digitalInputs, "ComboChannelsDigitalInputsEditAudioOpn");
    PAGE_ROUTE_POPUP(ComboChannelsDigitalInputsEditAudioOpn);
    // The trace widgets carry "Users" in their names on the digital input, counter input and
    // battery and temperature forms, but not on the others. Check the spelling before copying a
    // line from one form to another.
    m_LblChannelsDigitalInputsUsersEditTrace = pages::Make<QLabel>(digitalInputs, "LblChannelsDigitalInputsUsersEditTrace");
    PAGE_ROUTE(LblChannelsDigitalInputsUsersEditTrace, Open);
    m_TFChannelsDigitalInputsUsersEditTrace = pages::Make<QLineEdit>(digitalInputs, "TFChannelsDigitalInputsUsersEditTrace");
    PAGE_ROUTE_FIELD(TFChannelsDigitalInputsUsersEditTrace);

    // Analog inputs form (H011, H012, panel 2)
    m_RBChannelsAnalogInputsEnable = pages::MakeSet<QRadioButton>(analogInputs, "RBChannelsAnalogInputsEnable", 0, 2);
    // Unlike the other enabling sets, this one has three buttons, 0 to 2. Code written for a pair
    // of disable and enable does not cover index 2.
    PAGE_ROUTE_CHOICE(RBChannelsAnalogInputsEnable);
    m_LblChannelsAnalogInputsEditName = pages::Make<QLabel>(analogInputs, "LblChannelsAnalogInputsEditName");
    PAGE_ROUTE(LblChannelsAnalogInputsEditName, Open);
    m_TFChannelsAnalogInputsEditName = pages::Make<QLineEdit>(analogInputs, "TFChannelsAnalogInputsEditName");
    PAGE_ROUTE_FIELD(TFChannelsAnalogInputsEditName);
    m_LblChannelsAnalogInputsEditTime = pages::Make<QLabel>(analogInputs, "LblChannelsAnalogInputsEditTime");
    PAGE_ROUTE(LblChannelsAnalogInputsEditTime, Open);
    m_ComboChannelsAnalogInputsEditTime = pages::MakeSet<QComboBox>(analogInputs, "ComboChannelsAnalogInputsEditTime", 0, 2);
    PAGE_ROUTE_POPUP(ComboChannelsAnalogInputsEditTime);
    // The B list is made before the A list, which also puts it first in the default tab order.
    // Neither has a label of its own here, unlike the audio lists of the digital input form.
    m_ComboChannelsAnalogInputsEditAudioB = pages::Make<QComboBox>(analogInputs, "ComboChannelsAnalogInputsEditAudioB");
    PAGE_ROUTE_POPUP(ComboChannelsAnalogInputsEditAudioB);
    m_ComboChannelsAnalogInputsEditAudioA = pages::Make<QComboBox>(analogInputs, "ComboChannelsAnalogInputsEditAudioA");
    PAGE_ROUTE_POPUP(ComboChannelsAnalogInputsEditAudioA);
    m_LblChannelsAnalogInputsEditThrB = pages::Make<QLabel>(analogInputs, "LblChannelsAnalogInputsEditThrB");
    PAGE_ROUTE(LblChannelsAnalogInputsEditThrB, Open);
    m_LblChannelsAnalogInputsEditThrA = pages::Make<QLabel>(analogInputs, "LblChannelsAnalogInputsEditThrA");
    PAGE_ROUTE(LblChannelsAnalogInputsEditThrA, Open);
    m_LblChannelsAnalogInputsEditHyst = pages::Make<QLabel>(analogInputs, "LblChannelsAnalogInputsEditHyst");
    PAGE_ROUTE(LblChannelsAnalogInputsEditHyst, Open);
    m_LblChannelsAnalogInputsEditZero = pages::Make<QLabel>(analogInputs, "LblChannelsAnalogInputsEditZero");
    PAGE_ROUTE(LblChannelsAnalogInputsEditZero, Open);
    m_LblChannelsAnalogInputsEditTop = pages::Make<QLabel>(analogInputs, "LblChannelsAnalogInputsEditTop");
    PAGE_ROUTE(LblChannelsAnalogInputsEditTop, Open);
    m_TFChannelsAnalogInputsEditTop = pages::Make<QLineEdit>(analogInputs, "TFChannelsAnalogInputsEditTop");
    PAGE_ROUTE_FIELD(TFChannelsAnalogInputsEditTop);
    m_ComboChannelsAnalogInputsEditZero = pages::Make<QComboBox>(analogInputs, "ComboChannelsAnalogInputsEditZero");
    PAGE_ROUTE_POPUP(ComboChannelsAnalogInputsEditZero);
    m_ComboChannelsAnalogInputsEditHyst = pages::Make<QComboBox>(analogInputs, "ComboChannelsAnalogInputsEditHyst");
    PAGE_ROUTE_POPUP(ComboChannelsAnalogInputsEditHyst);
    // The pointer events are routed one by one because the popup macro is used alone on the other
    // lists; only this list asks for them in addition. The two threshold fields below do the same
    // and add GotFocus.
    PAGE_ROUTE(ComboChannelsAnalogInputsEditHyst, MouseEnter);
    PAGE_ROUTE(ComboChannelsAnalogInputsEditHyst, MouseExit);
    m_TFChannelsAnalogInputsEditThrA = pages::Make<QLineEdit>(analogInputs, "TFChannelsAnalogInputsEditThrA");
    PAGE_ROUTE_FIELD(TFChannelsAnalogInputsEditThrA);
    // These three events come on top of the field macro. Both thresholds, A and B, route the same
    // three, though in a different order, so a change to one field's events normally belongs on
    // the other as well.
    PAGE_ROUTE(TFChannelsAnalogInputsEditThrA, MouseEnter);
    PAGE_ROUTE(TFChannelsAnalogInputsEditThrA, MouseExit);
    PAGE_ROUTE(TFChannelsAnalogInputsEditThrA, GotFocus);
    m_TFChannelsAnalogInputsEditThrB = pages::Make<QLineEdit>(analogInputs, "TFChannelsAnalogInputsEditThrB");
    PAGE_ROUTE_FIELD(TFChannelsAnalogInputsEditThrB);
    PAGE_ROUTE(TFChannelsAnalogInputsEditThrB, MouseExit);
    PAGE_ROUTE(TFChannelsAnalogInputsEditThrB, GotFocus);
    PAGE_ROUTE(TFChannelsAnalogInputsEditThrB, MouseEnter);
    m_LblChannelsAnalogInputsEditUnit = pages::Make<QLabel>(analogInputs, "LblChannelsAnalogInputsEditUnit");
    PAGE_ROUTE(LblChannelsAnalogInputsEditUnit, Open);
    m_TFChannelsAnalogInputsEditUnit = pages::Make<QLineEdit>(analogInputs, "TFChannelsAnalogInputsEditUnit");
    PAGE_ROUTE_FIELD(TFChannelsAnalogInputsEditUnit);
    m_CanvasChannelsAnalogInputsNTC = pages::Make<platform::ImageCanvas>(analogInputs, "CanvasChannelsAnalogInputsNTC");
    PAGE_ROUTE(CanvasChannelsAnalogInputsNTC, Open);
    // The parent is the canvas, not the form's panel. This keeps the pair apart from the three
    // enabling buttons: by default Qt makes radio buttons exclusive among those with the same
    // parent, so on the panel itself a choice here would clear the enabling. The pair also moves,
    // hides and is disabled with the canvas, and its positions count from the canvas corner.
    m_RBChannelsAnalogInputsNTC = pages::MakeSet<QRadioButton>(m_CanvasChannelsAnalogInputsNTC, "RBChannelsAnalogInputsNTC", 0, 1);
    PAGE_ROUTE_CHOICE(RBChannelsAnalogInputsNTC);
    // Besides the choice events, this pair routes pointer and focus events in both directions:
    // MouseEnter with MouseExit and GotFocus with LostFocus.
    PAGE_ROUTE(RBChannelsAnalogInputsNTC, MouseExit);
    PAGE_ROUTE(RBChannelsAnalogInputsNTC, LostFocus);
    PAGE_ROUTE(RBChannelsAnalogInputsNTC, GotFocus);
    PAGE_ROUTE(RBChannelsAnalogInputsNTC, MouseEnter);
    m_LblChannelsAnalogInputsEditTrace = pages::Make<QLabel>(analogInputs, "LblChannelsAnalogInputsEditTrace");
    PAGE_ROUTE(LblChannelsAnalogInputsEditTrace, Open);
    m_TFChannelsAnalogInputsEditTrace = pages::Make<QLineEdit>(analogInputs, "TFChannelsAnalogInputsEditTrace");
    PAGE_ROUTE_FIELD(TFChannelsAnalogInputsEditTrace);

    // Counter inputs form (H014, H015, panel 3)
    m_RBChannelsCounterInputsEnable = pages::MakeSet<QRadioButton>(counterInputs, "RBChannelsCounterInputsEnable", 0, 1);
    // This form has the same set of fields as the digital input form, built in the same order but
    // on its own panel and with its own handlers. A change to the fields of one usually has to be
    // considered for the other.
    PAGE_ROUTE_CHOICE(RBChannelsCounterInputsEnable);
    m_LblChannelsCounterInputsEditName = pages::Make<QLabel>(counterInputs, "LblChannelsCounterInputsEditName");
    PAGE_ROUTE(LblChannelsCounterInputsEditName, Open);
    m_TFChannelsCounterInputsEditName = pages::Make<QLineEdit>(counterInputs, "TFChannelsCounterInputsEditName");
    PAGE_ROUTE_FIELD(TFChannelsCounterInputsEditName);
    m_LblChannelsCounterInputsEditTime = pages::Make<QLabel>(counterInputs, "LblChannelsCounterInputsEditTime");
    PAGE_ROUTE(LblChannelsCounterInputsEditTime, Open);
    m_ComboChannelsCounterInputsEditTime = pages::MakeSet<QComboBox>(counterInputs, "ComboChannelsCounterInputsEditTime", 0, 2);
    PAGE_ROUTE_POPUP(ComboChannelsCounterInputsEditTime);
    m_LblChannelsCounterInputsEditAudioCls = pages::Make<QLabel>(counterInputs, "LblChannelsCounterInputsEditAudioCls");
    PAGE_ROUTE(LblChannelsCounterInputsEditAudioCls, Open);
    m_ComboChannelsCounterInputsEditAudioCls = pages::Make<QComboBox>(counterInputs, "ComboChannelsCounterInputsEditAudioCls");
    PAGE_ROUTE_POPUP(ComboChannelsCounterInputsEditAudioCls);
    m_LblChannelsCounterInputsEditAudioOpn = pages::Make<QLabel>(counterInputs, "LblChannelsCounterInputsEditAudioOpn");
    PAGE_ROUTE(LblChannelsCounterInputsEditAudioOpn, Open);
    m_ComboChannelsCounterInputsEditAudioOpn = pages::Make<QComboBox>(counterInputs, "ComboChannelsCounterInputsEditAudioOpn");
    PAGE_ROUTE_POPUP(ComboChannelsCounterInputsEditAudioOpn);
    m_LblChannelsCounterInputsUsersEditTrace = pages::Make<QLabel>(counterInputs, "LblChannelsCounterInputsUsersEditTrace");
    PAGE_ROUTE(LblChannelsCounterInputsUsersEditTrace, Open);
    m_TFChannelsCounterInputsUsersEditTrace = pages::Make<QLineEdit>(counterInputs, "TFChannelsCounterInputsUsersEditTrace");
    PAGE_ROUTE_FIELD(TFChannelsCounterInputsUsersEditTrace);

    // Time counters form (H016, H017, panel 4)
    m_RBChannelsTimeCountersEnable = pages::MakeSet<QRadioButton>(timeCounters, "RBChannelsTimeCountersEnable", 0, 1);
    PAGE_ROUTE_CHOICE(RBChannelsTimeCountersEnable);
    m_LblChannelsTimeCountersEditName = pages::Make<QLabel>(timeCounters, "LblChannelsTimeCountersEditName");
    PAGE_ROUTE(LblChannelsTimeCountersEditName, Open);
    m_TFChannelsTimeCountersEditName = pages::Make<QLineEdit>(timeCounters, "TFChannelsTimeCountersEditName");
    PAGE_ROUTE_FIELD(TFChannelsTimeCountersEditName);
    m_LblChannelsTimeCountersEditTime = pages::Make<QLabel>(timeCounters, "LblChannelsTimeCountersEditTime");
    PAGE_ROUTE(LblChannelsTimeCountersEditTime, Open);
    m_ComboChannelsTimeCountersEditTime = pages::MakeSet<QComboBox>(timeCounters, "ComboChannelsTimeCountersEditTime", 0, 2);
    PAGE_ROUTE_POPUP(ComboChannelsTimeCountersEditTime);
    // A time counter has one threshold and one audio list, where the analog and the battery and
    // temperature forms have an A and a B of each. The label for the threshold's unit is made much
    // later, with the other unit labels.
    m_ComboChannelsTimeCountersEditAudio = pages::Make<QComboBox>(timeCounters, "ComboChannelsTimeCountersEditAudio");
    PAGE_ROUTE_POPUP(ComboChannelsTimeCountersEditAudio);
    m_LblChannelsTimeCountersEditThr = pages::Make<QLabel>(timeCounters, "LblChannelsTimeCountersEditThr");
    PAGE_ROUTE(LblChannelsTimeCountersEditThr, Open);
    m_TFChannelsTimeCountersEditThr = pages::Make<QLineEdit>(timeCounters, "TFChannelsTimeCountersEditThr");
    PAGE_ROUTE_FIELD(TFChannelsTimeCountersEditThr);
    // A check box goes through the same choice macro as the radio buttons, but it stands alone: Qt
    // does not make check boxes exclusive by default, so its parent's radio buttons do not affect
    // it.
    m_CBChannelsTimeCountersEditAuto = pages::Make<QCheckBox>(timeCounters, "CBChannelsTimeCountersEditAuto");
    PAGE_ROUTE_CHOICE(CBChannelsTimeCountersEditAuto);
    m_LblChannelsTimeCountersEditTrace = pages::Make<QLabel>(timeCounters, "LblChannelsTimeCountersEditTrace");
    PAGE_ROUTE(LblChannelsTimeCountersEditTrace, Open);
    m_TFChannelsTimeCountersEditTrace = pages::Make<QLineEdit>(timeCounters, "TFChannelsTimeCountersEditTrace");
    PAGE_ROUTE_FIELD(TFChannelsTimeCountersEditTrace);

    // Pulse counters form (H018, H019, panel 5)
    m_RBChannelsPulseCountersEnable = pages::MakeSet<QRadioButton>(pulseCounters, "RBChannelsPulseCountersEnable", 0, 1);
    PAGE_ROUTE_CHOICE(RBChannelsPulseCountersEnable);
    m_LblChannelsPulseCountersEditName = pages::Make<QLabel>(pulseCounters, "LblChannelsPulseCountersEditName");
    PAGE_ROUTE(LblChannelsPulseCountersEditName, Open);
    m_TFChannelsPulseCountersEditName = pages::Make<QLineEdit>(pulseCounters, "TFChannelsPulseCountersEditName");
    PAGE_ROUTE_FIELD(TFChannelsPulseCountersEditName);
    // A pulse counter has three thresholds, B, A and T, each with an audio list, a label, a field
    // and a unit label. They are made kind by kind and not threshold by threshold, so adding or
    // removing one touches four places, the last of them near the end of this method.
    m_ComboChannelsPulseCountersEditAudioB = pages::Make<QComboBox>(pulseCounters, "ComboChannelsPulseCountersEditAudioB");
    PAGE_ROUTE_POPUP(ComboChannelsPulseCountersEditAudioB);
    m_ComboChannelsPulseCountersEditAudioA = pages::Make<QComboBox>(pulseCounters, "ComboChannelsPulseCountersEditAudioA");
    PAGE_ROUTE_POPUP(ComboChannelsPulseCountersEditAudioA);
    m_ComboChannelsPulseCountersEditAudioT = pages::Make<QComboBox>(pulseCounters, "ComboChannelsPulseCountersEditAudioT");
    PAGE_ROUTE_POPUP(ComboChannelsPulseCountersEditAudioT);
    m_LblChannelsPulseCountersEditThrB = pages::Make<QLabel>(pulseCounters, "LblChannelsPulseCountersEditThrB");
    PAGE_ROUTE(LblChannelsPulseCountersEditThrB, Open);
    m_LblChannelsPulseCountersEditThrA = pages::Make<QLabel>(pulseCounters, "LblChannelsPulseCountersEditThrA");
    PAGE_ROUTE(LblChannelsPulseCountersEditThrA, Open);
    m_LblChannelsPulseCountersEditThrT = pages::Make<QLabel>(pulseCounters, "LblChannelsPulseCountersEditThrT");
    PAGE_ROUTE(LblChannelsPulseCountersEditThrT, Open);
    m_TFChannelsPulseCountersEditThrB = pages::Make<QLineEdit>(pulseCounters, "TFChannelsPulseCountersEditThrB");
    PAGE_ROUTE_FIELD(TFChannelsPulseCountersEditThrB);
    m_TFChannelsPulseCountersEditThrA = pages::Make<QLineEdit>(pulseCounters, "TFChannelsPulseCountersEditThrA");
    PAGE_ROUTE_FIELD(TFChannelsPulseCountersEditThrA);
    m_TFChannelsPulseCountersEditThrT = pages::Make<QLineEdit>(pulseCounters, "TFChannelsPulseCountersEditThrT");
    PAGE_ROUTE_FIELD(TFChannelsPulseCountersEditThrT);
    m_LblChannelsPulseCountersEditPulse = pages::Make<QLabel>(pulseCounters, "LblChannelsPulseCountersEditPulse");
    PAGE_ROUTE(LblChannelsPulseCountersEditPulse, Open);
    m_LblChannelsPulseCountersEditPPM = pages::Make<QLabel>(pulseCounters, "LblChannelsPulseCountersEditPPM");
    PAGE_ROUTE(LblChannelsPulseCountersEditPPM, Open);
    // Both lists are created without rows here; whatever shows the form has to rely on them being
    // filled elsewhere.
    m_ComboChannelsPulseCountersEditPulse = pages::Make<QComboBox>(pulseCounters, "ComboChannelsPulseCountersEditPulse");
    PAGE_ROUTE_POPUP(ComboChannelsPulseCountersEditPulse);
    m_ComboChannelsPulseCountersEditPPM = pages::Make<QComboBox>(pulseCounters, "ComboChannelsPulseCountersEditPPM");
    PAGE_ROUTE_POPUP(ComboChannelsPulseCountersEditPPM);
    m_LblChannelsPulseCountersEditUnit = pages::Make<QLabel>(pulseCounters, "LblChannelsPulseCountersEditUnit");
    PAGE_ROUTE(LblChannelsPulseCountersEditUnit, Open);
    m_TFChannelsPulseCountersEditUnit = pages::Make<QLineEdit>(pulseCounters, "TFChannelsPulseCountersEditUnit");
    PAGE_ROUTE_FIELD(TFChannelsPulseCountersEditUnit);
    m_LblChannelsPulseCountersEditTrace = pages::Make<QLabel>(pulseCounters, "LblChannelsPulseCountersEditTrace");
    PAGE_ROUTE(LblChannelsPulseCountersEditTrace, Open);
    m_TFChannelsPulseCountersEditTrace = pages::Make<QLineEdit>(pulseCounters, "TFChannelsPulseCountersEditTrace");
    PAGE_ROUTE_FIELD(TFChannelsPulseCountersEditTrace);

    // Digital outputs form (H021 to H024, panel 6)
    m_RBChannelsDigitalOutputsEnable = pages::MakeSet<QRadioButton>(digitalOutputs, "RBChannelsDigitalOutputsEnable", 0, 1);
    // ShowChannelsDigitalOutputs uses button 0 as disable and button 1 as enable and chooses
    // between them from cell 2 of the row. It also hands the handler
    // RBChannelsDigitalOutputsEnable_Action to ChooseEnable, so that handler is tied to this set
    // in two places and its name has to stay in step.
    PAGE_ROUTE_CHOICE(RBChannelsDigitalOutputsEnable);
    m_LblChannelsDigitalOutputsEditName = pages::Make<QLabel>(digitalOutputs, "LblChannelsDigitalOutputsEditName");
    PAGE_ROUTE(LblChannelsDigitalOutputsEditName, Open);
    m_TFChannelsDigitalOutputsEditName = pages::Make<QLineEdit>(digitalOutputs, "TFChannelsDigitalOutputsEditName");
    PAGE_ROUTE_FIELD(TFChannelsDigitalOutputsEditName);
    m_LblChannelsDigitalOutputsEditAudioCls = pages::Make<QLabel>(digitalOutputs, "LblChannelsDigitalOutputsEditAudioCls");
    PAGE_ROUTE(LblChannelsDigitalOutputsEditAudioCls, Open);
    // The rows of the two audio lists depend on the device model and the language, so they are not
    // filled here. EnterOutputsPanel brings them when the form is turned to from another one, and
    // a record's choice is made after that.
    m_ComboChannelsDigitalOutputsEditAudioCls = pages::Make<QComboBox>(digitalOutputs, "ComboChannelsDigitalOutputsEditAudioCls");
    PAGE_ROUTE_POPUP(ComboChannelsDigitalOutputsEditAudioCls);
    m_LblChannelsDigitalOutputsEditAudioOpn = pages::Make<QLabel>(digitalOutputs, "LblChannelsDigitalOutputsEditAudioOpn");
    PAGE_ROUTE(LblChannelsDigitalOutputsEditAudioOpn, Open);
    m_ComboChannelsDigitalOutputsEditAudioOpn = pages::Make<QComboBox>(digitalOutputs, "ComboChannelsDigitalOutputsEditAudioOpn");
    PAGE_ROUTE_POPUP(ComboChannelsDigitalOutputsEditAudioOpn);
    // The two boxes read their cells by opposite rules. With an empty cell the retentive box stays
    // clear, as only "1" sets it, while the remote box is set, as only "0" clears it.
    m_CBChannelsDigitalOutputsEditRitentive = pages::Make<QCheckBox>(digitalOutputs, "CBChannelsDigitalOutputsEditRitentive");
    PAGE_ROUTE_CHOICE(CBChannelsDigitalOutputsEditRitentive);
    m_CBChannelsDigitalOutputsEditRemote = pages::Make<QCheckBox>(digitalOutputs, "CBChannelsDigitalOutputsEditRemote");
    PAGE_ROUTE_CHOICE(CBChannelsDigitalOutputsEditRemote);
    m_LblChannelsDigitalOutputsLocal = pages::Make<QLabel>(digitalOutputs, "LblChannelsDigitalOutputsLocal");
    PAGE_ROUTE(LblChannelsDigitalOutputsLocal, Open);
    // The rows of this list depend on the output shown. ShowChannelsDigitalOutputs makes them
    // again for another output or when their count no longer fits the model. It then chooses the
    // row from the number leading cell 8, falling back to row 0. An output without local control
    // gets row 0 and a disabled list; for the others the list is enabled unless cell 2 is "0".
    m_ComboChannelsDigitalOutputsLocal = pages::Make<QComboBox>(digitalOutputs, "ComboChannelsDigitalOutputsLocal");
    PAGE_ROUTE_POPUP(ComboChannelsDigitalOutputsLocal);
    m_LblChannelsDigitalOutputsEditTrace = pages::Make<QLabel>(digitalOutputs, "LblChannelsDigitalOutputsEditTrace");
    PAGE_ROUTE(LblChannelsDigitalOutputsEditTrace, Open);
    // Names and traces have a key filter in ChannelsOutputEditor::RefuseTextKey, which turns away
    // the double quote, the comma and the tilde but lets editing keys through.
    m_TFChannelsDigitalOutputsEditTrace = pages::Make<QLineEdit>(digitalOutputs, "TFChannelsDigitalOutputsEditTrace");
    PAGE_ROUTE_FIELD(TFChannelsDigitalOutputsEditTrace);

    // Battery and temperature form (H010, H013, panel 7)
    m_RBChannelsBattTempEnable = pages::MakeSet<QRadioButton>(battTemp, "RBChannelsBattTempEnable", 0, 1);
    // One form serves two records, the battery H010 and the temperature H013. Its widgets cannot
    // tell which one is shown, so code that checks their content needs the record ID as well.
    PAGE_ROUTE_CHOICE(RBChannelsBattTempEnable);
    m_LblChannelsBattTempEditName = pages::Make<QLabel>(battTemp, "LblChannelsBattTempEditName");
    PAGE_ROUTE(LblChannelsBattTempEditName, Open);
    m_TFChannelsBattTempEditName = pages::Make<QLineEdit>(battTemp, "TFChannelsBattTempEditName");
    PAGE_ROUTE_FIELD(TFChannelsBattTempEditName);
    m_LblChannelsBattTempEditTime = pages::Make<QLabel>(battTemp, "LblChannelsBattTempEditTime");
    PAGE_ROUTE(LblChannelsBattTempEditTime, Open);
    m_ComboChannelsBattTempEditTime = pages::MakeSet<QComboBox>(battTemp, "ComboChannelsBattTempEditTime", 0, 2);
    PAGE_ROUTE_POPUP(ComboChannelsBattTempEditTime);
    m_ComboChannelsBattTempEditAudioB = pages::Make<QComboBox>(battTemp, "ComboChannelsBattTempEditAudioB");
    PAGE_ROUTE_POPUP(ComboChannelsBattTempEditAudioB);
    m_ComboChannelsBattTempEditAudioA = pages::Make<QComboBox>(battTemp, "ComboChannelsBattTempEditAudioA");
    PAGE_ROUTE_POPUP(ComboChannelsBattTempEditAudioA);
    m_LblChannelsBattTempEditThrB = pages::Make<QLabel>(battTemp, "LblChannelsBattTempEditThrB");
    PAGE_ROUTE(LblChannelsBattTempEditThrB, Open);
    m_LblChannelsBattTempEditThrA = pages::Make<QLabel>(battTemp, "LblChannelsBattTempEditThrA");
    PAGE_ROUTE(LblChannelsBattTempEditThrA, Open);
    // What a threshold may hold depends on the record, as ChannelsOutputEditor::ThresholdAccepted
    // states. The text 3700 is accepted for H010, whose range is 3200 to 4200, and refused for
    // H013, whose range is -40 to 85; 25 is the other way round. An empty text is accepted for
    // both. A minus sign can be typed only for H013, and only as the first character.
    m_TFChannelsBattTempEditThrB = pages::Make<QLineEdit>(battTemp, "TFChannelsBattTempEditThrB");
    PAGE_ROUTE_FIELD(TFChannelsBattTempEditThrB);
    PAGE_ROUTE(TFChannelsBattTempEditThrB, MouseExit);
    PAGE_ROUTE(TFChannelsBattTempEditThrB, GotFocus);
    PAGE_ROUTE(TFChannelsBattTempEditThrB, MouseEnter);
    m_TFChannelsBattTempEditThrA = pages::Make<QLineEdit>(battTemp, "TFChannelsBattTempEditThrA");
    PAGE_ROUTE_FIELD(TFChannelsBattTempEditThrA);
    PAGE_ROUTE(TFChannelsBattTempEditThrA, MouseExit);
    PAGE_ROUTE(TFChannelsBattTempEditThrA, GotFocus);
    PAGE_ROUTE(TFChannelsBattTempEditThrA, MouseEnter);
    m_LblChannelsBattTempEditUnit = pages::Make<QLabel>(battTemp, "LblChannelsBattTempEditUnit");
    PAGE_ROUTE(LblChannelsBattTempEditUnit, Open);
    m_TFChannelsBattTempEditUnit = pages::Make<QLineEdit>(battTemp, "TFChannelsBattTempEditUnit");
    // This field names its four events one by one instead of using the field macro, unlike the
    // other editable text fields of the forms. A change to that macro therefore does not reach it.
    PAGE_ROUTE(TFChannelsBattTempEditUnit, ConstructContextualMenu);
    PAGE_ROUTE(TFChannelsBattTempEditUnit, ContextualMenuAction);
    PAGE_ROUTE(TFChannelsBattTempEditUnit, Open);
    PAGE_ROUTE(TFChannelsBattTempEditUnit, LostFocus);
    m_LblChannelsBattTempUsersEditTrace = pages::Make<QLabel>(battTemp, "LblChannelsBattTempUsersEditTrace");
    PAGE_ROUTE(LblChannelsBattTempUsersEditTrace, Open);
    m_TFChannelsBattTempUsersEditTrace = pages::Make<QLineEdit>(battTemp, "TFChannelsBattTempUsersEditTrace");
    PAGE_ROUTE_FIELD(TFChannelsBattTempUsersEditTrace);

    // Geofence form (H020, panel 8)
    m_CBChannelsGeofenceEditMCC = pages::Make<QCheckBox>(geofence, "CBChannelsGeofenceEditMCC");
    // The geofence form has no enabling radio buttons and no time lists. Its four check boxes are
    // independent, so several can be set at once, and each has its own route and handler.
    PAGE_ROUTE_CHOICE(CBChannelsGeofenceEditMCC);
    m_CBChannelsGeofenceEditMNC = pages::Make<QCheckBox>(geofence, "CBChannelsGeofenceEditMNC");
    PAGE_ROUTE_CHOICE(CBChannelsGeofenceEditMNC);
    m_CBChannelsGeofenceEditLAC = pages::Make<QCheckBox>(geofence, "CBChannelsGeofenceEditLAC");
    PAGE_ROUTE_CHOICE(CBChannelsGeofenceEditLAC);
    m_CBChannelsGeofenceEditCI = pages::Make<QCheckBox>(geofence, "CBChannelsGeofenceEditCI");
    PAGE_ROUTE_CHOICE(CBChannelsGeofenceEditCI);
    m_LblChannelsGeofenceEditName = pages::Make<QLabel>(geofence, "LblChannelsGeofenceEditName");
    PAGE_ROUTE(LblChannelsGeofenceEditName, Open);
    m_TFChannelsGeofenceEditName = pages::Make<QLineEdit>(geofence, "TFChannelsGeofenceEditName");
    PAGE_ROUTE_FIELD(TFChannelsGeofenceEditName);
    m_LblChannelsGeofenceEditAudio = pages::Make<QLabel>(geofence, "LblChannelsGeofenceEditAudio");
    PAGE_ROUTE(LblChannelsGeofenceEditAudio, Open);
    m_ComboChannelsGeofenceEditAudio = pages::Make<QComboBox>(geofence, "ComboChannelsGeofenceEditAudio");
    PAGE_ROUTE_POPUP(ComboChannelsGeofenceEditAudio);
    m_LblChannelsGeofenceEditTrace = pages::Make<QLabel>(geofence, "LblChannelsGeofenceEditTrace");
    PAGE_ROUTE(LblChannelsGeofenceEditTrace, Open);
    m_TFChannelsGeofenceEditTrace = pages::Make<QLineEdit>(geofence, "TFChannelsGeofenceEditTrace");
    PAGE_ROUTE_FIELD(TFChannelsGeofenceEditTrace);

    // Description labels with their record ID fields, forms 7, 8, 6, 5, 4, 3, 2 and 1
    m_LblChannelsBattTempDescription = pages::Make<QLabel>(battTemp, "LblChannelsBattTempDescription");
    // These pairs are made after the other fields of their forms, so by default the ID field comes
    // late in the tab order. Note the names: for six forms the label has the singular, as in
    // DigitalOutput, while the ID field has the plural, as in DigitalOutputs.
    PAGE_ROUTE(LblChannelsBattTempDescription, Open);
    // The ID field is a child of the description label, not of the panel. It is positioned from
    // the label's corner and moves and hides with it, so a layout that places the label carries
    // the field along. The label has to be made first.
    m_TFChannelsBattTempEditID = pages::Make<QLineEdit>(m_LblChannelsBattTempDescription, "TFChannelsBattTempEditID");
    // The ID tells which record the form shows and is not a value to edit. Read-only still lets
    // the user select and copy the text, and code can still set it. The field has its own routing
    // macro instead of the one for editable fields.
    m_TFChannelsBattTempEditID->setReadOnly(true);
    PAGE_ROUTE_READ_ONLY_FIELD(TFChannelsBattTempEditID);
    m_LblChannelsGeofenceDescription = pages::Make<QLabel>(geofence, "LblChannelsGeofenceDescription");
    PAGE_ROUTE(LblChannelsGeofenceDescription, Open);
    m_TFChannelsGeofenceEditID = pages::Make<QLineEdit>(m_LblChannelsGeofenceDescription, "TFChannelsGeofenceEditID");
    m_TFChannelsGeofenceEditID->setReadOnly(true);
    PAGE_ROUTE_READ_ONLY_FIELD(TFChannelsGeofenceEditID);
    m_LblChannelsDigitalOutputDescription = pages::Make<QLabel>(digitalOutputs, "LblChannelsDigitalOutputDescription");
    PAGE_ROUTE(LblChannelsDigitalOutputDescription, Open);
    m_TFChannelsDigitalOutputsEditID = pages::Make<QLineEdit>(m_LblChannelsDigitalOutputDescription, "TFChannelsDigitalOutputsEditID");
    m_TFChannelsDigitalOutputsEditID->setReadOnly(true);
    PAGE_ROUTE_READ_ONLY_FIELD(TFChannelsDigitalOutputsEditID);
    m_LblChannelsPulseCounterDescription = pages::Make<QLabel>(pulseCounters, "LblChannelsPulseCounterDescription");
    PAGE_ROUTE(LblChannelsPulseCounterDescription, Open);
    m_TFChannelsPulseCountersEditID = pages::Make<QLineEdit>(m_LblChannelsPulseCounterDescription, "TFChannelsPulseCountersEditID");
    m_TFChannelsPulseCountersEditID->setReadOnly(true);
    PAGE_ROUTE_READ_ONLY_FIELD(TFChannelsPulseCountersEditID);
    m_LblChannelsTimeCounterDescription = pages::Make<QLabel>(timeCounters, "LblChannelsTimeCounterDescription");
    PAGE_ROUTE(LblChannelsTimeCounterDescription, Open);
    m_TFChannelsTimeCountersEditID = pages::Make<QLineEdit>(m_LblChannelsTimeCounterDescription, "TFChannelsTimeCountersEditID");
    m_TFChannelsTimeCountersEditID->setReadOnly(true);
    PAGE_ROUTE_READ_ONLY_FIELD(TFChannelsTimeCountersEditID);
    m_LblChannelsCounterInputDescription = pages::Make<QLabel>(counterInputs, "LblChannelsCounterInputDescription");
    PAGE_ROUTE(LblChannelsCounterInputDescription, Open);
    m_TFChannelsCounterInputsEditID = pages::Make<QLineEdit>(m_LblChannelsCounterInputDescription, "TFChannelsCounterInputsEditID");
    m_TFChannelsCounterInputsEditID->setReadOnly(true);
    PAGE_ROUTE_READ_ONLY_FIELD(TFChannelsCounterInputsEditID);
    m_LblChannelsAnalogInputDescription = pages::Make<QLabel>(analogInputs, "LblChannelsAnalogInputDescription");
    PAGE_ROUTE(LblChannelsAnalogInputDescription, Open);
    m_TFChannelsAnalogInputsEditID = pages::Make<QLineEdit>(m_LblChannelsAnalogInputDescription, "TFChannelsAnalogInputsEditID");
    m_TFChannelsAnalogInputsEditID->setReadOnly(true);
    PAGE_ROUTE_READ_ONLY_FIELD(TFChannelsAnalogInputsEditID);
    m_LblChannelsDigitalInputDescription = pages::Make<QLabel>(digitalInputs, "LblChannelsDigitalInputDescription");
    PAGE_ROUTE(LblChannelsDigitalInputDescription, Open);
    m_TFChannelsDigitalInputsEditID = pages::Make<QLineEdit>(m_LblChannelsDigitalInputDescription, "TFChannelsDigitalInputsEditID");
    m_TFChannelsDigitalInputsEditID->setReadOnly(true);
    PAGE_ROUTE_READ_ONLY_FIELD(TFChannelsDigitalInputsEditID);

    // The pulse counters' self reset and the threshold unit labels
    m_CBChannelsPulseCountersEditAuto = pages::Make<QCheckBox>(pulseCounters, "CBChannelsPulseCountersEditAuto");
    // Made apart from the rest of its form, this box comes after the pulse counters' other inputs
    // in the default tab order, even after the ID field.
    PAGE_ROUTE_CHOICE(CBChannelsPulseCountersEditAuto);
    // The unit labels stand beside threshold fields made far above, on three different panels:
    // pulse counters, time counters and analog inputs. The battery and temperature form has none
    // here.
    m_LblChannelsPulseCountersEditThrBunit = pages::Make<QLabel>(pulseCounters, "LblChannelsPulseCountersEditThrBunit");
    PAGE_ROUTE(LblChannelsPulseCountersEditThrBunit, Open);
    m_LblChannelsPulseCountersEditThrAunit = pages::Make<QLabel>(pulseCounters, "LblChannelsPulseCountersEditThrAunit");
    PAGE_ROUTE(LblChannelsPulseCountersEditThrAunit, Open);
    m_LblChannelsPulseCountersEditThrTunit = pages::Make<QLabel>(pulseCounters, "LblChannelsPulseCountersEditThrTunit");
    PAGE_ROUTE(LblChannelsPulseCountersEditThrTunit, Open);
    m_LblChannelsTimeCountersEditThrTunit = pages::Make<QLabel>(timeCounters, "LblChannelsTimeCountersEditThrTunit");
    PAGE_ROUTE(LblChannelsTimeCountersEditThrTunit, Open);
    m_LblChannelsAnalogInputsEditThrBunit = pages::Make<QLabel>(analogInputs, "LblChannelsAnalogInputsEditThrBunit");
    PAGE_ROUTE(LblChannelsAnalogInputsEditThrBunit, Open);
    m_LblChannelsAnalogInputsEditThrAunit = pages::Make<QLabel>(analogInputs, "LblChannelsAnalogInputsEditThrAunit");
    PAGE_ROUTE(LblChannelsAnalogInputsEditThrAunit, Open);

    // Heading
    m_LblGroupChannelsPrompt1 = pages::Make<QLabel>(page, "LblGroupChannelsPrompt1");
    PAGE_ROUTE(LblGroupChannelsPrompt1, Open);
    // The icon and the index label below are made without a route, so no event handler of theirs
    // is registered here. They are children of the page and not of a panel, and so stay in view
    // whichever form is shown.
    m_CanvasChannelsIcon = pages::Make<platform::ImageCanvas>(page, "CanvasChannelsIcon");
    // This label is more than a heading: ShowChannelsDigitalOutputs compares its text with the ID
    // of the selected row to learn whether another record is being shown, and derives the output's
    // number from it. Its text has to remain the bare record ID.
    m_LblChannelsIndex = pages::Make<QLabel>(page, "LblChannelsIndex");

    // Comes last because it takes no arguments and has to find the widgets through the members
    // filled above. A new widget that needs placing should be created before this call.
    LayOutChannelsForms();
}

// The second stage of the page's start, kept apart from creation so that an Open handler can use
// widgets made after its own, for example one of the first form reaching the heading. It relies on
// the events registered by CreateChannelsPageControls and has to be called after it.
void ChannelsPage::OpenChannelsPageControls()
{
    m_events.RunOpenEvents();
}

/*
 * Gives the main window its Channels page: a list pane, a panel that holds the channel forms, and
 * a heading. A caller asks an accessor for a control; the accessor goes through built(), which
 * makes sure the deferred build has been asked for, and then hands out a plain pointer from a
 * private field. Events travel the other way, from a control into a virtual handler that a
 * deriving class can replace. The build has two steps, creation with event routing first and the
 * open handlers second. This header names no Qt header itself, so the Qt and platform types come
 * in through the two includes below.
 */
#pragma once

#include "corvane/pages/common/DeferredBuild.h"
#include "corvane/pages/common/PageControls.h"

// The Channels page's part of the main window: its controls, their accessors
// and their event handlers. Channels: inputs, counters, outputs, battery,
// temperature and geofence.
//
// A control is reached through the accessor named after it; a control set's
// accessor takes the member's index and gives nullptr for an index the set
// lacks. Each event a control answers goes to its handler <control>_<event>,
// which receives the control that raised it (pages::IndexOf tells the members
// of a set apart).
class ChannelsPage {
public:
    // List pane
    platform::ImageCanvas *CanvasGroupsChannels(int index) const { return built().m_CanvasGroupsChannels.at(index); }
    // Whichever control is asked for first sets off the build of the page. ChannelsListbox() calls
    // built(), built() calls Ensure() on ChannelsPageBuild, and only then is m_ChannelsListbox
    // read. The order matters because the field starts as nullptr and gets its widget from the
    // build.
    platform::ListBox *ChannelsListbox() const { return built().m_ChannelsListbox; }
    // No handler below is named after this label, and the same holds for CanvasChannelsIcon and
    // LblChannelsIndex. Do not mix it up with LblGroupChannelsPrompt1, which stands with the
    // heading and does have an Open handler.
    QLabel *LblGroupChannelsPrompt() const { return built().m_LblGroupChannelsPrompt; }
    // Test the result for nullptr wherever the index is computed instead of fixed. An index
    // outside the set is answered quietly with a null pointer, so the failure would show only
    // later, when the caller uses that pointer.
    platform::ImageCanvas *CanvasEditChannels(int index) const { return built().m_CanvasEditChannels.at(index); }

    // Channel forms; panel 0 stays empty
    platform::PagePanel *PagePanelChannels() const { return built().m_PagePanelChannels; }

    // Digital inputs form (H001 to H009, panel 1)
    QRadioButton *RBChannelsDigitalInputsEnable(int index) const { return built().m_RBChannelsDigitalInputsEnable.at(index); }
    // The accessors are const, but that does not mean they are without effect. The call may set
    // off the build, and the pointer it gives leads to a non-const widget, so code that holds only
    // a const ChannelsPage can still change what the control shows.
    QLabel *LblChannelsDigitalInputsEditName() const { return built().m_LblChannelsDigitalInputsEditName; }
    QLineEdit *TFChannelsDigitalInputsEditName() const { return built().m_TFChannelsDigitalInputsEditName; }
    QLabel *LblChannelsDigitalInputsEditTime() const { return built().m_LblChannelsDigitalInputsEditTime; }
    // Five forms have a set of EditTime boxes: digital inputs, analog inputs, counter inputs, time
    // counters, and battery and temperature. The boxes of a set share one label, which is why
    // LblChannelsDigitalInputsEditTime takes no index. The pulse counters, digital outputs and
    // geofence forms have no such set, so code that runs over all the forms must leave them out
    // here.
    QComboBox *ComboChannelsDigitalInputsEditTime(int index) const { return built().m_ComboChannelsDigitalInputsEditTime.at(index); }
    // The audio choices differ by form. Digital inputs, counter inputs and digital outputs have
    // Cls and Opn; analog inputs and the battery and temperature form have B and A; pulse counters
    // have B, A and T; time counters and geofence have a single box. Code shared between forms has
    // to pick its boxes by form.
    QLabel *LblChannelsDigitalInputsEditAudioCls() const { return built().m_LblChannelsDigitalInputsEditAudioCls; }
    QComboBox *ComboChannelsDigitalInputsEditAudioCls() const { return built().m_ComboChannelsDigitalInputsEditAudioCls; }
    QLabel *LblChannelsDigitalInputsEditAudioOpn() const { return built().m_LblChannelsDigitalInputsEditAudioOpn; }
    QComboBox *ComboChannelsDigitalInputsEditAudioOpn() const { return built().m_ComboChannelsDigitalInputsEditAudioOpn; }
    // The trace controls are called UsersEditTrace on the digital inputs, counter inputs and
    // battery and temperature forms, and plain EditTrace on the other five. A text search or a
    // macro that relies on one pattern misses part of them.
    QLabel *LblChannelsDigitalInputsUsersEditTrace() const { return built().m_LblChannelsDigitalInputsUsersEditTrace; }
    QLineEdit *TFChannelsDigitalInputsUsersEditTrace() const { return built().m_TFChannelsDigitalInputsUsersEditTrace; }

    // Analog inputs form (H011, H012, panel 2)
    QRadioButton *RBChannelsAnalogInputsEnable(int index) const { return built().m_RBChannelsAnalogInputsEnable.at(index); }
    // Every form has one EditName label with one text field, whatever the number of channels it
    // serves. The form's name is part of the control's name, so the eight pairs are separate
    // widgets and a text set in one does not reach another.
    QLabel *LblChannelsAnalogInputsEditName() const { return built().m_LblChannelsAnalogInputsEditName; }
    QLineEdit *TFChannelsAnalogInputsEditName() const { return built().m_TFChannelsAnalogInputsEditName; }
    QLabel *LblChannelsAnalogInputsEditTime() const { return built().m_LblChannelsAnalogInputsEditTime; }
    QComboBox *ComboChannelsAnalogInputsEditTime(int index) const { return built().m_ComboChannelsAnalogInputsEditTime.at(index); }
    // The AudioB and AudioA boxes come without audio labels of their own, unlike the Cls and Opn
    // boxes of the digital inputs. The audio boxes of the time counters, the pulse counters and
    // the battery and temperature form are declared without such labels too.
    QComboBox *ComboChannelsAnalogInputsEditAudioB() const { return built().m_ComboChannelsAnalogInputsEditAudioB; }
    QComboBox *ComboChannelsAnalogInputsEditAudioA() const { return built().m_ComboChannelsAnalogInputsEditAudioA; }
    QLabel *LblChannelsAnalogInputsEditThrB() const { return built().m_LblChannelsAnalogInputsEditThrB; }
    QLabel *LblChannelsAnalogInputsEditThrA() const { return built().m_LblChannelsAnalogInputsEditThrA; }
    QLabel *LblChannelsAnalogInputsEditHyst() const { return built().m_LblChannelsAnalogInputsEditHyst; }
    QLabel *LblChannelsAnalogInputsEditZero() const { return built().m_LblChannelsAnalogInputsEditZero; }
    QLabel *LblChannelsAnalogInputsEditTop() const { return built().m_LblChannelsAnalogInputsEditTop; }
    // The labels above run ThrB, ThrA, Hyst, Zero, Top, while their editing controls run the other
    // way, from Top to ThrB. Pair a label with its control by the end of the name, not by its
    // place in the list: the first label belongs to the last field.
    QLineEdit *TFChannelsAnalogInputsEditTop() const { return built().m_TFChannelsAnalogInputsEditTop; }
    QComboBox *ComboChannelsAnalogInputsEditZero() const { return built().m_ComboChannelsAnalogInputsEditZero; }
    QComboBox *ComboChannelsAnalogInputsEditHyst() const { return built().m_ComboChannelsAnalogInputsEditHyst; }
    QLineEdit *TFChannelsAnalogInputsEditThrA() const { return built().m_TFChannelsAnalogInputsEditThrA; }
    QLineEdit *TFChannelsAnalogInputsEditThrB() const { return built().m_TFChannelsAnalogInputsEditThrB; }
    // This is the label of the field in which the unit itself is edited. The labels for a unit
    // beside a threshold are different controls, LblChannelsAnalogInputsEditThrBunit and
    // LblChannelsAnalogInputsEditThrAunit, declared after the record ID fields.
    QLabel *LblChannelsAnalogInputsEditUnit() const { return built().m_LblChannelsAnalogInputsEditUnit; }
    QLineEdit *TFChannelsAnalogInputsEditUnit() const { return built().m_TFChannelsAnalogInputsEditUnit; }
    platform::ImageCanvas *CanvasChannelsAnalogInputsNTC() const { return built().m_CanvasChannelsAnalogInputsNTC; }
    // This form has two sets of radio buttons, this one and the Enable set. By default Qt lets the
    // radio buttons under one parent exclude each other, so the two sets need different parents or
    // button groups; otherwise a choice made here would clear the choice made there.
    QRadioButton *RBChannelsAnalogInputsNTC(int index) const { return built().m_RBChannelsAnalogInputsNTC.at(index); }
    QLabel *LblChannelsAnalogInputsEditTrace() const { return built().m_LblChannelsAnalogInputsEditTrace; }
    QLineEdit *TFChannelsAnalogInputsEditTrace() const { return built().m_TFChannelsAnalogInputsEditTrace; }

    // Counter inputs form (H014, H015, panel 3)
    QRadioButton *RBChannelsCounterInputsEnable(int index) const { return built().m_RBChannelsCounterInputsEnable.at(index); }
    // The counter inputs form has the same controls as the digital inputs form, name for name, and
    // answers the same events. They are still two groups of widgets with two groups of handlers,
    // so a change of behaviour meant for both has to be made in both.
    QLabel *LblChannelsCounterInputsEditName() const { return built().m_LblChannelsCounterInputsEditName; }
    QLineEdit *TFChannelsCounterInputsEditName() const { return built().m_TFChannelsCounterInputsEditName; }
    QLabel *LblChannelsCounterInputsEditTime() const { return built().m_LblChannelsCounterInputsEditTime; }
    QComboBox *ComboChannelsCounterInputsEditTime(int index) const { return built().m_ComboChannelsCounterInputsEditTime.at(index); }
    QLabel *LblChannelsCounterInputsEditAudioCls() const { return built().m_LblChannelsCounterInputsEditAudioCls; }
    QComboBox *ComboChannelsCounterInputsEditAudioCls() const { return built().m_ComboChannelsCounterInputsEditAudioCls; }
    QLabel *LblChannelsCounterInputsEditAudioOpn() const { return built().m_LblChannelsCounterInputsEditAudioOpn; }
    QComboBox *ComboChannelsCounterInputsEditAudioOpn() const { return built().m_ComboChannelsCounterInputsEditAudioOpn; }
    QLabel *LblChannelsCounterInputsUsersEditTrace() const { return built().m_LblChannelsCounterInputsUsersEditTrace; }
    QLineEdit *TFChannelsCounterInputsUsersEditTrace() const { return built().m_TFChannelsCounterInputsUsersEditTrace; }

    // Time counters form (H016, H017, panel 4)
    QRadioButton *RBChannelsTimeCountersEnable(int index) const { return built().m_RBChannelsTimeCountersEnable.at(index); }
    QLabel *LblChannelsTimeCountersEditName() const { return built().m_LblChannelsTimeCountersEditName; }
    QLineEdit *TFChannelsTimeCountersEditName() const { return built().m_TFChannelsTimeCountersEditName; }
    QLabel *LblChannelsTimeCountersEditTime() const { return built().m_LblChannelsTimeCountersEditTime; }
    QComboBox *ComboChannelsTimeCountersEditTime(int index) const { return built().m_ComboChannelsTimeCountersEditTime.at(index); }
    // One audio box and one threshold make up this form, where the pulse counters have three of
    // each. Nothing here carries a B or A ending, so code copied from the pulse counters form does
    // not fit by a change of the form's name alone.
    QComboBox *ComboChannelsTimeCountersEditAudio() const { return built().m_ComboChannelsTimeCountersEditAudio; }
    QLabel *LblChannelsTimeCountersEditThr() const { return built().m_LblChannelsTimeCountersEditThr; }
    QLineEdit *TFChannelsTimeCountersEditThr() const { return built().m_TFChannelsTimeCountersEditThr; }
    // The pulse counters have a check box of the same kind, but it is not listed with their form:
    // CBChannelsPulseCountersEditAuto stands after the record ID fields, as do its handlers and
    // its field.
    QCheckBox *CBChannelsTimeCountersEditAuto() const { return built().m_CBChannelsTimeCountersEditAuto; }
    QLabel *LblChannelsTimeCountersEditTrace() const { return built().m_LblChannelsTimeCountersEditTrace; }
    QLineEdit *TFChannelsTimeCountersEditTrace() const { return built().m_TFChannelsTimeCountersEditTrace; }

    // Pulse counters form (H018, H019, panel 5)
    QRadioButton *RBChannelsPulseCountersEnable(int index) const { return built().m_RBChannelsPulseCountersEnable.at(index); }
    QLabel *LblChannelsPulseCountersEditName() const { return built().m_LblChannelsPulseCountersEditName; }
    QLineEdit *TFChannelsPulseCountersEditName() const { return built().m_TFChannelsPulseCountersEditName; }
    // Each of the endings B, A and T ties four controls of this form together. For T they are
    // ComboChannelsPulseCountersEditAudioT, LblChannelsPulseCountersEditThrT,
    // TFChannelsPulseCountersEditThrT and LblChannelsPulseCountersEditThrTunit. Enabling, hiding
    // or moving one of them usually concerns the other three, and the last of the four is declared
    // further down.
    QComboBox *ComboChannelsPulseCountersEditAudioB() const { return built().m_ComboChannelsPulseCountersEditAudioB; }
    QComboBox *ComboChannelsPulseCountersEditAudioA() const { return built().m_ComboChannelsPulseCountersEditAudioA; }
    QComboBox *ComboChannelsPulseCountersEditAudioT() const { return built().m_ComboChannelsPulseCountersEditAudioT; }
    QLabel *LblChannelsPulseCountersEditThrB() const { return built().m_LblChannelsPulseCountersEditThrB; }
    QLabel *LblChannelsPulseCountersEditThrA() const { return built().m_LblChannelsPulseCountersEditThrA; }
    QLabel *LblChannelsPulseCountersEditThrT() const { return built().m_LblChannelsPulseCountersEditThrT; }
    QLineEdit *TFChannelsPulseCountersEditThrB() const { return built().m_TFChannelsPulseCountersEditThrB; }
    QLineEdit *TFChannelsPulseCountersEditThrA() const { return built().m_TFChannelsPulseCountersEditThrA; }
    QLineEdit *TFChannelsPulseCountersEditThrT() const { return built().m_TFChannelsPulseCountersEditThrT; }
    // Pulse and PPM are combo boxes, so a new value arrives through a Change handler, while the
    // three thresholds above are text fields and report through TextChange.
    QLabel *LblChannelsPulseCountersEditPulse() const { return built().m_LblChannelsPulseCountersEditPulse; }
    QLabel *LblChannelsPulseCountersEditPPM() const { return built().m_LblChannelsPulseCountersEditPPM; }
    QComboBox *ComboChannelsPulseCountersEditPulse() const { return built().m_ComboChannelsPulseCountersEditPulse; }
    QComboBox *ComboChannelsPulseCountersEditPPM() const { return built().m_ComboChannelsPulseCountersEditPPM; }
    QLabel *LblChannelsPulseCountersEditUnit() const { return built().m_LblChannelsPulseCountersEditUnit; }
    QLineEdit *TFChannelsPulseCountersEditUnit() const { return built().m_TFChannelsPulseCountersEditUnit; }
    QLabel *LblChannelsPulseCountersEditTrace() const { return built().m_LblChannelsPulseCountersEditTrace; }
    QLineEdit *TFChannelsPulseCountersEditTrace() const { return built().m_TFChannelsPulseCountersEditTrace; }

    // Digital outputs form (H021 to H024, panel 6)
    QRadioButton *RBChannelsDigitalOutputsEnable(int index) const { return built().m_RBChannelsDigitalOutputsEnable.at(index); }
    QLabel *LblChannelsDigitalOutputsEditName() const { return built().m_LblChannelsDigitalOutputsEditName; }
    QLineEdit *TFChannelsDigitalOutputsEditName() const { return built().m_TFChannelsDigitalOutputsEditName; }
    QLabel *LblChannelsDigitalOutputsEditAudioCls() const { return built().m_LblChannelsDigitalOutputsEditAudioCls; }
    QComboBox *ComboChannelsDigitalOutputsEditAudioCls() const { return built().m_ComboChannelsDigitalOutputsEditAudioCls; }
    QLabel *LblChannelsDigitalOutputsEditAudioOpn() const { return built().m_LblChannelsDigitalOutputsEditAudioOpn; }
    QComboBox *ComboChannelsDigitalOutputsEditAudioOpn() const { return built().m_ComboChannelsDigitalOutputsEditAudioOpn; }
    // The spelling Ritentive runs through the accessor, the field and both handlers. Keep it as it
    // stands when you search for the control or add to it, as the names must agree for the code to
    // compile.
    QCheckBox *CBChannelsDigitalOutputsEditRitentive() const { return built().m_CBChannelsDigitalOutputsEditRitentive; }
    QCheckBox *CBChannelsDigitalOutputsEditRemote() const { return built().m_CBChannelsDigitalOutputsEditRemote; }
    // The Local label and box lack the word Edit that the form's other labels and boxes have in
    // their names, so a search for DigitalOutputsEdit passes them by.
    QLabel *LblChannelsDigitalOutputsLocal() const { return built().m_LblChannelsDigitalOutputsLocal; }
    QComboBox *ComboChannelsDigitalOutputsLocal() const { return built().m_ComboChannelsDigitalOutputsLocal; }
    QLabel *LblChannelsDigitalOutputsEditTrace() const { return built().m_LblChannelsDigitalOutputsEditTrace; }
    QLineEdit *TFChannelsDigitalOutputsEditTrace() const { return built().m_TFChannelsDigitalOutputsEditTrace; }

    // Battery and temperature form (H010, H013, panel 7)
    QRadioButton *RBChannelsBattTempEnable(int index) const { return built().m_RBChannelsBattTempEnable.at(index); }
    // The two channels of this form are not neighbours: H011 and H012 lie between them and belong
    // to the analog inputs form. A panel therefore cannot be worked out from the channel number by
    // simple arithmetic. Going up from H009 to H014, the panels are 1, 7, 2, 2, 7 and 3, by the
    // ranges given with the forms.
    QLabel *LblChannelsBattTempEditName() const { return built().m_LblChannelsBattTempEditName; }
    QLineEdit *TFChannelsBattTempEditName() const { return built().m_TFChannelsBattTempEditName; }
    QLabel *LblChannelsBattTempEditTime() const { return built().m_LblChannelsBattTempEditTime; }
    QComboBox *ComboChannelsBattTempEditTime(int index) const { return built().m_ComboChannelsBattTempEditTime.at(index); }
    QComboBox *ComboChannelsBattTempEditAudioB() const { return built().m_ComboChannelsBattTempEditAudioB; }
    QComboBox *ComboChannelsBattTempEditAudioA() const { return built().m_ComboChannelsBattTempEditAudioA; }
    QLabel *LblChannelsBattTempEditThrB() const { return built().m_LblChannelsBattTempEditThrB; }
    QLabel *LblChannelsBattTempEditThrA() const { return built().m_LblChannelsBattTempEditThrA; }
    QLineEdit *TFChannelsBattTempEditThrB() const { return built().m_TFChannelsBattTempEditThrB; }
    QLineEdit *TFChannelsBattTempEditThrA() const { return built().m_TFChannelsBattTempEditThrA; }
    QLabel *LblChannelsBattTempEditUnit() const { return built().m_LblChannelsBattTempEditUnit; }
    QLineEdit *TFChannelsBattTempEditUnit() const { return built().m_TFChannelsBattTempEditUnit; }
    QLabel *LblChannelsBattTempUsersEditTrace() const { return built().m_LblChannelsBattTempUsersEditTrace; }
    QLineEdit *TFChannelsBattTempUsersEditTrace() const { return built().m_TFChannelsBattTempUsersEditTrace; }

    // Geofence form (H020, panel 8)
    QCheckBox *CBChannelsGeofenceEditMCC() const { return built().m_CBChannelsGeofenceEditMCC; }
    // The geofence form is the one form without a set of Enable radio buttons. Code that reads or
    // sets the Enable choice form by form must pass over panel 8. Its four check boxes are
    // separate controls and not a set, so there is no index to loop over.
    QCheckBox *CBChannelsGeofenceEditMNC() const { return built().m_CBChannelsGeofenceEditMNC; }
    QCheckBox *CBChannelsGeofenceEditLAC() const { return built().m_CBChannelsGeofenceEditLAC; }
    QCheckBox *CBChannelsGeofenceEditCI() const { return built().m_CBChannelsGeofenceEditCI; }
    QLabel *LblChannelsGeofenceEditName() const { return built().m_LblChannelsGeofenceEditName; }
    QLineEdit *TFChannelsGeofenceEditName() const { return built().m_TFChannelsGeofenceEditName; }
    QLabel *LblChannelsGeofenceEditAudio() const { return built().m_LblChannelsGeofenceEditAudio; }
    QComboBox *ComboChannelsGeofenceEditAudio() const { return built().m_ComboChannelsGeofenceEditAudio; }
    QLabel *LblChannelsGeofenceEditTrace() const { return built().m_LblChannelsGeofenceEditTrace; }
    QLineEdit *TFChannelsGeofenceEditTrace() const { return built().m_TFChannelsGeofenceEditTrace; }

    // Description labels with their record ID fields, forms 7, 8, 6, 5, 4, 3, 2 and 1
    QLabel *LblChannelsBattTempDescription() const { return built().m_LblChannelsBattTempDescription; }
    // A form has one record ID field even where it serves several channels: panel 1 stands for
    // H001 to H009 and has the single field TFChannelsDigitalInputsEditID. The form can thus hold
    // the record of one channel at a time, and the ID has to be changed together with the rest of
    // the fields when another channel is shown.
    QLineEdit *TFChannelsBattTempEditID() const { return built().m_TFChannelsBattTempEditID; }
    QLabel *LblChannelsGeofenceDescription() const { return built().m_LblChannelsGeofenceDescription; }
    QLineEdit *TFChannelsGeofenceEditID() const { return built().m_TFChannelsGeofenceEditID; }
    // The description label has the singular in its name, DigitalOutput, and the ID field beside
    // it the plural, DigitalOutputs. The pulse counters, time counters, counter inputs, analog
    // inputs and digital inputs follow the same split; battery and temperature and geofence use
    // one form name for both.
    QLabel *LblChannelsDigitalOutputDescription() const { return built().m_LblChannelsDigitalOutputDescription; }
    QLineEdit *TFChannelsDigitalOutputsEditID() const { return built().m_TFChannelsDigitalOutputsEditID; }
    QLabel *LblChannelsPulseCounterDescription() const { return built().m_LblChannelsPulseCounterDescription; }
    QLineEdit *TFChannelsPulseCountersEditID() const { return built().m_TFChannelsPulseCountersEditID; }
    QLabel *LblChannelsTimeCounterDescription() const { return built().m_LblChannelsTimeCounterDescription; }
    QLineEdit *TFChannelsTimeCountersEditID() const { return built().m_TFChannelsTimeCountersEditID; }
    QLabel *LblChannelsCounterInputDescription() const { return built().m_LblChannelsCounterInputDescription; }
    QLineEdit *TFChannelsCounterInputsEditID() const { return built().m_TFChannelsCounterInputsEditID; }
    QLabel *LblChannelsAnalogInputDescription() const { return built().m_LblChannelsAnalogInputDescription; }
    QLineEdit *TFChannelsAnalogInputsEditID() const { return built().m_TFChannelsAnalogInputsEditID; }
    QLabel *LblChannelsDigitalInputDescription() const { return built().m_LblChannelsDigitalInputDescription; }
    QLineEdit *TFChannelsDigitalInputsEditID() const { return built().m_TFChannelsDigitalInputsEditID; }

    // The pulse counters' self reset and the threshold unit labels
    QCheckBox *CBChannelsPulseCountersEditAuto() const { return built().m_CBChannelsPulseCountersEditAuto; }
    // These labels stand apart from the text of the threshold fields, so code that reads a
    // threshold field does not have to strip a unit from it.
    QLabel *LblChannelsPulseCountersEditThrBunit() const { return built().m_LblChannelsPulseCountersEditThrBunit; }
    QLabel *LblChannelsPulseCountersEditThrAunit() const { return built().m_LblChannelsPulseCountersEditThrAunit; }
    QLabel *LblChannelsPulseCountersEditThrTunit() const { return built().m_LblChannelsPulseCountersEditThrTunit; }
    // The time counters have one threshold, named EditThr without an ending, yet its unit label is
    // named ThrTunit. Look for it under that name; there is no label called EditThrunit.
    QLabel *LblChannelsTimeCountersEditThrTunit() const { return built().m_LblChannelsTimeCountersEditThrTunit; }
    // Unit labels exist for the thresholds of the analog inputs, the pulse counters and the time
    // counters. The thresholds of the battery and temperature form have none, so a routine that
    // refreshes all the unit labels has nothing to set there.
    QLabel *LblChannelsAnalogInputsEditThrBunit() const { return built().m_LblChannelsAnalogInputsEditThrBunit; }
    QLabel *LblChannelsAnalogInputsEditThrAunit() const { return built().m_LblChannelsAnalogInputsEditThrAunit; }

    // Heading
    QLabel *LblGroupChannelsPrompt1() const { return built().m_LblGroupChannelsPrompt1; }
    platform::ImageCanvas *CanvasChannelsIcon() const { return built().m_CanvasChannelsIcon; }
    // Index is part of this label's name and not a sign of a set: there is one label, and the
    // accessor takes no argument.
    QLabel *LblChannelsIndex() const { return built().m_LblChannelsIndex; }

    // Event handlers

    // List pane
    virtual void CanvasGroupsChannels_MouseUp(platform::ImageCanvas *control, int x, int y);
    // Mouse down answers with a bool, mouse up does not. An override has to return a value on
    // every path, because running off the end of a function that returns bool is undefined
    // behaviour in C++.
    virtual bool CanvasGroupsChannels_MouseDown(platform::ImageCanvas *control, int x, int y);
    // Enter and exit bring no position and no index. With one handler for the whole set, the
    // canvas concerned has to be found from control. When the pointer goes from one canvas to the
    // next, the exit concerns the first canvas and the enter the second, so an effect put on at
    // enter must be taken off the same member at exit.
    virtual void CanvasGroupsChannels_MouseEnter(platform::ImageCanvas *control);
    virtual void CanvasGroupsChannels_MouseExit(platform::ImageCanvas *control);
    // The painter is lent for this one cell during a paint in progress: use g within the call and
    // do not keep the pointer. Keep changes to the list's content out of the paint handlers, since
    // they can ask for a new paint from inside the running one.
    virtual bool ChannelsListbox_CellBackgroundPaint(platform::ListBox *control, QPainter *g, int row, int column);
    // The text handler gets a position, x and y, on top of the row and column; the background
    // handler has to do without one. Drawing that depends on that position belongs here.
    virtual bool ChannelsListbox_CellTextPaint(platform::ListBox *control, QPainter *g, int row, int column, int x, int y);
    // The click handler is told the row and column as well as the position, whereas
    // ChannelsListbox_MouseDown and ChannelsListbox_MouseUp get only x and y. Work that depends on
    // which channel was hit is easier to place here, as no cell has to be worked out from
    // coordinates.
    virtual bool ChannelsListbox_CellClick(platform::ListBox *control, int row, int column, int x, int y);
    virtual void ChannelsListbox_KeyUp(platform::ListBox *control, const QString &key);
    // The key arrives as a QString, so it is compared with text and not with a Qt::Key number. Key
    // down returns a bool and key up does not, so a decision that has to go back to the caller can
    // be made only in this one.
    virtual bool ChannelsListbox_KeyDown(platform::ListBox *control, const QString &key);
    virtual bool ChannelsListbox_MouseDown(platform::ListBox *control, int x, int y);
    virtual void ChannelsListbox_MouseUp(platform::ListBox *control, int x, int y);
    // CanvasEditChannels answers the same four mouse events as CanvasGroupsChannels, but the two
    // are separate sets. Index 1 in one and index 1 in the other are different canvases, so code
    // moved between the handlers must also change the set in which it looks up the member.
    virtual void CanvasEditChannels_MouseUp(platform::ImageCanvas *control, int x, int y);
    virtual void CanvasEditChannels_MouseExit(platform::ImageCanvas *control);
    virtual void CanvasEditChannels_MouseEnter(platform::ImageCanvas *control);
    virtual bool CanvasEditChannels_MouseDown(platform::ImageCanvas *control, int x, int y);

    // Channel forms; panel 0 stays empty
    virtual void PagePanelChannels_Change(platform::PagePanel *control);

    // Digital inputs form (H001 to H009, panel 1)
    virtual void RBChannelsDigitalInputsEnable_Action(QRadioButton *control);
    // An Open handler is run for each member of a set, with that member as control. Work meant to
    // happen once for the whole form has to be tied to one index, or it is repeated for every
    // button. Since all the window's controls exist by then, the handler may count on controls
    // created later than its own.
    virtual void RBChannelsDigitalInputsEnable_Open(QRadioButton *control);
    virtual void LblChannelsDigitalInputsEditName_Open(QLabel *control);
    // A handler that rewrites the field's text from inside TextChange changes the text again and
    // can bring itself back in. It should write only when the wanted text differs from the present
    // one, so that the second round finds nothing to do and the chain ends.
    virtual void TFChannelsDigitalInputsEditName_TextChange(QLineEdit *control);
    // The context menu is handled in two steps. This handler is given the QMenu and the position,
    // so it is the place to add entries; the next one is given the QAction that was hit. An entry
    // added here therefore needs its counterpart there, and the two must agree on how the entry is
    // recognised.
    virtual bool TFChannelsDigitalInputsEditName_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFChannelsDigitalInputsEditName_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    // Key down deals with a single key, while text can also get into a field by pasting. A limit
    // on what the field may hold is therefore not complete if it is kept here alone; it also needs
    // a check where the finished text is seen, in TextChange or LostFocus.
    virtual bool TFChannelsDigitalInputsEditName_KeyDown(QLineEdit *control, const QString &key);
    // The order of the declarations says nothing about the order of the calls. Open stands behind
    // KeyDown here, but ahead of TextChange for the trace field of the same form, and both are run
    // by the same opening step.
    virtual void TFChannelsDigitalInputsEditName_Open(QLineEdit *control);
    virtual void TFChannelsDigitalInputsEditName_LostFocus(QLineEdit *control);
    virtual void LblChannelsDigitalInputsEditTime_Open(QLabel *control);
    // A new choice in any box of the set arrives here. If the box with index 1 changes, control is
    // that box, and the value of the box with index 0 has to be read through
    // ComboChannelsDigitalInputsEditTime(0). A time put together from several boxes must therefore
    // be computed from the whole set and not from control alone.
    virtual void ComboChannelsDigitalInputsEditTime_Change(QComboBox *control);
    virtual void ComboChannelsDigitalInputsEditTime_Open(QComboBox *control);
    // The combo boxes of this page share three events: Open, Change and GotFocus. None of them has
    // a LostFocus handler, so whatever is begun when a box gains the focus has to be ended
    // somewhere else.
    virtual void ComboChannelsDigitalInputsEditTime_GotFocus(QComboBox *control);
    virtual void LblChannelsDigitalInputsEditAudioCls_Open(QLabel *control);
    virtual void ComboChannelsDigitalInputsEditAudioCls_Change(QComboBox *control);
    virtual void ComboChannelsDigitalInputsEditAudioCls_Open(QComboBox *control);
    virtual void ComboChannelsDigitalInputsEditAudioCls_GotFocus(QComboBox *control);
    virtual void LblChannelsDigitalInputsEditAudioOpn_Open(QLabel *control);
    virtual void ComboChannelsDigitalInputsEditAudioOpn_Change(QComboBox *control);
    virtual void ComboChannelsDigitalInputsEditAudioOpn_Open(QComboBox *control);
    virtual void ComboChannelsDigitalInputsEditAudioOpn_GotFocus(QComboBox *control);
    // Open is the one event that the labels of this page answer, so it is the place for text that
    // is known only at run time. It runs once with the build; a text that has to change later must
    // be set by the code that causes the change, through the label's accessor.
    virtual void LblChannelsDigitalInputsUsersEditTrace_Open(QLabel *control);
    virtual void TFChannelsDigitalInputsUsersEditTrace_Open(QLineEdit *control);
    // The trace field answers the same events as the name field, in handlers of its own. Nothing
    // is shared between the two by the class, so a rule about allowed characters or length that
    // holds for both must be called from both groups.
    virtual void TFChannelsDigitalInputsUsersEditTrace_TextChange(QLineEdit *control);
    virtual bool TFChannelsDigitalInputsUsersEditTrace_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFChannelsDigitalInputsUsersEditTrace_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual bool TFChannelsDigitalInputsUsersEditTrace_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFChannelsDigitalInputsUsersEditTrace_LostFocus(QLineEdit *control);

    // Analog inputs form (H011, H012, panel 2)
    virtual void RBChannelsAnalogInputsEnable_Action(QRadioButton *control);
    // Two Open handlers on this form serve radio button sets, this one and
    // RBChannelsAnalogInputsNTC_Open. A control's index is meaningful only together with its set,
    // so index 0 here and index 0 there are different buttons.
    virtual void RBChannelsAnalogInputsEnable_Open(QRadioButton *control);
    virtual void LblChannelsAnalogInputsEditName_Open(QLabel *control);
    virtual void TFChannelsAnalogInputsEditName_TextChange(QLineEdit *control);
    virtual bool TFChannelsAnalogInputsEditName_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFChannelsAnalogInputsEditName_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual bool TFChannelsAnalogInputsEditName_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFChannelsAnalogInputsEditName_Open(QLineEdit *control);
    virtual void TFChannelsAnalogInputsEditName_LostFocus(QLineEdit *control);
    virtual void LblChannelsAnalogInputsEditTime_Open(QLabel *control);
    virtual void ComboChannelsAnalogInputsEditTime_Change(QComboBox *control);
    virtual void ComboChannelsAnalogInputsEditTime_Open(QComboBox *control);
    virtual void ComboChannelsAnalogInputsEditTime_GotFocus(QComboBox *control);
    // The box for B and the box for A are single controls with their own handlers, not members of
    // a set. Their handlers know which box it is from their name and need no index, but a change
    // in how audio boxes react has to be made in both groups.
    virtual void ComboChannelsAnalogInputsEditAudioB_Change(QComboBox *control);
    virtual void ComboChannelsAnalogInputsEditAudioB_Open(QComboBox *control);
    virtual void ComboChannelsAnalogInputsEditAudioB_GotFocus(QComboBox *control);
    virtual void ComboChannelsAnalogInputsEditAudioA_Change(QComboBox *control);
    virtual void ComboChannelsAnalogInputsEditAudioA_Open(QComboBox *control);
    virtual void ComboChannelsAnalogInputsEditAudioA_GotFocus(QComboBox *control);
    virtual void LblChannelsAnalogInputsEditThrB_Open(QLabel *control);
    virtual void LblChannelsAnalogInputsEditThrA_Open(QLabel *control);
    virtual void LblChannelsAnalogInputsEditHyst_Open(QLabel *control);
    virtual void LblChannelsAnalogInputsEditZero_Open(QLabel *control);
    virtual void LblChannelsAnalogInputsEditTop_Open(QLabel *control);
    // Top, ThrA and ThrB are text fields and report through TextChange, while Zero and Hyst are
    // combo boxes and report through Change. A rule that ties these five values together, such as
    // a check that they fit each other, has to be started from both kinds of handler, or it misses
    // some of the edits.
    virtual void TFChannelsAnalogInputsEditTop_TextChange(QLineEdit *control);
    virtual bool TFChannelsAnalogInputsEditTop_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFChannelsAnalogInputsEditTop_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual void TFChannelsAnalogInputsEditTop_Open(QLineEdit *control);
    virtual bool TFChannelsAnalogInputsEditTop_KeyDown(QLineEdit *control, const QString &key);
    // Half-typed numbers pass through TextChange: on the way to 125 the field holds 1 and then 12.
    // A range check that puts the text right belongs here, at the loss of focus, where the entry
    // is complete; in TextChange it could reject the first digits of a valid value.
    virtual void TFChannelsAnalogInputsEditTop_LostFocus(QLineEdit *control);
    virtual void ComboChannelsAnalogInputsEditZero_Change(QComboBox *control);
    virtual void ComboChannelsAnalogInputsEditZero_Open(QComboBox *control);
    virtual void ComboChannelsAnalogInputsEditZero_GotFocus(QComboBox *control);
    // Pointer and keyboard are two ways in: MouseEnter can come without the focus, and GotFocus
    // can come through the Tab key without the pointer. This box has MouseExit but no LostFocus,
    // so something put up at GotFocus is not taken down by a focus handler of its own.
    virtual void ComboChannelsAnalogInputsEditHyst_MouseEnter(QComboBox *control);
    virtual void ComboChannelsAnalogInputsEditHyst_Change(QComboBox *control);
    virtual void ComboChannelsAnalogInputsEditHyst_Open(QComboBox *control);
    virtual void ComboChannelsAnalogInputsEditHyst_MouseExit(QComboBox *control);
    virtual void ComboChannelsAnalogInputsEditHyst_GotFocus(QComboBox *control);
    // The threshold answers hover as well as focus, and the two can overlap: the pointer may leave
    // while the field still has the focus. If both put up the same hint, taking it down at
    // MouseExit without asking for the focus removes it while the user is still typing.
    virtual void TFChannelsAnalogInputsEditThrA_MouseEnter(QLineEdit *control);
    virtual void TFChannelsAnalogInputsEditThrA_MouseExit(QLineEdit *control);
    virtual void TFChannelsAnalogInputsEditThrA_TextChange(QLineEdit *control);
    virtual bool TFChannelsAnalogInputsEditThrA_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFChannelsAnalogInputsEditThrA_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual void TFChannelsAnalogInputsEditThrA_Open(QLineEdit *control);
    virtual bool TFChannelsAnalogInputsEditThrA_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFChannelsAnalogInputsEditThrA_LostFocus(QLineEdit *control);
    // Of the page's text fields, four have a GotFocus handler: ThrA and ThrB here, and ThrA and
    // ThrB on the battery and temperature form. The other text fields with focus handling have
    // LostFocus alone, and the record ID fields have neither.
    virtual void TFChannelsAnalogInputsEditThrA_GotFocus(QLineEdit *control);
    virtual void TFChannelsAnalogInputsEditThrB_MouseExit(QLineEdit *control);
    virtual bool TFChannelsAnalogInputsEditThrB_KeyDown(QLineEdit *control, const QString &key);
    // ThrB has the same events as ThrA, in a different order of declaration. If the two thresholds
    // depend on each other, a change in this one must also look at the other field, since the
    // other one's TextChange does not run for it.
    virtual void TFChannelsAnalogInputsEditThrB_TextChange(QLineEdit *control);
    virtual bool TFChannelsAnalogInputsEditThrB_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFChannelsAnalogInputsEditThrB_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual void TFChannelsAnalogInputsEditThrB_Open(QLineEdit *control);
    virtual void TFChannelsAnalogInputsEditThrB_LostFocus(QLineEdit *control);
    virtual void TFChannelsAnalogInputsEditThrB_GotFocus(QLineEdit *control);
    virtual void TFChannelsAnalogInputsEditThrB_MouseEnter(QLineEdit *control);
    virtual void LblChannelsAnalogInputsEditUnit_Open(QLabel *control);
    virtual bool TFChannelsAnalogInputsEditUnit_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFChannelsAnalogInputsEditUnit_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual bool TFChannelsAnalogInputsEditUnit_KeyDown(QLineEdit *control, const QString &key);
    // The unit labels beside the thresholds are widgets of their own and do not follow this field
    // by themselves. Showing a new unit there takes explicit code that sets
    // LblChannelsAnalogInputsEditThrBunit and LblChannelsAnalogInputsEditThrAunit.
    virtual void TFChannelsAnalogInputsEditUnit_TextChange(QLineEdit *control);
    virtual void TFChannelsAnalogInputsEditUnit_Open(QLineEdit *control);
    virtual void TFChannelsAnalogInputsEditUnit_LostFocus(QLineEdit *control);
    virtual void CanvasChannelsAnalogInputsNTC_Open(platform::ImageCanvas *control);
    // The handler is passed the button and nothing else. Which button it is comes from its place
    // in the set, and whether it is chosen from the button's own checked state; neither can be
    // taken from the fact that the handler was called.
    virtual void RBChannelsAnalogInputsNTC_Action(QRadioButton *control);
    // These buttons answer hover and focus in full: enter, exit, gained and lost. Going from one
    // button to the next means an event that leaves the first and one that enters the second, each
    // with its own control, so a hint for the whole set should not depend on a single leaving
    // event.
    virtual void RBChannelsAnalogInputsNTC_MouseExit(QRadioButton *control);
    virtual void RBChannelsAnalogInputsNTC_LostFocus(QRadioButton *control);
    virtual void RBChannelsAnalogInputsNTC_GotFocus(QRadioButton *control);
    virtual void RBChannelsAnalogInputsNTC_MouseEnter(QRadioButton *control);
    virtual void RBChannelsAnalogInputsNTC_Open(QRadioButton *control);
    virtual void LblChannelsAnalogInputsEditTrace_Open(QLabel *control);
    virtual void TFChannelsAnalogInputsEditTrace_Open(QLineEdit *control);
    virtual void TFChannelsAnalogInputsEditTrace_TextChange(QLineEdit *control);
    virtual bool TFChannelsAnalogInputsEditTrace_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFChannelsAnalogInputsEditTrace_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual bool TFChannelsAnalogInputsEditTrace_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFChannelsAnalogInputsEditTrace_LostFocus(QLineEdit *control);

    // Counter inputs form (H014, H015, panel 3)
    virtual void RBChannelsCounterInputsEnable_Action(QRadioButton *control);
    // The form serves two channels with one set of widgets, and Open runs with the build and not
    // each time a channel is shown. What depends on the chosen channel must be filled in when the
    // channel is chosen.
    virtual void RBChannelsCounterInputsEnable_Open(QRadioButton *control);
    virtual void LblChannelsCounterInputsEditName_Open(QLabel *control);
    virtual void TFChannelsCounterInputsEditName_TextChange(QLineEdit *control);
    virtual bool TFChannelsCounterInputsEditName_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFChannelsCounterInputsEditName_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual bool TFChannelsCounterInputsEditName_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFChannelsCounterInputsEditName_Open(QLineEdit *control);
    virtual void TFChannelsCounterInputsEditName_LostFocus(QLineEdit *control);
    virtual void LblChannelsCounterInputsEditTime_Open(QLabel *control);
    virtual void ComboChannelsCounterInputsEditTime_Open(QComboBox *control);
    virtual void ComboChannelsCounterInputsEditTime_GotFocus(QComboBox *control);
    // As on the digital inputs form, one handler stands for all the time boxes of the set. A box's
    // index is its place within this form's set, so the members have to be read with
    // ComboChannelsCounterInputsEditTime(index); the accessor of another form would compile as
    // well but give that form's boxes.
    virtual void ComboChannelsCounterInputsEditTime_Change(QComboBox *control);
    virtual void LblChannelsCounterInputsEditAudioCls_Open(QLabel *control);
    virtual void ComboChannelsCounterInputsEditAudioCls_Change(QComboBox *control);
    virtual void ComboChannelsCounterInputsEditAudioCls_Open(QComboBox *control);
    virtual void ComboChannelsCounterInputsEditAudioCls_GotFocus(QComboBox *control);
    virtual void LblChannelsCounterInputsEditAudioOpn_Open(QLabel *control);
    virtual void ComboChannelsCounterInputsEditAudioOpn_Change(QComboBox *control);
    virtual void ComboChannelsCounterInputsEditAudioOpn_Open(QComboBox *control);
    virtual void ComboChannelsCounterInputsEditAudioOpn_GotFocus(QComboBox *control);
    virtual void LblChannelsCounterInputsUsersEditTrace_Open(QLabel *control);
    virtual void TFChannelsCounterInputsUsersEditTrace_Open(QLineEdit *control);
    // The name handlers and the trace handlers take the same arguments, so a call put in the wrong
    // one still compiles. Go by the control's full name, including the word Users, when you add
    // work to one of them.
    virtual void TFChannelsCounterInputsUsersEditTrace_TextChange(QLineEdit *control);
    virtual bool TFChannelsCounterInputsUsersEditTrace_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFChannelsCounterInputsUsersEditTrace_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual bool TFChannelsCounterInputsUsersEditTrace_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFChannelsCounterInputsUsersEditTrace_LostFocus(QLineEdit *control);

    // Time counters form (H016, H017, panel 4)
    virtual void RBChannelsTimeCountersEnable_Action(QRadioButton *control);
    virtual void RBChannelsTimeCountersEnable_Open(QRadioButton *control);
    virtual void LblChannelsTimeCountersEditName_Open(QLabel *control);
    virtual void TFChannelsTimeCountersEditName_TextChange(QLineEdit *control);
    virtual bool TFChannelsTimeCountersEditName_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFChannelsTimeCountersEditName_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual bool TFChannelsTimeCountersEditName_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFChannelsTimeCountersEditName_Open(QLineEdit *control);
    virtual void TFChannelsTimeCountersEditName_LostFocus(QLineEdit *control);
    virtual void LblChannelsTimeCountersEditTime_Open(QLabel *control);
    virtual void ComboChannelsTimeCountersEditTime_Change(QComboBox *control);
    virtual void ComboChannelsTimeCountersEditTime_Open(QComboBox *control);
    virtual void ComboChannelsTimeCountersEditTime_GotFocus(QComboBox *control);
    // A single audio box serves this form, so the handler needs no test for B, A or T. The pulse
    // counters need three such groups for the same task.
    virtual void ComboChannelsTimeCountersEditAudio_Change(QComboBox *control);
    virtual void ComboChannelsTimeCountersEditAudio_Open(QComboBox *control);
    virtual void ComboChannelsTimeCountersEditAudio_GotFocus(QComboBox *control);
    virtual void LblChannelsTimeCountersEditThr_Open(QLabel *control);
    virtual bool TFChannelsTimeCountersEditThr_KeyDown(QLineEdit *control, const QString &key);
    // The threshold is a text field, so its content is a string until some code converts it, and
    // an empty field or half a number is a normal state while the user types. A conversion done
    // here has to accept a failure without disturbing the entry.
    virtual void TFChannelsTimeCountersEditThr_TextChange(QLineEdit *control);
    virtual bool TFChannelsTimeCountersEditThr_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFChannelsTimeCountersEditThr_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual void TFChannelsTimeCountersEditThr_Open(QLineEdit *control);
    virtual void TFChannelsTimeCountersEditThr_LostFocus(QLineEdit *control);
    // The new state is not among the arguments; it has to be read from control. The Open handler
    // below gets the same argument, but it runs with the build and not on a choice of the user, so
    // work that should follow a user's choice does not belong there.
    virtual void CBChannelsTimeCountersEditAuto_Action(QCheckBox *control);
    virtual void CBChannelsTimeCountersEditAuto_Open(QCheckBox *control);
    virtual void LblChannelsTimeCountersEditTrace_Open(QLabel *control);
    virtual void TFChannelsTimeCountersEditTrace_Open(QLineEdit *control);
    virtual void TFChannelsTimeCountersEditTrace_TextChange(QLineEdit *control);
    virtual bool TFChannelsTimeCountersEditTrace_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFChannelsTimeCountersEditTrace_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual bool TFChannelsTimeCountersEditTrace_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFChannelsTimeCountersEditTrace_LostFocus(QLineEdit *control);

    // Pulse counters form (H018, H019, panel 5)
    virtual void RBChannelsPulseCountersEnable_Action(QRadioButton *control);
    // This form has the Enable set as its only set of controls. The boxes and fields for B, A and
    // T are separate members, so their handlers are told apart by name and pages::IndexOf plays no
    // part in them.
    virtual void RBChannelsPulseCountersEnable_Open(QRadioButton *control);
    virtual void LblChannelsPulseCountersEditName_Open(QLabel *control);
    virtual void TFChannelsPulseCountersEditName_TextChange(QLineEdit *control);
    virtual bool TFChannelsPulseCountersEditName_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFChannelsPulseCountersEditName_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual bool TFChannelsPulseCountersEditName_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFChannelsPulseCountersEditName_Open(QLineEdit *control);
    virtual void TFChannelsPulseCountersEditName_LostFocus(QLineEdit *control);
    virtual void ComboChannelsPulseCountersEditAudioB_Open(QComboBox *control);
    virtual void ComboChannelsPulseCountersEditAudioB_GotFocus(QComboBox *control);
    // The three audio boxes have three Change handlers with the same shape. A common routine can
    // take the box as its argument, but it must also be told the ending, since the box belongs
    // with the threshold of the same letter.
    virtual void ComboChannelsPulseCountersEditAudioB_Change(QComboBox *control);
    virtual void ComboChannelsPulseCountersEditAudioA_Open(QComboBox *control);
    virtual void ComboChannelsPulseCountersEditAudioA_GotFocus(QComboBox *control);
    virtual void ComboChannelsPulseCountersEditAudioA_Change(QComboBox *control);
    virtual void ComboChannelsPulseCountersEditAudioT_Open(QComboBox *control);
    virtual void ComboChannelsPulseCountersEditAudioT_GotFocus(QComboBox *control);
    virtual void ComboChannelsPulseCountersEditAudioT_Change(QComboBox *control);
    virtual void LblChannelsPulseCountersEditThrB_Open(QLabel *control);
    virtual void LblChannelsPulseCountersEditThrA_Open(QLabel *control);
    virtual void LblChannelsPulseCountersEditThrT_Open(QLabel *control);
    // B, A and T answer the same six events: KeyDown, TextChange, the two menu steps, Open and
    // LostFocus. Unlike the thresholds of the analog inputs and of the battery and temperature
    // form, they have no hover and no GotFocus handler, so a hint shown on those forms has no hook
    // here.
    virtual bool TFChannelsPulseCountersEditThrB_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFChannelsPulseCountersEditThrB_TextChange(QLineEdit *control);
    virtual bool TFChannelsPulseCountersEditThrB_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFChannelsPulseCountersEditThrB_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual void TFChannelsPulseCountersEditThrB_Open(QLineEdit *control);
    virtual void TFChannelsPulseCountersEditThrB_LostFocus(QLineEdit *control);
    virtual void TFChannelsPulseCountersEditThrA_TextChange(QLineEdit *control);
    virtual bool TFChannelsPulseCountersEditThrA_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFChannelsPulseCountersEditThrA_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual void TFChannelsPulseCountersEditThrA_Open(QLineEdit *control);
    virtual bool TFChannelsPulseCountersEditThrA_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFChannelsPulseCountersEditThrA_LostFocus(QLineEdit *control);
    virtual void TFChannelsPulseCountersEditThrT_TextChange(QLineEdit *control);
    virtual bool TFChannelsPulseCountersEditThrT_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFChannelsPulseCountersEditThrT_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual void TFChannelsPulseCountersEditThrT_Open(QLineEdit *control);
    virtual bool TFChannelsPulseCountersEditThrT_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFChannelsPulseCountersEditThrT_LostFocus(QLineEdit *control);
    virtual void LblChannelsPulseCountersEditPulse_Open(QLabel *control);
    virtual void LblChannelsPulseCountersEditPPM_Open(QLabel *control);
    // Pulse and PPM each have their own Change handler. A value that is computed from both has to
    // be worked out again in either, reading the other box through its accessor, because the event
    // names only the box that changed.
    virtual void ComboChannelsPulseCountersEditPulse_Change(QComboBox *control);
    virtual void ComboChannelsPulseCountersEditPulse_Open(QComboBox *control);
    virtual void ComboChannelsPulseCountersEditPulse_GotFocus(QComboBox *control);
    virtual void ComboChannelsPulseCountersEditPPM_Open(QComboBox *control);
    virtual void ComboChannelsPulseCountersEditPPM_GotFocus(QComboBox *control);
    virtual void ComboChannelsPulseCountersEditPPM_Change(QComboBox *control);
    virtual void LblChannelsPulseCountersEditUnit_Open(QLabel *control);
    virtual bool TFChannelsPulseCountersEditUnit_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFChannelsPulseCountersEditUnit_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    // Three labels on this form can show the unit, ThrBunit, ThrAunit and ThrTunit, and they do
    // not change with this field of their own accord. Code that carries the unit over from here
    // has to set all three, or the form shows different units side by side.
    virtual void TFChannelsPulseCountersEditUnit_TextChange(QLineEdit *control);
    virtual bool TFChannelsPulseCountersEditUnit_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFChannelsPulseCountersEditUnit_Open(QLineEdit *control);
    virtual void TFChannelsPulseCountersEditUnit_LostFocus(QLineEdit *control);
    virtual void LblChannelsPulseCountersEditTrace_Open(QLabel *control);
    virtual void TFChannelsPulseCountersEditTrace_Open(QLineEdit *control);
    virtual void TFChannelsPulseCountersEditTrace_TextChange(QLineEdit *control);
    virtual bool TFChannelsPulseCountersEditTrace_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFChannelsPulseCountersEditTrace_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual bool TFChannelsPulseCountersEditTrace_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFChannelsPulseCountersEditTrace_LostFocus(QLineEdit *control);

    // Digital outputs form (H021 to H024, panel 6)
    virtual void RBChannelsDigitalOutputsEnable_Action(QRadioButton *control);
    // The outputs form has no time boxes, no thresholds and no unit field. Its Enable set is
    // handled as on the other forms, but a shared opening routine must not expect those other
    // controls to exist here.
    virtual void RBChannelsDigitalOutputsEnable_Open(QRadioButton *control);
    virtual void LblChannelsDigitalOutputsEditName_Open(QLabel *control);
    virtual void TFChannelsDigitalOutputsEditName_TextChange(QLineEdit *control);
    virtual bool TFChannelsDigitalOutputsEditName_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFChannelsDigitalOutputsEditName_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual bool TFChannelsDigitalOutputsEditName_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFChannelsDigitalOutputsEditName_Open(QLineEdit *control);
    virtual void TFChannelsDigitalOutputsEditName_LostFocus(QLineEdit *control);
    virtual void LblChannelsDigitalOutputsEditAudioCls_Open(QLabel *control);
    // Cls and Opn are two boxes with separate handlers, and a Change in one does not run the
    // other. If a choice in one should limit the other, both handlers have to apply the rule.
    virtual void ComboChannelsDigitalOutputsEditAudioCls_Change(QComboBox *control);
    virtual void ComboChannelsDigitalOutputsEditAudioCls_Open(QComboBox *control);
    virtual void ComboChannelsDigitalOutputsEditAudioCls_GotFocus(QComboBox *control);
    virtual void LblChannelsDigitalOutputsEditAudioOpn_Open(QLabel *control);
    virtual void ComboChannelsDigitalOutputsEditAudioOpn_Open(QComboBox *control);
    virtual void ComboChannelsDigitalOutputsEditAudioOpn_GotFocus(QComboBox *control);
    virtual void ComboChannelsDigitalOutputsEditAudioOpn_Change(QComboBox *control);
    // Ritentive and Remote are independent check boxes with an Action handler each; Qt makes no
    // two plain check boxes exclude each other by default. If one choice should rule out the
    // other, the handlers have to see to it.
    virtual void CBChannelsDigitalOutputsEditRitentive_Action(QCheckBox *control);
    virtual void CBChannelsDigitalOutputsEditRitentive_Open(QCheckBox *control);
    virtual void CBChannelsDigitalOutputsEditRemote_Action(QCheckBox *control);
    virtual void CBChannelsDigitalOutputsEditRemote_Open(QCheckBox *control);
    virtual void LblChannelsDigitalOutputsLocal_Open(QLabel *control);
    virtual void ComboChannelsDigitalOutputsLocal_Change(QComboBox *control);
    // GotFocus comes before the user picks an entry, Change with the pick. Refilling the box's
    // list at GotFocus can itself alter the current entry, so the choice has to be remembered and
    // restored around it, or the form loses the selected value.
    virtual void ComboChannelsDigitalOutputsLocal_GotFocus(QComboBox *control);
    virtual void ComboChannelsDigitalOutputsLocal_Open(QComboBox *control);
    virtual void LblChannelsDigitalOutputsEditTrace_Open(QLabel *control);
    virtual void TFChannelsDigitalOutputsEditTrace_Open(QLineEdit *control);
    virtual void TFChannelsDigitalOutputsEditTrace_TextChange(QLineEdit *control);
    virtual bool TFChannelsDigitalOutputsEditTrace_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFChannelsDigitalOutputsEditTrace_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual bool TFChannelsDigitalOutputsEditTrace_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFChannelsDigitalOutputsEditTrace_LostFocus(QLineEdit *control);

    // Battery and temperature form (H010, H013, panel 7)
    virtual void RBChannelsBattTempEnable_Action(QRadioButton *control);
    // Battery and temperature share these widgets although they are two different channels, H010
    // and H013. Texts, units or limits that differ between the two cannot be settled for good at
    // Open; they depend on which of the two is being shown.
    virtual void RBChannelsBattTempEnable_Open(QRadioButton *control);
    virtual void LblChannelsBattTempEditName_Open(QLabel *control);
    virtual void TFChannelsBattTempEditName_TextChange(QLineEdit *control);
    virtual bool TFChannelsBattTempEditName_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFChannelsBattTempEditName_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual bool TFChannelsBattTempEditName_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFChannelsBattTempEditName_Open(QLineEdit *control);
    virtual void TFChannelsBattTempEditName_LostFocus(QLineEdit *control);
    virtual void LblChannelsBattTempEditTime_Open(QLabel *control);
    virtual void ComboChannelsBattTempEditTime_Open(QComboBox *control);
    virtual void ComboChannelsBattTempEditTime_GotFocus(QComboBox *control);
    // Here too one handler serves the whole set of time boxes. The order of Open, GotFocus and
    // Change in the list differs from form to form and has no meaning for the calls.
    virtual void ComboChannelsBattTempEditTime_Change(QComboBox *control);
    virtual void ComboChannelsBattTempEditAudioB_Open(QComboBox *control);
    virtual void ComboChannelsBattTempEditAudioB_GotFocus(QComboBox *control);
    virtual void ComboChannelsBattTempEditAudioB_Change(QComboBox *control);
    virtual void ComboChannelsBattTempEditAudioA_Change(QComboBox *control);
    virtual void ComboChannelsBattTempEditAudioA_Open(QComboBox *control);
    virtual void ComboChannelsBattTempEditAudioA_GotFocus(QComboBox *control);
    virtual void LblChannelsBattTempEditThrB_Open(QLabel *control);
    virtual void LblChannelsBattTempEditThrA_Open(QLabel *control);
    // The thresholds here answer hover and focus just as those of the analog inputs form do. The
    // handlers are separate, so a hint that should look alike on both forms has to be placed in
    // both or moved into a routine they share.
    virtual void TFChannelsBattTempEditThrB_MouseExit(QLineEdit *control);
    virtual bool TFChannelsBattTempEditThrB_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFChannelsBattTempEditThrB_TextChange(QLineEdit *control);
    virtual bool TFChannelsBattTempEditThrB_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFChannelsBattTempEditThrB_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual void TFChannelsBattTempEditThrB_Open(QLineEdit *control);
    virtual void TFChannelsBattTempEditThrB_LostFocus(QLineEdit *control);
    virtual void TFChannelsBattTempEditThrB_GotFocus(QLineEdit *control);
    virtual void TFChannelsBattTempEditThrB_MouseEnter(QLineEdit *control);
    virtual void TFChannelsBattTempEditThrA_MouseExit(QLineEdit *control);
    virtual void TFChannelsBattTempEditThrA_TextChange(QLineEdit *control);
    virtual bool TFChannelsBattTempEditThrA_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFChannelsBattTempEditThrA_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual void TFChannelsBattTempEditThrA_Open(QLineEdit *control);
    // LostFocus is where an entry can be judged as a whole. With two thresholds, the check should
    // read both fields: leaving ThrA with a value that clashes with ThrB would otherwise go unseen
    // until ThrB is edited.
    virtual void TFChannelsBattTempEditThrA_LostFocus(QLineEdit *control);
    virtual bool TFChannelsBattTempEditThrA_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFChannelsBattTempEditThrA_GotFocus(QLineEdit *control);
    virtual void TFChannelsBattTempEditThrA_MouseEnter(QLineEdit *control);
    virtual void LblChannelsBattTempEditUnit_Open(QLabel *control);
    // Unlike the unit fields of the analog inputs and the pulse counters, this one has no KeyDown
    // and no TextChange handler. A change of the unit is therefore first noticed here at
    // LostFocus, and work that must follow every keystroke would need a new handler and its
    // routing.
    virtual bool TFChannelsBattTempEditUnit_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFChannelsBattTempEditUnit_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual void TFChannelsBattTempEditUnit_Open(QLineEdit *control);
    virtual void TFChannelsBattTempEditUnit_LostFocus(QLineEdit *control);
    virtual void LblChannelsBattTempUsersEditTrace_Open(QLabel *control);
    virtual void TFChannelsBattTempUsersEditTrace_Open(QLineEdit *control);
    virtual void TFChannelsBattTempUsersEditTrace_TextChange(QLineEdit *control);
    virtual bool TFChannelsBattTempUsersEditTrace_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFChannelsBattTempUsersEditTrace_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual bool TFChannelsBattTempUsersEditTrace_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFChannelsBattTempUsersEditTrace_LostFocus(QLineEdit *control);

    // Geofence form (H020, panel 8)
    virtual void CBChannelsGeofenceEditMCC_Action(QCheckBox *control);
    // The four check boxes have eight handlers, an Action and an Open for each, because they are
    // not members of a set. A further box of this kind needs an accessor, a field, its handlers
    // and a place in the creation of the controls; enlarging an index is not enough.
    virtual void CBChannelsGeofenceEditMCC_Open(QCheckBox *control);
    virtual void CBChannelsGeofenceEditMNC_Action(QCheckBox *control);
    virtual void CBChannelsGeofenceEditMNC_Open(QCheckBox *control);
    virtual void CBChannelsGeofenceEditLAC_Action(QCheckBox *control);
    virtual void CBChannelsGeofenceEditLAC_Open(QCheckBox *control);
    virtual void CBChannelsGeofenceEditCI_Action(QCheckBox *control);
    virtual void CBChannelsGeofenceEditCI_Open(QCheckBox *control);
    virtual void LblChannelsGeofenceEditName_Open(QLabel *control);
    virtual void TFChannelsGeofenceEditName_TextChange(QLineEdit *control);
    virtual bool TFChannelsGeofenceEditName_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFChannelsGeofenceEditName_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual bool TFChannelsGeofenceEditName_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFChannelsGeofenceEditName_Open(QLineEdit *control);
    virtual void TFChannelsGeofenceEditName_LostFocus(QLineEdit *control);
    virtual void LblChannelsGeofenceEditAudio_Open(QLabel *control);
    // This form serves the single channel H020, so its handlers need not ask which channel of the
    // form is meant. The handlers of the other seven forms do, wherever they act on a record.
    virtual void ComboChannelsGeofenceEditAudio_Change(QComboBox *control);
    virtual void ComboChannelsGeofenceEditAudio_Open(QComboBox *control);
    virtual void ComboChannelsGeofenceEditAudio_GotFocus(QComboBox *control);
    virtual void LblChannelsGeofenceEditTrace_Open(QLabel *control);
    virtual void TFChannelsGeofenceEditTrace_Open(QLineEdit *control);
    virtual void TFChannelsGeofenceEditTrace_TextChange(QLineEdit *control);
    virtual bool TFChannelsGeofenceEditTrace_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFChannelsGeofenceEditTrace_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual bool TFChannelsGeofenceEditTrace_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFChannelsGeofenceEditTrace_LostFocus(QLineEdit *control);

    // Description labels with their record ID fields, forms 7, 8, 6, 5, 4, 3, 2 and 1
    virtual void LblChannelsBattTempDescription_Open(QLabel *control);
    // The record ID fields answer the two menu steps, KeyDown and Open, but neither TextChange nor
    // LostFocus. No handler of this class is told when an ID is written into its field, so the
    // code that writes it has to do everything that should follow from the new ID.
    virtual bool TFChannelsBattTempEditID_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFChannelsBattTempEditID_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual bool TFChannelsBattTempEditID_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFChannelsBattTempEditID_Open(QLineEdit *control);
    virtual void LblChannelsGeofenceDescription_Open(QLabel *control);
    virtual bool TFChannelsGeofenceEditID_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFChannelsGeofenceEditID_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual bool TFChannelsGeofenceEditID_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFChannelsGeofenceEditID_Open(QLineEdit *control);
    // The order of the groups from here on is that of the forms 6, 5, 4, 3, 2 and 1, after 7 and
    // 8, and the accessors and fields keep the same order. A new entry is easiest to find again if
    // it is put at the same place in all three lists.
    virtual void LblChannelsDigitalOutputDescription_Open(QLabel *control);
    virtual bool TFChannelsDigitalOutputsEditID_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFChannelsDigitalOutputsEditID_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual bool TFChannelsDigitalOutputsEditID_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFChannelsDigitalOutputsEditID_Open(QLineEdit *control);
    virtual void LblChannelsPulseCounterDescription_Open(QLabel *control);
    virtual bool TFChannelsPulseCountersEditID_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFChannelsPulseCountersEditID_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual bool TFChannelsPulseCountersEditID_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFChannelsPulseCountersEditID_Open(QLineEdit *control);
    virtual void LblChannelsTimeCounterDescription_Open(QLabel *control);
    virtual bool TFChannelsTimeCountersEditID_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFChannelsTimeCountersEditID_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual bool TFChannelsTimeCountersEditID_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFChannelsTimeCountersEditID_Open(QLineEdit *control);
    virtual void LblChannelsCounterInputDescription_Open(QLabel *control);
    virtual bool TFChannelsCounterInputsEditID_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFChannelsCounterInputsEditID_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual bool TFChannelsCounterInputsEditID_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFChannelsCounterInputsEditID_Open(QLineEdit *control);
    virtual void LblChannelsAnalogInputDescription_Open(QLabel *control);
    virtual bool TFChannelsAnalogInputsEditID_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFChannelsAnalogInputsEditID_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual bool TFChannelsAnalogInputsEditID_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFChannelsAnalogInputsEditID_Open(QLineEdit *control);
    virtual void LblChannelsDigitalInputDescription_Open(QLabel *control);
    virtual bool TFChannelsDigitalInputsEditID_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFChannelsDigitalInputsEditID_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual bool TFChannelsDigitalInputsEditID_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFChannelsDigitalInputsEditID_Open(QLineEdit *control);

    // The pulse counters' self reset and the threshold unit labels
    virtual void CBChannelsPulseCountersEditAuto_Action(QCheckBox *control);
    virtual void CBChannelsPulseCountersEditAuto_Open(QCheckBox *control);
    // The unit labels answer Open alone, which gives them their text once. For a form that serves
    // several channels, a unit that differs between channels has to be set again whenever the
    // shown channel changes.
    virtual void LblChannelsPulseCountersEditThrBunit_Open(QLabel *control);
    virtual void LblChannelsPulseCountersEditThrAunit_Open(QLabel *control);
    virtual void LblChannelsPulseCountersEditThrTunit_Open(QLabel *control);
    virtual void LblChannelsTimeCountersEditThrTunit_Open(QLabel *control);
    virtual void LblChannelsAnalogInputsEditThrBunit_Open(QLabel *control);
    virtual void LblChannelsAnalogInputsEditThrAunit_Open(QLabel *control);

    // Heading
    virtual void LblGroupChannelsPrompt1_Open(QLabel *control);

protected:
    // Constructing the page creates no controls: the pointers become nullptr and the build waits.
    // This order is needed because a virtual call made while this constructor runs would reach the
    // handlers of ChannelsPage and not those of the deriving class. Being protected, the
    // constructor can be used only as part of a deriving class.
    ChannelsPage() = default;
    // The protected destructor keeps outside code from deleting the page through a ChannelsPage
    // pointer. It deletes no widget itself, since the fields are plain pointers. By the time it
    // runs, the deriving class's part is already gone, so an event that arrives now would no
    // longer reach that class's overrides.
    virtual ~ChannelsPage() = default;

    // Builds the page's controls and opens them, once, on first need.
    pages::DeferredBuild ChannelsPageBuild;

    // Creates the page's controls on its panel of the page area and routes
    // their events.
    void CreateChannelsPageControls(QWidget *page);
    // Runs the open events of the page's controls, in the order of creation;
    // once every control of the window exists.
    void OpenChannelsPageControls();

private:
    // The design places, texts, limits and first states of the page's
    // heading and of the eight channel forms; the tab order of each form.
    void LayOutChannelsForms();
    // The accessors read the fields through this function, which is what ties reading to building.
    // Code of the class that uses a field directly skips that step and may find nullptr. Because
    // the first call can create widgets, and Qt allows widgets only in the GUI thread, the
    // accessors have to be called from that thread as well.
    const ChannelsPage &built() const
    {
        // This runs at every access, so it counts on Ensure() doing the building only once and
        // costing little afterwards. ChannelsPageBuild is not declared mutable, so Ensure() must
        // remain a const member function for this const function to compile.
        ChannelsPageBuild.Ensure();
        // Handing back the page lets each accessor be a single expression. In
        // built().m_ChannelsListbox the call is completed before the member is read, so the value
        // returned is the one the field has after the build.
        return *this;
    }

    // C++ destroys members in the reverse order of their declaration, so m_events goes after the
    // control sets and pointers below it and before ChannelsPageBuild, which is declared above.
    // Moving this line changes that order without any message from the compiler.
    pages::ControlEvents m_events;
    // The sets have no initialiser here and start as their default constructor leaves them, while
    // the single controls start as nullptr. In both cases it is the creation step that brings in
    // the widgets.
    pages::ControlSet<platform::ImageCanvas> m_CanvasGroupsChannels;
    // These pointers own nothing, and they do not notice when a widget is deleted: a control
    // destroyed while the page lives on would leave its field dangling, and the accessor would go
    // on handing that pointer out. A control that has to be replaced therefore needs its field set
    // anew.
    platform::ListBox *m_ChannelsListbox = nullptr;
    QLabel *m_LblGroupChannelsPrompt = nullptr;
    pages::ControlSet<platform::ImageCanvas> m_CanvasEditChannels;
    // This is one panel object for all the forms. The eight forms are told apart by the panel
    // number and not by eight panel fields, so the number has to match the one given for the form,
    // with 0 left for the empty panel.
    platform::PagePanel *m_PagePanelChannels = nullptr;
    // A field has its accessor's name with m_ in front, and the fields follow the order of the
    // accessors. A new control needs both, and it must be assigned when the controls are created;
    // a forgotten assignment still compiles, and the accessor then returns nullptr even after the
    // build.
    pages::ControlSet<QRadioButton> m_RBChannelsDigitalInputsEnable;
    QLabel *m_LblChannelsDigitalInputsEditName = nullptr;
    QLineEdit *m_TFChannelsDigitalInputsEditName = nullptr;
    QLabel *m_LblChannelsDigitalInputsEditTime = nullptr;
    pages::ControlSet<QComboBox> m_ComboChannelsDigitalInputsEditTime;
    QLabel *m_LblChannelsDigitalInputsEditAudioCls = nullptr;
    QComboBox *m_ComboChannelsDigitalInputsEditAudioCls = nullptr;
    QLabel *m_LblChannelsDigitalInputsEditAudioOpn = nullptr;
    QComboBox *m_ComboChannelsDigitalInputsEditAudioOpn = nullptr;
    QLabel *m_LblChannelsDigitalInputsUsersEditTrace = nullptr;
    QLineEdit *m_TFChannelsDigitalInputsUsersEditTrace = nullptr;
    // From here the analog inputs' fields begin, and they end with the trace field. Their
    // threshold unit labels are not among them but near the end of the class, together with those
    // of the pulse and time counters.
    pages::ControlSet<QRadioButton> m_RBChannelsAnalogInputsEnable;
    QLabel *m_LblChannelsAnalogInputsEditName = nullptr;
    QLineEdit *m_TFChannelsAnalogInputsEditName = nullptr;
    QLabel *m_LblChannelsAnalogInputsEditTime = nullptr;
    pages::ControlSet<QComboBox> m_ComboChannelsAnalogInputsEditTime;
    QComboBox *m_ComboChannelsAnalogInputsEditAudioB = nullptr;
    QComboBox *m_ComboChannelsAnalogInputsEditAudioA = nullptr;
    QLabel *m_LblChannelsAnalogInputsEditThrB = nullptr;
    QLabel *m_LblChannelsAnalogInputsEditThrA = nullptr;
    QLabel *m_LblChannelsAnalogInputsEditHyst = nullptr;
    QLabel *m_LblChannelsAnalogInputsEditZero = nullptr;
    QLabel *m_LblChannelsAnalogInputsEditTop = nullptr;
    QLineEdit *m_TFChannelsAnalogInputsEditTop = nullptr;
    QComboBox *m_ComboChannelsAnalogInputsEditZero = nullptr;
    QComboBox *m_ComboChannelsAnalogInputsEditHyst = nullptr;
    QLineEdit *m_TFChannelsAnalogInputsEditThrA = nullptr;
    QLineEdit *m_TFChannelsAnalogInputsEditThrB = nullptr;
    QLabel *m_LblChannelsAnalogInputsEditUnit = nullptr;
    QLineEdit *m_TFChannelsAnalogInputsEditUnit = nullptr;
    platform::ImageCanvas *m_CanvasChannelsAnalogInputsNTC = nullptr;
    // This set is kept apart from m_RBChannelsAnalogInputsEnable although both hold radio buttons
    // of one form. Merging them would shift the indexes that the accessors and handlers depend on.
    pages::ControlSet<QRadioButton> m_RBChannelsAnalogInputsNTC;
    QLabel *m_LblChannelsAnalogInputsEditTrace = nullptr;
    QLineEdit *m_TFChannelsAnalogInputsEditTrace = nullptr;
    pages::ControlSet<QRadioButton> m_RBChannelsCounterInputsEnable;
    QLabel *m_LblChannelsCounterInputsEditName = nullptr;
    QLineEdit *m_TFChannelsCounterInputsEditName = nullptr;
    QLabel *m_LblChannelsCounterInputsEditTime = nullptr;
    pages::ControlSet<QComboBox> m_ComboChannelsCounterInputsEditTime;
    QLabel *m_LblChannelsCounterInputsEditAudioCls = nullptr;
    QComboBox *m_ComboChannelsCounterInputsEditAudioCls = nullptr;
    QLabel *m_LblChannelsCounterInputsEditAudioOpn = nullptr;
    QComboBox *m_ComboChannelsCounterInputsEditAudioOpn = nullptr;
    QLabel *m_LblChannelsCounterInputsUsersEditTrace = nullptr;
    QLineEdit *m_TFChannelsCounterInputsUsersEditTrace = nullptr;
    pages::ControlSet<QRadioButton> m_RBChannelsTimeCountersEnable;
    QLabel *m_LblChannelsTimeCountersEditName = nullptr;
    QLineEdit *m_TFChannelsTimeCountersEditName = nullptr;
    QLabel *m_LblChannelsTimeCountersEditTime = nullptr;
    pages::ControlSet<QComboBox> m_ComboChannelsTimeCountersEditTime;
    QComboBox *m_ComboChannelsTimeCountersEditAudio = nullptr;
    QLabel *m_LblChannelsTimeCountersEditThr = nullptr;
    QLineEdit *m_TFChannelsTimeCountersEditThr = nullptr;
    QCheckBox *m_CBChannelsTimeCountersEditAuto = nullptr;
    QLabel *m_LblChannelsTimeCountersEditTrace = nullptr;
    QLineEdit *m_TFChannelsTimeCountersEditTrace = nullptr;
    // Only the Enable buttons of the pulse counters are held in a set. The B, A and T controls
    // have a field each, so a loop over the three endings has to name the fields one by one.
    pages::ControlSet<QRadioButton> m_RBChannelsPulseCountersEnable;
    QLabel *m_LblChannelsPulseCountersEditName = nullptr;
    QLineEdit *m_TFChannelsPulseCountersEditName = nullptr;
    QComboBox *m_ComboChannelsPulseCountersEditAudioB = nullptr;
    QComboBox *m_ComboChannelsPulseCountersEditAudioA = nullptr;
    QComboBox *m_ComboChannelsPulseCountersEditAudioT = nullptr;
    QLabel *m_LblChannelsPulseCountersEditThrB = nullptr;
    QLabel *m_LblChannelsPulseCountersEditThrA = nullptr;
    QLabel *m_LblChannelsPulseCountersEditThrT = nullptr;
    QLineEdit *m_TFChannelsPulseCountersEditThrB = nullptr;
    QLineEdit *m_TFChannelsPulseCountersEditThrA = nullptr;
    QLineEdit *m_TFChannelsPulseCountersEditThrT = nullptr;
    QLabel *m_LblChannelsPulseCountersEditPulse = nullptr;
    QLabel *m_LblChannelsPulseCountersEditPPM = nullptr;
    QComboBox *m_ComboChannelsPulseCountersEditPulse = nullptr;
    QComboBox *m_ComboChannelsPulseCountersEditPPM = nullptr;
    QLabel *m_LblChannelsPulseCountersEditUnit = nullptr;
    QLineEdit *m_TFChannelsPulseCountersEditUnit = nullptr;
    QLabel *m_LblChannelsPulseCountersEditTrace = nullptr;
    QLineEdit *m_TFChannelsPulseCountersEditTrace = nullptr;
    pages::ControlSet<QRadioButton> m_RBChannelsDigitalOutputsEnable;
    QLabel *m_LblChannelsDigitalOutputsEditName = nullptr;
    QLineEdit *m_TFChannelsDigitalOutputsEditName = nullptr;
    QLabel *m_LblChannelsDigitalOutputsEditAudioCls = nullptr;
    QComboBox *m_ComboChannelsDigitalOutputsEditAudioCls = nullptr;
    QLabel *m_LblChannelsDigitalOutputsEditAudioOpn = nullptr;
    QComboBox *m_ComboChannelsDigitalOutputsEditAudioOpn = nullptr;
    QCheckBox *m_CBChannelsDigitalOutputsEditRitentive = nullptr;
    QCheckBox *m_CBChannelsDigitalOutputsEditRemote = nullptr;
    QLabel *m_LblChannelsDigitalOutputsLocal = nullptr;
    QComboBox *m_ComboChannelsDigitalOutputsLocal = nullptr;
    QLabel *m_LblChannelsDigitalOutputsEditTrace = nullptr;
    QLineEdit *m_TFChannelsDigitalOutputsEditTrace = nullptr;
    // One group of fields stands for both battery and temperature. They keep widgets and not
    // values, so the contents for the channel that is not shown have to be stored somewhere else
    // before the form is filled for the other one.
    pages::ControlSet<QRadioButton> m_RBChannelsBattTempEnable;
    QLabel *m_LblChannelsBattTempEditName = nullptr;
    QLineEdit *m_TFChannelsBattTempEditName = nullptr;
    QLabel *m_LblChannelsBattTempEditTime = nullptr;
    pages::ControlSet<QComboBox> m_ComboChannelsBattTempEditTime;
    QComboBox *m_ComboChannelsBattTempEditAudioB = nullptr;
    QComboBox *m_ComboChannelsBattTempEditAudioA = nullptr;
    QLabel *m_LblChannelsBattTempEditThrB = nullptr;
    QLabel *m_LblChannelsBattTempEditThrA = nullptr;
    QLineEdit *m_TFChannelsBattTempEditThrB = nullptr;
    QLineEdit *m_TFChannelsBattTempEditThrA = nullptr;
    QLabel *m_LblChannelsBattTempEditUnit = nullptr;
    QLineEdit *m_TFChannelsBattTempEditUnit = nullptr;
    QLabel *m_LblChannelsBattTempUsersEditTrace = nullptr;
    QLineEdit *m_TFChannelsBattTempUsersEditTrace = nullptr;
    // The initialisers matter for single controls like these four: without them the pointers would
    // hold undefined values until the build, and a direct read could not be told apart from a
    // valid control.
    QCheckBox *m_CBChannelsGeofenceEditMCC = nullptr;
    QCheckBox *m_CBChannelsGeofenceEditMNC = nullptr;
    QCheckBox *m_CBChannelsGeofenceEditLAC = nullptr;
    QCheckBox *m_CBChannelsGeofenceEditCI = nullptr;
    QLabel *m_LblChannelsGeofenceEditName = nullptr;
    QLineEdit *m_TFChannelsGeofenceEditName = nullptr;
    QLabel *m_LblChannelsGeofenceEditAudio = nullptr;
    QComboBox *m_ComboChannelsGeofenceEditAudio = nullptr;
    QLabel *m_LblChannelsGeofenceEditTrace = nullptr;
    QLineEdit *m_TFChannelsGeofenceEditTrace = nullptr;
    // The labels and ID fields are held in pairs, but nothing in the types links a label to its
    // field or a pair to its panel. That link rests on the names alone, so keep both halves
    // together when a pair is moved.
    QLabel *m_LblChannelsBattTempDescription = nullptr;
    QLineEdit *m_TFChannelsBattTempEditID = nullptr;
    QLabel *m_LblChannelsGeofenceDescription = nullptr;
    QLineEdit *m_TFChannelsGeofenceEditID = nullptr;
    QLabel *m_LblChannelsDigitalOutputDescription = nullptr;
    QLineEdit *m_TFChannelsDigitalOutputsEditID = nullptr;
    QLabel *m_LblChannelsPulseCounterDescription = nullptr;
    QLineEdit *m_TFChannelsPulseCountersEditID = nullptr;
    QLabel *m_LblChannelsTimeCounterDescription = nullptr;
    QLineEdit *m_TFChannelsTimeCountersEditID = nullptr;
    QLabel *m_LblChannelsCounterInputDescription = nullptr;
    QLineEdit *m_TFChannelsCounterInputsEditID = nullptr;
    QLabel *m_LblChannelsAnalogInputDescription = nullptr;
    QLineEdit *m_TFChannelsAnalogInputsEditID = nullptr;
    QLabel *m_LblChannelsDigitalInputDescription = nullptr;
    QLineEdit *m_TFChannelsDigitalInputsEditID = nullptr;
    // This check box belongs to the pulse counters form although its field is far from the others
    // of that form. When the form's controls are enabled, cleared or laid out as a group, it has
    // to be added by hand, along with the three unit labels that follow.
    QCheckBox *m_CBChannelsPulseCountersEditAuto = nullptr;
    QLabel *m_LblChannelsPulseCountersEditThrBunit = nullptr;
    QLabel *m_LblChannelsPulseCountersEditThrAunit = nullptr;
    QLabel *m_LblChannelsPulseCountersEditThrTunit = nullptr;
    QLabel *m_LblChannelsTimeCountersEditThrTunit = nullptr;
    QLabel *m_LblChannelsAnalogInputsEditThrBunit = nullptr;
    QLabel *m_LblChannelsAnalogInputsEditThrAunit = nullptr;
    // The two prompt labels differ by the final 1 in their names: this one belongs to the heading,
    // m_LblGroupChannelsPrompt to the list pane. They have the same type, so the compiler does not
    // notice if one is used for the other.
    QLabel *m_LblGroupChannelsPrompt1 = nullptr;
    platform::ImageCanvas *m_CanvasChannelsIcon = nullptr;
    QLabel *m_LblChannelsIndex = nullptr;
};

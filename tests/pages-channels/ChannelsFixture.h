/*
 * Shared set-up for tests that show channel records in the real main window. OpenWindow is called
 * once to build the window; Reset then puts the module state, the factory rows, the popups and the
 * dialog and beep records back to a known start. Show selects a record by its id and fills its
 * form, and RowOf and Cells read the list back. All of it works on the one window that W() returns
 * and on the static fields of MainModule and ModuleChannels, so tests share that state and need
 * Reset between them.
 */
#pragma once

#include "corvane/pages/channels/ChannelsLists.h"
#include "corvane/pages/channels/ModuleChannels.h"
#include "corvane/records/FactoryDefaults.h"
#include "corvane/records/MainModule.h"
#include "corvane/records/RecordLines.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ChoiceLists.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "platform/PagePanel.h"
#include "tests/support/Headless.h"

#include <QComboBox>
#include <QTest>

// The main window with the Channels page of a File-mode Orvel
// configuration: the 24 factory rows in English, and the form popups filled
// as the window's open events fill them.
namespace channelstest {

inline WindowMain *W() { return WindowMainInstance(); }
inline platform::ListBox *List() { return W()->ChannelsListbox(); }

inline void OpenWindow()
{
    testsupport::EnterHeadlessTestMode();
    W()->BuildAllPages();
    W()->PagePanelGroups()->show();
    W()->PagePanelGroups()->SetValue(4);
    W()->show();
}

inline void FillTimeSet(QComboBox *(WindowMain::*popup)(int) const)
{
    // Index 0 is the hours popup, 1 the minutes and 2 the seconds.
    for (int i = 0; i < 3; ++i)
        ChannelsLists::FillActivationTimePopup((W()->*popup)(i), i);
}

inline void FillNumbers(QComboBox *popup, int first, int last, int chosen)
{
    popup->clear();
    for (int n = first; n <= last; ++n)
        popup->addItem(QString::number(n));
    popup->setCurrentIndex(chosen);
}

inline void FillPopups()
{
    FillTimeSet(&WindowMain::ComboChannelsDigitalInputsEditTime);
    FillTimeSet(&WindowMain::ComboChannelsCounterInputsEditTime);
    FillTimeSet(&WindowMain::ComboChannelsAnalogInputsEditTime);
    FillTimeSet(&WindowMain::ComboChannelsTimeCountersEditTime);
    FillTimeSet(&WindowMain::ComboChannelsBattTempEditTime);
    // The last argument is a row index, not a value: row 2 of the list 1 to 10 reads "3".
    FillNumbers(W()->ComboChannelsAnalogInputsEditHyst(), 1, 10, 2);
    FillNumbers(W()->ComboChannelsAnalogInputsEditZero(), 0, 90, 0);
    FillNumbers(W()->ComboChannelsPulseCountersEditPPM(), 1, 100, 0);
    QComboBox *pulse = W()->ComboChannelsPulseCountersEditPulse();
    pulse->clear();
    // The padded text is what the popup shows; the plain number goes along as the item's data.
    pulse->addItem(QStringLiteral(" 100"), 100);
    pulse->addItem(QStringLiteral("  20"), 20);
    pulse->setCurrentIndex(0);
    for (QComboBox *audio : {W()->ComboChannelsCounterInputsEditAudioCls(), W()->ComboChannelsCounterInputsEditAudioOpn(),
                             W()->ComboChannelsAnalogInputsEditAudioA(), W()->ComboChannelsAnalogInputsEditAudioB(),
                             W()->ComboChannelsTimeCountersEditAudio(), W()->ComboChannelsPulseCountersEditAudioA(),
                             W()->ComboChannelsPulseCountersEditAudioB(), W()->ComboChannelsPulseCountersEditAudioT(),
                             W()->ComboChannelsDigitalOutputsEditAudioCls(),
                             W()->ComboChannelsDigitalOutputsEditAudioOpn(), W()->ComboChannelsBattTempEditAudioA(),
                             W()->ComboChannelsBattTempEditAudioB(), W()->ComboChannelsGeofenceEditAudio()})
        FillAudioMessageList(audio, QStringLiteral("0"));
    FillLocalControlModeList(W()->ComboChannelsDigitalOutputsLocal(), QStringLiteral("1"));
}

inline void Reset(const QString &model = QStringLiteral("Orvel"))
{
    // The statics are cleared first, since the lines below set the model and load its rows into
    // the cleared state.
    MainModule::resetForTests();
    ModuleChannels::resetForTests();
    MainModule::AppTitle = QStringLiteral("Corvane");
    MainModule::ConnectionMode = 1;
    MainModule::DeviceModel = model;
    MainModule::FirmwareVersion = QStringLiteral("5.00");
    MainModule::LoadDefaultChannels(model);
    // With no form open, the next Show counts as entering a panel, which is when marks and model
    // lists are applied.
    W()->PagePanelChannels()->SetValue(0);
    W()->PagePanelGroups()->setEnabled(true);
    for (QComboBox *audio : {W()->ComboChannelsDigitalInputsEditAudioCls(), W()->ComboChannelsDigitalInputsEditAudioOpn()})
        audio->clear();
    FillPopups();
    testsupport::ResetScriptedDialogs();
    platform::ResetBeepCount();
}

inline int RowOf(const QString &id)
{
    for (int row = 0; row < List()->RowCount(); ++row) {
        if (List()->Cell(row, 0) == id)
            return row;
    }
    // Callers pass the result on unchecked, so the id has to be in the loaded table.
    return -1;
}

// Selects and shows the record as the list does.
inline void Show(const QString &id)
{
    // ShowChannelsRecord takes no argument: the selected row has to be set before the call.
    ModuleChannels::SelectedRow = RowOf(id);
    List()->SetListIndex(ModuleChannels::SelectedRow);
    ModuleChannels::ShowChannelsRecord();
}

inline QStringList Cells(const QString &id)
{
    // Index n of the result is column n, so Cells(id).value(2) is the enable cell.
    const int row = RowOf(id);
    QStringList cells;
    for (int column = 0; column < MainModule::RecordFieldCount(id); ++column)
        cells << List()->Cell(row, column);
    return cells;
}

inline QStringList Shown() { return platform::MessageBox::shownTexts(); }

} // namespace channelstest

#pragma once

#include "corvane/pages/common/PageTable.h"
#include "corvane/pages/policy/ModulePolicy.h"
#include "corvane/records/FactoryDefaults.h"
#include "corvane/records/MainModule.h"
#include "corvane/shell/FrameControls.h"
#include "corvane/shell/WindowMain.h"
#include "platform/ListBox.h"
#include "platform/Network.h"
#include "platform/MessageBox.h"
#include "platform/PagePanel.h"
#include "tests/support/Headless.h"

#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QtTest>

// The Policy page of the main window with an Orvel configuration's factory
// Policy rows, its forms' popups filled as the page's editor fills them.
namespace policytest {

using platform::MessageBox;

inline WindowMain *W() { return WindowMainInstance(); }
inline platform::ListBox *List() { return W()->PolicyListbox(); }

inline const QColor Red(0xFF, 0x00, 0x00);

inline void Fill(QComboBox *popup, int rows, int first, const char *unit, int digits = 2)
{
    popup->clear();
    for (int i = 0; i < rows; ++i)
        popup->addItem(QStringLiteral(" %1 %2").arg(first + i, digits, 10, QLatin1Char('0')).arg(QLatin1String(unit)));
}

// The rows of the forms' popups as the page's editor gives them when the
// controls open: each popup emptied and opened again. The ready-made AT
// commands come from the command catalog, two of them here.
inline void FillFormLists()
{
    auto reopen = [](QComboBox *popup, void (WindowMain::*open)(QComboBox *)) {
        popup->clear();
        (W()->*open)(popup);
    };
    for (int m = 0; m <= 1; ++m) {
        reopen(W()->ComboPolicyUsersStartTime(m), &WindowMain::ComboPolicyUsersStartTime_Open);
        reopen(W()->ComboPolicyUsersStopTime(m), &WindowMain::ComboPolicyUsersStopTime_Open);
        reopen(W()->ComboPolicyCallsOutTime(m), &WindowMain::ComboPolicyCallsOutTime_Open);
        reopen(W()->ComboPolicyCallsOutDelay(m), &WindowMain::ComboPolicyCallsOutDelay_Open);
        reopen(W()->ComboPolicySmsOutDelay(m), &WindowMain::ComboPolicySmsOutDelay_Open);
        reopen(W()->ComboPolicyWebTime(m), &WindowMain::ComboPolicyWebTime_Open);
        reopen(W()->ComboPolicyWebMinTimeV500(m), &WindowMain::ComboPolicyWebMinTimeV500_Open);
        reopen(W()->ComboPolicyWebMaxTimeV500(m), &WindowMain::ComboPolicyWebMaxTimeV500_Open);
    }
    for (int k = 1; k <= 3; ++k)
        reopen(W()->ComboPolicyCallsInTime(k), &WindowMain::ComboPolicyCallsInTime_Open);
    reopen(W()->ComboPolicyCallsInTTA(), &WindowMain::ComboPolicyCallsInTTA_Open);
    reopen(W()->ComboPolicyCallsInMode(), &WindowMain::ComboPolicyCallsInMode_Open);
    reopen(W()->ComboPolicyCallsInFeedback(), &WindowMain::ComboPolicyCallsInFeedback_Open);
    reopen(W()->ComboPolicyCallsOutMode(), &WindowMain::ComboPolicyCallsOutMode_Open);
    reopen(W()->ComboPolicySmsInFeedback(), &WindowMain::ComboPolicySmsInFeedback_Open);
    reopen(W()->ComboPolicySmsOutMode(), &WindowMain::ComboPolicySmsOutMode_Open);
    reopen(W()->ComboPolicyWebTrigger(), &WindowMain::ComboPolicyWebTrigger_Open);
    QComboBox *presets = W()->ComboPolicyCommandAT();
    presets->clear();
    presets->addItem("(none)", QString());
    presets->addItem("Output on", "AT#OUT1=1");
}

// An Orvel configuration in File mode with the factory Policy rows and nine
// Interactive SMS texts, M004 written, M005 blank.
inline void Fresh()
{
    MainModule::resetForTests();
    ModulePolicy::resetForTests();
    MainModule::AppTitle = QStringLiteral("Corvane");
    MainModule::ConnectionMode = 1;
    MainModule::DeviceModel = QStringLiteral("Orvel");
    MainModule::FirmwareVersion = QStringLiteral("5.00");
    MainModule::LoadDefaultPolicy(MainModule::DeviceModel);
    platform::ListBox *texts = W()->InteractiveSmsListbox();
    texts->DeleteAllRows();
    for (int n = 1; n <= 9; ++n)
        texts->AddRow({QStringLiteral("M%1").arg(n, 3, 10, QLatin1Char('0'))});
    texts->SetCell(3, 1, "Welcome");
    texts->SetCell(4, 1, "   ");
    W()->PagePanelPolicy()->SetValue(0);
    W()->PagePanelGroups()->setEnabled(true);
    W()->RectangleGroups(pages::PolicyPageIndex)->SetFillColor(pages::WindowBackground());
    W()->LblPolicyIndex()->clear();
    FillFormLists();
    testsupport::ResetScriptedDialogs();
    platform::ResetBeepCount();
    platform::SetNetworkAnswerForTests(-1);
}

inline int RowOf(const QString &id)
{
    for (int row = 0; row < List()->RowCount(); ++row) {
        if (List()->Cell(row, 0) == id)
            return row;
    }
    return -1;
}

// The record's cells after its ID, as a record line gives them.
inline void SetRecord(const QString &id, const QString &fields)
{
    const int row = RowOf(id);
    QVERIFY(row >= 0);
    const QStringList cells = fields.split(QLatin1Char(','));
    for (int column = 1; column < List()->ColumnCount(); ++column)
        List()->SetCell(row, column, cells.value(column - 1));
}

inline void Show(const QString &id)
{
    ModulePolicy::SelectedRow = RowOf(id);
    List()->SetListIndex(ModulePolicy::SelectedRow);
    ModulePolicy::ShowPolicyRecord();
}

inline void WriteShown()
{
    MessageBox::setNextAnswer(MessageBox::Yes);
    ModulePolicy::WritePolicyRecord();
}

inline QString Line(const QString &id) { return ModulePolicy::PolicyRecordLineOfRow(RowOf(id)); }

} // namespace policytest

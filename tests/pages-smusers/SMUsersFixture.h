/*
 * Inline helpers drive the one main window and its SM users list, so test cases act on the same
 * widgets and the same module state. OpenWindow has to run before the cases; Reset then brings the
 * shared state back between them and leaves the list without rows, so a case calls AddRows before
 * Show. Cells and Shown read the outcome back for comparison.
 */
#pragma once

#include "corvane/pages/smusers/ModuleSMUsers.h"
#include "corvane/records/MainModule.h"
#include "corvane/shell/WindowMain.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "platform/PagePanel.h"
#include "tests/support/Headless.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

// The main window shown with the SM users page, and a File-mode
// configuration whose SM users list the tests fill.
namespace smuserstest {

inline WindowMain *Window() { return WindowMainInstance(); }
inline platform::ListBox *List() { return Window()->SMUsersListbox(); }
inline QLineEdit *Name() { return Window()->TFSMUsersEditName(); }
inline QLineEdit *Number() { return Window()->TFSMUsersEditNumber(); }

inline void OpenWindow()
{
    testsupport::EnterHeadlessTestMode();
    WindowMain *w = Window();
    w->PagePanelGroups()->show();
    w->PagePanelGroups()->SetValue(0);
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w))
        qWarning("the main window did not become active; focus checks may fail");
}

inline void Reset()
{
    MainModule::resetForTests();
    ModuleSMUsers::resetForTests();
    MainModule::AppTitle = QStringLiteral("Corvane");
    MainModule::ConnectionMode = 1;
    MainModule::DeviceModel = QStringLiteral("Orvel");
    MainModule::FirmwareVersion = QStringLiteral("5");
    for (int page = 0; page < 10; ++page)
        Window()->PageListbox(page)->DeleteAllRows();
    Window()->PagePanelGroups()->SetValue(0);
    Window()->PagePanelGroups()->setEnabled(true);
    Name()->clear();
    Number()->clear();
    // The dialog and beep records go last, so nothing the steps above set off counts in the next
    // case.
    testsupport::ResetScriptedDialogs();
    platform::ResetBeepCount();
}

// Rows S001 onwards; each given record is "name,number".
inline void AddRows(int count, const QStringList &records = {})
{
    for (int row = 0; row < count; ++row) {
        // A row past the end of the records splits an empty string, and value() gives empty text
        // for a missing field, so such rows get only their index.
        const QStringList fields = records.value(row).split(QLatin1Char(','));
        List()->AddRow({QStringLiteral("S%1").arg(row + 1, 3, 10, QLatin1Char('0')), fields.value(0), fields.value(1)});
    }
}

// Shows the row in the form as the list does.
inline void Show(int row)
{
    // ShowSMUsersRecord takes no row, so both selections must be in place before it runs.
    ModuleSMUsers::SelectedRow = row;
    List()->SetListIndex(row);
    ModuleSMUsers::ShowSMUsersRecord();
}

inline QStringList Cells(int row) { return {List()->Cell(row, 0), List()->Cell(row, 1), List()->Cell(row, 2)}; }

inline QStringList Shown() { return platform::MessageBox::shownTexts(); }

} // namespace smuserstest

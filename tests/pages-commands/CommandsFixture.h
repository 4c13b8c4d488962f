/*
 * Drives the main window's Commands page for the tests. OpenWindow prepares and shows the window,
 * Reset puts the modules, lists and widgets back to a known state, AddRows fills the list and Show
 * puts one row into the edit pane. Window, list and module variables are shared by the tests, so
 * Reset has to run before a test adds rows, and the rows have to exist before Show.
 */
#pragma once

#include "corvane/pages/commands/ModuleCommands.h"
#include "corvane/records/MainModule.h"
#include "corvane/shell/WindowMain.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "platform/Network.h"
#include "platform/PagePanel.h"
#include "tests/support/Headless.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

// The main window shown with the Commands page, and a configuration whose
// Commands list the tests fill.
namespace commandstest {

inline WindowMain *Window() { return WindowMainInstance(); }
inline platform::ListBox *List() { return Window()->CommandsListbox(); }
inline QLineEdit *Name() { return Window()->TFCommandsEditID(); }
inline QLineEdit *Keyword() { return Window()->TFCommandsEditSms(); }
inline QLineEdit *Dtmf() { return Window()->TFCommandsEditDtmf(); }
inline QLineEdit *Trace() { return Window()->TFCommandsEditTrace(); }
inline QPlainTextEdit *AtText() { return Window()->TextAreaCommandsEditATCommand(); }
inline QComboBox *Presets() { return Window()->ComboCommandCommandAT(); }

inline void OpenWindow()
{
    testsupport::EnterHeadlessTestMode();
    platform::SetNetworkAnswerForTests(0);
    WindowMain *w = Window();
    w->PagePanelGroups()->show();
    w->PagePanelGroups()->SetValue(5);
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w))
        qWarning("the main window did not become active; focus checks may fail");
}

// Presets as the catalog gives them: label and AT text.
inline void SetPresets(const QList<QPair<QString, QString>> &presets)
{
    // The popup is disabled while it is refilled because clearing and filling it change its index;
    // the page ignores index changes of a disabled popup, so the AT text and RowEditPending stay
    // untouched.
    const bool enabled = Presets()->isEnabled();
    Presets()->setEnabled(false);
    Presets()->clear();
    for (const auto &preset : presets)
        Presets()->addItem(preset.first, preset.second);
    if (!presets.isEmpty())
        Presets()->setCurrentIndex(0);
    Presets()->setEnabled(enabled);
}

inline void Reset()
{
    // The module resets run first so that they cannot undo the values set below them.
    MainModule::resetForTests();
    ModuleCommands::resetForTests();
    MainModule::AppTitle = QStringLiteral("Corvane");
    MainModule::Language = QStringLiteral("EN");
    MainModule::ConnectionMode = 1;
    MainModule::DeviceModel = QStringLiteral("Orvel");
    MainModule::FirmwareVersion = QStringLiteral("5");
    MainModule::PreviousComboText.clear();
    for (int page = 0; page < 10; ++page)
        Window()->PageListbox(page)->DeleteAllRows();
    Window()->PagePanelGroups()->SetValue(5);
    Window()->PagePanelGroups()->setEnabled(true);
    for (QWidget *control : std::initializer_list<QWidget *>{
             Window()->LblCommandsEditID(), Name(), Window()->LblCommandsEditSms(), Keyword(),
             Window()->LblCommandsEditDtmf(), Dtmf(), Window()->LblCommandsEditTrace(), Trace(),
             Window()->LblCommandsEditATCommand(), Presets(), AtText()})
        control->show();
    Name()->clear();
    Keyword()->clear();
    Dtmf()->clear();
    Trace()->clear();
    AtText()->clear();
    SetPresets({});
    testsupport::ResetScriptedDialogs();
    platform::ResetBeepCount();
    // Override cursors form a stack and each restore removes one, hence the loop until none is
    // left.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

// Rows C001 onwards; each given record is its five fields.
inline void AddRows(int count, const QList<QStringList> &records = {})
{
    // Rows without a record, and fields missing from a record, become empty cells because value()
    // returns a default past the end. AddRows(3, {fields}) fills C001 and leaves C002 and C003
    // with their ID only. Numbering starts at C001 on each call.
    for (int row = 0; row < count; ++row) {
        const QStringList fields = records.value(row);
        QStringList cells{QStringLiteral("C%1").arg(row + 1, 3, 10, QLatin1Char('0'))};
        for (int i = 0; i < 5; ++i)
            cells << fields.value(i);
        List()->AddRow(cells);
    }
}

// Shows the row in the pane as the list does.
inline void Show(int row)
{
    ModuleCommands::SelectedRow = row;
    List()->SetListIndex(row);
    ModuleCommands::ShowCommandsRecord();
}

// Column 0 is the ID; columns 1 to 5 are name, shortcut word, key, trace text and AT text.
inline QStringList Cells(int row)
{
    QStringList cells;
    for (int column = 0; column < 6; ++column)
        cells << List()->Cell(row, column);
    return cells;
}

inline QStringList Shown() { return platform::MessageBox::shownTexts(); }

} // namespace commandstest

/*
 * Gives tests of the ME users page short accessors to the main window's widgets, plus helpers that
 * open the window, restore a known state and fill its lists. The accessors go through the single
 * window from WindowMainInstance(), so widget state and the static members of MainModule and
 * ModuleMEUsers carry over from test to test. OpenWindow therefore runs once, and Reset before
 * each test. AddRows and AddMessages then fill the lists, and Show brings one row into the form,
 * so both lists need their rows before it is called.
 */
#pragma once

#include "corvane/pages/meusers/ModuleMEUsers.h"
#include "corvane/records/MainModule.h"
#include "corvane/shell/WindowMain.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "platform/PagePanel.h"
#include "tests/support/Headless.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

// The main window shown with the ME users page, and a File-mode
// configuration whose ME users list the tests fill.
namespace meuserstest {

inline WindowMain *Window() { return WindowMainInstance(); }
inline platform::ListBox *List() { return Window()->MEUsersListbox(); }
inline platform::ListBox *Messages() { return Window()->InteractiveSmsListbox(); }
inline QLineEdit *Name() { return Window()->TFMEUsersEditName(); }
inline QLineEdit *Number() { return Window()->TFMEUsersEditNumber(); }
inline QLineEdit *Email() { return Window()->TFMEUsersEmail(); }
inline QLineEdit *Twitter() { return Window()->TFMEUsersTwitter(); }
inline QLineEdit *StartField() { return Window()->TFStartMEUsers(); }
inline QLineEdit *ExpiryField() { return Window()->TFExpiryMEUsers(); }
inline QCheckBox *TicketsBox() { return Window()->CBTicketsMEUsers(); }
inline QCheckBox *StartBox() { return Window()->CBStartMEUsers(); }
inline QCheckBox *ExpiryBox() { return Window()->CBExpiryMEUsers(); }
inline QComboBox *Tickets() { return Window()->ComboTicketsMEUsers(); }
inline QComboBox *TicketsNotice() { return Window()->ComboTicketsSmsMEUsers(); }
inline QComboBox *StartNotice() { return Window()->ComboStartSmsMEUsers(); }
inline QComboBox *ExpiryNotice() { return Window()->ComboExpirySmsMEUsers(); }

inline void OpenWindow()
{
    testsupport::EnterHeadlessTestMode();
    WindowMain *w = Window();
    w->PagePanelGroups()->show();
    w->PagePanelGroups()->SetValue(1);
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w))
        qWarning("the main window did not become active; focus checks may fail");
}

inline void Reset()
{
    MainModule::resetForTests();
    ModuleMEUsers::resetForTests();
    // A test may install a picker of its own, which must not stay in place for the next one.
    ModuleMEUsers::ShowDateTimePicker = nullptr;
    MainModule::AppTitle = QStringLiteral("Corvane");
    MainModule::ConnectionMode = 1;
    MainModule::DeviceModel = QStringLiteral("Orvel");
    MainModule::FirmwareVersion = QStringLiteral("5");
    // Show(0) has to reach the first row the current test adds, so rows left by an earlier one
    // must go.
    for (int page = 0; page < 10; ++page)
        Window()->PageListbox(page)->DeleteAllRows();
    Window()->PagePanelGroups()->SetValue(1);
    Window()->PagePanelGroups()->setEnabled(true);
    Name()->clear();
    testsupport::ResetScriptedDialogs();
    platform::ResetBeepCount();
}

// Rows U001 onwards; each given record is its ten fields joined by ",".
inline void AddRows(int count, const QStringList &records = {})
{
    for (int row = 0; row < count; ++row) {
        // Pads the number to three digits: row 0 becomes U001 and row 11 becomes U012.
        QStringList cells{QStringLiteral("U%1").arg(row + 1, 3, 10, QLatin1Char('0'))};
        // Rows beyond the given records get an empty text, and fields a record leaves out stay
        // empty, so each row has eleven cells.
        const QStringList fields = records.value(row).split(QLatin1Char(','));
        for (int field = 0; field < 10; ++field)
            cells << fields.value(field);
        List()->AddRow(cells);
    }
}

// Interactive SMS rows M001 onwards with the given texts.
inline void AddMessages(const QStringList &texts)
{
    // An empty text still uses up a number: {"", "Hi"} puts "Hi" in M002.
    for (int row = 0; row < texts.size(); ++row)
        Messages()->AddRow({QStringLiteral("M%1").arg(row + 1, 3, 10, QLatin1Char('0')), texts.at(row)});
}

// Shows the row in the form as the list does.
inline void Show(int row)
{
    // ShowMEUsersRecord takes its row from SelectedRow, so this must be set before the call.
    ModuleMEUsers::SelectedRow = row;
    List()->SetListIndex(row);
    ModuleMEUsers::ShowMEUsersRecord();
}

inline QStringList Cells(int row)
{
    QStringList cells;
    for (int column = 0; column < 11; ++column)
        cells << List()->Cell(row, column);
    return cells;
}

inline QStringList Items(const QComboBox *popup)
{
    QStringList items;
    for (int i = 0; i < popup->count(); ++i)
        items << popup->itemText(i);
    return items;
}

inline QStringList Shown() { return platform::MessageBox::shownTexts(); }

} // namespace meuserstest

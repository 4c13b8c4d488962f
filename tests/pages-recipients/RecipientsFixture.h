/*
 * Shared ground for tests that drive the Recipients page through the application's one main
 * window. OpenWindow shows that window, and Reset puts the module state, the page lists and the
 * form back to a known start. AddRows then fills list rows and Show brings one of them into the
 * form, after which a test reads the widgets or the row's cells. Every helper works on the same
 * global window and static fields, so what a test changes lasts until the next Reset.
 */
#pragma once

#include "corvane/pages/recipients/ModuleRecipients.h"
#include "corvane/pages/recipients/RecipientsOperations.h"
#include "corvane/records/MainModule.h"
#include "corvane/shell/Images.h"
#include "corvane/shell/WindowMain.h"
#include "platform/ImageCanvas.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "platform/PagePanel.h"
#include "platform/PictureCache.h"
#include "tests/support/Headless.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

// The main window shown with the Recipients page, and a File-mode Orvel
// configuration at firmware 5 whose Recipients list the tests fill.
namespace recipientstest {

inline WindowMain *Window() { return WindowMainInstance(); }
inline platform::ListBox *List() { return Window()->RecipientsListbox(); }
inline QLineEdit *Name() { return Window()->TFRecipientsEditName(); }
inline QComboBox *Events() { return Window()->ComboRecipientsEvents(); }
inline QLineEdit *Phone1() { return Window()->TFRecipientsEditPhone1(); }
inline QLineEdit *Phone2() { return Window()->TFRecipientsEditPhone2(); }
inline QLineEdit *Sms() { return Window()->TFRecipientsEditSms(); }
inline QLineEdit *XSms() { return Window()->TFRecipientsEditXSms(); }
inline QLineEdit *Email() { return Window()->TFRecipientsEditEmail(); }
inline QLineEdit *SmsText() { return Window()->TFRecipientsEditSmsText(); }
inline QCheckBox *Include() { return Window()->CBRecipientsEditSmsTextInclude(); }

inline void OpenWindow()
{
    testsupport::EnterHeadlessTestMode();
    platform::PictureCache::SetFolder(QStringLiteral(IMAGES_FOLDER));
    WindowMain *w = Window();
    w->PagePanelGroups()->show();
    w->PagePanelGroups()->SetValue(2);
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w))
        qWarning("the main window did not become active; focus checks may fail");
}

inline void Reset()
{
    MainModule::resetForTests();
    ModuleRecipients::resetForTests();
    MainModule::AppTitle = QStringLiteral("Corvane");
    MainModule::ConnectionMode = 1;
    MainModule::DeviceModel = QStringLiteral("Orvel");
    MainModule::FirmwareVersion = QStringLiteral("5");
    for (int page = 0; page < 10; ++page)
        Window()->PageListbox(page)->DeleteAllRows();
    Window()->PagePanelGroups()->SetValue(2);
    Window()->PagePanelGroups()->setEnabled(true);
    Name()->clear();
    // Emptying a name also empties the four destination fields, so only the fields that survive it
    // are cleared here.
    for (QLineEdit *field : {Email(), SmsText()})
        field->clear();
    Include()->setChecked(false);
    // The dialogs and the beep count come last, so that nothing raised by the clearing above
    // counts against the test.
    testsupport::ResetScriptedDialogs();
    platform::ResetBeepCount();
}

inline QString Id(int row) { return QStringLiteral("R%1").arg(row + 1, 3, 10, QLatin1Char('0')); }

// Rows R001 onwards; each given record is its nine fields after the ID,
// separated by "|".
inline void AddRows(int count, const QStringList &records = {})
{
    // IDs start at R001 on each call, also when rows are appended. Missing records or fields
    // become empty cells: "Anna|05" fills columns 1 and 2 and leaves 3 to 9 empty.
    for (int row = 0; row < count; ++row) {
        QStringList cells = {Id(row)};
        const QStringList fields = records.value(row).split(QLatin1Char('|'));
        for (int column = 1; column < 10; ++column)
            cells << fields.value(column - 1);
        List()->AddRow(cells);
    }
}

// Shows the row in the form as the list does.
inline void Show(int row)
{
    // Must be set before the record is shown, because ShowRecipientsRecord takes its row from
    // SelectedRow.
    ModuleRecipients::SelectedRow = row;
    List()->SetListIndex(row);
    ModuleRecipients::ShowRecipientsRecord();
}

inline QStringList Cells(int row)
{
    QStringList cells;
    for (int column = 0; column < 10; ++column)
        cells << List()->Cell(row, column);
    return cells;
}

inline QStringList Shown() { return platform::MessageBox::shownTexts(); }

} // namespace recipientstest

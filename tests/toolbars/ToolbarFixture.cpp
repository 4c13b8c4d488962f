/*
 * Opens the main window for a test program, puts the shared state back between tests and sends
 * pointer events straight to controls. Everything goes through the one window that
 * WindowMainInstance returns, so what a test changes there lasts until something resets it. The
 * test classes therefore call OpenWindow once from initTestCase and ResetState from init, before
 * every test and data row.
 */
#include "tests/toolbars/ToolbarFixture.h"

#include "corvane/pages/channels/ModuleChannels.h"
#include "corvane/pages/commands/ModuleCommands.h"
#include "corvane/pages/forwarding/ModuleForwarding.h"
#include "corvane/pages/interactivesms/ModuleInteractiveSms.h"
#include "corvane/pages/meusers/ModuleMEUsers.h"
#include "corvane/pages/policy/ModulePolicy.h"
#include "corvane/pages/recipients/ModuleRecipients.h"
#include "corvane/pages/schedule/ModuleSchedule.h"
#include "corvane/pages/smusers/ModuleSMUsers.h"
#include "corvane/pages/system/ModuleSystem.h"
#include "corvane/records/MainModule.h"
#include "corvane/shell/WindowMain.h"
#include "platform/ImageCanvas.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "platform/PagePanel.h"
#include "platform/PictureCache.h"
#include "tests/support/Headless.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QtTest>

namespace toolbartest {

WindowMain *OpenWindow()
{
    testsupport::EnterHeadlessTestMode();
    platform::PictureCache::SetFolder(QStringLiteral(IMAGES_FOLDER));
    WindowMain *window = WindowMainInstance();
    window->PagePanelGroups()->setGeometry(10, 75, 774, 456);
    window->PagePanelGroups()->show();
    window->show();
    window->activateWindow();
    // Qt gives no widget the keyboard focus while its window is inactive, so checks of the focus
    // widget depend on this; a timeout only warns and the tests still run.
    if (!QTest::qWaitForWindowActive(window))
        qWarning("the main window did not become active; focus checks may fail");
    return window;
}

void ResetState()
{
    // The resets come before the File-mode values below, which they would otherwise overwrite.
    MainModule::resetForTests();
    ModuleSMUsers::resetForTests();
    ModuleMEUsers::resetForTests();
    ModuleRecipients::resetForTests();
    ModuleSystem::resetForTests();
    ModuleChannels::resetForTests();
    ModuleCommands::resetForTests();
    ModulePolicy::resetForTests();
    ModuleInteractiveSms::resetForTests();
    ModuleForwarding::resetForTests();
    ModuleSchedule::resetForTests();
    MainModule::AppTitle = QStringLiteral("Corvane");
    MainModule::ConnectionMode = 1;
    MainModule::DeviceModel = QStringLiteral("Orvel");
    MainModule::FirmwareVersion = QStringLiteral("5");
    WindowMain *window = WindowMainInstance();
    window->setWindowTitle(MainModule::AppTitle);
    for (int page = 0; page < 10; ++page)
        window->PageListbox(page)->DeleteAllRows();
    window->LabelMainPrompt()->clear();
    testsupport::ResetScriptedDialogs();
    platform::ResetBeepCount();
}

void ShowPage(int page)
{
    WindowMainInstance()->PagePanelGroups()->SetValue(page);
    // Handles events still pending after the page change, such as layout requests, before a test
    // reads positions.
    QCoreApplication::processEvents();
}

void AddRows(platform::ListBox *list, QChar letter, int count, const QStringList &names)
{
    // Row 0 with letter S gives S001 and row 11 gives S012; names.value yields an empty string
    // past the end of the names.
    for (int row = 0; row < count; ++row)
        list->AddRow({letter + QStringLiteral("%1").arg(row + 1, 3, 10, QLatin1Char('0')), names.value(row)});
}

void MarkAbsent(platform::ListBox *list, int row)
{
    // Y001 becomes zY001; a second call on the same row would add another z.
    list->SetRowTag(row, QStringLiteral("z"));
    list->SetCell(row, 0, QStringLiteral("z") + list->Cell(row, 0));
}

QPoint OnWindow(const QWidget *control) { return control->mapTo(WindowMainInstance()->centralWidget(), QPoint(0, 0)); }

void Enter(QWidget *control)
{
    // sendEvent delivers at once, so the control's handlers have run when this returns.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), control->mapToGlobal(QPointF(5, 5)));
    QCoreApplication::sendEvent(control, &enter);
}

void Leave(QWidget *control)
{
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(control, &leave);
}

void Press(QWidget *control, QPoint at) { QTest::mousePress(control, Qt::LeftButton, Qt::NoModifier, at); }

void Release(QWidget *control, QPoint at) { QTest::mouseRelease(control, Qt::LeftButton, Qt::NoModifier, at); }

bool PointsHand(const platform::ImageCanvas *member)
{
    // cursor() falls back to the parent's cursor, so the attribute is tested to accept only one
    // set on the member itself.
    return member->testAttribute(Qt::WA_SetCursor) && member->cursor().shape() == Qt::PointingHandCursor;
}

QString Prompt() { return WindowMainInstance()->LabelMainPrompt()->text(); }

QStringList Shown() { return platform::MessageBox::shownTexts(); }

} // namespace toolbartest

/*
 * Drives the main window, the debug window, the menu bar and the HTTP socket and checks what a
 * user or the rest of the program would see of them. Most cases put a ShellFixture in scope, write
 * the files they need through it and only then open the window, because the preferences and the
 * branding take effect while it opens. Cases about the bare layout use buildWindow instead and
 * look at the window before that sequence. The globals of MainModule and the recorded message
 * boxes are shared state, so a case sets the values it depends on and puts back those that would
 * get in the way of a later close.
 */
#include "tests/shell/tst_window.h"

#include "corvane/records/MainModule.h"
#include "corvane/shell/App.h"
#include "corvane/shell/HttpSocket.h"
#include "corvane/shell/MenuBar1.h"
#include "corvane/shell/WindowDebug.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/Translations.h"
#include "platform/ImageCanvas.h"
#include "platform/ListBox.h"
#include "platform/LocalizedText.h"
#include "platform/MessageBox.h"
#include "platform/PagePanel.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/FileProbes.h"
#include "tests/support/LeftOpen.h"
#include "tests/support/corvane/MainWindowLeftOpen.h"

#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QProgressBar>
#include <QSerialPort>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

using platform::MessageBox;

namespace {

// Reads the colour from the palette and not from drawn pixels, so it also works for a window that
// has never been shown.
QColor windowColour(const WindowMain *window) { return window->palette().color(QPalette::Window); }

// The window built but not yet opened: its open sequence has not run.
WindowMain *buildWindow()
{
    // The application object's open event runs first and the window is constructed after it. The
    // window has no parent, so the caller holds the only handle to it here and must delete it or
    // leave it to the teardown.
    TheApp()->Event_Open();
    return new WindowMain;
}

} // namespace

// A window a failed test left open (the debug window with its text, say)
// goes after it, so that the next test makes its own anew.
void TestShellWindow::cleanup()
{
    // Qt Test runs this slot after each test function and after each data row, also when a failed
    // check has returned early from the middle of a case. The main window goes first, then
    // whatever other windows are still there.
    testsupport::CloseMainWindowLeftOpen();
    testsupport::CloseWindowsLeftOpen({});
}

// Pins the positions and states the constructor gives. Some of them hold only until the window
// opens: the tool buttons, for instance, stand at 680 and 730 here and at 170 and 220 afterwards,
// so this case must not use openWindow.
void TestShellWindow::frameRightAfterCreation()
{
    ShellFixture fixture;
    WindowMain *window = buildWindow();

    QCOMPARE(window->size(), QSize(785, 565));
    QVERIFY(window->windowTitle().isEmpty());

    // The three buttons share one object name and differ only by their index. With 45 pixels of
    // width and a step of 50 they start at 10, 60 and 110, with 5 pixels between them.
    for (int i = 0; i < 3; ++i) {
        platform::ImageCanvas *button = window->CanvasToolbarMain(i);
        QCOMPARE(button->Index(), i);
        QCOMPARE(button->objectName(), QStringLiteral("CanvasToolbarMain"));
        QCOMPARE(button->geometry(), QRect(10 + 50 * i, 10, 45, 45));
        QVERIFY(!button->isHidden() && button->isEnabled());
    }
    for (int i = 0; i < 2; ++i) {
        // The second tool button starts at 730 and ends at 775, which leaves 10 pixels to the
        // right edge of the 785 wide window.
        QCOMPARE(window->CanvasToolbarMainTools(i)->Index(), i);
        QCOMPARE(window->CanvasToolbarMainTools(i)->geometry(), QRect(680 + 50 * i, 10, 45, 45));
        QVERIFY(!window->CanvasToolbarMainTools(i)->isHidden());
    }
    // Page button i, mark bar i and page i of the page area belong together.
    QCOMPARE(window->PagePanelGroups()->PageCount(), 10);
    for (int i = 0; i < 10; ++i) {
        platform::ImageCanvas *button = window->CanvasToolbarGroups(i);
        RectangleShape *bar = window->RectangleGroups(i);
        QCOMPARE(button->Index(), i);
        QCOMPARE(bar->Index(), i);
        // Button 9 starts at 170 + 450 = 620 and ends at 665, still left of the tool buttons at
        // 680. Each bar begins at 57, 2 pixels under the lower edge of its button at 55.
        QCOMPARE(button->geometry(), QRect(170 + 50 * i, 10, 45, 45));
        QCOMPARE(bar->geometry(), QRect(170 + 50 * i, 57, 45, 5));
        QVERIFY(button->isHidden() && !button->isEnabled());
        QVERIFY(bar->isHidden());
        // A bar filled with the window's own colour does not stand out from the background, even
        // if it is shown.
        QCOMPARE(bar->FillColor(), windowColour(window));
        // The list box may sit at any depth inside page i; what counts is that it belongs to that
        // page and not to a neighbour.
        QVERIFY(window->PageListbox(i)->parentWidget() == window->PagePanelGroups()->widget(i) ||
                window->PagePanelGroups()->widget(i)->isAncestorOf(window->PageListbox(i)));
    }
    // The formula worked out once by hand, 170 + 4 * 50, so that a mistake repeated in the loop's
    // own arithmetic would still show.
    QCOMPARE(window->CanvasToolbarGroups(4)->x(), 370);
    // The accessors answer an index outside their range with null, both one past the last control
    // and below zero, so callers can test the result.
    QVERIFY(!window->CanvasToolbarMain(3) && !window->CanvasToolbarMainTools(2));
    QVERIFY(!window->CanvasToolbarGroups(10) && !window->RectangleGroups(-1));

    QVERIFY(window->LabelMainPrompt()->text().isEmpty());
    QVERIFY(window->LabelMainDeviceType()->text().isEmpty());
    QCOMPARE(window->LabelMainPrompt()->geometry(), QRect(10, 538, 145, 20));
    QCOMPARE(window->LabelMainDeviceType()->geometry(), QRect(680, 538, 95, 20));
    QVERIFY(!window->SerialMain()->isOpen());
    QVERIFY(window->SerialMain()->portName().isEmpty());
    QCOMPARE(window->SerialMain()->baudRate(), 115200);
    QCOMPARE(window->SerialMain()->flowControl(), QSerialPort::HardwareControl);
    QVERIFY(!window->TimerCOM()->isActive());
    QCOMPARE(window->TimerCOM()->interval(), 1000);
    QVERIFY(!window->TimerSocketTimeout()->isActive());
    QVERIFY(window->ListboxClone()->isHidden());
    // The clone list is hidden and also parked at or below 565, the bottom edge of the layout, so
    // it would be out of view even when shown.
    QVERIFY(window->ListboxClone()->y() >= 565);
    QCOMPARE(window->ListboxClone()->ColumnCount(), 1);
    // The page area ends at 75 + 456 = 531, 7 pixels above the labels at 538.
    QCOMPARE(window->PagePanelGroups()->geometry(), QRect(10, 75, 774, 456));
    QVERIFY(window->PagePanelGroups()->isHidden() && window->PagePanelGroups()->isEnabled());
    QCOMPARE(window->PagePanelGroups()->Value(), 0);
    QVERIFY(window->LineGroups()->isHidden() && window->LineEditing()->isHidden());
    QVERIFY(window->ProgressBarGroups()->isHidden());
    QVERIFY(window->GroupTFSearch()->text().isEmpty());
    QCOMPARE(window->GroupTFSearch()->placeholderText(), QStringLiteral("Search Name..."));
    QCOMPARE(window->TCPSocketV500()->state(), QAbstractSocket::UnconnectedState);

    // The start-mode label opens advanced, on the model label's line, 10
    // pixels from the right edge.
    QLabel *start = window->LabelMainStartAs();
    QCOMPARE(start->text(), QStringLiteral("ADVANCED"));
    QCOMPARE(start->toolTip(), QStringLiteral("Corvane in advanced mode"));
    QCOMPARE(start->y(), window->LabelMainDeviceType()->y());
    // QRect::right() is the last pixel inside the rectangle, left + width - 1. Adding 1 gives the
    // edge itself, which is how the right edges are compared throughout these cases.
    QCOMPARE(start->geometry().right() + 1, 785 - 10);
}

void TestShellWindow::locksFollowTheWindowSize()
{
    ShellFixture fixture;
    WindowMain *window = buildWindow();
    // The width shrinks by 785 - 275 = 510 and the height by 565 - 95 = 470. Labels locked to the
    // bottom move from 538 to 68, and the page area would become 456 - 470 = -14 high, which is
    // held at 0. The tool buttons are not locked to the right edge and stay where they are.
    window->SetSize(275, 95);
    QCOMPARE(window->LabelMainPrompt()->y(), 68);
    QCOMPARE(window->LabelMainDeviceType()->y(), 68);
    QCOMPARE(window->LabelMainDeviceType()->geometry().right() + 1, 275 - 10);
    QCOMPARE(window->CanvasToolbarMainTools(0)->x(), 680);
    QCOMPARE(window->CanvasToolbarMainTools(1)->x(), 730);
    QCOMPARE(window->PagePanelGroups()->size(), QSize(774 - 510, 0));
    // Growing back must give the layout exactly. A lock that added the change to the page area's
    // clipped height of 0 would arrive at 470 and not at 456.
    window->SetSize(785, 565);
    QCOMPARE(window->LabelMainPrompt()->y(), 538);
    QCOMPARE(window->LabelMainDeviceType()->x(), 680);
    QCOMPARE(window->PagePanelGroups()->geometry(), QRect(10, 75, 774, 456));
}

void TestShellWindow::sizeLimitsBoundTheProgramsSizes()
{
    ShellFixture fixture;
    WindowMain *window = buildWindow();
    QCOMPARE(window->size(), QSize(785, 565));
    QCOMPARE(QSize(window->MinimumWidth(), window->MinimumHeight()), QSize(275, 95));
    QCOMPARE(QSize(window->MaximumWidth(), window->MaximumHeight()), QSize(2000, 2000));
    // Whatever size the program gives, the limits bound it, and the user
    // cannot drag the window to another.
    window->SetSize(100, 3000);
    // Each direction is bounded by itself: the width 100 is raised to 275 while the height 3000 is
    // cut to 2000.
    QCOMPARE(window->size(), QSize(275, 2000));
    // Qt's own minimum and maximum are both equal to the current size, which is what makes the
    // window fixed for the user. MinimumWidth() and its companions are separate values that bound
    // only what the program asks for.
    QCOMPARE(window->minimumSize(), window->size());
    QCOMPARE(window->maximumSize(), window->size());
    // A limit brings the size within it; a minimum above the maximum wins.
    window->SetMaximumHeight(95);
    // The new maximum equals the minimum of 95, so the height of 2000 drops to 95 at once, without
    // another SetSize.
    QCOMPARE(window->height(), 95);
    window->SetMinimumHeight(565);
    // Minimum 565 and maximum 95 now contradict each other, and the height follows the minimum.
    QCOMPARE(window->height(), 565);
    window->SetMinimumWidth(900);
    QCOMPARE(window->width(), 900);
    // This window was built but never opened, so it is deleted directly instead of going through
    // the close sequence.
    delete window;
}

// The order of the steps matters here, because reaching for a control already builds its page. The
// checks that a page is still unbuilt therefore come before anything touches one of its controls.
void TestShellWindow::pagesAreBuiltWhenFirstNeeded()
{
    ShellFixture fixture;
    WindowMain *window = fixture.openWindow();
    // The window opens with its page area hidden and no page built.
    for (int page = 0; page < 10; ++page)
        QVERIFY2(!window->IsPageBuilt(page), qPrintable(QString::number(page)));
    // The page widget itself exists from the start, since the page area counts ten pages, but it
    // holds no children until the page is built.
    QCOMPARE(window->PagePanelGroups()->widget(3)->findChildren<QWidget *>().size(), 0);

    // Reaching a control builds its page alone; the open events that empty
    // the fields are no edit of a row.
    MainModule::RowEditPending = false;
    // This accessor is what builds page 3. The name field comes back empty, and page 0 stays
    // unbuilt.
    QVERIFY(window->TFSystemDeviceEditName()->text().isEmpty());
    QVERIFY(window->IsPageBuilt(3));
    QVERIFY(!window->IsPageBuilt(0));
    QVERIFY(!MainModule::RowEditPending);
    // The same rule from the other side: if an edit is already pending, building a page must not
    // clear the flag either.
    MainModule::RowEditPending = true;
    QVERIFY(window->SMUsersListbox());
    QVERIFY(MainModule::RowEditPending);
    // Left set, the flag would make a later close ask whether to leave without saving.
    MainModule::RowEditPending = false;

    // A page shown before anything reached for it is built then, and its
    // controls show.
    platform::PagePanel *pages = window->PagePanelGroups();
    // isVisible() is true only when all the parents are shown too, so the page area has to be
    // shown before a control on a page can count as visible.
    pages->show();
    window->GroupTFSearch()->show();
    pages->SetValue(4);
    QVERIFY(window->IsPageBuilt(4));
    QVERIFY(window->ChannelsListbox()->isVisible());
    QVERIFY(!window->IsPageBuilt(9));

    // In the keyboard order the page's controls come before the name search
    // field, and the search field leads back to the page.
    pages->SetValue(0);
    // Tab passes over disabled fields. With the number field out of the way the name field is
    // followed by the search field.
    window->TFSMUsersEditNumber()->setEnabled(false);
    window->TFSMUsersEditName()->setFocus();
    QTest::keyClick(window->TFSMUsersEditName(), Qt::Key_Tab);
    // The window's own focusWidget() is asked and not the application's, so the check does not
    // depend on the window being the active one.
    QCOMPARE(window->focusWidget(), static_cast<QWidget *>(window->GroupTFSearch()));
    QTest::keyClick(window->GroupTFSearch(), Qt::Key_Tab);
    QCOMPARE(window->focusWidget(), static_cast<QWidget *>(window->SMUsersListbox()));

    // Pages 3 and 4 already stand at this point, so the call must cope with a mixture of built and
    // unbuilt pages.
    window->BuildAllPages();
    for (int page = 0; page < 10; ++page)
        QVERIFY(window->IsPageBuilt(page));
}

void TestShellWindow::oneMainWindow()
{
    ShellFixture fixture;
    WindowMain *window = fixture.openWindow();
    QCOMPARE(WindowMainInstance(), window);
    QVERIFY(window->isVisible());
    QVERIFY(ShellFixture::closeWindow());
    // Once the close sequence has ended, no main window is left over.
    QVERIFY(!HasWindowMain());
    int windows = 0;
    // Goes through Qt's own list of top-level widgets, so a window that the program no longer
    // points to but that was never deleted would be found as well.
    for (QWidget *widget : QApplication::topLevelWidgets())
        windows += qobject_cast<WindowMain *>(widget) ? 1 : 0;
    QCOMPARE(windows, 0);
}

void TestShellWindow::openWithoutFiles()
{
    ShellFixture fixture;
    WindowMain *window = fixture.openWindow();
    using namespace MainModule;

    // With no preferences file the position falls back to 10 from the left and 50 from the top.
    QCOMPARE(window->geometry().topLeft(), QPoint(10, 50));
    // The width the page-button layout leaves becomes the least width; a
    // collapsed window cannot grow taller by itself.
    QCOMPARE(window->MinimumWidth(), window->width());
    // A height of at most 95 means the window opened collapsed, and then its maximum is 95 too.
    // Otherwise the layout's maximum of 2000 stays.
    QCOMPARE(window->MaximumHeight(), window->height() <= 95 ? 95 : 2000);
    // The user cannot resize the window.
    QCOMPARE(window->minimumSize(), window->size());
    QCOMPARE(window->maximumSize(), window->size());
    // These are the sizes the window will use when it is expanded. They are kept apart from the
    // current size, which may be the collapsed one.
    QCOMPARE(ExpandedHeight, 565);
    QCOMPARE(PreferredWidth, 785);
    QVERIFY(PreferredComPort.isEmpty() && LastFileOpen.isEmpty());
    QCOMPARE(FirmwareVersion, QStringLiteral("5.00"));
    QCOMPARE(CarriageReturn, QStringLiteral("\r"));
    QCOMPARE(AppTitle, QStringLiteral("Corvane"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Corvane"));
    QCOMPARE(windowColour(window), TheApp()->MutexColor);
    QCOMPARE(ModelAliasFenna, QStringLiteral("Fenna"));
    QVERIFY(!RowEditPending);

    // The strip: mode and tool buttons side by side, the prompt line ending
    // 4 pixels before the start-mode label, which ends 10 from the edge.
    QCOMPARE(window->CanvasToolbarMainTools(0)->x(), 170);
    QCOMPARE(window->CanvasToolbarMainTools(1)->x(), 220);
    QLabel *start = window->LabelMainStartAs();
    QCOMPARE(start->text(), QStringLiteral("ADVANCED"));
    QVERIFY(!start->isHidden());
    QCOMPARE(start->geometry().right() + 1, window->width() - 10);
    // The prompt starts at 10, so a width of start->x() - 14 makes it end at start->x() - 4.
    QCOMPARE(window->LabelMainPrompt()->width(), start->x() - 14);
    // 27 is the distance the layout has between the label's top and the bottom edge, 565 - 538.
    QCOMPARE(start->y(), window->height() - 27);
    QVERIFY(window->PagePanelGroups()->isHidden());
    QVERIFY(window->GroupTFSearch()->isHidden() && window->CanvasGroupSearch()->isHidden());
    // The progress bar takes its horizontal place from the page area and its vertical place from
    // the search canvas, so both have to be settled before it is placed.
    QCOMPARE(window->ProgressBarGroups()->x(), window->PagePanelGroups()->x());
    QCOMPARE(window->ProgressBarGroups()->y(), window->CanvasGroupSearch()->y());
    QCOMPARE(window->ProgressBarGroups()->cursor().shape(), Qt::WaitCursor);
    for (int i = 0; i < 10; ++i)
        QVERIFY(window->CanvasToolbarGroups(i)->isHidden());
    // Missing preferences and branding files are a normal start and must not bring up a message.
    QVERIFY(MessageBox::shownTexts().isEmpty());
}

void TestShellWindow::openBounds_data()
{
    // The test screen offers 1280 by 900 pixels.
    QTest::addColumn<QByteArray>("preferences");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<int>("expandedHeight");
    QTest::addColumn<int>("preferredWidth");
    // The rows hold these rules: a Top under 50 becomes 50; a Left under 10 becomes 10; a Height
    // counts only from 565 to 900 and a Width only from 785 to 1280, and outside that range the
    // layout's own value is used.
    QTest::newRow("top too high") << QByteArray("Top=20") << QPoint(10, 50) << 565 << 785;
    QTest::newRow("top zero") << QByteArray("Top=0") << QPoint(10, 50) << 565 << 785;
    QTest::newRow("top has no upper bound") << QByteArray("Top=2000") << QPoint(10, 2000) << 565 << 785;
    QTest::newRow("left negative") << QByteArray("Left=-5") << QPoint(10, 50) << 565 << 785;
    // 900 + 785 = 1685 is beyond the 1280 pixels of the screen, so the window is set 10 pixels
    // from the right edge: 1280 - 785 - 10 = 485.
    QTest::newRow("left beyond the screen") << QByteArray("Left=900") << QPoint(485, 50) << 565 << 785;
    QTest::newRow("left on the screen") << QByteArray("Left=400\nTop=300") << QPoint(400, 300) << 565 << 785;
    QTest::newRow("height too small") << QByteArray("Height=300") << QPoint(10, 50) << 565 << 785;
    QTest::newRow("height that fits") << QByteArray("Height=700") << QPoint(10, 50) << 700 << 785;
    // A height that is too large is not cut to the screen's 900 but dropped for the layout's 565.
    QTest::newRow("height over the screen") << QByteArray("Height=1000") << QPoint(10, 50) << 565 << 785;
    QTest::newRow("width that fits") << QByteArray("Width=900") << QPoint(10, 50) << 565 << 900;
    QTest::newRow("width over the screen") << QByteArray("Width=1400") << QPoint(10, 50) << 565 << 785;
    // None of the four values holds a digit. They give the same result as a file without these
    // keys.
    QTest::newRow("no numbers") << QByteArray("Top=abc\nLeft=\nHeight=x\nWidth=-") << QPoint(10, 50) << 565
                                << 785;
    // Each bound at the bound itself and one past it.
    QTest::newRow("top at its bound") << QByteArray("Top=50") << QPoint(10, 50) << 565 << 785;
    QTest::newRow("top one above it") << QByteArray("Top=49") << QPoint(10, 50) << 565 << 785;
    QTest::newRow("left at its bound") << QByteArray("Left=10") << QPoint(10, 50) << 565 << 785;
    QTest::newRow("left one short of it") << QByteArray("Left=9") << QPoint(10, 50) << 565 << 785;
    // 495 + 785 = 1280 just fits and is kept. One pixel more falls back to 485 and not to 495, so
    // the bound and the fallback are different numbers.
    QTest::newRow("left at the screen's edge") << QByteArray("Left=495") << QPoint(495, 50) << 565 << 785;
    QTest::newRow("left one past the edge") << QByteArray("Left=496") << QPoint(485, 50) << 565 << 785;
    QTest::newRow("height one short of the layout") << QByteArray("Height=564") << QPoint(10, 50) << 565 << 785;
    QTest::newRow("height of the layout plus one") << QByteArray("Height=566") << QPoint(10, 50) << 566 << 785;
    QTest::newRow("height of the screen") << QByteArray("Height=900") << QPoint(10, 50) << 900 << 785;
    QTest::newRow("height one over the screen") << QByteArray("Height=901") << QPoint(10, 50) << 565 << 785;
    QTest::newRow("width one short of the layout") << QByteArray("Width=784") << QPoint(10, 50) << 565 << 785;
    // The position stays at 10 although 10 + 1280 is wider than the screen: the preferred width
    // has no part in the bound for Left.
    QTest::newRow("width of the screen") << QByteArray("Width=1280") << QPoint(10, 50) << 565 << 1280;
    QTest::newRow("width one over the screen") << QByteArray("Width=1281") << QPoint(10, 50) << 565 << 785;
    // Both lines are valid on their own, so the result of 120 shows that a later line replaces an
    // earlier one.
    QTest::newRow("key twice, last wins") << QByteArray("Top=300\nTop=120") << QPoint(10, 120) << 565 << 785;
}

void TestShellWindow::openBounds()
{
    QFETCH(QByteArray, preferences);
    ShellFixture fixture;
    // The file has to be in place before openWindow, as the preferences are read during the
    // opening.
    fixture.writeFile(QStringLiteral("preferences.vqr"), preferences);
    WindowMain *window = fixture.openWindow();
    QTEST(window->geometry().topLeft(), "position");
    // The bounded height and width are read from the globals and not from the window, which can
    // open collapsed and then has another size.
    QTEST(MainModule::ExpandedHeight, "expandedHeight");
    QTEST(MainModule::PreferredWidth, "preferredWidth");
}

void TestShellWindow::openStartMode_data()
{
    QTest::addColumn<QByteArray>("preferences");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("helpTag");
    // A file without the key gives the advanced mode, while a key with a value that is not
    // recognised gives the basic one, as the row with the trailing blank shows.
    QTest::newRow("missing") << QByteArray("Top=60\n") << "ADVANCED" << "Corvane in advanced mode";
    // Blanks around the key and the case of both key and value do not matter.
    QTest::newRow("small letters") << QByteArray(" startmode =advanced\n") << "ADVANCED"
                                   << "Corvane in advanced mode";
    // The value is not trimmed, so "Advanced " with its blank is a different word from "Advanced".
    QTest::newRow("trailing blank") << QByteArray("StartMode=Advanced \n") << "BASIC" << "Corvane in basic mode";
    QTest::newRow("basic") << QByteArray("StartMode=Basic\n") << "BASIC" << "Corvane in basic mode";
}

void TestShellWindow::openStartMode()
{
    QFETCH(QByteArray, preferences);
    ShellFixture fixture;
    fixture.writeFile(QStringLiteral("preferences.vqr"), preferences);
    WindowMain *window = fixture.openWindow();
    QLabel *start = window->LabelMainStartAs();
    QTEST(start->text(), "text");
    QTEST(start->toolTip(), "helpTag");
    // The width rule: the text's width plus 2 while that stays below 95.
    const double textWidth = QFontMetricsF(start->font()).horizontalAdvance(start->text());
    // A text 70.4 pixels wide gives 72. One of 94 would give 96, which is not below 95, so the 2
    // pixels are left out and the label is 94 wide.
    QCOMPARE(start->width(), textWidth + 2 < 95 ? int(textWidth + 2) : int(textWidth));
    QCOMPARE(start->geometry().right() + 1, window->width() - 10);
    QCOMPARE(window->LabelMainPrompt()->width(), start->x() - 14);
}

void TestShellWindow::openKeepsTextValuesAsWritten()
{
    ShellFixture fixture;
    fixture.writeFile(QStringLiteral("preferences.vqr"),
                      "ComPort= /dev/ttyUSB0\nLastFileOpen=/tmp/conf=2/a.dzo\nLanguage=it\nUnknown=1\n");
    fixture.openWindow();
    // A text value is all that follows the first "=" of its line. The blank in front of the port
    // name stays, and so does the second "=" inside the path.
    QCOMPARE(MainModule::PreferredComPort, QStringLiteral(" /dev/ttyUSB0"));
    QCOMPARE(MainModule::LastFileOpen, QStringLiteral("/tmp/conf=2/a.dzo"));
}

void TestShellWindow::openBrandingAndBetaMark()
{
    {
        // Each part has its own block, so its fixture is torn down before the next one starts with
        // other files.
        ShellFixture fixture;
        fixture.writeFile(QStringLiteral("DeviceConfig/CompanyInfo.txt"), "TITLE=Acme Remote\nURL=\n");
        WindowMain *window = fixture.openWindow();
        QCOMPARE(MainModule::AppTitle, QStringLiteral("Acme Remote"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Acme Remote"));
    }
    {
        ShellFixture fixture;
        // An empty TITLE does not blank the name: the built-in one is used, and the beta mark is
        // added to that.
        fixture.writeFile(QStringLiteral("DeviceConfig/CompanyInfo.txt"), "TITLE=\n");
        App *app = TheApp();
        const int stage = app->StageCode;
        app->StageCode = 2;
        WindowMain *window = fixture.openWindow();
        // The application object outlives the fixture, so its value goes back before the first
        // check. A failing QCOMPARE returns at once and would otherwise leave the changed stage to
        // the cases that follow.
        app->StageCode = stage;
        QCOMPARE(window->windowTitle(), QStringLiteral("Corvane BETA"));
        QCOMPARE(MainModule::AppTitle, QStringLiteral("Corvane BETA"));
    }
    {
        ShellFixture fixture;
        App *app = TheApp();
        const int number = app->NonReleaseVersion;
        // Here the stage is left alone: a non-release number other than 0 is enough by itself to
        // bring the mark.
        app->NonReleaseVersion = 3;
        WindowMain *window = fixture.openWindow();
        app->NonReleaseVersion = number;
        QCOMPARE(window->windowTitle(), QStringLiteral("Corvane BETA"));
    }
}

void TestShellWindow::startModeLabelToggles()
{
    ShellFixture fixture;
    WindowMain *window = fixture.openWindow();
    QLabel *start = window->LabelMainStartAs();
    const QRect advancedGeometry = start->geometry();

    // Only a press is sent and no release, so the toggle has to happen on the mouse going down.
    QTest::mousePress(start, Qt::LeftButton);
    QCOMPARE(start->text(), QStringLiteral("BASIC"));
    QCOMPARE(start->toolTip(), QStringLiteral("Corvane in basic mode"));
    QCOMPARE(start->geometry().right() + 1, window->width() - 10);
    // The shorter word makes the label narrower while its right edge stays, so its left edge moves
    // to the right.
    QVERIFY(start->width() < advancedGeometry.width());

    QTest::mousePress(start, Qt::LeftButton);
    QCOMPARE(start->text(), QStringLiteral("ADVANCED"));
    QCOMPARE(start->toolTip(), QStringLiteral("Corvane in advanced mode"));
    // After two toggles the geometry is the first one to the pixel. The place is worked out from
    // the text each time and does not drift.
    QCOMPARE(start->geometry(), advancedGeometry);

    // Any text but the basic one gives the basic text.
    start->setText(QStringLiteral("something else"));
    QVERIFY(!window->LabelMainStartAs_MouseDown(start, 0, 0));
    QCOMPARE(start->text(), QStringLiteral("BASIC"));

    // The pointing hand shows over the label only.
    QEvent enter(QEvent::Enter);
    // sendEvent delivers the event before it returns, so no real pointer has to move and no event
    // loop has to run.
    QCoreApplication::sendEvent(start, &enter);
    QCOMPARE(start->cursor().shape(), Qt::PointingHandCursor);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(start, &leave);
    // Without this attribute the label has no cursor of its own and shows its parent's again.
    // Setting an arrow explicitly would not pass.
    QVERIFY(!start->testAttribute(Qt::WA_SetCursor));
}

void TestShellWindow::startModeLabelWideText()
{
    ShellFixture fixture;
    WindowMain *window = fixture.openWindow();
    QLabel *start = window->LabelMainStartAs();
    QFont big = start->font();
    big.setPixelSize(40);
    // The larger font is set while the label still says ADVANCED, and the press then has to
    // measure BASIC in the new font.
    start->setFont(big);
    QTest::mousePress(start, Qt::LeftButton);
    // A text wider than the layout width keeps exactly its own width.
    const double textWidth = QFontMetricsF(big).horizontalAdvance(QStringLiteral("BASIC"));
    // Makes sure that the case tests what it is meant to: with a narrower text the 2 extra pixels
    // could apply and the next check would follow the other rule.
    QVERIFY(textWidth > 95);
    QCOMPARE(start->width(), int(textWidth));
    QCOMPARE(start->geometry().right() + 1, window->width() - 10);
}

namespace {

// Makes a label with a fixed font in a fixed pixel size, so that the widths do not depend on the
// desktop's default font. The label has no parent, and the caller owns it.
QLabel *unitLabel(int width, bool bold = false)
{
    auto *label = new QLabel;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    font.setBold(bold);
    label->setFont(font);
    label->resize(width, 20);
    return label;
}

// Measures with the same font as unitLabel. The two must be changed together, or the expected
// widths no longer fit the labels.
double widthOf(const QString &text, bool bold = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    font.setBold(bold);
    return QFontMetricsF(font).horizontalAdvance(text);
}

} // namespace

void TestShellWindow::unitWidthFits()
{
    ShellFixture fixture;
    WindowMain *window = fixture.openWindow();
    const QString text = QStringLiteral("litres");
    const QString suffix = QStringLiteral("/min");
    // Text widths are fractions of a pixel while a label's width is a whole number. Rounding up
    // gives the narrowest label that still holds the text uncut.
    std::unique_ptr<QLabel> label(unitLabel(int(std::ceil(widthOf(text + suffix)))));
    QCOMPARE(window->GetStringUnitWidth(label.get(), text, suffix), text + suffix);
    // The method only returns a text; it must not resize the label to make the text fit.
    QCOMPARE(label->width(), int(std::ceil(widthOf(text + suffix))));
}

void TestShellWindow::unitWidthCuts_data()
{
    QTest::addColumn<int>("labelWidth");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("suffix");
    // -1 is not a width but a mark: the test replaces it with one pixel less than the whole text
    // needs, a number known only once the font has been measured.
    QTest::newRow("one pixel short") << -1 << "kilowatt" << "/min";
    QTest::newRow("long unit") << 83 << "cubic metres of water" << "/min";
    QTest::newRow("empty suffix") << 40 << "temperature" << "";
    // Some of these characters take two bytes in UTF-8. The cut has to count characters, or it
    // could split one of them.
    QTest::newRow("wide characters") << 60 << QString::fromUtf8("µS/cm²µS/cm²µS/cm²") << "";
}

void TestShellWindow::unitWidthCuts()
{
    QFETCH(int, labelWidth);
    QFETCH(QString, text);
    QFETCH(QString, suffix);
    ShellFixture fixture;
    WindowMain *window = fixture.openWindow();
    if (labelWidth < 0)
        labelWidth = int(std::ceil(widthOf(text + suffix))) - 1;
    std::unique_ptr<QLabel> label(unitLabel(labelWidth));

    const QString result = window->GetStringUnitWidth(label.get(), text, suffix);
    const QString end = QStringLiteral("...") + suffix;
    // For a result such as "kilow.../min" the end is the 7 characters ".../min", and what remains
    // as kept is "kilow".
    QVERIFY2(result.endsWith(end), qPrintable(result));
    const QString kept = result.chopped(end.size());
    // At least one character goes; the rest fits with "..." and the suffix,
    // and one character more would not.
    QVERIFY(kept.size() < text.size());
    // The cut takes characters from the end only, so what is kept must be an unchanged beginning
    // of the text.
    QVERIFY(text.startsWith(kept));
    QVERIFY(widthOf(result) <= labelWidth);
    QVERIFY(widthOf(text.left(kept.size() + 1) + end) > labelWidth);
}

void TestShellWindow::unitWidthEndsWhenTextIsUsedUp()
{
    ShellFixture fixture;
    WindowMain *window = fixture.openWindow();
    // "..." and the suffix alone are wider than the label: the cut stops
    // once the text is gone instead of running on.
    std::unique_ptr<QLabel> label(unitLabel(5));
    QCOMPARE(window->GetStringUnitWidth(label.get(), QStringLiteral("abcdef"), QStringLiteral("/min")),
             QStringLiteral(".../min"));
    // An empty text has nothing to give up, yet the dots are still put in front of a suffix that
    // does not fit.
    QCOMPARE(window->GetStringUnitWidth(label.get(), QString(), QStringLiteral("/min")),
             QStringLiteral(".../min"));
}

void TestShellWindow::unitWidthIgnoresBold()
{
    ShellFixture fixture;
    WindowMain *window = fixture.openWindow();
    const QString text = QStringLiteral("WWWWWW");
    const int fitsPlain = int(std::ceil(widthOf(text)));
    // Without this the case would prove nothing: the bold text has to be too wide for the label,
    // so that measuring in bold would cut it.
    QVERIFY(widthOf(text, true) > fitsPlain);
    std::unique_ptr<QLabel> label(unitLabel(fitsPlain, true));
    // The label is set in bold and still gets the full text back, so the measuring uses the plain
    // weight.
    QCOMPARE(window->GetStringUnitWidth(label.get(), text, QString()), text);
}

void TestShellWindow::movedAndActivated()
{
    ShellFixture fixture;
    WindowMain *window = fixture.openWindow();
    // Moves the window through setGeometry with its present size, because that size is fixed and
    // only the position is to change.
    auto place = [window](int left, int top) { window->setGeometry(QRect(QPoint(left, top), window->size())); };
    place(120, 200);
    QCOMPARE(MainModule::WindowTop, 200);
    QCOMPARE(MainModule::WindowLeft, 120);
    // A position of 0 keeps what was recorded.
    place(130, 0);
    // The two coordinates are judged separately: the 0 for the top is ignored while the left value
    // of 130 from the same move is recorded.
    QCOMPARE(MainModule::WindowTop, 200);
    QCOMPARE(MainModule::WindowLeft, 130);

    // Activating the window notes whether it is in local mode at that moment: mode 1 clears the
    // note and mode 2 sets it.
    MainModule::ConnectionMode = 1;
    window->Event_Activate();
    QVERIFY(!MainModule::ActivatedInLocalMode);
    MainModule::ConnectionMode = 2;
    window->Event_Activate();
    QVERIFY(MainModule::ActivatedInLocalMode);

    QVERIFY(!window->Event_KeyDown(QStringLiteral("a")));
    QVERIFY(!window->Event_KeyDown(QString(QChar(202))));
}

void TestShellWindow::closeRefusedWhileBusy()
{
    ShellFixture fixture;
    WindowMain *window = fixture.openWindow();
    MainModule::ConnectionMode = 1;
    MainModule::ConfigurationModified = true;
    MainModule::RowEditPending = true;
    // A disabled page area is what marks the window as busy. The two flags set above would each be
    // a reason to ask, so the empty list of messages shows that the busy check comes before any
    // question.
    window->PagePanelGroups()->setEnabled(false);
    QVERIFY(!window->close());
    QVERIFY(HasWindowMain());
    QVERIFY(MessageBox::shownTexts().isEmpty());
    // The refusal also comes before the preferences are written.
    QVERIFY(!fixture.exists(QStringLiteral("preferences.vqr")));
    // Puts the window back into a state that can be closed, or the teardown would meet the same
    // refusal.
    window->PagePanelGroups()->setEnabled(true);
    MainModule::ConfigurationModified = false;
    MainModule::RowEditPending = false;
}

void TestShellWindow::closeAsksAboutPendingEdit()
{
    ShellFixture fixture;
    WindowMain *window = fixture.openWindow();
    MainModule::RowEditPending = true;
    // The answer is laid down before the close, since the question is asked and answered inside
    // close() itself.
    MessageBox::setNextAnswer(MessageBox::No);
    QVERIFY(!window->close());
    QCOMPARE(MessageBox::shownTexts(), QStringList{QStringLiteral("Do you want to leave without saving?")});
    // After No nothing has changed: the edit is still pending and the window still open, so a
    // second close asks again.
    QVERIFY(MainModule::RowEditPending);
    QVERIFY(HasWindowMain());

    MessageBox::setNextAnswer(MessageBox::Yes);
    QVERIFY(ShellFixture::closeWindow());
    QVERIFY(!HasWindowMain());
    // Yes discards the edit, and the flag must not be carried over to the next window.
    QVERIFY(!MainModule::RowEditPending);
}

void TestShellWindow::closeWritesPreferences()
{
    ShellFixture fixture;
    // The file mixes values that are kept (Top, Left, Width), one that is bounded (a Height of 300
    // becomes 565), one whose letters change (IT becomes it) and a key the program does not know.
    fixture.writeFile(QStringLiteral("preferences.vqr"), "Top=300\nLeft=40\nHeight=300\nWidth=1000\n"
                                                         "StartMode=Basic\nLanguage=IT\nComPort=/dev/old\n"
                                                         "LastFileOpen=/tmp/a=b.dzo\nMine=1\n");
    WindowMain *window = fixture.openWindow();
    QCOMPARE(MainModule::Language, QStringLiteral("it"));
    QTest::mousePress(window->LabelMainStartAs(), Qt::LeftButton); // back to advanced
    // The port in use now differs from the one the file names. The one in use must be written, so
    // /dev/old disappears.
    MainModule::CurrentComPort = QStringLiteral("/dev/ttyUSB1");
    QVERIFY(ShellFixture::closeWindow());
    // The height read at start goes back bounded, the port in use, the
    // language in force, the path with its "=", and nothing of the line
    // added by hand.
    QCOMPARE(fixture.readFile(QStringLiteral("preferences.vqr")),
             QByteArray("Top=300\nLeft=40\nHeight=565\nWidth=1000\nStartMode=Advanced\nComPort=/dev/ttyUSB1\n"
                        "Language=it\nLastFileOpen=/tmp/a=b.dzo\n;*******************************\n"));
    QVERIFY(!HasWindowDebug());

    // A log window left open goes with the program.
    WindowMain *again = fixture.openWindow();
    // Asking for the instance is enough to create the debug window.
    WindowDebug *debug = WindowDebugInstance();
    // The pointer is of no use once the window has been deleted, so the spy records the deletion.
    QSignalSpy destroyed(debug, &QObject::destroyed);
    MainModule::CurrentComPort.clear();
    QVERIFY(ShellFixture::closeWindow());
    QCOMPARE(destroyed.size(), 1);
    QVERIFY(!HasWindowDebug());

    // A run that never used a port writes an empty port line, and the next
    // start reads back the file it wrote.
    again = fixture.openWindow();
    // QPoint takes left before top, so Left=40 and Top=300 read back as (40, 300).
    QCOMPARE(again->geometry().topLeft(), QPoint(40, 300));
    QCOMPARE(MainModule::LastFileOpen, QStringLiteral("/tmp/a=b.dzo"));
    QCOMPARE(again->LabelMainStartAs()->text(), QStringLiteral("ADVANCED"));
    MainModule::CurrentComPort.clear();
    QVERIFY(ShellFixture::closeWindow());
    // The key stays in the file with nothing after the "=", instead of the line being left out.
    QVERIFY(fixture.readFile(QStringLiteral("preferences.vqr")).contains("\nComPort=\n"));
}

// The start mode goes back as the label shows it, in the program's own
// language: the label's text, not its English word, tells the mode.
void TestShellWindow::closeWritesTheStartModeInEveryLanguage_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QByteArray>("startMode");
    // The label shows a translated word in these rows while the file has to hold the English one.
    // The English row serves as the comparison.
    QTest::newRow("Polish, advanced") << QByteArray("pl") << QByteArray("Advanced");
    QTest::newRow("Polish, basic") << QByteArray("pl") << QByteArray("Basic");
    QTest::newRow("Norwegian, advanced") << QByteArray("no") << QByteArray("Advanced");
    QTest::newRow("English, advanced") << QByteArray("en") << QByteArray("Advanced");
}

void TestShellWindow::closeWritesTheStartModeInEveryLanguage()
{
    QFETCH(QByteArray, language);
    QFETCH(QByteArray, startMode);
    // The tables have to be there before the window opens, because that is when the language from
    // the preferences is put in force.
    RegisterTranslationTables();
    // Our texts and the toolkit's go back to English whatever this case finds.
    const auto english = qScopeGuard([] {
        platform::InstallToolkitTranslations(QStringLiteral("en"));
        platform::ForgetTranslationTables();
    });
    // Declared after the guard and so destroyed before it: the fixture goes down first, and only
    // then are the texts set back to English. Both also happen when a check returns early.
    ShellFixture fixture;
    fixture.writeFile(QStringLiteral("preferences.vqr"), "StartMode=" + startMode + "\nLanguage=" + language + "\n");
    fixture.openWindow();
    QCOMPARE(MainModule::Language, QString::fromLatin1(language));
    QVERIFY(ShellFixture::closeWindow());
    // The leading line break ties the match to the start of a line. It can be required because
    // StartMode is not the first key written.
    QVERIFY(fixture.readFile(QStringLiteral("preferences.vqr")).contains("\nStartMode=" + startMode + "\n"));
}

void TestShellWindow::debugWindow()
{
    WindowDebug *debug = WindowDebugInstance();
    // A second call must give the same window and not open another one.
    QCOMPARE(WindowDebugInstance(), debug);
    QCOMPARE(debug->windowTitle(), QStringLiteral("DEBUG"));
    QVERIFY(debug->TextAreaDebug()->toPlainText().isEmpty());
    // Along the right edge of the 1280 by 900 test screen, the text area
    // 500 by 900 - 55 below the application's menu bar.
    auto *bar = debug->findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(bar);
    QVERIFY(bar->isVisible());
    // The bar's height depends on the style and the font, so it is measured here and the other
    // sizes are worked out from it.
    const int barHeight = bar->height();
    QVERIFY(barHeight > 0);
    QCOMPARE(bar->geometry(), QRect(0, 0, 500, barHeight));
    // The left edge is 1280 - 508 = 772. With a width of 500 the window ends at 1272, 8 pixels
    // short of the screen's edge.
    QCOMPARE(debug->pos(), QPoint(1280 - 508, 30));
    QCOMPARE(debug->TextAreaDebug()->geometry(), QRect(0, barHeight, 500, 900 - 55));
    QCOMPARE(debug->size(), QSize(500, 900 - 55 + barHeight));
    // The text area follows the window below the bar.
    debug->resize(400, 300);
    QCOMPARE(debug->TextAreaDebug()->geometry(), QRect(0, barHeight, 400, 300 - barHeight));
    QCOMPARE(bar->width(), 400);

    // The bar holds the application's own menus, and its Edit items act
    // on the area while it has the focus.
    QCOMPARE(bar->actions(), GetMenuBar1()->actions());
    QPlainTextEdit *area = debug->TextAreaDebug();
    area->setPlainText(QStringLiteral("log line"));
    // The Edit items look for the field that has the focus, and a widget gets the application's
    // focus only in an active window. Hence the order: activate, wait, then set the focus.
    QApplication::setActiveWindow(debug);
    QVERIFY(QTest::qWaitForWindowActive(debug));
    area->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), area);
    // Entry 0 of the bar is the File menu and entry 1 the Edit menu. The items are found by object
    // name, which does not change with the language.
    QMenu *edit = bar->actions().at(1)->menu();
    edit->findChild<QAction *>(QStringLiteral("EditSelectAll"))->trigger();
    QCOMPARE(area->textCursor().selectedText(), QStringLiteral("log line"));
    edit->findChild<QAction *>(QStringLiteral("EditCopy"))->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("log line"));
    debug->close();
    // Closing leaves the deletion to a posted event. No event loop is running here to handle it,
    // so it is delivered by hand before the instance is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!HasWindowDebug());
}

void TestShellWindow::debugWindowMenuAndKeys()
{
    WindowDebug *debug = WindowDebugInstance();
    QPlainTextEdit *area = debug->TextAreaDebug();
    // Turns a menu into a list of its captions with "-" for a separator, so that the whole menu
    // can be compared in one step.
    auto captions = [](QMenu &menu) {
        QStringList list;
        for (QAction *action : menu.actions())
            list << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return list;
    };

    QMenu empty;
    // With no text there is nothing to copy or clear: no item is added, and the false returned
    // says that there is no menu to show.
    QVERIFY(!debug->TextAreaDebug_ConstructContextualMenu(area, &empty, 0, 0));
    QVERIFY(empty.actions().isEmpty());

    area->setPlainText(QStringLiteral("abc"));
    QMenu all;
    QVERIFY(debug->TextAreaDebug_ConstructContextualMenu(area, &all, 0, 0));
    QCOMPARE(captions(all), QStringList({"Copy All", "-", "Clear"}));
    // The handler returns false although it did the copying, so the effect has to be checked on
    // the clipboard.
    QVERIFY(!debug->TextAreaDebug_ContextualMenuAction(area, all.actions().first()));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("abc"));

    QTextCursor cursor = area->textCursor();
    cursor.setPosition(1);
    // Moving the cursor from 1 to 2 with the anchor kept selects the single character "b", and the
    // first item then changes from "Copy All" to "Copy".
    cursor.setPosition(2, QTextCursor::KeepAnchor);
    area->setTextCursor(cursor);
    QMenu some;
    QVERIFY(debug->TextAreaDebug_ConstructContextualMenu(area, &some, 0, 0));
    QCOMPARE(captions(some), QStringList({"Copy", "-", "Clear"}));
    QVERIFY(!debug->TextAreaDebug_ContextualMenuAction(area, some.actions().first()));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("b"));
    // A null action, when no item was chosen, must be accepted and leave the text as it is.
    QVERIFY(!debug->TextAreaDebug_ContextualMenuAction(area, nullptr));
    QCOMPARE(area->toPlainText(), QStringLiteral("abc"));

    // Typing in the middle adds at the end.
    cursor.setPosition(1);
    // setPosition without KeepAnchor also drops the selection, so the typed letters replace
    // nothing. Typed at the cursor they would give "axybc".
    area->setTextCursor(cursor);
    QTest::keyClicks(area, QStringLiteral("xy"));
    QCOMPARE(area->toPlainText(), QStringLiteral("abcxy"));

    // The last item is "Clear". It empties the whole area, also when it comes from the menu built
    // for a selection.
    QVERIFY(!debug->TextAreaDebug_ContextualMenuAction(area, some.actions().last()));
    QVERIFY(area->toPlainText().isEmpty());
    debug->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestShellWindow::menuBarStandsAboveTheContent()
{
    ShellFixture fixture;
    WindowMain *window = fixture.openWindow();
    MenuBar1 *bar = GetMenuBar1();
    // The size and the prompt's place are noted before the bar is attached, since they are what
    // the window must keep below it.
    const QSize content = window->size();
    const QPoint promptPlace = window->LabelMainPrompt()->pos();
    bar->AttachTo(window);
    // Lets the pending layout events run, so that the bar and the central widget have their final
    // places.
    QCoreApplication::processEvents();

    // The bar is shown above the frame, and the window grows by its height.
    QVERIFY(!bar->isNativeMenuBar());
    QVERIFY(bar->isVisible());
    QCOMPARE(window->menuBar(), bar);
    const int barHeight = bar->sizeHint().height();
    QVERIFY(barHeight > 0);
    QCOMPARE(window->size(), content + QSize(0, barHeight));
    QCOMPARE(window->ContentSize(), content);
    QCOMPARE(window->centralWidget()->geometry(), QRect(QPoint(0, barHeight), content));
    // bottom() is the last row of pixels inside the bar, so being smaller than the content's top
    // means that the two do not overlap.
    QVERIFY(bar->geometry().bottom() < window->centralWidget()->y());
    // The frame keeps its coordinates, counted from below the bar.
    QCOMPARE(window->LabelMainPrompt()->pos(), promptPlace);
    QCOMPARE(window->CanvasToolbarMain(0)->geometry(), QRect(10, 10, 45, 45));

    // The size rules work on the content: the collapsed height is 95 below
    // the bar, the limits bound the content, and the locked labels keep 7
    // pixels to the content's bottom edge.
    // The window opens collapsed, 95 high below the bar.
    QCOMPARE(window->ContentHeight(), 95);
    // Were 95 applied to the whole window, the bar would take its height away from the tool strip.
    QCOMPARE(window->height(), 95 + barHeight);
    QCOMPARE(window->minimumSize(), window->size());
    QCOMPARE(window->maximumSize(), window->size());
    QCOMPARE(window->LabelMainPrompt()->y(), 68);
    QCOMPARE(window->LabelMainDeviceType()->y(), 68);
    // The collapsed window has a maximum height of 95, so this limit must be raised first or
    // SetSize would cut the 600 down again.
    window->SetMaximumHeight(2000);
    window->SetSize(window->ContentWidth(), 600);
    QCOMPARE(window->ContentHeight(), 600);
    QCOMPARE(window->height(), 600 + barHeight);
    QCOMPARE(window->LabelMainDeviceType()->geometry().right() + 1, window->ContentWidth() - 10);
    QCOMPARE(window->LabelMainPrompt()->y(), 600 - 27);

    // The menus open with the mouse: the File menu holds the quit item.
    QCOMPARE(bar->actions().at(0)->menu()->actions().at(0), bar->FileQuit());
    QVERIFY(bar->actionGeometry(bar->actions().at(0)).isValid());
    // With this context the shortcut also works while another window of the program, such as the
    // debug window, is the active one.
    QCOMPARE(bar->FileQuit()->shortcutContext(), Qt::ApplicationShortcut);
}

void TestShellWindow::menuBar()
{
    MenuBar1 *bar = GetMenuBar1();
    QCOMPARE(GetMenuBar1(), bar);
    struct Item {
        const char *name;
        const char *caption;
        QKeySequence shortcut;
    };
    // Written in the order of the menus, which matters further down, where items are picked by
    // their place: number 5 is EditClear and the last one EditSelectAll.
    const QList<QList<Item>> menus = {
        {{"FileQuit", "Esci", QKeySequence(Qt::CTRL | Qt::Key_Q)}},
        {{"EditUndo", "Annulla", QKeySequence(Qt::CTRL | Qt::Key_Z)},
         {"UntitledMenu1", "", QKeySequence()},
         {"EditCut", "Taglia", QKeySequence(Qt::CTRL | Qt::Key_X)},
         {"EditCopy", "Copia", QKeySequence(Qt::CTRL | Qt::Key_C)},
         {"EditPaste", "Incolla", QKeySequence(Qt::CTRL | Qt::Key_V)},
         {"EditClear", "Elimina", QKeySequence()},
         {"UntitledMenu0", "", QKeySequence()},
         {"EditSelectAll", "Seleziona tutto", QKeySequence(Qt::CTRL | Qt::Key_A)}},
    };
    const QList<QAction *> top = bar->actions();
    QCOMPARE(top.size(), 2);
    QCOMPARE(top.at(0)->text(), QStringLiteral("File"));
    QCOMPARE(top.at(1)->text(), QStringLiteral("Modifica"));
    for (int m = 0; m < 2; ++m) {
        const QList<QAction *> items = top.at(m)->menu()->actions();
        QCOMPARE(items.size(), menus.at(m).size());
        for (int i = 0; i < items.size(); ++i) {
            QCOMPARE(items.at(i)->objectName(), QLatin1String(menus.at(m).at(i).name));
            // Captions are compared for real items only. The object names and the empty shortcuts
            // of the separators are still checked.
            if (!items.at(i)->isSeparator())
                QCOMPARE(items.at(i)->text(), QLatin1String(menus.at(m).at(i).caption));
            QCOMPARE(items.at(i)->shortcut(), menus.at(m).at(i).shortcut);
        }
    }

    // The edit items act on the focused field.
    ShellFixture fixture;
    WindowMain *window = fixture.openWindow();
    bar->AttachTo(window);
    QLineEdit *field = window->GroupTFSearch();
    // The search field is hidden after the opening, and a hidden field cannot take the focus.
    field->show();
    field->setText(QStringLiteral("hello"));
    field->setFocus();
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTRY_COMPARE(QApplication::focusWidget(), field);
    top.at(1)->menu()->actions().last()->trigger();
    QCOMPARE(field->selectedText(), QStringLiteral("hello"));
    // Clearing removes the selected text, and the item before it has just selected all of it.
    top.at(1)->menu()->actions().at(5)->trigger();
    QVERIFY(field->text().isEmpty());

    // Quitting closes the main window through its close sequence.
    bar->FileQuit()->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!HasWindowMain());
    // The preferences are written by the close sequence, so the file shows that quitting went
    // through it and did not just delete the window.
    QVERIFY(fixture.exists(QStringLiteral("preferences.vqr")));
}

void TestShellWindow::httpSocketAnswersAndErrors()
{
    QTcpServer server;
    // No port is given, so the system picks a free one. The addresses below are therefore put
    // together from serverPort().
    QVERIFY(server.listen(QHostAddress::LocalHost));
    QByteArray request;
    connect(&server, &QTcpServer::newConnection, &server, [&] {
        QTcpSocket *peer = server.nextPendingConnection();
        connect(peer, &QTcpSocket::readyRead, peer, [&request, peer] {
            // TCP may hand over a request in several pieces, so they are collected until the
            // request is complete.
            request += peer->readAll();
            // The headers end with an empty line. A POST is complete only when its body has
            // arrived too, and answering before that could close the connection while the body is
            // still on its way.
            if (!request.contains("\r\n\r\n") || (request.startsWith("POST") && !request.endsWith("abc=1")))
                return;
            // The announced length of 5 is that of "hello". The server hangs up after each answer
            // and says so in the header.
            peer->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 5\r\n"
                        "Connection: close\r\n\r\nhello");
            peer->disconnectFromHost();
        });
    });

    HttpSocket socket;
    QSignalSpy headers(&socket, &HttpSocket::HeadersReceived);
    QSignalSpy pages(&socket, &HttpSocket::PageReceived);
    QSignalSpy errors(&socket, &HttpSocket::Error);
    const QString url = QStringLiteral("http://127.0.0.1:%1/API/cfg.php?f=1").arg(server.serverPort());
    socket.SetRequestHeader("X-Test", "1");
    socket.Get(url);
    // Get returns before any answer is there. The request goes on in the event loop, which
    // QTRY_COMPARE keeps running while it waits.
    QVERIFY(socket.IsBusy());
    QTRY_COMPARE(pages.size(), 1);
    QVERIFY(!socket.IsBusy());
    QCOMPARE(headers.size(), 1);
    QCOMPARE(headers.first().at(1).toInt(), 200);
    // The page signal carries the address first, then the status, and the body as its fourth
    // argument.
    QCOMPARE(pages.first().at(0).toString(), url);
    QCOMPARE(pages.first().at(1).toInt(), 200);
    QCOMPARE(pages.first().at(3).toByteArray(), QByteArray("hello"));
    QVERIFY(request.startsWith("GET /API/cfg.php?f=1 "));
    QVERIFY(request.contains("X-Test: 1"));

    request.clear();
    // The content and its type have to be set before Post, which sends what was given here.
    socket.SetRequestContent("abc=1", QStringLiteral("application/x-www-form-urlencoded"));
    socket.Post(QStringLiteral("http://127.0.0.1:%1/API/put.php").arg(server.serverPort()));
    QTRY_COMPARE(pages.size(), 2);
    QVERIFY(request.startsWith("POST /API/put.php "));
    QVERIFY(request.contains("Content-Type: application/x-www-form-urlencoded"));

    // A page asked for into a file goes only onto a regular file or a new
    // name: a pipe of that name, also behind a link, is refused and stays a
    // pipe, and the request ends with an error.
    QTemporaryDir files;
    QSignalSpy downloads(&socket, &HttpSocket::DownloadComplete);
    const QString pipe = files.filePath(QStringLiteral("pipe"));
    // Opening a pipe for writing normally waits until somebody reads from it. A socket that simply
    // opened the name could hang the program here.
    QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    QVERIFY(QFile::link(pipe, files.filePath(QStringLiteral("link"))));
    for (const QString &name : {pipe, files.filePath(QStringLiteral("link"))}) {
        // Errors add up over the loop, so each round counts from the number it found.
        const qsizetype before = errors.size();
        request.clear();
        socket.Get(url, name);
        QTRY_COMPARE(errors.size(), before + 1);
        QVERIFY(testsupport::IsPipe(pipe));
    }
    QCOMPARE(downloads.size(), 0);
    request.clear();
    // The name does not exist yet and the target is a new regular file, so this request has to go
    // through where the two before it were refused.
    socket.Get(url, files.filePath(QStringLiteral("page")));
    QTRY_COMPARE(downloads.size(), 1);
    QFile page(files.filePath(QStringLiteral("page")));
    QVERIFY(page.open(QIODevice::ReadOnly));
    QCOMPARE(page.readAll(), QByteArray("hello"));
    // A page that goes into a file is reported by DownloadComplete alone, and the count of
    // received pages stays at 2.
    QCOMPARE(pages.size(), 2);
    errors.clear();

    // A request that gets no answer at all is an error; a closed request
    // reports nothing.
    const quint16 port = server.serverPort();
    server.close();
    socket.Get(QStringLiteral("http://127.0.0.1:%1/").arg(port));
    QTRY_COMPARE(errors.size(), 1);
    QCOMPARE(pages.size(), 2);
    // The server listens again, so the next request could be answered. That it reports nothing is
    // then due to Close and not to a missing server.
    QVERIFY(server.listen(QHostAddress::LocalHost));
    socket.Get(QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort()));
    socket.Close();
    QCOMPARE(pages.size(), 2);
    QCOMPARE(errors.size(), 1);
    // Whatever the closed request left in the queue has run once the next
    // request has had its whole answer.
    request.clear();
    const QString next = QStringLiteral("http://127.0.0.1:%1/next").arg(server.serverPort());
    socket.Get(next);
    QTRY_COMPARE(pages.size(), 3);
    QCOMPARE(pages.last().at(0).toString(), next);
    QCOMPARE(errors.size(), 1);
}

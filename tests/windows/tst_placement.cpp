// Every window and dialog of the configuration program opens over the main
// window, wholly on the screen and below the main window's menu bar, with
// the main window at the screen's top corner (where it stands without a
// window manager) and at each of the screen's other corners.
#include "corvane/device/DeviceWindows.h"
#include "corvane/device/WindowKopen.h"
#include "corvane/device/WindowLocal.h"
#include "corvane/device/WindowPINPUK.h"
#include "corvane/remote/WindowRemote.h"
#include "corvane/shell/MenuBar1.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/windows/WindowFile.h"
#include "corvane/windows/WindowQRCodeConfirm.h"
#include "corvane/windows/frmCalendar.h"
#include "platform/DialogPlacement.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "tests/support/WindowPlacement.h"
#include "tests/windows/WindowsFixture.h"
#include "tests/windows/WindowsTests.h"

#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include <functional>

namespace {

// How each window is opened: shown as its opener shows it, or, for a
// modal one that waits, run until it is up.
struct Opening {
    std::function<QWidget *(WindowMain *)> show; // returns the shown window
    std::function<void(WindowMain *)> run;       // a modal call that waits
};

// A window built over the main window and shown.
template <typename Window>
QWidget *shownOver(WindowMain *main)
{
    auto *window = new Window(main);
    window->show();
    return window;
}

QMap<QString, Opening> &openings()
{
    static QMap<QString, Opening> all = {
        {QStringLiteral("file window"), {[](WindowMain *) -> QWidget * {
             WindowFile *files = WindowFileInstance();
             files->show();
             return files;
         }, {}}},
        {QStringLiteral("local window"), {shownOver<WindowLocal>, {}}},
        {QStringLiteral("console password window"), {shownOver<WindowKopen>, {}}},
        {QStringLiteral("PIN/PUK window"), {shownOver<WindowPINPUK>, {}}},
        {QStringLiteral("remote window"), {shownOver<WindowRemote>, {}}},
        {QStringLiteral("QR-code window"), {[](WindowMain *main) -> QWidget * {
             auto *qr = new WindowQRCodeConfirm;
             qr->ShowWithin(main, 0);
             return qr;
         }, {}}},
        {QStringLiteral("calendar"), {{}, [](WindowMain *main) {
             // It goes by itself once it has closed.
             (new frmCalendar)->ShowModalWithin(main);
         }}},
        {QStringLiteral("short console password prompt"), {{}, [](WindowMain *) {
             MainModule::ShowMinimalConsolePasswordPrompt();
         }}},
        {QStringLiteral("message box"), {{}, [](WindowMain *) {
             platform::MessageBox::Show(QStringLiteral("Sure?"), platform::MessageBox::YesNo);
         }}},
        // A box whose text and buttons make it larger than its first layout.
        {QStringLiteral("message box with a long text"), {{}, [](WindowMain *) {
             platform::MessageBox::Show(
                 QStringLiteral("The file could not be read. A much longer text that wraps over several lines, "
                                "as the device's warnings do, with a second sentence after it.\n\n"
                                "/tmp/some/folder/far/away/Configuration.dzo"),
                 platform::MessageBox::YesNoCancel, QString(), platform::MessageBox::Warning);
         }}},
        {QStringLiteral("open dialog"), {{}, [](WindowMain *) {
             platform::FileDialog::GetOpenFileName(QString(), QString(), QStringLiteral("*"));
         }}},
        {QStringLiteral("save dialog"), {{}, [](WindowMain *) {
             platform::FileDialog::GetSaveFileName(QString(), QStringLiteral("NoName.dzo"), QStringLiteral("*.dzo"),
                                                   nullptr, QStringLiteral("dzo"));
         }}},
    };
    return all;
}

} // namespace

class TestWindowPlacement : public QObject {
    Q_OBJECT
private slots:
    // The rule at its limits: centred over the owner, never above the
    // owner's content (here from 22, below a bar), but the screen's bottom
    // edge comes first.
    void placedOverTheOwnersContent_data()
    {
        QTest::addColumn<QSize>("dialog");
        QTest::addColumn<QRect>("owner");
        QTest::addColumn<QPoint>("place");
        const QRect top(0, 0, 300, 120);
        QTest::newRow("centred lower than the content's top") << QSize(200, 70) << top << QPoint(49, 24);
        QTest::newRow("centred exactly at the content's top") << QSize(200, 74) << top << QPoint(49, 22);
        QTest::newRow("centred one above it") << QSize(200, 76) << top << QPoint(49, 22);
        QTest::newRow("taller than the owner") << QSize(200, 400) << top << QPoint(49, 22);
        QTest::newRow("wider than the owner, at the screen's edge") << QSize(335, 95) << top << QPoint(0, 22);
        const QRect bottom(0, 880, 300, 120);
        QTest::newRow("screen bottom first") << QSize(200, 150) << bottom << QPoint(49, 850);
    }

    void placedOverTheOwnersContent()
    {
        QFETCH(QSize, dialog);
        QFETCH(QRect, owner);
        QTEST(platform::PlacedOver(dialog, owner, QRect(0, 0, 1280, 1000), owner.top() + 22), "place");
    }

    void opensOverTheMainWindow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("corner");
        for (const QString &name : openings().keys()) {
            for (const auto &corner : testsupport::ScreenCorners())
                QTest::newRow(qPrintable(name + QStringLiteral(", main window at the ") + corner.second))
                    << name << int(corner.first);
        }
    }

    void opensOverTheMainWindow()
    {
        QFETCH(QString, window);
        QFETCH(int, corner);
        WindowsFixture fixture;
        WindowMain *main = fixture.window();
        GetMenuBar1()->AttachTo(main);
        QVERIFY(main->menuBar()->isVisible());
        const QRect available = main->screen()->availableGeometry();
        main->move(testsupport::PlaceInCorner(testsupport::ScreenCorner(corner), available, main->frameGeometry().size()));
        QCoreApplication::processEvents();

        const Opening &opening = openings().value(window);
        QString fault = QStringLiteral("never opened");
        if (opening.show) {
            QWidget *shown = opening.show(main);
            fault = testsupport::PlacementFault(shown, main);
            shown->hide();
            delete shown;
        } else {
            platform::MessageBox::setTestMode(false);
            platform::FileDialog::setTestMode(false);
            testsupport::WithModalDialog([&] { opening.run(main); },
                                         [&](QWidget *dialog) { fault = testsupport::PlacementFault(dialog, main); });
            platform::MessageBox::setTestMode(true);
            platform::FileDialog::setTestMode(true);
        }
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

WINDOWS_TEST(TestWindowPlacement)
#include "tst_placement.moc"

/*
 * Drives the program's local transfer windows against a simulated device. setUp returns the shared
 * program state to known values, starts the device and makes its port the preferred one; open,
 * click and the run helpers then act as a user would, and tearDown undoes it in an order that
 * keeps the port's user from outliving the device. The main window stays alive after tearDown, so
 * its lists must be emptied by hand. SIM code windows appear while a run still holds the test, so
 * their answers are queued beforehand.
 */
#include "LocalFixture.h"

#include "corvane/device/LocalTransferFrame.h"
#include "corvane/records/ConfigurationText.h"
#include "corvane/records/RecordLines.h"
#include "platform/SerialPorts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QLineEdit>
#include <QSerialPort>

// Returns false as soon as the simulator fails to start; the port, the prompt handler and the page
// lists are then not set up, so the caller must stop there.
bool LocalFixture::setUp(const QString &model)
{
    testsupport::EnterHeadlessTestMode();
    // The main window's open sequence runs once, when it is first made; the
    // state it leaves is then put back to the program's start values.
    WindowMain *window = WindowMainInstance();
    MainModule::resetForTests();
    MainModule::ResetDeviceWindows();
    platform::ResetBeepCount();
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    MainModule::BaseFolderPath = testsupport::ProgramFolderWithDeviceConfig(QStringLiteral(SHIPPED_DEVICECONFIG));
    MainModule::PathSeparator = QStringLiteral("/");
    MainModule::FirmwareVersion = QStringLiteral("5.00");
    MainModule::CarriageReturn = QString(QChar(13));

    device = std::make_unique<devsim::DeviceSimulator>();
    if (!device->start())
        return false;
    device->setModel(model);
    device->setConsolePassword(QStringLiteral("5827"));
    qputenv("EXTRA_SERIAL_PORTS", device->portPath().toLocal8Bit());
    // A line that goes dead stays dead: its terminal's name may soon belong
    // to another test's device.
    QObject::connect(device.get(), &devsim::DeviceSimulator::lineDropped, device.get(),
                     [] { qputenv("EXTRA_SERIAL_PORTS", QByteArrayLiteral("/dev/no-such-port")); });
    MainModule::PreferredComPort = device->portPath();
    // A console-password prompt answers as a cancel, unless a test says
    // otherwise, so that no test waits on it.
    MainModule::DeviceWindows().showConsolePasswordPrompt = [this] {
        ++consolePrompts;
        MainModule::ConsolePassword.clear();
    };
    // The fixture object may serve several tests, so its counters start over here and not just at
    // construction.
    consolePrompts = 0;

    window->setWindowTitle(MainModule::AppTitle);
    for (int page = 0; page < MainModule::PageCount; ++page) {
        window->PageListbox(page)->DeleteAllRows();
        LocalTransfer::SetGroupMarkColour(page, window->palette().color(QPalette::Window));
    }
    // An action left unused by an earlier test would otherwise answer this test's first window.
    m_pinActions.clear();
    m_pinWindowsShown = 0;
    m_lastPinWindow = nullptr;
    return true;
}

// The order matters: the timer goes first so that it cannot act on windows being torn down, then
// the local window, then the serial port is closed, and after that the device at its other end is
// destroyed. The last step lets pending events run out before the next test.
void LocalFixture::tearDown()
{
    delete m_pinWatch;
    m_pinWatch = nullptr;
    // Asking for the instance makes a window when there is none, hence the check first.
    if (HasWindowLocal())
        delete WindowLocalInstance();
    if (HasWindowMain())
        WindowMainInstance()->SerialMain()->close();
    device.reset();
    MainModule::ResetDeviceWindows();
    QCoreApplication::processEvents();
}

WindowLocal *LocalFixture::open(const QString &request)
{
    // Set before the window is made and shown, so that it finds the request already in place.
    MainModule::LocalRequest = request;
    WindowLocal *window = WindowLocalInstance();
    window->show();
    return window;
}

void LocalFixture::click(QWidget *control)
{
    QTest::mousePress(control, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    if (control)
        QTest::mouseRelease(control, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
}

// The event is sent straight to the control and handled before this returns; the real pointer does
// not move.
void LocalFixture::enter(QWidget *control)
{
    QEnterEvent event(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(control, &event);
}

void LocalFixture::leave(QWidget *control)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(control, &event);
}

// Queues the action and starts one polling timer on the first call; later calls only add to the
// queue. The timer fires inside the event loop that runs while a transfer waits for the code, so
// call this before starting the run.
void LocalFixture::whenPinWindowShows(std::function<void(WindowPINPUK *)> action)
{
    m_pinActions.append(std::move(action));
    if (m_pinWatch)
        return;
    m_pinWatch = new QTimer;
    m_pinWatch->setInterval(10);
    QObject::connect(m_pinWatch, &QTimer::timeout, [this] {
        if (!HasWindowPINPUK())
            return;
        WindowPINPUK *window = WindowPINPUKInstance();
        // A window stays up over many 10 ms ticks but must use up one action. The remembered
        // pointer clears itself when the window is deleted, so a new window at the same address
        // still counts as new.
        if (!window->isVisible() || window == m_lastPinWindow)
            return;
        // Noted before the action runs, because typing and clicking may process events and let the
        // timer fire again.
        m_lastPinWindow = window;
        ++m_pinWindowsShown;
        // Once the queue is empty the window is cancelled, so the run cannot hang: with two
        // actions queued, a third window gets the cancel button.
        if (!m_pinActions.isEmpty())
            m_pinActions.takeFirst()(window);
        else
            click(window->CanvasPINPUK(0));
    });
    m_pinWatch->start();
}

void LocalFixture::enterCodes(WindowPINPUK *window, const QString &puk, const QString &pin)
{
    if (!puk.isEmpty())
        QTest::keyClicks(window->SimTFPUK(), puk);
    QTest::keyClicks(window->SimTFPIN(), pin);
    click(window->CanvasPINPUK(1));
}

QStringList LocalFixture::idsOf(int page)
{
    QStringList ids;
    const platform::ListBox *list = WindowMainInstance()->PageListbox(page);
    for (int row = 0; row < list->RowCount(); ++row)
        ids.append(list->Cell(row, 0));
    return ids;
}

QString LocalFixture::deviceText() const { return device->configuration().text(); }

// Success is read from the program's mode, 2 being Local mode, so a test that reads twice must
// leave that mode in between.
bool LocalFixture::runRead()
{
    confirm(open(QStringLiteral("Read")));
    return MainModule::ConnectionMode == 2;
}

bool LocalFixture::runWrite()
{
    // The question comes up during confirm, so its answer has to be waiting beforehand.
    platform::MessageBox::setNextAnswer(platform::MessageBox::Yes);
    confirm(open(QStringLiteral("Write")));
    // A window still there means that the run did not complete.
    return !HasWindowLocal();
}

// The fault is added when the first matching command arrives, and once only, through a flag the
// handler shares. With prefix "at#kopen=" and a fault on "at#dvc?", the model query before the
// console opens is answered normally and the one after it meets the fault.
void LocalFixture::faultAfter(const QString &prefix, const devsim::Fault &fault)
{
    auto armed = std::make_shared<bool>(false);
    devsim::DeviceSimulator *simulator = device.get();
    QObject::connect(simulator, &devsim::DeviceSimulator::commandReceived, simulator,
                     [simulator, prefix, fault, armed](const QString &command) {
                         if (*armed || !command.startsWith(prefix, Qt::CaseInsensitive))
                             return;
                         *armed = true;
                         simulator->addFault(fault);
                     });
}

devsim::Fault LocalFixture::fault(devsim::Fault::Kind kind, const QString &command, int times, const QByteArray &text)
{
    devsim::Fault f;
    f.kind = kind;
    f.command = command;
    f.times = times;
    f.text = text;
    return f;
}

void LocalFixture::loadPages(const QString &model, const QString &text, const QString &version)
{
    // LoadConfigurationText takes no arguments, so the model, version and text must all be set
    // before it is called.
    MainModule::DeviceModel = model;
    MainModule::FirmwareVersion = version;
    MainModule::ConfigText = text;
    MainModule::LoadConfigurationText();
    MainModule::ConnectionMode = 1;
}

QStringList LocalFixture::messages()
{
    // The replacement works on a copy, so the recorded messages keep their line feeds.
    QStringList texts = platform::MessageBox::shownTexts();
    for (QString &text : texts)
        text.replace(QChar(10), QChar(13));
    return texts;
}

// The opening of a local session against the simulated device, seen through
// a read run: what the device is asked, what the user is told, whether the
// session is ended again, and what the program keeps.

#include "FullConfiguration.h"
#include "LocalFixture.h"

#include "corvane/records/RecordLines.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "tests/support/LeftOpen.h"
#include "tests/support/StateGuards.h"

#include <QElapsedTimer>
#include <QWindow>

using devsim::Fault;
using Faults = QList<Fault>;
Q_DECLARE_METATYPE(Fault)

namespace K = ModuleDynamicConstant;

namespace {

const QString CR(QChar(13));

QString DeviceError(const QString &reply) { return K::KErrorComPort(QString()) + CR + "'" + reply + "'"; }

} // namespace

class TestLocalOpening : public QObject {
    Q_OBJECT
    LocalFixture f;

private slots:
    void init()
    {
        QVERIFY(f.setUp());
        f.device->configuration().loadText(SmallConfigurationText(QStringLiteral("Orvel")));
    }
    void cleanup() { f.tearDown(); }

    void openingAnswers_data();
    void openingAnswers();
    void simCodes_data();
    void simCodes();
    void simCodeAnsweredOtherwise();
    void simCodeWindowClosedByTheWindowSystem_data();
    void simCodeWindowClosedByTheWindowSystem();
    void versionReport_data();
    void versionReport();
    void consoleBusyForGood();
};

// How the device is set up and which faults it shows (from the start, or
// once it has received a given command) -> whether the read succeeds, the
// messages shown, whether the session was ended, the console-open tries.
void TestLocalOpening::openingAnswers_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<Faults>("faults");
    QTest::addColumn<QString>("armAfter");
    QTest::addColumn<Faults>("armed");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<bool>("poweredOff");
    QTest::addColumn<QByteArray>("wrongPasswordReply");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("ended");
    QTest::addColumn<int>("consoleTries");

    const QString orvel = QStringLiteral("Orvel");
    const QByteArray none;
    QTest::newRow("all well") << orvel << Faults{} << QString() << Faults{} << 250 << false << none << true
                              << QStringList() << false << 1;
    QTest::newRow("start-up lines, then open")
        << orvel << Faults{LocalFixture::fault(Fault::Reply, "at#kopen=", 2, "+WIND: 4\r\n")} << QString() << Faults{}
        << 250 << false << none << true << QStringList() << false << 3;
    QTest::newRow("busy, then open") << orvel
                                     << Faults{LocalFixture::fault(Fault::Reply, "at#kopen=", 1, "102: BUSY\r\n")}
                                     << QString() << Faults{} << 250 << false << none << true << QStringList() << false
                                     << 2;
    QTest::newRow("busy model answers") << orvel << Faults{LocalFixture::fault(Fault::Busy, "at#dvc?", 2)} << QString()
                                        << Faults{} << 250 << false << none << true << QStringList() << false << 1;
    QTest::newRow("device of no known model") << QStringLiteral("Marlin") << Faults{} << QString() << Faults{} << 250
                                              << false << none << false
                                              << QStringList{K::KErrorDeviceUnknown(QString())} << true << 0;
    QTest::newRow("second model answer of another form")
        << orvel << Faults{} << "at#kopen=" << Faults{LocalFixture::fault(Fault::Reply, "at#dvc?", 1, "HELLO\r\n")}
        << 250 << false << none << false << QStringList{K::KErrorDeviceUnknown(QString())} << true << 1;
    QTest::newRow("console answers 003") << orvel
                                         << Faults{LocalFixture::fault(Fault::Reply, "at#kopen=", 1, "003: FAULT\r\n")}
                                         << QString() << Faults{} << 250 << false << none << false
                                         << QStringList{DeviceError("003: FAULT")} << true << 1;
    QTest::newRow("wrong password, 109") << orvel << Faults{} << QString() << Faults{} << 250 << false
                                         << QByteArray("109: BAD PASSWORD") << false
                                         << QStringList{K::KErrorWrongPIN(QString())} << true << 1;
    QTest::newRow("wrong password, Wrong pin") << orvel << Faults{} << QString() << Faults{} << 250 << false
                                               << QByteArray("ERROR: Wrong pin") << false
                                               << QStringList{K::KErrorWrongPIN(QString())} << true << 1;
    QTest::newRow("console locked for good")
        << orvel << Faults{LocalFixture::fault(Fault::ErrorLine, "at#kopen=", -1, "ERROR: Console permanently locked")}
        << QString() << Faults{} << 250 << false << none << false
        << QStringList{DeviceError(K::KErrorPermanentlyLocked(QString()))} << true << 1;
    QTest::newRow("version answer of another form")
        << orvel << Faults{LocalFixture::fault(Fault::Reply, "at#ver?", 1, "Hardware: 2\r\n")} << QString() << Faults{}
        << 250 << false << none << false << QStringList{K::KErrorComTimeout(QString())} << true << 1;
    QTest::newRow("garbage before the version") << orvel << Faults{LocalFixture::fault(Fault::Garbage, "at#ver?")}
                                                << QString() << Faults{} << 250 << false << none << false
                                                << QStringList{K::KErrorComTimeout(QString())} << true << 1;
    QTest::newRow("device waiting for shutdown") << orvel << Faults{} << QString() << Faults{} << 250 << true << none
                                                 << false << QStringList{K::KDeviceIsOff(QString())} << true << 1;
    QTest::newRow("SIM of 1000 entries") << orvel << Faults{} << QString() << Faults{} << 1000 << false << none << true
                                         << QStringList() << false << 1;
    QTest::newRow("SIM of no entries") << orvel << Faults{} << QString() << Faults{} << 0 << false << none << false
                                       << QStringList{K::KErrorInvalidData(QString()) + CR +
                                                      K::KInfoSIMCapability(QString()) + " 0"}
                                       << true << 1;
    QTest::newRow("no SIM") << orvel << Faults{LocalFixture::fault(Fault::ErrorLine, "at+cpbs=", -1, "+CME ERROR: 10")}
                            << QString() << Faults{} << 250 << false << none << false << QStringList{"SIM ERROR"}
                            << true << 1;
    QTest::newRow("LF-only line ends") << orvel << Faults{LocalFixture::fault(Fault::LfOnly, "at#troff", 2)}
                                       << QString() << Faults{} << 250 << false << none << false
                                       << QStringList{K::KErrorComTimeout(QString())} << true << 0;
}

void TestLocalOpening::openingAnswers()
{
    QFETCH(QString, model);
    QFETCH(Faults, faults);
    QFETCH(QString, armAfter);
    QFETCH(Faults, armed);
    QFETCH(int, capacity);
    QFETCH(bool, poweredOff);
    QFETCH(QByteArray, wrongPasswordReply);
    QFETCH(bool, read);
    QFETCH(QStringList, messages);
    QFETCH(bool, ended);
    QFETCH(int, consoleTries);

    f.device->setModel(model);
    f.device->configuration().loadText(SmallConfigurationText(QStringLiteral("Orvel")));
    f.device->setPhonebookCapacity(capacity);
    f.device->setPoweredOff(poweredOff);
    if (!wrongPasswordReply.isEmpty()) {
        f.device->setConsolePassword(QStringLiteral("9999"));
        f.device->setWrongPasswordReply(wrongPasswordReply);
    }
    for (const Fault &fault : faults)
        f.device->addFault(fault);
    for (const Fault &fault : armed)
        f.faultAfter(armAfter, fault);

    QCOMPARE(f.runRead(), read);
    QCOMPARE(LocalFixture::messages(), messages);
    // Each message comes with a beep, but for the wrong password's.
    QCOMPARE(platform::BeepCount(), int(messages.size() - messages.count(K::KErrorWrongPIN(QString()))));
    QCOMPARE(f.sessionEnded(), ended);
    QCOMPARE(f.sent("at#kopen="), consoleTries);
    if (read) {
        QCOMPARE(MainModule::DeviceModel, model);
        QCOMPARE(MainModule::FirmwareVersion, QStringLiteral("05.12"));
        QCOMPARE(MainModule::SimPhonebookCapacity, qMin(capacity, 999));
        QCOMPARE(MainModule::DeviceTypeReply, model);
        QVERIFY(!HasWindowLocal());
    } else {
        // The window is back in its entry state with what the user typed.
        QVERIFY(HasWindowLocal());
        WindowLocal *window = WindowLocalInstance();
        QVERIFY(window->CanvasLocal(1)->isEnabled());
        QVERIFY(window->ProgressBarLocal()->isHidden());
        QCOMPARE(window->TextFieldKOpen()->text(), QStringLiteral("5827"));
        QVERIFY(MainModule::DeviceModel.isEmpty());
        QVERIFY(MainModule::ConnectedModelName.isEmpty());
        QVERIFY(MainModule::DevicePassword.isEmpty());
        QCOMPARE(MainModule::FirmwareVersion, QStringLiteral("5.00"));
        QCOMPARE(MainModule::ConnectionMode, 0);
        QCOMPARE(f.sent("at#read="), 0);
        for (int page = 0; page < MainModule::PageCount; ++page)
            QCOMPARE(LocalFixture::idsOf(page), QStringList());
    }
}

// The SIM's state and what the user types in each PIN/PUK window ("" for a
// cancel) -> whether the SIM was unlocked, the windows shown, the SIM
// commands sent, messages.
void TestLocalOpening::simCodes_data()
{
    QTest::addColumn<int>("simState");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<Faults>("faults");
    QTest::addColumn<bool>("simUnlocked");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QStringList>("messages");

    const int pin = int(devsim::DeviceSimulator::SimState::PinWanted);
    const int puk = int(devsim::DeviceSimulator::SimState::PukWanted);
    QTest::newRow("PIN accepted") << pin << QStringList{"0000"} << Faults{} << true << QStringList{"at#cpin=0000"}
                                  << QStringList();
    QTest::newRow("wrong PIN, asked again") << pin << QStringList{"1111", "0000"} << Faults{} << true
                                            << QStringList{"at#cpin=1111", "at#cpin=0000"} << QStringList();
    QTest::newRow("PUK and a new PIN") << puk << QStringList{"12345678/4321"} << Faults{} << true
                                       << QStringList{"at#cpin=12345678,4321"} << QStringList();
    // Without the SIM the session goes on and reads the device's own pages.
    QTest::newRow("PIN window cancelled") << pin << QStringList{""} << Faults{} << false << QStringList()
                                          << QStringList();
    QTest::newRow("SIM command unanswered") << pin << QStringList{"0000"}
                                            << Faults{LocalFixture::fault(Fault::Silence, "at#cpin=")} << false
                                            << QStringList{"at#cpin=0000"}
                                            << QStringList{K::KErrorComTimeout(QString())};
    QTest::newRow("SIM command refused") << pin << QStringList{"0000"}
                                         << Faults{LocalFixture::fault(Fault::ErrorLine, "at#cpin=", 1,
                                                                       "+CME ERROR: 16")}
                                         << false << QStringList{"at#cpin=0000"} << QStringList();
    QTest::newRow("PUK window cancelled") << puk << QStringList{""} << Faults{} << false << QStringList()
                                          << QStringList();
}

void TestLocalOpening::simCodes()
{
    QFETCH(int, simState);
    QFETCH(QStringList, entries);
    QFETCH(Faults, faults);
    QFETCH(bool, simUnlocked);
    QFETCH(QStringList, commands);
    QFETCH(QStringList, messages);

    f.device->setSimState(devsim::DeviceSimulator::SimState(simState));
    for (const Fault &fault : faults)
        f.device->addFault(fault);
    for (const QString &entry : entries) {
        f.whenPinWindowShows([entry](WindowPINPUK *window) {
            if (entry.isEmpty()) {
                LocalFixture::click(window->CanvasPINPUK(0));
                return;
            }
            const QStringList codes = entry.split(QLatin1Char('/'));
            LocalFixture::enterCodes(window, codes.size() == 2 ? codes.at(0) : QString(), codes.last());
        });
    }

    QVERIFY(f.runRead());
    QCOMPARE(f.pinWindowsShown(), entries.size());
    QStringList simCommands;
    for (const QString &command : f.device->receivedCommands()) {
        if (command.startsWith(QLatin1String("at#cpin="), Qt::CaseInsensitive))
            simCommands.append(command);
    }
    QCOMPARE(simCommands, commands);
    QCOMPARE(LocalFixture::messages(), messages);
    // Without the SIM unlocked the opening still takes the device's model
    // and version and reports the program's version, reads no SIM
    // capacity and no SIM page, keeps the session open and says so.
    QVERIFY(!f.sessionEnded());
    QCOMPARE(MainModule::DeviceModel, QStringLiteral("Orvel"));
    QCOMPARE(MainModule::FirmwareVersion, QStringLiteral("05.12"));
    QCOMPARE(f.sent("at#ver?"), 1);
    QCOMPARE(f.sent("at#tool="), 1);
    QCOMPARE(f.sent("at+cpbs="), simUnlocked ? 1 : 0);
    QCOMPARE(f.sent("at#read="), simUnlocked ? 10 : 7);
    QCOMPARE(f.sent("at#read=\"S\""), simUnlocked ? 1 : 0);
    QCOMPARE(MainModule::SimPhonebookCapacity, simUnlocked ? 250 : 0);
    QCOMPARE(WindowMainInstance()->LabelMainPrompt()->text() == K::KInfoSimPagesLeftOut(MainModule::Language),
             !simUnlocked);
}

// An answer to the SIM code that is neither OK nor a new request is a
// device error: the read stops with the answer shown, and the session is
// ended.
void TestLocalOpening::simCodeAnsweredOtherwise()
{
    f.device->setSimState(devsim::DeviceSimulator::SimState::PinWanted);
    f.device->addFault(LocalFixture::fault(Fault::Reply, "at#cpin=", 1, "SIM FAILURE\r\n"));
    f.whenPinWindowShows([](WindowPINPUK *window) { LocalFixture::enterCodes(window, QString(), "0000"); });

    QVERIFY(!f.runRead());
    QCOMPARE(f.pinWindowsShown(), 1);
    QCOMPARE(LocalFixture::messages(), QStringList{DeviceError("SIM FAILURE")});
    QCOMPARE(platform::BeepCount(), 2); // the window's and the message's
    QVERIFY(f.sessionEnded());
    QCOMPARE(f.sent("at#ver?"), 0);
    QVERIFY(HasWindowLocal());
}

// The SIM code window closed by the window system, by neither of its
// buttons, with a whole code typed: the user gave up, as with the cancel
// button. Nothing but the opening's own commands reaches the device (neither
// the code nor the digit that asked for it), and the session goes on
// without the SIM.
void TestLocalOpening::simCodeWindowClosedByTheWindowSystem_data()
{
    QTest::addColumn<int>("simState");
    QTest::addColumn<QString>("puk");
    QTest::newRow("PIN wanted") << int(devsim::DeviceSimulator::SimState::PinWanted) << QString();
    QTest::newRow("PUK wanted") << int(devsim::DeviceSimulator::SimState::PukWanted) << "12345678";
}

void TestLocalOpening::simCodeWindowClosedByTheWindowSystem()
{
    QFETCH(int, simState);
    QFETCH(QString, puk);
    f.device->setSimState(devsim::DeviceSimulator::SimState(simState));
    bool closed = false;
    f.whenPinWindowShows([puk, &closed](WindowPINPUK *window) {
        if (!puk.isEmpty())
            QTest::keyClicks(window->SimTFPUK(), puk);
        QTest::keyClicks(window->SimTFPIN(), QStringLiteral("1234"));
        QVERIFY(window->CanvasPINPUK(1)->isEnabled());
        // The close the window system asks for, as from a title bar.
        closed = window->windowHandle() && window->windowHandle()->close();
    });

    QVERIFY(f.runRead());
    QVERIFY(closed);
    QCOMPARE(f.pinWindowsShown(), 1);
    QVERIFY(!HasWindowPINPUK());
    QStringList notCommands;
    for (const QString &line : f.device->receivedCommands()) {
        if (!line.startsWith(QLatin1String("at"), Qt::CaseInsensitive))
            notCommands.append(line);
    }
    QCOMPARE(notCommands.join(QLatin1Char('|')), QString());
    QCOMPARE(f.sent("at#cpin="), 0);
    QCOMPARE(LocalFixture::messages(), QStringList());
    QVERIFY(!f.sessionEnded());
    QCOMPARE(f.sent("at+cpbs="), 0);
    QCOMPARE(f.sent("at#read=\"S\""), 0);
    QCOMPARE(WindowMainInstance()->LabelMainPrompt()->text(), K::KInfoSimPagesLeftOut(MainModule::Language));
}

// The device's version -> the firmware version taken and whether the
// program reports its own version.
void TestLocalOpening::versionReport_data()
{
    QTest::addColumn<QString>("deviceVersion");
    QTest::addColumn<int>("reports");
    QTest::newRow("05.12") << "05.12" << 1;
    QTest::newRow("04.90") << "04.90" << 0;
    QTest::newRow("05.00") << "05.00" << 1;
    QTest::newRow("04.99") << "04.99" << 0;
}

void TestLocalOpening::versionReport()
{
    QFETCH(QString, deviceVersion);
    QFETCH(int, reports);
    f.device->setFirmwareVersion(deviceVersion);
    QVERIFY(f.runRead());
    QCOMPARE(MainModule::FirmwareVersion, deviceVersion);
    QCOMPARE(f.sent("at#tool="), reports);
    if (reports)
        QCOMPARE(f.device->reportedToolVersion(), QStringLiteral("1.0.0"));
}

// A console that answers "busy" every time is asked about once a second, 51
// times in all; then the read gives up without a message and closes the
// console it may have left open.
void TestLocalOpening::consoleBusyForGood()
{
    // The local window waits the 51 s through.
    const testsupport::RestoreOnExit<int> limit(testsupport::ModalWaitLimitMs());
    testsupport::ModalWaitLimitMs() = 90000;
    f.device->addFault(LocalFixture::fault(Fault::Reply, "at#kopen=", -1, "102: BUSY\r\n"));
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!f.runRead());
    QCOMPARE(f.sent("at#kopen="), 51);
    QVERIFY(clock.elapsed() >= 50 * 1000);
    QCOMPARE(LocalFixture::messages(), QStringList());
    QVERIFY(f.sessionEnded());
    QVERIFY(HasWindowLocal());
}

QTEST_MAIN(TestLocalOpening)
#include "tst_localopening.moc"

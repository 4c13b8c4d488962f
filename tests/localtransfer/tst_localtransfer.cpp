// Whole configurations moved between the pages and the simulated device:
// read from a device of each model, shown, saved to a file, opened again and
// written back in one bulk transfer, with the records the device refuses
// marked; and the faults of both directions.

#include "FullConfiguration.h"
#include "LocalFixture.h"

#include "corvane/device/DeviceSession.h"
#include "corvane/device/LocalTransferFrame.h"
#include "corvane/device/LocalTransferRules.h"
#include "corvane/records/DeviceTemplates.h"
#include "corvane/records/ConfigurationFiles.h"
#include "corvane/records/ConfigurationText.h"
#include "corvane/records/PageButtonStates.h"
#include "corvane/records/RecordLines.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "corvane/shell/ConnectionModes.h"
#include "corvane/shell/Images.h"
#include "corvane/shell/LocalWindowCall.h"
#include "platform/FileDialog.h"
#include "platform/ImageCanvas.h"
#include "platform/PagePanel.h"
#include "tests/platform/WakeUpCount.h"
#include "tests/support/WhenReady.h"

#include <QLabel>
#include <QSerialPort>
#include <QSet>
#include <QTemporaryDir>

using devsim::Fault;
using Faults = QList<Fault>;
Q_DECLARE_METATYPE(Fault)

namespace K = ModuleDynamicConstant;

namespace {

const QString CR(QChar(13));

QSet<QString> LinesOf(const QString &text)
{
    QSet<QString> lines;
    for (const QString &line : MainModule::RecordLinesOfText(text))
        lines.insert(MainModule::TrimRecordLine(line));
    return lines;
}

// Every record line the pages hold, as a bulk write would send them.
QSet<QString> PageLines()
{
    MainModule::BuildConfigurationText();
    return LinesOf(MainModule::ConfigText);
}

QStringList MarkedIds()
{
    QStringList ids;
    for (int page = 0; page < MainModule::PageCount; ++page) {
        const platform::ListBox *list = WindowMainInstance()->PageListbox(page);
        for (int row = 0; row < list->RowCount(); ++row) {
            if (LocalTransfer::IsRowMarked(list, row))
                ids.append(list->Cell(row, 0));
        }
    }
    return ids;
}

QString RedGroupMarks()
{
    QString pages;
    for (int page = 0; page < MainModule::PageCount; ++page) {
        if (LocalTransfer::GroupMarkColour(page) == LocalTransfer::ChangeMarkColour())
            pages += QLatin1Char(MainModule::PageLetters[page]);
    }
    return pages;
}

void MarkRow(const QString &id)
{
    platform::ListBox *list = WindowMainInstance()->PageListbox(MainModule::PageIndexOfLetter(id.at(0)));
    for (int row = 0; row < list->RowCount(); ++row) {
        if (list->Cell(row, 0) == id)
            LocalTransfer::SetRowMark(list, row, true);
    }
    LocalTransfer::RefreshGroupMark(MainModule::PageIndexOfLetter(id.at(0)));
}

} // namespace

class TestLocalTransfer : public QObject {
    Q_OBJECT
    LocalFixture f;

    // A read window for a full Quenda device, not yet confirmed: its cancel
    // button is pressed once the device is asked for the Channels page.
    WindowLocal *openReadCancelledAtChannels();

private slots:
    void init() { QVERIFY(f.setUp()); }
    void cleanup() { f.tearDown(); }

    void readSaveOpenWriteBack_data();
    void readSaveOpenWriteBack();
    void localButtonOpensTheWindow();
    void readWithoutSimPages();
    void writeWithoutSimPages();
    void shiftClickReadsThePageAgain();
    void readFaults_data();
    void readFaults();
    void cancelDuringRead_data();
    void cancelDuringRead();
    void deviceGoesUnderTheCancelQuestion();
    void refusedRecordsAreMarked();
    void echoesOfSpecialRecords();
    void failedWriteKeepsMarks_data();
    void failedWriteKeepsMarks();
    void writeExits_data();
    void writeExits();
    void writeLeavesOutWhatTheSimCannotHold();
};

void TestLocalTransfer::readSaveOpenWriteBack_data()
{
    QTest::addColumn<QString>("model");
    for (const char *model : {"Orvel", "Fenna", "Quenda", "Ilvar"})
        QTest::newRow(model) << QString::fromLatin1(model);
}

// A device's whole configuration read into the pages, saved to a file,
// opened from it and written to another device that then holds the same
// records.
void TestLocalTransfer::readSaveOpenWriteBack()
{
    QFETCH(QString, model);
    QTemporaryDir folder;
    f.device->setModel(model);
    f.device->configuration().loadText(FullConfigurationText(model));
    const QString deviceText = f.deviceText();

    QVERIFY(f.runRead());
    QCOMPARE(LocalFixture::messages(), QStringList());
    QCOMPARE(f.sent("at#read="), 10);
    QVERIFY(!f.sessionEnded());
    QCOMPARE(MainModule::DeviceModel, model);
    QCOMPARE(WindowMainInstance()->LabelMainDeviceType()->text(), LocalTransfer::ModelDisplayName(model));
    QCOMPARE(WindowMainInstance()->windowTitle(), MainModule::AppTitle + "   " + f.device->portPath());
    QCOMPARE(MainModule::CurrentComPort, f.device->portPath());
    QCOMPARE(MainModule::DevicePassword, QStringLiteral("5827"));
    QCOMPARE(LocalFixture::idsOf(0).size(), 250);
    QCOMPARE(LocalFixture::idsOf(1).size(), 400);
    QCOMPARE(LocalFixture::idsOf(9).size(), 100);
    // Every record the model carries is on its page as the device sent it.
    QVERIFY(LinesOf(deviceText).contains(PageLines()));

    // Saved and opened again, as the file window does.
    const QString path = folder.filePath(QStringLiteral("site") + MainModule::FileExtensionOfModel(model));
    platform::FileDialog::setNextFileName(path);
    QCOMPARE(MainModule::SaveConfigurationFile(), 0);
    MainModule::EndLocalSession(WindowMainInstance());
    QVERIFY(f.sessionEnded());
    const QSet<QString> saved = PageLines();
    for (int page = 0; page < MainModule::PageCount; ++page)
        WindowMainInstance()->PageListbox(page)->DeleteAllRows();
    MainModule::ConnectionMode = 0;
    platform::FileDialog::setNextFileName(path);
    QVERIFY(MainModule::OpenConfigurationFile());
    MainModule::LoadConfigurationText();
    MainModule::ConnectionMode = 1;
    QCOMPARE(PageLines(), saved);

    // Written to a device of the same model that holds nothing yet.
    f.device->configuration().clear();
    f.device->clearReceived();
    QVERIFY(f.runWrite());
    QCOMPARE(LocalFixture::messages(), QStringList{K::KTakeSameTime(QString()) + CR + K::KAreYouSure(QString())});
    QCOMPARE(f.consolePrompts, 0);
    QCOMPARE(LinesOf(f.deviceText()), saved);
    QCOMPARE(MarkedIds(), QStringList());
    QCOMPARE(RedGroupMarks(), QString());
    QVERIFY(f.sessionEnded());
    QCOMPARE(MainModule::ConnectionMode, 1);
    QCOMPARE(MainModule::SimPhonebookCapacity, 0);
    QVERIFY(MainModule::ConfigLines.isEmpty());
}

// The main toolbar's Local button shows the window modally and goes on when
// a read through it has closed it.
void TestLocalTransfer::localButtonOpensTheWindow()
{
    f.device->configuration().loadText(SmallConfigurationText(QStringLiteral("Orvel")));
    int shown = 0;
    QTimer watch;
    watch.setInterval(10);
    connect(&watch, &QTimer::timeout, [&] {
        if (!HasWindowLocal() || !WindowLocalInstance()->isVisible() ||
            WindowLocalInstance()->ProgressBarLocal()->isVisible())
            return;
        ++shown;
        QVERIFY(WindowLocalInstance()->isModal());
        LocalFixture::confirm(WindowLocalInstance());
    });
    watch.start();
    MainModule::LocalRequest = QStringLiteral("Read");
    ShowWindowLocal();
    QCOMPARE(shown, 1);
    QCOMPARE(MainModule::ConnectionMode, 2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!HasWindowLocal());
    QCOMPARE(LocalFixture::idsOf(0).size(), 5);
}

// A user without the SIM's PIN cancels the PIN window: the read goes on
// without the SIM, takes the device's model and version instead of what was
// open before, reads only the device's own pages and says so; a write of
// that session then sends no S, U or R record.
void TestLocalTransfer::readWithoutSimPages()
{
    f.device->setModel(QStringLiteral("Fenna"));
    f.device->configuration().loadText(SmallConfigurationText(QStringLiteral("Fenna")));
    f.device->setFirmwareVersion(QStringLiteral("05.30"));
    f.device->setSimState(devsim::DeviceSimulator::SimState::PinWanted);
    LocalFixture::loadPages(QStringLiteral("Orvel"), SmallConfigurationText(QStringLiteral("Orvel")), "4.99");
    f.whenPinWindowShows([](WindowPINPUK *window) { LocalFixture::click(window->CanvasPINPUK(0)); });

    QVERIFY(f.runRead());
    QCOMPARE(f.pinWindowsShown(), 1);
    QCOMPARE(LocalFixture::messages(), QStringList());
    QCOMPARE(MainModule::ConnectionMode, 2);
    QCOMPARE(MainModule::DeviceModel, QStringLiteral("Fenna"));
    QCOMPARE(MainModule::FirmwareVersion, QStringLiteral("05.30"));
    QCOMPARE(WindowMainInstance()->LabelMainDeviceType()->text(), LocalTransfer::ModelDisplayName("Fenna"));
    QCOMPARE(MainModule::SimPhonebookCapacity, 0);
    QCOMPARE(f.sent("at+cpbs="), 0);
    QCOMPARE(f.sent("at#read="), 7);
    QCOMPARE(f.sent("at#read=\"S\"") + f.sent("at#read=\"U\"") + f.sent("at#read=\"R\""), 0);
    QVERIFY(!f.sessionEnded());
    for (const QString &line : MainModule::RecordLinesOfText(MainModule::ConfigText))
        QVERIFY(!QStringLiteral("SUR").contains(line.at(0)));
    QVERIFY(LocalFixture::idsOf(0).isEmpty());
    QVERIFY(!LocalFixture::idsOf(3).isEmpty());
    QCOMPARE(WindowMainInstance()->LabelMainPrompt()->text(), K::KInfoSimPagesLeftOut(MainModule::Language));
}

// A write from File mode whose opening goes on without the SIM leaves the
// SIM pages out, and says so on the prompt line once the Local button's own
// steps are done; a write with the SIM leaves the prompt line empty.
void TestLocalTransfer::writeWithoutSimPages()
{
    LocalFixture::loadPages(QStringLiteral("Orvel"), SmallConfigurationText(QStringLiteral("Orvel")));
    f.device->setSimState(devsim::DeviceSimulator::SimState::PinWanted);
    f.whenPinWindowShows([](WindowPINPUK *window) { LocalFixture::click(window->CanvasPINPUK(0)); });
    bool written = false;
    MainToolbar::ModeWindows().showLocalWindow = [&] { written = f.runWrite(); };
    WindowMain *main = WindowMainInstance();
    platform::ImageCanvas *local = main->CanvasToolbarMain(MainToolbar::LocalButton);
    LocalFixture::enter(local);
    QCOMPARE(main->LabelMainPrompt()->text(), K::KTooltipMainSendToLocal(MainModule::Language));
    LocalFixture::click(local);
    MainToolbar::ResetModeWindows();
    QVERIFY(written);
    QCOMPARE(local->Backdrop(), SendToLocal_N());
    const QString sent = f.device->receivedCommands().filter(QStringLiteral("Y001,")).value(0);
    QVERIFY(!sent.isEmpty());
    for (const QString &line : sent.split(CR, Qt::SkipEmptyParts))
        QVERIFY2(!QStringLiteral("SUR").contains(line.at(0)), qPrintable(line));
    QVERIFY(f.device->configuration().page(QLatin1Char('S')).isEmpty());
    QVERIFY(f.sessionEnded());
    QCOMPARE(main->LabelMainPrompt()->text(), K::KInfoSimPagesLeftOut(MainModule::Language));

    // The same write with the SIM unlocked has nothing to tell.
    f.device->setSimState(devsim::DeviceSimulator::SimState::Ready);
    MainToolbar::ModeWindows().showLocalWindow = [&] { written = f.runWrite(); };
    written = false;
    LocalFixture::enter(local);
    LocalFixture::click(local);
    MainToolbar::ResetModeWindows();
    QVERIFY(written);
    QVERIFY(!f.device->configuration().page(QLatin1Char('S')).isEmpty());
    QCOMPARE(main->LabelMainPrompt()->text(), QString());
}

// A Shift-click on a page button in Local mode reads that page again: only
// its own records come in (another page's line in the answer is left out),
// the framing is read without regard to letter case, and the rows carry the
// model's template marks as after the whole read.
void TestLocalTransfer::shiftClickReadsThePageAgain()
{
    f.device->setModel(QStringLiteral("Fenna"));
    f.device->configuration().loadText(SmallConfigurationText(QStringLiteral("Fenna")));
    QVERIFY(f.runRead());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    WindowMain *window = WindowMainInstance();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    platform::ImageCanvas *system = window->CanvasToolbarGroups(3);
    LocalFixture::click(system);
    const QStringList channels = LocalFixture::idsOf(4);
    QCOMPARE(f.sent("at#read=\"Y\""), 1);

    f.device->addFault(LocalFixture::fault(Fault::Reply, "at#read=\"Y\"", 1,
                                           "#read=\"Y001,DEV,,,0,,5827,\"\r\n#READ=\"Y006,TWITTER,a,,1\"\r\n"
                                           "#READ=\"H009,X\"\r\nOK\r\n"));
    QTest::mousePress(system, Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 5));
    QTest::mouseRelease(system, Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 5));
    QCOMPARE(f.sent("at#read=\"Y\""), 2);
    QCOMPARE(LocalFixture::idsOf(3), (QStringList{"Y001", "zY006"}));
    QCOMPARE(window->SystemListbox()->RowTag(1).toString(), QStringLiteral("z"));
    QCOMPARE(window->SystemListbox()->Cell(0, 1), QStringLiteral("DEV"));
    QCOMPARE(LocalFixture::idsOf(4), channels);
    QVERIFY(window->PagePanelGroups()->isEnabled());
    QCOMPARE(LocalFixture::messages(), QStringList());
}

// Faults while the pages are read -> whether the read still succeeds, and
// the messages. A failed read loads nothing and changes nothing on screen.
void TestLocalTransfer::readFaults_data()
{
    QTest::addColumn<Faults>("faults");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("hang-up in the middle of a page")
        << Faults{LocalFixture::fault(Fault::HangUp, "at#read=\"U\"")} << false
        << QStringList{K::KErrorCantOpenComPort(QString())};
    QTest::newRow("LF-only lines") << Faults{LocalFixture::fault(Fault::LfOnly, "at#read=\"C\"")} << false
                                   << QStringList{K::KErrorComTimeout(QString())};
    QTest::newRow("error line") << Faults{LocalFixture::fault(Fault::ErrorLine, "at#read=\"P\"", 1, "ERROR 7: PAGE")}
                                << false << QStringList{K::KErrorComPort(QString()) + CR + "'ERROR 7: PAGE'"};
    QTest::newRow("garbage before a page") << Faults{LocalFixture::fault(Fault::Garbage, "at#read=\"S\"")} << true
                                           << QStringList();
    QTest::newRow("busy answers") << Faults{LocalFixture::fault(Fault::Busy, "at#read=\"R\"", 3)} << true
                                  << QStringList();
    Fault pieces = LocalFixture::fault(Fault::Split, "at#read=\"H\"");
    pieces.pieceSize = 7;
    pieces.pieceDelayMs = 2;
    QTest::newRow("answer in small pieces") << Faults{pieces} << true << QStringList();
}

void TestLocalTransfer::readFaults()
{
    QFETCH(Faults, faults);
    QFETCH(bool, read);
    QFETCH(QStringList, messages);
    f.device->configuration().loadText(FullConfigurationText(QStringLiteral("Orvel")));
    const QSet<QString> deviceLines = LinesOf(f.deviceText());
    // What the pages showed before the read.
    LocalFixture::loadPages(QStringLiteral("Orvel"), SmallConfigurationText(QStringLiteral("Orvel")));
    MainModule::ConnectionMode = 0;
    const QSet<QString> before = PageLines();
    for (const Fault &fault : faults)
        f.device->addFault(fault);

    QCOMPARE(f.runRead(), read);
    QCOMPARE(LocalFixture::messages(), messages);
    if (read) {
        QVERIFY(deviceLines.contains(PageLines()));
        QCOMPARE(LocalFixture::idsOf(0).size(), 250);
        return;
    }
    QCOMPARE(PageLines(), before);
    QCOMPARE(MainModule::ConnectionMode, 0);
    QVERIFY(MainModule::DeviceModel.isEmpty());
    QCOMPARE(MainModule::FirmwareVersion, QStringLiteral("5"));
    QVERIFY(HasWindowLocal());
    QVERIFY(WindowLocalInstance()->CanvasLocal(1)->isEnabled() || MainModule::CurrentComPort.isEmpty());
    // A device still on the line gets its console closed.
    if (f.device->isRunning())
        QVERIFY(f.sessionEnded());
}

WindowLocal *TestLocalTransfer::openReadCancelledAtChannels()
{
    f.device->setModel(QStringLiteral("Quenda"));
    f.device->configuration().loadText(FullConfigurationText(QStringLiteral("Quenda")));
    f.device->setProgressDelay(1);
    WindowLocal *window = f.open(QStringLiteral("Read"));
    QObject::connect(f.device.get(), &devsim::DeviceSimulator::commandReceived, window,
                     [window](const QString &command) {
                         if (command == QLatin1String("at#read=\"C\""))
                             LocalFixture::click(window->CanvasLocal(0));
                     });
    return window;
}

void TestLocalTransfer::cancelDuringRead_data()
{
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("Yes: the read stops") << true;
    QTest::newRow("No: the read goes on") << false;
}

void TestLocalTransfer::cancelDuringRead()
{
    QFETCH(bool, confirmed);
    WindowLocal *window = openReadCancelledAtChannels();
    platform::MessageBox::setNextAnswer(confirmed ? platform::MessageBox::Yes : platform::MessageBox::No);
    LocalFixture::confirm(window);
    QCOMPARE(LocalFixture::messages(), QStringList{K::KAreYouSure(QString())});
    QCOMPARE(MainModule::ConnectionMode == 2, !confirmed);
    QCOMPARE(HasWindowLocal(), confirmed);
    QCOMPARE(f.sent("at#read="), confirmed ? 6 : 10);
    QCOMPARE(LocalFixture::idsOf(1).size(), confirmed ? 0 : 400);
    QCOMPARE(f.sessionEnded(), confirmed);
    QVERIFY(!MainModule::TransferAbort);
}

// The cancel question of a read stands open while the device goes away: the
// program waits quietly until it is answered; No, and the read fails as on a
// lost port, with the window back in its entry state.
void TestLocalTransfer::deviceGoesUnderTheCancelQuestion()
{
    WindowLocal *window = openReadCancelledAtChannels();
    int wakeUps = -1;
    platform::MessageBox::setWhileShown([&](const QString &text) {
        if (text != K::KAreYouSure(QString()))
            return;
        // Right after a clear-to-send test, which a pseudo-terminal fails:
        // the failed read that tells the hang-up takes that failure for its
        // own reason.
        WindowMainInstance()->SerialMain()->pinoutSignals();
        f.device->hangUp();
        wakeUps = testsupport::WakeUpsWhileWaiting(1000);
    });
    platform::MessageBox::setNextAnswer(platform::MessageBox::No);
    LocalFixture::confirm(window);

    QVERIFY2(wakeUps >= 0 && wakeUps < testsupport::kQuietWakeUpsPerSecond, qPrintable(QString::number(wakeUps)));
    QCOMPARE(LocalFixture::messages(), (QStringList{K::KAreYouSure(QString()), K::KErrorCantOpenComPort(QString())}));
    QCOMPARE(MainModule::ConnectionMode, 0);
    QVERIFY(HasWindowLocal());
    QVERIFY(window->CanvasLocal(1)->isEnabled());
    QVERIFY(!WindowMainInstance()->SerialMain()->isOpen());
}

// The records the device leaves without an echo are marked red; the marks
// of the records it confirmed are cleared.
void TestLocalTransfer::refusedRecordsAreMarked()
{
    LocalFixture::loadPages(QStringLiteral("Orvel"), SmallConfigurationText(QStringLiteral("Orvel")));
    MarkRow(QStringLiteral("S001"));
    MarkRow(QStringLiteral("C002"));
    f.device->setRefusedRecords({QStringLiteral("S002"), QStringLiteral("S004"), QStringLiteral("H001"),
                                 QStringLiteral("Y006")});
    // The progress bar as the write leaves it, when the session is ended.
    int progress = -1;
    int progressMaximum = -1;
    QObject context;
    testsupport::OnFirstCommand(f.device.get(), QStringLiteral("at#tron"), &context, [&] {
        const QProgressBar *bar = WindowLocalInstance()->ProgressBarLocal();
        progress = bar->value();
        progressMaximum = bar->maximum();
    });
    QVERIFY(f.runWrite());
    // One step for each echo, out of the lines sent less one.
    const int sent = int(LocalTransfer::LinesOfText(MainModule::ConfigText).size());
    QCOMPARE(progressMaximum, sent - 1);
    QCOMPARE(progress, sent - 4);
    QCOMPARE(LocalFixture::messages().size(), 1);
    // A refused Y006 is marked as any other refused record.
    QCOMPARE(MarkedIds(), (QStringList{"S002", "S004", "Y006", "H001"}));
    QCOMPARE(RedGroupMarks(), QStringLiteral("SYH"));
    QVERIFY(f.device->configuration().record(QStringLiteral("S002")).isEmpty());
    QVERIFY(!f.device->configuration().record(QStringLiteral("S001")).isEmpty());
    QVERIFY(f.sessionEnded());
}

// Echoes of Y001 that say more, and of P008 in minutes, confirm their lines;
// an echo of other content than was sent does not.
void TestLocalTransfer::echoesOfSpecialRecords()
{
    LocalFixture::loadPages(QStringLiteral("Orvel"), SmallConfigurationText(QStringLiteral("Orvel")));
    MainModule::BuildConfigurationText();
    const QStringList lines = LocalTransfer::LinesOfText(MainModule::ConfigText);
    auto lineOf = [&lines](const char *id) {
        for (const QString &line : lines) {
            if (line.startsWith(QLatin1String(id)))
                return line;
        }
        return QString();
    };
    const QString y001 = lineOf("Y001");
    QStringList p008 = lineOf("P008").split(QLatin1Char(','));
    QVERIFY(!y001.isEmpty());
    QVERIFY(p008.size() > 3);
    f.device->setEchoOverride(QStringLiteral("Y001"), y001 + QStringLiteral(",EXTRA"));
    if (p008.at(3).size() != 5) {
        p008[3] =
            QStringLiteral("%1").arg(int(MainModule::FirmwareVersionValue(p008.at(3)) * 60), 5, 10, QLatin1Char('0'));
        f.device->setEchoOverride(QStringLiteral("P008"), p008.join(QLatin1Char(',')));
    }
    f.device->setEchoOverride(QStringLiteral("C001"), lineOf("C001") + QStringLiteral("X"));
    QVERIFY(f.runWrite());
    QCOMPARE(MarkedIds(), QStringList{"C001"});
    QCOMPARE(RedGroupMarks(), QStringLiteral("C"));
}

// A bulk write that fails -> the message and how often the bulk input was
// asked for; the change marks stay as they were, since nothing was
// confirmed.
void TestLocalTransfer::failedWriteKeepsMarks_data()
{
    QTest::addColumn<Faults>("faults");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("configTries");
    const QString question = K::KTakeSameTime(QString()) + CR + K::KAreYouSure(QString());
    QTest::newRow("bulk input refused") << Faults{LocalFixture::fault(Fault::ErrorLine, "at#config", 1,
                                                                      "ERROR 4: BUSY")}
                                        << QStringList{question, K::KErrorComPort(QString()) + CR + "'ERROR 4: BUSY'"}
                                        << 1;
    // Asked once more after the first time-out, then given up.
    QTest::newRow("bulk input never opens") << Faults{LocalFixture::fault(Fault::Silence, "at#config", -1)}
                                            << QStringList{question, K::KErrorComTimeout(QString())} << 2;
    QTest::newRow("no end of the bulk text")
        << Faults{LocalFixture::fault(Fault::Silence, devsim::DeviceSimulator::BulkData())}
        << QStringList{question, K::KErrorComTimeout(QString())} << 1;
    QTest::newRow("error at the end of the bulk text")
        << Faults{LocalFixture::fault(Fault::ErrorLine, devsim::DeviceSimulator::BulkData(), 1, "ERROR 9: FULL")}
        << QStringList{question, K::KErrorComPort(QString()) + CR + "'ERROR 9: FULL'"} << 1;
}

void TestLocalTransfer::failedWriteKeepsMarks()
{
    QFETCH(Faults, faults);
    QFETCH(QStringList, messages);
    QFETCH(int, configTries);
    LocalFixture::loadPages(QStringLiteral("Fenna"), SmallConfigurationText(QStringLiteral("Fenna")), "4.99");
    f.device->setModel(QStringLiteral("Fenna"));
    f.device->setFirmwareVersion(QStringLiteral("04.90"));
    MarkRow(QStringLiteral("S003"));
    MarkRow(QStringLiteral("T001"));
    for (const Fault &fault : faults)
        f.device->addFault(fault);
    QVERIFY(f.runWrite());
    QCOMPARE(LocalFixture::messages(), messages);
    QCOMPARE(f.sent("at#config"), configTries);
    QCOMPARE(MarkedIds(), (QStringList{"S003", "T001"}));
    QCOMPARE(RedGroupMarks(), QStringLiteral("ST"));
    QVERIFY(MainModule::ConfigLines.isEmpty());
    QVERIFY(f.sessionEnded());
    // The open configuration keeps its own version.
    QCOMPARE(MainModule::FirmwareVersion, QStringLiteral("4.99"));
}

// The device met and the answer to the SIM question -> what is shown,
// whether anything was written, whether the window closed; the console is
// closed again in every case.
void TestLocalTransfer::writeExits_data()
{
    QTest::addColumn<QString>("deviceModel");
    QTest::addColumn<QString>("deviceVersion");
    QTest::addColumn<QString>("configurationVersion");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<int>("simAnswer");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("written");
    QTest::addColumn<bool>("closed");

    const int yes = platform::MessageBox::Yes;
    const int no = platform::MessageBox::No;
    QString simQuestion = K::KSimCapacityWarning(QString());
    simQuestion.replace(QStringLiteral("%capacity%"), QStringLiteral("3"));
    QTest::newRow("another model") << "Quenda" << "05.12" << "5" << 250 << yes << K::KErrorIncompatibleDevice(QString())
                                   << false << true;
    QTest::newRow("SIM too small, No") << "Orvel" << "05.12" << "5" << 3 << no << simQuestion << false << true;
    QTest::newRow("SIM too small, Yes") << "Orvel" << "05.12" << "5" << 3 << yes << simQuestion << true << true;
    QTest::newRow("SIM as large as the list") << "Orvel" << "05.12" << "5" << 5 << no << QString() << true << true;
    QTest::newRow("configuration below 5, device 5") << "Orvel" << "05.10" << "4.99" << 250 << yes
                                                     << K::KErrorDeviceLE500Needed(QString()) << false << false;
    QTest::newRow("configuration 5, device below") << "Orvel" << "04.20" << "" << 250 << yes
                                                   << K::KErrorDeviceGE500Needed(QString()) << false << false;
    // A device that reports 05.00 is of firmware 5.
    QTest::newRow("configuration 5, device at 05.00") << "Orvel" << "05.00" << "5" << 250 << yes << QString() << true
                                                      << true;
    QTest::newRow("configuration below 5, device at 05.00") << "Orvel" << "05.00" << "4.99" << 250 << yes
                                                            << K::KErrorDeviceLE500Needed(QString()) << false << false;
    QTest::newRow("configuration at 5.00, device at 04.99") << "Orvel" << "04.99" << "5.00" << 250 << yes
                                                            << K::KErrorDeviceGE500Needed(QString()) << false << false;
}

void TestLocalTransfer::writeExits()
{
    QFETCH(QString, deviceModel);
    QFETCH(QString, deviceVersion);
    QFETCH(QString, configurationVersion);
    QFETCH(int, capacity);
    QFETCH(int, simAnswer);
    QFETCH(QString, message);
    QFETCH(bool, written);
    QFETCH(bool, closed);
    LocalFixture::loadPages(QStringLiteral("Orvel"), SmallConfigurationText(QStringLiteral("Orvel")),
                            configurationVersion);
    f.device->setModel(deviceModel);
    f.device->setFirmwareVersion(deviceVersion);
    f.device->setPhonebookCapacity(capacity);
    platform::MessageBox::setNextAnswer(platform::MessageBox::Yes);
    platform::MessageBox::setNextAnswer(platform::MessageBox::Answer(simAnswer));
    MainModule::LocalRequest = QStringLiteral("Write");
    LocalFixture::confirm(f.open(QStringLiteral("Write")));
    QCOMPARE(LocalFixture::messages().value(1), message);
    QCOMPARE(f.sent("at#config"), written ? 1 : 0);
    QCOMPARE(HasWindowLocal(), !closed);
    QVERIFY(f.sessionEnded());
    QCOMPARE(MainModule::FirmwareVersion, configurationVersion);
    QCOMPARE(MainModule::SimPhonebookCapacity, 0);
    QVERIFY(MainModule::ConnectedModelName.isEmpty());
    QVERIFY(MainModule::DevicePassword.isEmpty());
    QCOMPARE(MainModule::ConnectionMode, 1);
}

// With a SIM of 3 places the SIM users beyond 3 are neither sent nor
// marked; the other pages go whole.
void TestLocalTransfer::writeLeavesOutWhatTheSimCannotHold()
{
    LocalFixture::loadPages(QStringLiteral("Orvel"), SmallConfigurationText(QStringLiteral("Orvel")));
    f.device->setPhonebookCapacity(3);
    platform::MessageBox::setNextAnswer(platform::MessageBox::Yes);
    QVERIFY(f.runWrite());
    const QStringList sims = f.device->configuration().page(QLatin1Char('S'));
    QCOMPARE(sims.size(), 3);
    QVERIFY(sims.last().startsWith(QLatin1String("S003")));
    QCOMPARE(f.device->configuration().page(QLatin1Char('U')).size(), 3);
    QCOMPARE(MarkedIds(), QStringList());
    QVERIFY(!MainModule::ConfigText.contains(QLatin1String("S004")));
}

QTEST_MAIN(TestLocalTransfer)
#include "tst_localtransfer.moc"

// A close of the main window, or of the local transfer window itself, asked
// for while the local transfer window runs a read or a write: refused with a beep, during the device's answer and
// between two exchanges alike, and said in the local transfer window, which
// covers the main window's bottom line, over its progress bar; the note
// stays until the run ends.

#include "FullConfiguration.h"
#include "LocalFixture.h"

#include "corvane/device/DeviceCommand.h"
#include "corvane/texts/ModuleDynamicConstant.h"

using devsim::Fault;
namespace K = ModuleDynamicConstant;

namespace {

// The note's label over the local window's progress bar, if one was made.
const QLabel *NoteOver(const WindowLocal *window)
{
    const QList<QLabel *> labels = window->ProgressBarLocal()->findChildren<QLabel *>();
    return labels.isEmpty() ? nullptr : labels.first();
}

bool NoteShown(const WindowLocal *window, const QString &text)
{
    const QLabel *note = NoteOver(window);
    return note && note->isVisible() && note->text() == text;
}

} // namespace

class TestLocalRefusals : public QObject {
    Q_OBJECT
    LocalFixture f;

private slots:
    void init() { QVERIFY(f.setUp()); }
    void cleanup() { f.tearDown(); }

    void closeRefusedDuringARun_data();
    void closeRefusedDuringARun();
};

void TestLocalRefusals::closeRefusedDuringARun_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<bool>("whileAnswering");
    // The run's last command, by which the note must still be there.
    QTest::addColumn<QString>("lastCommand");
    // The read fails at its last command.
    QTest::addColumn<bool>("fails");
    // Which window's close is asked for.
    QTest::addColumn<bool>("localWindow");
    for (const bool local : {false, true}) {
        const char *which = local ? "local window: " : "main window: ";
        QTest::addRow("%sread, while the device answers", which) << "Read" << true << "at#read=\"T\"" << false << local;
        QTest::addRow("%sread, between two exchanges", which) << "Read" << false << "at#read=\"T\"" << false << local;
        QTest::addRow("%swrite, while the device answers", which) << "Write" << true << "at#kend" << false << local;
        QTest::addRow("%swrite, between two exchanges", which) << "Write" << false << "at#kend" << false << local;
        QTest::addRow("%sfailing read", which) << "Read" << true << "at#read=\"H\"" << true << local;
    }
}

void TestLocalRefusals::closeRefusedDuringARun()
{
    QFETCH(QString, request);
    QFETCH(bool, whileAnswering);
    QFETCH(QString, lastCommand);
    QFETCH(bool, fails);
    QFETCH(bool, localWindow);
    const QString configuration = SmallConfigurationText(QStringLiteral("Orvel"));
    if (request == QLatin1String("Read")) {
        f.device->configuration().loadText(configuration);
    } else {
        LocalFixture::loadPages(QStringLiteral("Orvel"), configuration);
        platform::MessageBox::setNextAnswer(platform::MessageBox::Yes);
    }
    if (fails)
        f.device->addFault(LocalFixture::fault(Fault::ErrorLine, lastCommand, 1, "ERROR: locked"));
    WindowLocal *window = f.open(request);
    // The program's close waits for the program's end; the window's own, for
    // the run's.
    const QString note = localWindow ? K::KInfoDeviceStillAnsweringTryLater(QString())
                                     : K::KInfoDeviceStillAnswering(QString());

    // The close is asked for once the run is under way, at the first moment
    // the device is (or is not) answering.
    bool asked = false;
    bool closed = true;
    int beeps = -1;
    bool noteShown = false;
    QString promptMeanwhile;
    QTimer watch;
    watch.setInterval(2);
    connect(&watch, &QTimer::timeout, [&] {
        if (asked || !HasWindowLocal() || !window->ProgressBarLocal()->isVisible()
            || MainModule::DeviceExchangeUnderWay() != whileAnswering)
            return;
        asked = true;
        const int before = platform::BeepCount();
        closed = localWindow ? window->close() : WindowMainInstance()->close();
        beeps = platform::BeepCount() - before;
        noteShown = NoteShown(window, note);
        promptMeanwhile = WindowMainInstance()->LabelMainPrompt()->text();
    });
    bool noteLasted = false;
    connect(f.device.get(), &devsim::DeviceSimulator::commandReceived, &watch, [&](const QString &command) {
        if (command.startsWith(lastCommand, Qt::CaseInsensitive))
            noteLasted = NoteShown(window, note);
    });
    watch.start();
    LocalFixture::confirm(window);
    watch.stop();

    QVERIFY(asked);
    QVERIFY(!closed);
    QVERIFY(HasWindowMain());
    QCOMPARE(beeps, 1);
    QVERIFY(noteShown);
    QVERIFY(noteLasted);
    // The main window's prompt line, hidden under the local window, is left
    // alone.
    QVERIFY(promptMeanwhile != note);
    if (fails) {
        // The window is back in its entry state, without the note.
        QVERIFY(HasWindowLocal());
        QVERIFY(window->ProgressBarLocal()->isHidden());
        QVERIFY(NoteOver(window) && NoteOver(window)->isHidden());
        QCOMPARE(MainModule::ConnectionMode, 0);
    } else if (request == QLatin1String("Read")) {
        QCOMPARE(MainModule::ConnectionMode, 2);
        QVERIFY(!LocalFixture::idsOf(0).isEmpty());
    } else {
        QVERIFY(!HasWindowLocal());
        QVERIFY(f.sessionEnded());
    }
}

QTEST_MAIN(TestLocalRefusals)
#include "tst_localrefusals.moc"

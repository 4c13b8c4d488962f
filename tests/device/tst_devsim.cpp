// The device simulator itself, spoken to over a plain serial port: what it
// holds and how it answers the session commands.

#include "platform/EventPump.h"
#include "tools/devsim/DeviceSimulator.h"

#include <QElapsedTimer>
#include <QSerialPort>
#include <QTest>

using devsim::Configuration;
using devsim::DeviceSimulator;

namespace {

// Writes one command line and collects the answer until its last line ends
// with CR LF and nothing more comes for 100 ms.
QString Converse(QSerialPort &port, const QString &command)
{
    // A lone CR ends the command, while answer lines end with CR LF.
    port.write(command.toLatin1() + '\r');
    QByteArray answer;
    QElapsedTimer clock;
    clock.start();
    // Restarted with each piece received, so it measures the pause since the last bytes, while the
    // other clock limits the whole exchange.
    QElapsedTimer quiet;
    quiet.start();
    // A device that stays silent costs three seconds and yields an empty text, so the comparison
    // fails instead of the test hanging.
    while (clock.elapsed() < 3000) {
        // The simulator runs in this same process, and the port is read without a blocking wait,
        // so events must be handled here for bytes to move.
        platform::RunEvents(10);
        const QByteArray more = port.readAll();
        if (!more.isEmpty()) {
            answer += more;
            quiet.restart();
        } else if (answer.endsWith("\r\n") && quiet.elapsed() > 100) {
            break;
        }
    }
    // Makes line ends readable in the expected texts: "+CFUN: 1", CR LF, "OK", CR LF becomes
    // "+CFUN: 1|OK|", and the last bar is then cut off.
    answer.replace("\r\n", "|");
    if (answer.endsWith('|'))
        answer.chop(1);
    return QString::fromLatin1(answer);
}

} // namespace

// Tests the simulator from the inside out: first the record store, then one store per model, then
// a full conversation over a serial port. Each test builds its own objects, so none depends on
// another. Within the conversation the order of steps is essential, since each answer depends on
// the state left by earlier commands.
class TestDevsim : public QObject {
    Q_OBJECT
private slots:
    void configurationHoldsRecordsPerPage();
    void modelsKeepTheirOwnConfiguration();
    void sessionConversation();
};

void TestDevsim::configurationHoldsRecordsPerPage()
{
    Configuration configuration;
    // Both CR LF and a lone CR separate records. The junk line, X001 and S000 are dropped, which
    // leaves three.
    configuration.loadText(QStringLiteral("S002,Bruno,2\r\nS001,Anna,1\rjunk line\rY001,DEVICE,+39\rX001,no page\rS000,zero\r"));
    QCOMPARE(configuration.size(), 3);
    // The page letter may be in either case, and records come back ordered by key, not as loaded.
    QCOMPARE(configuration.page(QLatin1Char('s')), (QStringList{"S001,Anna,1", "S002,Bruno,2"}));
    QCOMPARE(configuration.text(), QStringLiteral("S001,Anna,1\rS002,Bruno,2\rY001,DEVICE,+39\r"));

    // The key is compared without case, so this replaces S001 instead of adding a record, yet the
    // text is stored as given.
    QVERIFY(configuration.setRecord(QStringLiteral("s001,Anna,9")));
    QCOMPARE(configuration.record(QStringLiteral("S001")), QStringLiteral("s001,Anna,9"));
    // Four digits do not form a key, so nothing is stored.
    QVERIFY(!configuration.setRecord(QStringLiteral("S0012,x")));
    QVERIFY(configuration.removeRecord(QStringLiteral("S002")));
    QCOMPARE(configuration.clearPage(QLatin1Char('Y')), 1);
    QCOMPARE(configuration.lines(), QStringList{"s001,Anna,9"});
}

void TestDevsim::modelsKeepTheirOwnConfiguration()
{
    DeviceSimulator device;
    // A model's store can be filled by name before that model is selected.
    device.configuration(QStringLiteral("Orvel")).setRecord(QStringLiteral("C001,STATUS,S"));
    device.setModel(QStringLiteral("Ilvar"));
    QVERIFY(device.configuration().isEmpty());
    // Model names ignore case, so this returns to the store filled above.
    device.setModel(QStringLiteral("ORVEL"));
    QCOMPARE(device.configuration().size(), 1);
}

void TestDevsim::sessionConversation()
{
    DeviceSimulator device;
    QVERIFY(device.start());
    device.setModel(QStringLiteral("Fenna"));
    device.setFirmwareVersion(QStringLiteral("04.90"));
    device.setConsolePassword(QStringLiteral("2468"));
    // The limit is reached by three wrong passwords in a row; see the end of the script.
    device.setWrongPasswordLimit(3);
    // Makes the correct console password answer with a PIN request until at#cpin brings 1111.
    device.setSimState(DeviceSimulator::SimState::PinWanted);
    device.setSimCodes(QStringLiteral("1111"), QStringLiteral("87654321"));
    device.setPhonebookCapacity(120);
    device.configuration().loadText(QStringLiteral("S001,Anna,1\rS002,Bruno,2\rM001,Hello\r"));

    QSerialPort port;
    port.setPortName(device.portPath());
    QVERIFY(port.open(QIODevice::ReadWrite));

    // "0000" is wrong once, then the console opens. After at#kend, "1" and "2" still get "Wrong
    // pin" and only "3" locks for good, so the earlier miss no longer counts. A write with a key
    // alone deletes that record, and one with a page letter alone clears the page.
    const QList<QPair<QString, QString>> script{
        {"at#troff", "106: TRACE OFF"},
        {"at#dvc?", "#DVC: Fenna"},
        {"at#read=\"S\"", "ERROR 110: CONSOLE LOCKED"},
        {"at#kopen=\"0000\"", "109: Wrong pin"},
        {"at#kopen=\"2468\"", "001: SIM PIN"},
        {"at#cpin=2222", "001: SIM PIN"},
        {"at#cpin=1111", "OK"},
        {"at#kopen=\"2468\"", "103: CONSOLE OPEN"},
        {"at#ver?", "Software Version: 04.90"},
        {"at+cfun?", "+CFUN: 1|OK"},
        {"at#tool=1.0.0", "OK"},
        {"at+cpbs=\"SM\";+cpbs?", "+CPBS: \"SM\",2,120|OK"},
        {"at#read=\"S\"", "#READ=\"S001,Anna,1\"|#READ=\"S002,Bruno,2\"|OK"},
        {"at#read=\"U\"", "OK"},
        {"at#write=\"M002,Bye\"", "#WRITE=\"M002,Bye\"|OK"},
        {"at#write=\"S001\"", "#WRITE=\"S001\"|OK"},
        {"at#write=\"M\"", ".....|OK"},
        {"at#write=\"nonsense\"", "ERROR"},
        {"at#tron", "105: TRACE ON"},
        {"at#kend", "OK"},
        {"at#write=\"M001,x\"", "ERROR 110: CONSOLE LOCKED"},
        {"at#kopen=\"1\"", "109: Wrong pin"},
        {"at#kopen=\"2\"", "109: Wrong pin"},
        {"at#kopen=\"3\"", "ERROR: Console permanently locked"},
        {"at#kopen=\"2468\"", "ERROR: Console permanently locked"},
    };
    // QCOMPARE leaves the test at the first mismatch, as the later answers would mean nothing.
    for (const auto &step : script)
        QCOMPARE(Converse(port, step.first), step.second);

    QCOMPARE(device.reportedToolVersion(), QStringLiteral("1.0.0"));
    // S001 was deleted, page M cleared, and the write after at#kend refused, so only Bruno's
    // record is left.
    QCOMPARE(device.configuration().lines(), QStringList{"S002,Bruno,2"});
    QVERIFY(device.consolePermanentlyLocked());
    // Four wrong and three right passwords; the try after the permanent lock is counted too.
    QCOMPARE(device.receivedCount(QStringLiteral("at#kopen")), 7);

    device.hangUp();
    // The port notices the hang-up only while events run, so the check is repeated until it holds
    // or times out.
    QTRY_COMPARE(port.error(), QSerialPort::ResourceError);
}

QTEST_GUILESS_MAIN(TestDevsim)
#include "tst_devsim.moc"

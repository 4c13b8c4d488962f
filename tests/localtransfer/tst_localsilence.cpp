// A device that falls silent at one step of a read: every wait ends, the
// user is told, nothing is loaded and the console is not left open.

#include "FullConfiguration.h"
#include "LocalFixture.h"

#include "corvane/records/RecordLines.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "tests/support/LeftOpen.h"
#include "tests/support/StateGuards.h"

using devsim::Fault;
namespace K = ModuleDynamicConstant;

class TestLocalSilence : public QObject {
    Q_OBJECT
    LocalFixture f;

private slots:
    void init()
    {
        QVERIFY(f.setUp());
        f.device->setModel(QStringLiteral("Fenna"));
        f.device->configuration().loadText(SmallConfigurationText(QStringLiteral("Fenna")));
    }
    void cleanup() { f.tearDown(); }

    void silenceAtEachStep_data();
    void silenceAtEachStep();
};

// The command the device stops answering -> the read's outcome and the
// messages shown. The program's version report is not waited for.
void TestLocalSilence::silenceAtEachStep_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("writes");

    const QString timeout = K::KErrorComTimeout(QString());
    QTest::newRow("trace off") << "at#troff" << false << QStringList{timeout} << 2;
    QTest::newRow("model") << "at#dvc?" << false << QStringList{timeout} << 2;
    QTest::newRow("console open") << "at#kopen=" << false << QStringList{timeout} << 2;
    QTest::newRow("version") << "at#ver?" << false << QStringList{timeout, timeout} << 3;
    QTest::newRow("power state") << "at+cfun?" << false << QStringList{K::KDeviceIsOff(QString())} << 3;
    QTest::newRow("program version") << "at#tool=" << true << QStringList() << 2;
    QTest::newRow("SIM phone book") << "at+cpbs=" << false << QStringList{"SIM ERROR"} << 6;
    QTest::newRow("a page") << "at#read=\"H\"" << false << QStringList{timeout} << 1;
}

void TestLocalSilence::silenceAtEachStep()
{
    QFETCH(QString, command);
    QFETCH(bool, read);
    QFETCH(QStringList, messages);
    QFETCH(int, writes);
    // The local window waits through each of the device's time-outs, some
    // 20 s for the phone book.
    const testsupport::RestoreOnExit<int> limit(testsupport::ModalWaitLimitMs());
    testsupport::ModalWaitLimitMs() = 60000;
    f.device->addFault(LocalFixture::fault(Fault::Silence, command, -1));
    QCOMPARE(f.runRead(), read);
    QCOMPARE(LocalFixture::messages(), messages);
    QCOMPARE(f.sent(command), writes);
    if (read) {
        QCOMPARE(LocalFixture::idsOf(0).size(), 5);
    } else {
        QVERIFY(f.sessionEnded());
        QVERIFY(HasWindowLocal());
        for (int page = 0; page < MainModule::PageCount; ++page)
            QCOMPARE(LocalFixture::idsOf(page), QStringList());
        QVERIFY(MainModule::DeviceModel.isEmpty());
    }
}

QTEST_MAIN(TestLocalSilence)
#include "tst_localsilence.moc"

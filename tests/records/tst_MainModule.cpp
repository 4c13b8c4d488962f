/*
 * Checks the start values of the module-wide globals and how SetConfigurationModified keeps the
 * ConfigurationModified flag and the star at the end of the window title in step. Title and flag
 * outlast a single test, so init resets the state before each one.
 */
#include "tests/records/RecordsTestSupport.h"

#include "corvane/pages/schedule/ModuleSchedule.h"
#include "corvane/pages/smusers/ModuleSMUsers.h"
#include "corvane/records/MainModule.h"
#include "corvane/shell/WindowMain.h"

#include <QtTest>

using namespace MainModule;

// The module-wide state and the modified flag with the window title.
class TestMainModule : public QObject {
    Q_OBJECT
private slots:
    void init() { recordstest::ResetRecordsState(); }

    void startValues()
    {
        QCOMPARE(ConnectionMode, 0);
        // -1 stands for no selected row, as 0 is a valid one.
        QCOMPARE(ModuleSMUsers::SelectedRow, -1);
        QCOMPARE(ModuleSchedule::SelectedRow, -1);
        QCOMPARE(AppTitle, QString("Corvane"));
        QCOMPARE(ModelAliasFenna, QString("Fenna"));
        QVERIFY(FirmwareVersion.isEmpty());
    }

    void titleFollowsTheModifiedFlag_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QList<bool>>("calls");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("flag");
        const QString file = "Corvane   /tmp/site.dzo";
        // The second call finds the star already there and must not add another.
        QTest::newRow("true twice, one star") << file << QList<bool>{true, true} << file + "*" << true;
        QTest::newRow("true then false restores the title") << file << QList<bool>{true, false} << file << false;
        QTest::newRow("false without a star") << file << QList<bool>{false} << file << false;
        QTest::newRow("a branding title's own star goes") << "Brand*" << QList<bool>{false} << "Brand" << false;
        // One call takes off at most one star, so "Brand**" becomes "Brand*" and not "Brand".
        QTest::newRow("only one star per call") << "Brand**" << QList<bool>{false} << "Brand*" << false;
    }
    void titleFollowsTheModifiedFlag()
    {
        QFETCH(QString, title);
        QFETCH(QList<bool>, calls);
        WindowMain *window = WindowMainInstance();
        window->setWindowTitle(title);
        // The calls run in sequence on one title, so each starts from what the one before left.
        for (const bool modified : calls)
            SetConfigurationModified(modified);
        QTEST(window->windowTitle(), "expected");
        QTEST(ConfigurationModified, "flag");
    }

    void unchangedTitleIsNotSetAgain()
    {
        WindowMain *window = WindowMainInstance();
        window->setWindowTitle("Corvane");
        int changes = 0;
        const auto connection = connect(window, &QWidget::windowTitleChanged, this, [&changes] { ++changes; });
        SetConfigurationModified(false);
        // The lambda holds a reference to the local counter, so the connection must end before
        // this function returns.
        disconnect(connection);
        QCOMPARE(changes, 0);
    }
};

RECORDS_TEST(TestMainModule)
#include "tst_MainModule.moc"

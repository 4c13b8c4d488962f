/*
 * Checks the rows that the four LoadDefault functions put into the main window's lists for a given
 * model, and what applying a device template does to such rows. The loaders get the model as an
 * argument but take the firmware from the global FirmwareVersion, the device password from a file
 * under BaseFolderPath and the form of one policy row from a widget, so a test sets these before
 * it loads. Lists are compared as text, by the ids in column 0 or by whole rows joined with "|".
 * The tests share the window and the globals, so init resets them before each test and each data
 * row.
 */
#include "tests/records/RecordsTestSupport.h"
#include "tests/support/Headless.h"

#include "corvane/records/DeviceTemplates.h"
#include "corvane/records/FactoryDefaults.h"
#include "corvane/records/MainModule.h"
#include "corvane/records/PageButtonStates.h"
#include "corvane/records/RecordLines.h"
#include "corvane/shell/WindowMain.h"
#include "platform/ListBox.h"
#include "platform/PagePanel.h"

#include <QComboBox>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

using namespace MainModule;

namespace {

WindowMain *Window() { return WindowMainInstance(); }

// Keeps the order of the rows, so comparing the result with an expected list checks the order as
// well as the ids.
QStringList IdsOf(const platform::ListBox *list)
{
    QStringList ids;
    for (int row = 0; row < list->RowCount(); ++row)
        ids.append(list->Cell(row, 0));
    return ids;
}

// Both ends are included and the number is padded to three digits: Range('Y', 1, 7) gives Y001 to
// Y007.
QStringList Range(char letter, int first, int last)
{
    QStringList ids;
    for (int n = first; n <= last; ++n)
        ids.append(QString("%1%2").arg(letter).arg(n, 3, 10, QChar('0')));
    return ids;
}

// The row of a record as "|"-joined cells, "" when the list lacks it.
QString RowOf(const platform::ListBox *list, const QString &id)
{
    const QStringList rows = recordstest::RowsOf(list);
    for (const QString &row : rows) {
        // The whole first cell must match, so a row marked as zH001 is not found under H001.
        if (row.section('|', 0, 0) == id)
            return row;
    }
    return QString();
}

// Every row has exactly the cells of its record: none filled beyond them.
void VerifyCellCounts(const platform::ListBox *list)
{
    // A failed QVERIFY2 returns from this helper only: the test counts as failed, but its caller
    // runs on.
    for (int row = 0; row < list->RowCount(); ++row) {
        const int cells = RecordFieldCount(list->Cell(row, 0));
        // Columns count from 0, so the first column beyond a record of 7 cells is column 7.
        for (int column = cells; column < list->ColumnCount(); ++column)
            QVERIFY2(list->Cell(row, column).isEmpty(), qPrintable(list->Cell(row, 0)));
    }
}

} // namespace

// The factory records of the System, Commands, Channels and Policy pages.
class TestFactoryDefaults : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        recordstest::ResetRecordsState();
        BaseFolderPath = testsupport::ProgramFolderWithDeviceConfig(QStringLiteral(SHIPPED_DEVICECONFIG));
        PathSeparator = "/";
        // Tests of older firmware overwrite this before they call a loader.
        FirmwareVersion = "5.00";
    }

    void systemRows_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("ifttt");
        const QString v500 = "Y007|IFTTT";
        // Before 5.00 the record has two more cells: an empty one and the trigger address in
        // column 3.
        const QString v499 = QString("Y007|IFTTT||") + IftttTriggerAddress;
        QTest::newRow("Orvel 5.00") << "Orvel" << "5.00" << QStringList{"Y001", "Y002", "Y005", "Y006", "Y007"}
                                    << v500;
        // An empty firmware gives the same rows as 5.00, and the case of the model name does not
        // matter.
        QTest::newRow("Orvel empty") << "orvel" << "" << QStringList{"Y001", "Y002", "Y005", "Y006", "Y007"} << v500;
        // 4.99 adds Y003 and Y004, the mail server records that 5.00 leaves out.
        QTest::newRow("Orvel 4.99") << "Orvel" << "4.99" << Range('Y', 1, 7) << v499;
        // A firmware without decimals is understood too: "4" gives the older rows and "5" below
        // the newer ones. Fenna has no Y006 in either list order, unlike Orvel.
        QTest::newRow("Fenna 4") << "Fenna" << "4" << QStringList{"Y001", "Y002", "Y003", "Y004", "Y005", "Y007"}
                                 << v499;
        QTest::newRow("Quenda 5") << "Quenda" << "5" << QStringList{"Y001", "Y002", "Y005", "Y007"} << v500;
        QTest::newRow("Ilvar 5.00") << "Ilvar" << "5.00" << QStringList{"Y001", "Y002", "Y005", "Y007"} << v500;
    }
    void systemRows()
    {
        QFETCH(QString, model);
        QFETCH(QString, firmware);
        // Has to come before the load, which reads the global.
        FirmwareVersion = firmware;
        LoadDefaultSystem(model);
        platform::ListBox *system = Window()->SystemListbox();
        QTEST(IdsOf(system), "ids");
        QTEST(RowOf(system, "Y007"), "ifttt");
        // The last cell, column 6, is the device password; passwordComesFromTheSettingsFile shows
        // where it comes from.
        QCOMPARE(RowOf(system, "Y001"), QString("Y001|DEVICE|||0||5827"));
        QCOMPARE(system->ListIndex(), -1);
        VerifyCellCounts(system);
    }

    void fixedRecords()
    {
        LoadDefaultSystem("Orvel");
        platform::ListBox *system = Window()->SystemListbox();
        QCOMPARE(RowOf(system, "Y002"), QString("Y002|APN"));
        QCOMPARE(RowOf(system, "Y005"), QString("Y005|REMOTE TRACE|0"));
        QCOMPARE(RowOf(system, "Y006"), QString("Y006|TWITTER"));
        // Y003 and Y004 are absent with 5.00, so the list is loaded a second time as 4.99.
        FirmwareVersion = "4.99";
        LoadDefaultSystem("Orvel");
        QCOMPARE(RowOf(system, "Y003"), QString("Y003|SMTP||25"));
        QCOMPARE(RowOf(system, "Y004"), QString("Y004|POP3||110|||0"));
    }

    void passwordComesFromTheSettingsFile()
    {
        QTemporaryDir folder;
        // The base folder carries its own trailing separator. The new folder is still empty, so
        // the first load finds no settings file and must leave the password cell empty.
        BaseFolderPath = folder.path() + "/";
        LoadDefaultSystem("Fenna");
        QCOMPARE(Window()->SystemListbox()->Cell(0, 6), QString());
        // Written between two loads, so the second passes only if the file is read at each load.
        // The comment line, the lower-case key, the blanks around the value and the CR line ends
        // must not disturb the result.
        recordstest::WriteFile(folder.path() + "/DeviceConfig/FactorySettings.txt",
                               "; comment\r\ndevicepassword= 9911 \r\n");
        LoadDefaultSystem("Fenna");
        QCOMPARE(Window()->SystemListbox()->Cell(0, 6), QString("9911"));
    }

    void commandRows()
    {
        LoadDefaultCommands("Quenda");
        platform::ListBox *commands = Window()->CommandsListbox();
        QCOMPARE(IdsOf(commands), Range('C', 1, 20));
        const QStringList rows = recordstest::RowsOf(commands);
        // The number in the fourth cell does not follow the row order: the pulse of output 1 has
        // 3, while the two off requests before it have 4 and 5.
        QCOMPARE(rows.mid(0, 7), (QStringList{
                                     "C001|STATUS REQUEST|D|0|STATUS REQUEST|status",
                                     "C002|OUT 1 ON REQUEST|S1|1|OUT 1 ON REQUEST|out1=1,",
                                     "C003|OUT 2 ON REQUEST|S2|2|OUT 2 ON REQUEST|out2=1,",
                                     "C004|OUT 1 OFF REQUEST|R1|4|OUT 1 OFF REQUEST|out1=0",
                                     "C005|OUT 2 OFF REQUEST|R2|5|OUT 2 OFF REQUEST|out2=0",
                                     "C006|OUT 1 PULSE REQUEST|P1|3|OUT 1 PULSE REQUEST|out1=1,000003",
                                     "C007|OUT 2 PULSE REQUEST|P2|6|OUT 2 PULSE REQUEST|out2=1,000003",
                                 }));
        // From the eighth row on, a command is a spare that holds nothing but its id.
        QCOMPARE(rows.at(7), QString("C008"));
        QCOMPARE(rows.at(19), QString("C020"));
        QCOMPARE(commands->ListIndex(), -1);
    }

    void channelRows_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("Orvel") << "Orvel" << Range('H', 1, 22);
        QTest::newRow("Fenna") << "Fenna"
                               << QStringList{"H009", "H010", "H013", "H014", "H016", "H018", "H020", "H021", "H022"};
        QTest::newRow("Quenda") << "Quenda" << Range('H', 9, 22);
        // Ilvar skips H005 to H008, which makes 4 + 16 = 20 rows.
        QTest::newRow("Ilvar") << "ILVAR" << Range('H', 1, 4) + Range('H', 9, 24);
    }
    void channelRows()
    {
        QFETCH(QString, model);
        LoadDefaultChannels(model);
        QTEST(IdsOf(Window()->ChannelsListbox()), "ids");
        VerifyCellCounts(Window()->ChannelsListbox());
    }

    void channelRecords_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("row");
        QTest::newRow("digital input") << "H001" << "H001|DIGITAL INPUT I1|1|I1|3|0|0|I1";
        QTest::newRow("power supply") << "H009" << "H009|POWER SUPPLY MONITOR|1|MAIN|3|0|0|MAIN";
        QTest::newRow("battery") << "H010" << "H010|BATTERY|1|BATT|3|0|0|3200|4200|10|0|4200|mV|BATT";
        QTest::newRow("analog") << "H012" << "H012|ANALOG INPUT A2|1|A2|3|0|0|0|10|3|0|10|V|A2";
        QTest::newRow("temperature") << "H013"
                                     << QString::fromUtf8("H013|INTERNAL TEMPERATURE|1|TEMP|3|0|0|-40|85|3|0|85|°C|TEMP");
        QTest::newRow("counter input") << "H015" << "H015|DIGITAL INPUT C2|1|C2|3|0|0|C2";
        // The third cell is 0 here and 1 in the inputs above: the counters start switched off.
        QTest::newRow("time counter off") << "H016" << "H016|TIME COUNTER T1|0|T1|3|0|0|0|T1";
        QTest::newRow("pulse counter off") << "H019" << "H019|PULSE COUNTER P2|0|P2|0|0|0|0|0|0|100|1|0|CNT|P2";
        QTest::newRow("geofence, empty trace") << "H020" << "H020|GEOFENCE|0|0|0|0|GEOFENCE|0";
        QTest::newRow("output") << "H024" << "H024|RELAY OUTPUT O4|1|O4|0|0|0|1|0|O4";
    }
    void channelRecords()
    {
        QFETCH(QString, id);
        // Of the four models only Ilvar has H024, and it has the other ids of the table too, so
        // one model serves every row.
        LoadDefaultChannels("Ilvar");
        QTEST(RowOf(Window()->ChannelsListbox(), id), "row");
    }

    void degreeSignIsUtf8()
    {
        LoadDefaultChannels("Orvel");
        // Orvel's list starts at H001 without gaps, so row 12 is H013, and its column 12 is the
        // unit. The literal is split because C is a hex digit and would otherwise be read as part
        // of the escape \xB0.
        QCOMPARE(Window()->ChannelsListbox()->Cell(12, 12).toUtf8(), QByteArray("\xC2\xB0" "C"));
    }

    void policyRows_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("minutes");
        QTest::addColumn<QString>("webLink");
        // Both 5.00 forms stand for the same time: 48 hours are 2880 minutes, padded to five
        // digits.
        QTest::newRow("5.00, minutes form") << "5.00" << true << "P008|WEB SERVICES|1|02880";
        QTest::newRow("5.00, hours form") << "5.00" << false << "P008|WEB SERVICES|1|48";
        QTest::newRow("4.99, either form") << "4.99" << false << "P008|WEB SERVICES|1|60|WEB LINK";
    }
    void policyRows()
    {
        QFETCH(QString, firmware);
        QFETCH(bool, minutes);
        FirmwareVersion = firmware;
        QComboBox *minutesPopup = Window()->ComboPolicyWebMaxTimeV500(1);
        QWidget *page = Window()->PagePanelGroups()->widget(6);
        // Runs on every way out, also when a failed check returns early, so later tests do not
        // find the widgets disabled.
        const auto restore = qScopeGuard([=] {
            minutesPopup->setEnabled(true);
            page->setEnabled(true);
        });
        // This widget's state selects the minutes or the hours form. In Qt, isEnabled() is also
        // false for a widget inside a disabled parent, so it cannot tell the widget's own setting
        // from that of its page.
        minutesPopup->setEnabled(minutes);
        page->setEnabled(false); // the page's own state plays no part
        LoadDefaultPolicy("Fenna");
        platform::ListBox *policy = Window()->PolicyListbox();
        // P009 and P010 do not exist, so 8 + 10 = 18 rows are expected.
        QCOMPARE(IdsOf(policy), Range('P', 1, 8) + Range('P', 11, 20));
        QTEST(RowOf(policy, "P008"), "webLink");
        QCOMPARE(RowOf(policy, "P001"), QString("P001|USERS 1|1|1|1|1|1|1|1|1|0000|2359|0|USERS 1"));
        QCOMPARE(RowOf(policy, "P003"), QString("P003|RECIPIENTS|1|1|1|1|1|1|1|1|0000|2359|RECIPIENTS"));
        QCOMPARE(RowOf(policy, "P004"), QString("P004|INCOMING CALLS|1|3|||15|0|CALL FROM"));
        QCOMPARE(RowOf(policy, "P005"), QString("P005|ORIGINATED CALLS|0|15|0|CALL TO"));
        QCOMPARE(RowOf(policy, "P006"), QString("P006|INCOMING SMS|0|SMS FROM"));
        QCOMPARE(RowOf(policy, "P007"), QString("P007|ORIGINATED SMS|0|0|SMS TO"));
        QCOMPARE(RowOf(policy, "P011"), QString("P011|TAMSEL 1"));
        QCOMPARE(RowOf(policy, "P020"), QString("P020|TAMSEL 10"));
        QCOMPARE(policy->ListIndex(), -1);
        VerifyCellCounts(policy);
    }

    void unknownModelLeavesEveryListAsItWas_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("empty") << "";
        // A known name with something after it is not accepted as that model.
        QTest::newRow("other word") << "Orvel2";
    }
    void unknownModelLeavesEveryListAsItWas()
    {
        QFETCH(QString, model);
        // Each list gets a selected row, so a loader that cleared the rows or the selection before
        // it checked the model would be caught.
        for (int page : {3, 4, 5, 6}) {
            Window()->PageListbox(page)->AddRow({"X", "kept"});
            Window()->PageListbox(page)->SetListIndex(0);
        }
        LoadDefaultSystem(model);
        LoadDefaultCommands(model);
        LoadDefaultChannels(model);
        LoadDefaultPolicy(model);
        for (int page : {3, 4, 5, 6}) {
            QCOMPARE(recordstest::RowsOf(Window()->PageListbox(page)), QStringList{"X|kept"});
            QCOMPARE(Window()->PageListbox(page)->ListIndex(), 0);
        }
    }

    void factoryRowsReplaceMarkedRows()
    {
        platform::ListBox *channels = Window()->ChannelsListbox();
        // The old row carries each kind of mark: the z before its id, a row tag, and cell tags
        // holding a colour and a letter. None may pass to the factory row that takes its place.
        channels->AddRow({"zH001", "old"});
        channels->SetRowTag(0, "z");
        channels->SetCellTag(0, 0, QColor(Qt::red));
        channels->SetCellTag(0, 3, "z");
        LoadDefaultChannels("Fenna");
        // Fenna has nine channel records, so a count of 10 would mean that the old row was still
        // there.
        QCOMPARE(channels->RowCount(), 9);
        for (int row = 0; row < channels->RowCount(); ++row) {
            QVERIFY(channels->RowTag(row).isNull());
            for (int column = 0; column < channels->ColumnCount(); ++column)
                QVERIFY(channels->CellTag(row, column).isNull());
        }
    }

    // A new configuration of a model: its factory rows and its shipped
    // template agree, so no factory row counts as absent.
    void shippedTemplatesKeepTheFactoryRows_data()
    {
        QTest::addColumn<QString>("model");
        // Pages whose button the template turns off; the buttons of the other pages must be
        // enabled.
        QTest::addColumn<QList<int>>("pagesOff");
        QTest::newRow("Orvel") << "Orvel" << QList<int>{};
        QTest::newRow("Fenna") << "Fenna" << QList<int>{7};
        QTest::newRow("Quenda") << "Quenda" << QList<int>{};
        QTest::newRow("Ilvar") << "Ilvar" << QList<int>{};
    }
    void shippedTemplatesKeepTheFactoryRows()
    {
        QFETCH(QString, model);
        QFETCH(QList<int>, pagesOff);
        // Both firmwares are tried because they give different system and policy rows. The second
        // round starts from the lists the first one left.
        for (const char *firmware : {"5.00", "4.99"}) {
            FirmwareVersion = firmware;
            LoadDefaultSystem(model);
            LoadDefaultCommands(model);
            LoadDefaultChannels(model);
            LoadDefaultPolicy(model);
            // The rows must be loaded first, since the template marks what it finds in the lists.
            QCOMPARE(ApplyDeviceTemplate(TemplateFileOfModel(model)), model);
            for (int page = 0; page < PageCount; ++page) {
                QCOMPARE(PageButtonEnabled(page), !pagesOff.contains(page));
                const platform::ListBox *list = Window()->PageListbox(page);
                for (int row = 0; row < list->RowCount(); ++row)
                    QVERIFY2(list->RowTag(row).isNull(), qPrintable(list->Cell(row, 0)));
            }
        }
    }

    void shippedTemplateMarksWhatTheModelLacks()
    {
        // A configuration read from a Quenda device that carries the
        // records of other models.
        platform::ListBox *channels = Window()->ChannelsListbox();
        // Quenda's channels run from H009 to H022, so H001 and H024 are foreign to it. They get a
        // z before the id and end up behind H009, although H001 was added first.
        for (const char *id : {"H001", "H009", "H024"})
            channels->AddRow({id});
        Window()->SystemListbox()->AddRow({"Y006"});
        Window()->MEUsersListbox()->AddRow({"U001", "Ann"});
        ApplyDeviceTemplate("q.viewer");
        QCOMPARE(IdsOf(channels), (QStringList{"H009", "zH001", "zH024"}));
        QCOMPARE(IdsOf(Window()->SystemListbox()), QStringList{"zY006"});
        // For the user row the mark is looked for in the tag of a single cell, column 10, not in
        // the id.
        QCOMPARE(Window()->MEUsersListbox()->CellTag(0, 10).toString(), QString("z"));
    }
};

// The Q_OBJECT class is defined in a .cpp file, so its moc output has to be included below it.
RECORDS_TEST(TestFactoryDefaults)
#include "tst_FactoryDefaults.moc"

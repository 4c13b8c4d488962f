/*
 * Checks the way between a configuration text and the ten page lists, and from the lists to a
 * file. Loading splits ConfigText at its line ends, puts each record on the page of its ID's first
 * letter and then applies the model's template, which can mark records as absent or turn pages
 * off. Building takes the rows of enabled pages back into ConfigText, while writing a file takes
 * the visible pages and can close gaps between rows on the way. ConfigText, the page button
 * states, the lists and the firmware version are shared, so init() must set them before each test.
 */
#include "tests/records/RecordsTestSupport.h"

#include "corvane/pages/recipients/ModuleRecipients.h"
#include "corvane/pages/smusers/ModuleSMUsers.h"
#include "corvane/pages/system/ModuleSystem.h"
#include "corvane/records/ConfigurationText.h"
#include "corvane/records/MainModule.h"
#include "corvane/records/PageButtonStates.h"
#include "corvane/records/PageListStore.h"
#include "corvane/records/RecordLines.h"
#include "corvane/shell/WindowMain.h"
#include "platform/ImageCanvas.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"

#include <QDir>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>
#include <QtTest>

using namespace MainModule;
using platform::MessageBox;

namespace {

WindowMain *Window() { return WindowMainInstance(); }

// Every page enabled and shown, as after a template that turns nothing off.
void ShowAllPages()
{
    // The two states are separate: building the text looks at whether a page is enabled, writing a
    // file at whether its button is visible. A test that needs just one of them changes it
    // afterwards.
    for (int page = 0; page < PageCount; ++page) {
        SetPageButtonEnabled(page, true);
        PageButton(page)->setVisible(true);
    }
}

void AddRows(platform::ListBox *list, const QList<QStringList> &rows)
{
    for (const QStringList &cells : rows)
        list->AddRow(cells);
}

// The configuration text with its CRs shown as "|".
QString Lines() { return QString(ConfigText).replace(QChar(13), QLatin1Char('|')); }

} // namespace

// Loading a configuration text into the page lists and building it back.
class TestConfigurationText : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_folder;

private slots:
    // The pages are enabled and shown last, after the reset. The folder itself lasts for the whole
    // class, so a template written by one test is still there for those that run after it.
    void init()
    {
        recordstest::ResetRecordsState();
        BaseFolderPath = m_folder.path() + "/";
        PathSeparator = "/";
        FirmwareVersion = "5.00";
        ShowAllPages();
    }

    // Rows stay in the order of the text, without sorting, as no template is in force. A second
    // S001 becomes a row of its own and the lower-case s003 goes to the S page with its ID
    // unchanged. Pages that received rows select their first one; Recipients received none and
    // stays at -1.
    void loadFillsEachPageInTextOrder()
    {
        ConfigText = "S002,Bob,222\rS001,Anna,111\rY005,REMOTE TRACE,1\rM001,hello\rs003,low\rS001,Again,333\r";
        LoadConfigurationText();
        QCOMPARE(recordstest::RowsOf(Window()->SMUsersListbox()),
                 (QStringList{"S002|Bob|222", "S001|Anna|111", "s003|low", "S001|Again|333"}));
        QCOMPARE(recordstest::RowsOf(Window()->SystemListbox()), QStringList{"Y005|REMOTE TRACE|1"});
        QCOMPARE(recordstest::RowsOf(Window()->InteractiveSmsListbox()), QStringList{"M001|hello"});
        QCOMPARE(Window()->SMUsersListbox()->ListIndex(), 0);
        QCOMPARE(ModuleSMUsers::SelectedRow, 0);
        QCOMPARE(ModuleSystem::SelectedRow, 0);
        QCOMPARE(ModuleRecipients::SelectedRow, -1);
        QVERIFY(Window()->SMUsersListbox()->RowTag(0).isNull());
        QCOMPARE(Window()->SMUsersListbox()->item(0, 0)->textAlignment(), int(Qt::AlignCenter));
    }

    void lineEndsLoadAlike_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("CR") << "S001,Anna,111\rS002,Bob,222\r";
        QTest::newRow("CR LF") << "S001,Anna,111\r\nS002,Bob,222\r\n";
        QTest::newRow("LF alone") << "S001,Anna,111\nS002,Bob,222\n";
    }
    void lineEndsLoadAlike()
    {
        QFETCH(QString, text);
        ConfigText = text;
        LoadConfigurationText();
        QCOMPARE(recordstest::RowsOf(Window()->SMUsersListbox()), (QStringList{"S001|Anna|111", "S002|Bob|222"}));
        // The load also rewrites ConfigText itself, so later code finds CR as the one line end.
        QCOMPARE(ConfigText, QString("S001,Anna,111\rS002,Bob,222\r"));
    }

    void cellsAreCountedAndUnescaped()
    {
        FirmwareVersion = "4.99";
        // The line is split at its commas before the fields are unescaped, so "a\\2Cb" stays one
        // cell and becomes "a,b". Cells beyond the record's count are dropped: S001 loses
        // "surplus", and at 4.99 the recipient keeps ten cells, so its "9" goes.
        ConfigText = "S001,a\\2Cb,\\22q\\22,surplus\rM004\rY007,IFTTT,1,2,3,4,5\rR001,r,1,2,3,4,5,6,7,8,9\r";
        LoadConfigurationText();
        QCOMPARE(Window()->SMUsersListbox()->Cell(0, 1), QString("a,b"));
        QCOMPARE(Window()->SMUsersListbox()->Cell(0, 2), QString("\"q\""));
        QCOMPARE(recordstest::RowsOf(Window()->InteractiveSmsListbox()), QStringList{"M004"});
        // Below firmware 5 the IFTTT record has five cells, below 4 a recipient nine.
        QCOMPARE(recordstest::RowsOf(Window()->SystemListbox()), QStringList{"Y007|IFTTT|1|2|3"});
        QCOMPARE(recordstest::RowsOf(Window()->RecipientsListbox()), QStringList{"R001|r|1|2|3|4|5|6|7|8"});
    }

    // The same text is loaded twice with a row tag and a cell tag set in between. Rows that were
    // added to the old ones would show as doubles, and rows that were reused would still carry the
    // tags.
    void loadReplacesTheConfigurationBefore()
    {
        ConfigText = "S001,Anna,111\rC001,STATUS\r";
        LoadConfigurationText();
        Window()->SMUsersListbox()->SetRowTag(0, "z");
        Window()->SMUsersListbox()->SetCellTag(0, 0, QColor(Qt::red));
        ConfigText = "S001,Anna,111\rC001,STATUS\r";
        LoadConfigurationText();
        QCOMPARE(recordstest::RowsOf(Window()->SMUsersListbox()), QStringList{"S001|Anna|111"});
        QVERIFY(Window()->SMUsersListbox()->RowTag(0).isNull());
        QVERIFY(Window()->SMUsersListbox()->CellTag(0, 0).isNull());
        QCOMPARE(recordstest::RowsOf(Window()->CommandsListbox()), QStringList{"C001|STATUS"});
    }

    // An empty text clears the lists and returns before the later steps, so the selection and a
    // pending row edit stay untouched. Row 4 lies outside the list on purpose, to make a changed
    // selection visible.
    void emptyTextEmptiesThePagesAndStops()
    {
        AddRows(Window()->SMUsersListbox(), {{"S001", "x"}});
        ModuleSMUsers::SelectedRow = 4;
        RowEditPending = true;
        ConfigText = "";
        LoadConfigurationText();
        QCOMPARE(Window()->SMUsersListbox()->RowCount(), 0);
        QCOMPARE(ModuleSMUsers::SelectedRow, 4);
        QVERIFY(RowEditPending);
    }

    // Line feeds alone leave no text behind, and the load then ends as it does for an empty one.
    // The pages are turned off first because the template step would enable them, so page 0 being
    // off at the end proves that the step was not reached.
    void textOfLineFeedsOnlyIsEmpty()
    {
        AddRows(Window()->SMUsersListbox(), {{"S001", "x"}});
        for (int page = 0; page < PageCount; ++page)
            SetPageButtonEnabled(page, false);
        DeviceModel = "Orvel";
        ModuleSMUsers::SelectedRow = 4;
        RowEditPending = true;
        ConfigText = "\n\n";
        LoadConfigurationText();
        QCOMPARE(ConfigText, QString());
        QCOMPARE(Window()->SMUsersListbox()->RowCount(), 0);
        // Nothing else changes: no template is applied and the edit is kept.
        QVERIFY(!PageButtonEnabled(0));
        QCOMPARE(ModuleSMUsers::SelectedRow, 4);
        QVERIFY(RowEditPending);
    }

    // Here the text is not empty, though no line belongs to a page. The load runs to its end: the
    // template step happens and the pending edit is dropped. The S page receives no row, so its
    // selection stays at 3.
    void textOfForeignLinesStillLaysOutThePages()
    {
        for (int page = 0; page < PageCount; ++page)
            SetPageButtonEnabled(page, false);
        DeviceModel = "Orvel";
        ModuleSMUsers::SelectedRow = 3;
        RowEditPending = true;
        ConfigText = "#model Orvel\rhello\r";
        LoadConfigurationText();
        // The template step enables the pages even without a template file.
        QVERIFY(PageButtonEnabled(0));
        QVERIFY(!RowEditPending);
        QCOMPARE(ModuleSMUsers::SelectedRow, 3);
    }

    void templateMarksAndSortsTheLoadedRows()
    {
        // "S002" marks that record as absent, "S*,2" tags cell 2 of the S rows and "T" turns the
        // Schedule page off. An absent record gets a "z" before its ID and sorts by it, so S003,
        // S002, S001 end up as S001, S003, zS002.
        recordstest::WriteFile(m_folder.path() + "/DeviceConfig/q.viewer", "ALIAS=Q\nS002\nS*,2\nT\n");
        // The model is matched in any letter case, so this picks q.viewer.
        DeviceModel = "QUENDA";
        ConfigText = "S003,c,3\rS002,b,2\rS001,a,1\rT001,x\r";
        LoadConfigurationText();
        platform::ListBox *users = Window()->SMUsersListbox();
        QCOMPARE(recordstest::RowsOf(users), (QStringList{"S001|a|1", "S003|c|3", "zS002|b|2"}));
        QCOMPARE(users->RowTag(2).toString(), QString("z"));
        QCOMPARE(users->CellTag(0, 2).toString(), QString("z"));
        QVERIFY(!PageButtonEnabled(9));
        // The page buttons follow the template; a page turned off is not shown.
        QVERIFY(!PageButtonVisible(9));
        QVERIFY(PageButtonVisible(0));
        QCOMPARE(users->ListIndex(), 0);
    }

    // The Orvel template is in the folder, but a model that is none of the four must not fall back
    // on it. Without a template nothing is sorted either, and a page that was off stays off.
    void unknownModelLoadsWithoutTemplate()
    {
        recordstest::WriteFile(m_folder.path() + "/DeviceConfig/o.viewer", "S*\n");
        SetPageButtonEnabled(3, false);
        DeviceModel = "Other";
        ConfigText = "S002,b\rS001,a\r";
        LoadConfigurationText();
        QCOMPARE(recordstest::RowsOf(Window()->SMUsersListbox()), (QStringList{"S002|b", "S001|a"}));
        QVERIFY(!PageButtonEnabled(3));
    }

    // Rows whose ID starts with "z" are left out by that letter alone, as no row tag is set here.
    // The others are sorted by ID in the text, but not in the list.
    void serializeWritesPagesInIdOrderWithoutAbsentRecords()
    {
        AddRows(Window()->SMUsersListbox(), {{"S003", "c", "3"}, {"zS002", "b", "2"}, {"S001", "a,1", "\"q\""}});
        AddRows(Window()->ChannelsListbox(), {{"zH001", "x"}});
        // Y005 has three fields, yet the fifth cell is written too. Building fills a line up to
        // the record's count but does not cut off a filled cell behind it.
        AddRows(Window()->SystemListbox(), {{"Y005", "REMOTE TRACE", "", "", "stale"}});
        BuildConfigurationText();
        QCOMPARE(Lines(), QString("S001,a\\2C1,\\22q\\22|S003,c,3|Y005,REMOTE TRACE,,,stale|"));
        // The lists keep their rows and their order.
        QCOMPARE(Window()->SMUsersListbox()->Cell(0, 0), QString("S003"));
    }

    // Unlike building the whole text, this line has exactly the record's count of fields: "beyond"
    // in the fourth cell of S001 is cut, and a Y005 row of two cells gets an empty third field.
    void recordLineOfRow_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QString>("line");
        QTest::newRow("escaped, exactly the count") << "5.00" << QStringList{"S001", "a,b", "\"c\"", "beyond"}
                                                    << "S001,a\\2Cb,\\22c\\22";
        QTest::newRow("empty fields kept") << "5.00" << QStringList{"Y005", "REMOTE TRACE"} << "Y005,REMOTE TRACE,";
        QTest::newRow("count follows the firmware") << "4.99" << QStringList{"Y007", "IFTTT", "1", "2", "3", "4"}
                                                    << "Y007,IFTTT,1,2,3";
    }
    void recordLineOfRow()
    {
        QFETCH(QString, firmware);
        QFETCH(QStringList, cells);
        FirmwareVersion = firmware;
        // A list of its own with eight columns, not one of the page lists, so the count has to
        // come from the ID in the first cell and from the firmware.
        platform::ListBox list(8);
        list.AddRow(cells);
        QTEST(RecordLineOfRow(&list, 0), "line");
    }

    // Compaction moves the used rows to the front and numbers them anew, with the empty ones after
    // them: Bob goes from S003 to S002, and the emptied positions become S003 and S004.
    void serializeCompacted_data()
    {
        QTest::addColumn<bool>("compact");
        QTest::addColumn<QString>("lines");
        QTest::newRow("as the list holds it") << false << "S001,Anna,111|S002,,|S003,Bob,222|S004,,|";
        QTest::newRow("compacted") << true << "S001,Anna,111|S002,Bob,222|S003,,|S004,,|";
    }
    void serializeCompacted()
    {
        QFETCH(bool, compact);
        platform::ListBox *users = Window()->SMUsersListbox();
        AddRows(users, {{"S001", "Anna", "111"}, {"S002", "", ""}, {"S003", "Bob", "222"}, {"S004", "", ""}});
        // SerializePage appends to ConfigText, so what an earlier step left there would come
        // before the page's own lines.
        ConfigText.clear();
        SerializePage(users, compact);
        QTEST(Lines(), "lines");
        QCOMPARE(users->Cell(2, 1), QString("Bob"));
    }

    // The name alone decides whether a row is used. S001 without a name counts as empty although
    // it holds 999, and that value is gone after compaction. A single space is a name, so S002
    // moves up to S001. Both calls add to the same text: the first two lines are plain, the last
    // two compacted.
    void compactionEmptiesARowWithoutName()
    {
        platform::ListBox *users = Window()->SMUsersListbox();
        AddRows(users, {{"S001", "", "999"}, {"S002", " ", "1"}});
        ConfigText.clear();
        SerializePage(users, false);
        SerializePage(users, true);
        QCOMPARE(Lines(), QString("S001,,999|S002, ,1|S001, ,1|S002,,|"));
    }

    void compactionTable_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QStringList>("rows"); // cells joined by "|"
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("compacted");
        // The absent zS002 takes no number: three rows are written, so c moves to S001 and the two
        // empty rows become S002 and S003.
        QTest::newRow("absent rows left out and not counted")
            << 0 << "5.00" << QStringList{"S001||", "zS002|b|2", "S003|c|3", "S004||"}
            << "S001,,|S003,c,3|S004,,|" << "S001,c,3|S002,,|S003,,|";
        // The IDs skip S003, but compaction numbers without holes, so d goes from S004 to S002 and
        // the empty row becomes S003. The plain text sorts the rows and leaves their IDs as they
        // are.
        QTest::newRow("rows out of order are sorted, then numbered")
            << 0 << "5.00" << QStringList{"S004|d|4", "S002||", "S001|a|1"} << "S001,a,1|S002,,|S004,d,4|"
            << "S001,a,1|S002,d,4|S003,,|";
        QTest::newRow("first row empty, last row used")
            << 9 << "5.00" << QStringList{"T001||", "T999|job|1"} << "T001,,,,,|T999,job,1,,,|"
            << "T001,job,1,,,|T002,,,,,|";
        QTest::newRow("no used row") << 0 << "5.00" << QStringList{"S001||", "S002||"} << "S001,,|S002,,|"
                                     << "S001,,|S002,,|";
        QTest::newRow("escaped fields, ID never escaped")
            << 0 << "5.00" << QStringList{"S001||", "S002|a,b|\"1\""} << "S001,,|S002,a\\2Cb,\\221\\22|"
            << "S001,a\\2Cb,\\221\\22|S002,,|";
        QTest::newRow("recipients at firmware 4")
            << 2 << "4" << QStringList{"R001||", "R002|r"} << "R001,,,,,,,,,|R002,r,,,,,,,,|"
            << "R001,r,,,,,,,,|R002,,,,,,,,,|";
        // Below firmware 4 an empty recipient is one field shorter than at 4. The filled tenth
        // cell is still written, and it moves along with its row when the page is compacted.
        QTest::newRow("recipients just below firmware 4")
            << 2 << "3.99" << QStringList{"R001||", "R002|r||||||||tenth"} << "R001,,,,,,,,|R002,r,,,,,,,,tenth|"
            << "R001,r,,,,,,,,tenth|R002,,,,,,,,|";
    }
    void compactionTable()
    {
        QFETCH(int, page);
        QFETCH(QString, firmware);
        QFETCH(QStringList, rows);
        FirmwareVersion = firmware;
        platform::ListBox *list = PageListbox(page);
        for (const QString &row : rows)
            list->AddRow(row.split(QLatin1Char('|')));
        ConfigText.clear();
        SerializePage(list, false);
        QTEST(Lines(), "plain");
        ConfigText.clear();
        SerializePage(list, true);
        QTEST(Lines(), "compacted");
        // The list keeps its rows as they were.
        QCOMPARE(list->RowCount(), rows.size());
        QCOMPARE(list->Cell(0, 0), rows.first().section(QLatin1Char('|'), 0, 0));
    }

    // The lists are filled in reverse, so the order in the text can come from the page numbers
    // alone. Each line is filled up to its record's full count, so the row of two cells on the
    // Schedule page comes out as "T001,x,,,,".
    void buildWritesThePagesInPageOrder()
    {
        // Filled from the last page to the first.
        for (int page = PageCount - 1; page >= 0; --page)
            PageListbox(page)->AddRow({QString(QLatin1Char(PageLetters[page])) + "001", "x"});
        BuildConfigurationText();
        QCOMPARE(Lines(), QString("S001,x,|U001,x,,,,,,,,,|R001,x,,,,,,,,|Y001,x,,,,,,|H001,x,,,,,,|"
                                  "C001,x,,,,|P001,x,,,,,,,,,,,,|M001,x|F001,x,,,,,,,|T001,x,,,,|"));
    }

    // System is hidden but still enabled, so its record is in the built text. Schedule is disabled
    // and left out, despite its two rows. The file holds the visible pages, so System drops out
    // there as well.
    void buildTakesEnabledPagesAndWriteTheVisibleOnes()
    {
        AddRows(Window()->SMUsersListbox(), {{"S001", "Anna", "111"}});
        AddRows(Window()->SystemListbox(), {{"Y005", "REMOTE TRACE", "0"}});
        AddRows(Window()->ScheduleListbox(), {{"T001", "", ""}, {"T002", "job"}});
        PageButton(3)->setVisible(false); // System in the base start mode
        SetPageButtonEnabled(9, false);   // no Schedule on this model
        PageButton(9)->setVisible(false);
        BuildConfigurationText();
        QCOMPARE(Lines(), QString("S001,Anna,111|Y005,REMOTE TRACE,0|"));

        const QString path = m_folder.path() + "/visible.dzo";
        // Schedule is named in the mask and has a gap, but a page that is not written is not
        // brought back by asking for its compaction.
        QVERIFY(WriteConfigurationFile(path, CompactSMUsers | CompactSchedule));
        QCOMPARE(recordstest::ReadFile(path), QByteArray("S001,Anna,111\r"));
    }

    void maskCompactsTheNamedPagesOnly_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<QString>("compactedLetters");
        QTest::newRow("none") << 0 << "";
        QTest::newRow("SM users") << int(CompactSMUsers) << "S";
        QTest::newRow("ME users") << int(CompactMEUsers) << "U";
        QTest::newRow("Recipients") << int(CompactRecipients) << "R";
        QTest::newRow("Schedule") << int(CompactSchedule) << "T";
        QTest::newRow("all four") << int(CompactSMUsers | CompactMEUsers | CompactRecipients | CompactSchedule)
                                  << "SURT";
    }
    void maskCompactsTheNamedPagesOnly()
    {
        QFETCH(int, mask);
        QFETCH(QString, compactedLetters);
        // A gap in every page with numbered rows, also in those that are
        // never compacted.
        const int pages[] = {0, 1, 2, 7, 8, 9};
        QString expected;
        for (const int page : pages) {
            const QString letter(QLatin1Char(PageLetters[page]));
            const int columns = PageColumnCounts[page];
            AddRows(PageListbox(page), {{letter + "001", ""}, {letter + "002", "n"}});
            // One comma fewer than columns makes a record of empty fields. For the S page with
            // three columns that is ",,", and the used record is ",n,": compacted, the page reads
            // S001,n, then S002,, and otherwise S001,, then S002,n,.
            const QString empty = QString(columns - 1, QLatin1Char(','));
            const QString used = ",n" + QString(columns - 2, QLatin1Char(','));
            expected += compactedLetters.contains(letter)
                            ? letter + "001" + used + "\r" + letter + "002" + empty + "\r"
                            : letter + "001" + empty + "\r" + letter + "002" + used + "\r";
        }
        const QString path = m_folder.path() + "/masked.dzo";
        QVERIFY(WriteConfigurationFile(path, quint8(mask)));
        QCOMPARE(QString::fromUtf8(recordstest::ReadFile(path)), expected);
    }

    // A failed write must leave the old file whole, keep the modified flag and the title's
    // asterisk, and show one message that names the file.
    void writeFailureKeepsTheOldFileAndTheFlag_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("read-only folder") << "read-only";
        QTest::newRow("folder that does not exist") << "no folder";
        QTest::newRow("disk full") << "full";
    }
    void writeFailureKeepsTheOldFileAndTheFlag()
    {
        QFETCH(QString, failure);
        QTemporaryDir folder;
        QString path = folder.path() + "/kept.dzo";
        recordstest::WriteFile(path, "S001,Old,1\r");
        // Each line takes 18 bytes, so 200 rows make 3600 bytes, far over the limit of 64 that the
        // "full" case sets.
        for (int n = 1; n <= 200; ++n)
            Window()->SMUsersListbox()->AddRow({QString("S%1").arg(n, 3, 10, QChar('0')), "A new name", "2"});
        Window()->setWindowTitle("Corvane   " + path);
        SetConfigurationModified(true);

        // Starts as true, so a case that never reaches the write cannot pass as a failed one.
        bool written = true;
        if (failure == "read-only") {
            QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner);
            // Some users, such as root, can write despite the permissions. The probe finds that
            // out, and the case is then skipped, as no failure could be provoked.
            const bool writable = QFile(folder.path() + "/probe").open(QIODevice::WriteOnly);
            if (!writable)
                written = WriteConfigurationFile(path, 0);
            // Given back before the skip or any check can leave the function; otherwise the
            // temporary folder could not remove its files.
            QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            if (writable)
                QSKIP("this user may write into a read-only folder");
        } else if (failure == "no folder") {
            path = QDir(folder.path()).filePath(QStringLiteral("gone/kept.dzo"));
            written = WriteConfigurationFile(path, 0);
        } else {
            // Files may not grow beyond a few bytes, as on a full disk.
            struct rlimit old {};
            getrlimit(RLIMIT_FSIZE, &old);
            struct rlimit small = old;
            // Lowers the soft limit only. An ordinary process cannot raise a lowered hard limit
            // again, so the old value could not be restored.
            small.rlim_cur = 64;
            // The default action of SIGXFSZ ends the process. Ignored, it lets the write return an
            // error instead, which is the case to be tested.
            const auto previous = signal(SIGXFSZ, SIG_IGN);
            setrlimit(RLIMIT_FSIZE, &small);
            written = WriteConfigurationFile(path, 0);
            // The limit holds for the whole process, including the test log, so it is lifted
            // before any check runs.
            setrlimit(RLIMIT_FSIZE, &old);
            signal(SIGXFSZ, previous);
        }
        QVERIFY(!written);
        QVERIFY(ConfigurationModified);
        QVERIFY(Window()->windowTitle().endsWith('*'));
        if (failure != "no folder")
            QCOMPARE(recordstest::ReadFile(path), QByteArray("S001,Old,1\r"));
        QCOMPARE(MessageBox::shownTexts().size(), 1);
        QVERIFY(MessageBox::lastShownText().contains(path));
        // The old file is the one entry listed, so no partly written file was left beside it.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"kept.dzo"});
    }

    // In Remote mode the file is written as well, but the configuration still counts as modified.
    // With no rows in the lists the file is empty, and that is a successful save too.
    void savedFileClearsTheFlagOutsideRemoteMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("modified");
        QTest::newRow("File") << 1 << false;
        QTest::newRow("Local") << 2 << false;
        QTest::newRow("Remote") << 3 << true;
    }
    void savedFileClearsTheFlagOutsideRemoteMode()
    {
        QFETCH(int, mode);
        ConnectionMode = mode;
        Window()->setWindowTitle("Corvane");
        SetConfigurationModified(true);
        QVERIFY(WriteConfigurationFile(m_folder.path() + "/empty.dzo", 0));
        QTEST(ConfigurationModified, "modified");
        QCOMPARE(recordstest::ReadFile(m_folder.path() + "/empty.dzo"), QByteArray());
    }

    // A gap is an empty row with a used row somewhere after it; empty rows at the end are none.
    // Each page adds its own bit: 1 for SM users, 8 for Schedule, so gaps in both give 9, with a
    // single question and beep for the two.
    void checkEmptyPositions_data()
    {
        QTest::addColumn<QStringList>("smNames");
        QTest::addColumn<QStringList>("scheduleNames");
        QTest::addColumn<int>("mask");
        const QStringList none;
        QTest::newRow("no gaps") << QStringList{"a", "b", "", ""} << none << 0;
        QTest::newRow("last row empty") << QStringList{"a", "b", ""} << none << 0;
        QTest::newRow("no empty row") << QStringList{"a", "b"} << none << 0;
        QTest::newRow("one used row after a gap") << QStringList{"a", "", "b", ""} << none << 1;
        QTest::newRow("gap in the schedule") << QStringList{"a"} << QStringList{"", "job"} << 8;
        QTest::newRow("both") << QStringList{"", "a"} << QStringList{"", "job"} << 9;
    }
    void checkEmptyPositions()
    {
        QFETCH(QStringList, smNames);
        QFETCH(QStringList, scheduleNames);
        QFETCH(int, mask);
        int number = 0;
        for (const QString &name : smNames)
            Window()->SMUsersListbox()->AddRow({QString("S%1").arg(++number, 3, 10, QChar('0')), name});
        number = 0;
        for (const QString &name : scheduleNames)
            Window()->ScheduleListbox()->AddRow({QString("T%1").arg(++number, 3, 10, QChar('0')), name});
        // No answer is queued, so the message box's own default has to count as consent for the
        // mask to come back.
        QCOMPARE(int(CheckEmptyPositions()), mask);
        QCOMPARE(MessageBox::shownTexts().size(), mask ? 1 : 0);
        QCOMPARE(platform::BeepCount(), mask ? 1 : 0);
    }

    // Absent rows count as positions here, although they are left out when a page is written: an
    // empty zS001 before a used S002 is a gap, and so is an empty zS002 before a used zS003.
    void checkEmptyPositionsCountsAbsentRows_data()
    {
        QTest::addColumn<QStringList>("rows"); // ID and name joined by "|"
        QTest::addColumn<int>("mask");
        QTest::newRow("empty absent row before a used one") << QStringList{"zS001|", "S002|a"} << 1;
        QTest::newRow("used absent row after the first gap") << QStringList{"S001|a", "zS002|", "zS003|b"} << 1;
        QTest::newRow("empty absent rows at the end") << QStringList{"S001|a", "zS002|", "zS003|"} << 0;
        QTest::newRow("first empty row is the last") << QStringList{"zS001|a", "S002|"} << 0;
    }
    void checkEmptyPositionsCountsAbsentRows()
    {
        QFETCH(QStringList, rows);
        platform::ListBox *users = Window()->SMUsersListbox();
        for (const QString &row : rows) {
            const QStringList cells = row.split(QLatin1Char('|'));
            const int added = users->AddRow(cells);
            // Sets the row tag as the template step does for an absent record, so that ID and tag
            // agree.
            if (cells.first().startsWith(QLatin1Char('z')))
                users->SetRowTag(added, "z");
        }
        QTEST(int(CheckEmptyPositions()), "mask");
    }

    // Recipients does have a gap, but after a No the mask is 0, so the caller compacts nothing.
    void checkEmptyPositionsDeclined()
    {
        AddRows(Window()->RecipientsListbox(), {{"R001", ""}, {"R002", "x"}});
        MessageBox::setNextAnswer(MessageBox::No);
        QCOMPARE(int(CheckEmptyPositions()), 0);
        QCOMPARE(MessageBox::lastShownText(), QString("Do you want to reorder eliminating empty positions?"));
    }
};

RECORDS_TEST(TestConfigurationText)
#include "tst_ConfigurationText.moc"

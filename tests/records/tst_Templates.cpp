/*
 * Checks how the lines of a device template mark records and fields, turn pages off and supply a
 * display name. The rule tests run on list boxes built in memory, with a callback that notes the
 * pages turned off. The remaining tests read template files below BaseFolderPath and, where a
 * template is applied, look at the lists and page buttons of the main window. A rule changes the
 * ID it matches, so the order of lines in a template affects the result.
 */
#include "tests/records/RecordsTestSupport.h"
#include "tests/support/Headless.h"

#include "corvane/records/DeviceTemplates.h"
#include "corvane/records/MainModule.h"
#include "corvane/records/PageButtonStates.h"
#include "corvane/records/RecordLines.h"
#include "corvane/records/TemplateLines.h"
#include "corvane/shell/WindowMain.h"
#include "platform/ListBox.h"

#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace MainModule;

namespace {

// Ten page lists of their real column counts, filled with a few records,
// for template lines to work on without the main window.
struct PageLists {
    // The struct owns the lists and lends plain pointers to ApplyTemplateLines, so they stay valid
    // as long as the PageLists object does. The index is the page number: 0 holds the S records, 4
    // the H records and 6 the P records.
    std::unique_ptr<platform::ListBox> lists[PageCount];
    // Pages in the order in which they were turned off, repeats included, so "T" followed by "t"
    // leaves 9 twice.
    QList<int> pagesOff;

    // Pages 0, 4 and 6 get rows and the others stay empty, which lets the tests also aim rules at
    // pages without records.
    PageLists()
    {
        for (int page = 0; page < PageCount; ++page)
            lists[page] = std::make_unique<platform::ListBox>(PageColumnCounts[page]);
        for (const char *id : {"S001", "S002", "S003"})
            lists[0]->AddRow({id, "name"});
        for (const char *id : {"H001", "H002"})
            lists[4]->AddRow({id, "label"});
        for (const char *id : {"P001", "P003"})
            lists[6]->AddRow({id, "label"});
    }

    QString Apply(const QString &text)
    {
        // The first callback finds the list of a page, the second is told which page to turn off.
        // Noting the number here replaces switching a real button.
        return ApplyTemplateLines(
            TemplateLinesOfText(text), [this](int page) { return lists[page].get(); },
            [this](int page) { pagesOff.append(page); });
    }

    // Each row as its ID, its row tag and the columns that carry cell tag "z".
    QStringList Marks(int page) const
    {
        QStringList marks;
        const platform::ListBox *list = lists[page].get();
        for (int row = 0; row < list->RowCount(); ++row) {
            // A present record without marks reads "S001/", an absent one "zS002/z". A marked
            // field adds its column, so "P003//12" has an empty row tag and a mark on column 12.
            QString mark = list->Cell(row, 0) + QLatin1Char('/') + list->RowTag(row).toString();
            for (int column = 1; column < list->ColumnCount(); ++column) {
                if (list->CellTag(row, column).toString() == QLatin1String("z"))
                    mark += QLatin1Char('/') + QString::number(column);
            }
            marks.append(mark);
        }
        return marks;
    }
};

// What page 0 looks like when no rule has touched it; each trailing slash is followed by an empty
// row tag.
const QStringList UnmarkedSMUsers = {"S001/", "S002/", "S003/"};

} // namespace

// The model templates: line kinds, marks, display names and the files.
class TestTemplates : public QObject {
    Q_OBJECT
private:
    // One folder serves the whole test object and is deleted with it, so files stay behind from
    // one test to the next. The tests use different file names for that reason, and q.viewer must
    // not be written, because its test needs a missing file.
    QTemporaryDir m_folder;

    void WriteTemplate(const QString &name, const QByteArray &text)
    {
        recordstest::WriteFile(m_folder.path() + "/DeviceConfig/" + name, text);
    }

private slots:
    void init()
    {
        recordstest::ResetRecordsState();
        // Set after the reset so that the reset cannot overwrite it. The path ends with the
        // separator, and WriteTemplate puts its files into DeviceConfig below the same folder.
        BaseFolderPath = m_folder.path() + "/";
        PathSeparator = "/";
    }

    // Cleaning cuts the line at the semicolon, removes tabs wherever they stand and strips the
    // blanks at both ends. "\tS0\t01" closes up to "S001", while "S 001" keeps its blank and so
    // does not become a record ID.
    void cleanTemplateLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("cleaned");
        QTest::newRow("comment and blank cut") << "ALIAS=Unit A ; the unit" << "ALIAS=Unit A";
        QTest::newRow("tabs removed everywhere") << "\tS0\t01" << "S001";
        QTest::newRow("inner blank kept") << "S 001" << "S 001";
        QTest::newRow("outer blanks") << "  T   " << "T";
        QTest::newRow("comment only") << "; nothing here" << "";
        QTest::newRow("comment mid-line") << "H023;O3" << "H023";
    }
    void cleanTemplateLine()
    {
        QFETCH(QString, line);
        QFETCH(QString, cleaned);
        QCOMPARE(CleanTemplateLine(line), cleaned);
    }

    // An ID or a letter with a star marks whole records: the ID gets a "z" in front and the row
    // gets the tag "z". With a column number after a comma, the rule tags that one cell and leaves
    // the ID alone. A page letter by itself turns the page off.
    void templateLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("smUsers");
        QTest::addColumn<QStringList>("channels");
        QTest::addColumn<QStringList>("policy");
        QTest::addColumn<QList<int>>("pagesOff");
        const QStringList h = {"H001/", "H002/"};
        const QStringList p = {"P001/", "P003/"};
        QTest::newRow("record rule") << "S002" << QStringList{"S001/", "zS002/z", "S003/"} << h << p << QList<int>{};
        QTest::newRow("record rule ignores case") << "s002" << QStringList{"S001/", "zS002/z", "S003/"} << h << p
                                                  << QList<int>{};
        // The first line turns S001 into zS001, so the two lines after it find no S001, and column
        // 2 stays unmarked.
        QTest::newRow("second rule no longer matches") << "S001\nS001\nS001,2"
                                                       << QStringList{"zS001/z", "S002/", "S003/"} << h << p
                                                       << QList<int>{};
        // Rows already marked are passed over, so the second S* does not put another "z" in front.
        QTest::newRow("all records once") << "S*\nS*\nS002,2" << QStringList{"zS001/z", "zS002/z", "zS003/z"} << h
                                          << p << QList<int>{};
        QTest::newRow("star after the first character") << "S0*"
                                                        << QStringList{"zS001/z", "zS002/z", "zS003/z"} << h << p
                                                        << QList<int>{};
        QTest::newRow("field rule on all records") << "H*,7" << UnmarkedSMUsers
                                                   << QStringList{"H001//7", "H002//7"} << p << QList<int>{};
        QTest::newRow("field rule, blanks around the column") << "P003, 12" << UnmarkedSMUsers << h
                                                              << QStringList{"P001/", "P003//12"} << QList<int>{};
        // Markable columns run from 2 to the column count less one. The P list has 14 columns, so
        // 14 is one past the end; "x", "2,3" and "2.5" are not whole numbers and are skipped as
        // well.
        QTest::newRow("columns 0, 1 and the column count ignored")
            << "P003,1\nP003,0\nP003,14\nP003,x\nP003,2,3\nP003,-2\nP003,2.5" << UnmarkedSMUsers << h << p
            << QList<int>{};
        QTest::newRow("last column marked") << "P001,13" << UnmarkedSMUsers << h << QStringList{"P001//13", "P003/"}
                                            << QList<int>{};
        QTest::newRow("no such record, other pages, foreign lines")
            << "S1\nS 001\nTT\nX001\n9\n-S001\nALIAS S001\nM001\nS005,2" << UnmarkedSMUsers << h << p
            << QList<int>{};
        QTest::newRow("pages off in either case") << "T\nt\n  M  \r\nh" << UnmarkedSMUsers << h << p
                                                  << QList<int>{9, 9, 7, 4};
        QTest::newRow("first markable column") << "P003,2" << UnmarkedSMUsers << h << QStringList{"P001/", "P003//2"}
                                               << QList<int>{};
        QTest::newRow("last Channels column, one past it ignored")
            << "H001,14\nH002,15" << UnmarkedSMUsers << QStringList{"H001//14", "H002/"} << p << QList<int>{};
        // "0012" is read as 12 and "+3" as 3. "-0" is 0, which lies below the first markable
        // column.
        QTest::newRow("leading zeros and a plus sign make a number")
            << "P001,0012\nP003,+3\nP003,-0" << UnmarkedSMUsers << h << QStringList{"P001//12", "P003//3"}
            << QList<int>{};
        QTest::newRow("empty column part ignored") << "P003,\nS001,,2" << UnmarkedSMUsers << h << p << QList<int>{};
        // The field rule comes while the ID is still S002, so both marks land on the row. In the
        // opposite order the field rule would no longer match.
        QTest::newRow("field rule before the record rule still matches")
            << "S002,2\nS002" << QStringList{"S001/", "zS002/z/2", "S003/"} << h << p << QList<int>{};
        QTest::newRow("star alone is no page letter") << "*\n*,2\nS" << UnmarkedSMUsers << h << p
                                                    << QList<int>{0};
        QTest::newRow("CR LF line ends") << "S001\r\nH002,3\r\n" << QStringList{"zS001/z", "S002/", "S003/"}
                                         << QStringList{"H001/", "H002//3"} << p << QList<int>{};
    }
    void templateLines()
    {
        QFETCH(QString, text);
        PageLists pages;
        pages.Apply(text);
        QTEST(pages.Marks(0), "smUsers");
        QTEST(pages.Marks(4), "channels");
        QTEST(pages.Marks(6), "policy");
        QTEST(pages.pagesOff, "pagesOff");
    }

    // A record that a file holds twice: a rule names the first row of it
    // from the top, and the next rule the first row still unmarked.
    void ruleMarksTheFirstRowOfARecordOnly()
    {
        PageLists pages;
        pages.lists[0]->AddRow({"S002", "again"});
        pages.Apply("H002,3\nS002");
        QCOMPARE(pages.Marks(0), (QStringList{"S001/", "zS002/z", "S003/", "S002/"}));
        pages.lists[4]->AddRow({"H002", "again"});
        QCOMPARE(pages.Marks(4), (QStringList{"H001/", "H002//3", "H002/"}));
        // Row 1 now reads zS002, so the search from the top passes it and reaches the S002
        // appended at the end.
        pages.Apply("S002");
        QCOMPARE(pages.Marks(0), (QStringList{"S001/", "zS002/z", "S003/", "zS002/z"}));
    }

    // Pages 1 and 2 have no rows; a rule for a record that is not there must not create one.
    void recordRuleOnAnEmptyPageDoesNothing()
    {
        PageLists pages;
        pages.Apply("U001\nU*,3\nR*");
        QCOMPARE(pages.lists[1]->RowCount(), 0);
        QCOMPARE(pages.lists[2]->RowCount(), 0);
    }

    // ReadTemplateAlias takes the first ALIAS line, while ApplyDeviceTemplate goes through the
    // whole template and the last name wins. With "ALIAS=" followed by "ALIAS=Later" the first
    // reader returns the empty name and does not look further. The key matches in either case, but
    // the equals sign must follow it directly.
    void displayNames_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<QString>("lastName");
        QTest::newRow("comment cut") << QByteArray("ALIAS=Unit A ; comment\n") << "Unit A" << "Unit A";
        QTest::newRow("two names") << QByteArray("ALIAS=First\nS001\nALIAS=Second\n") << "First" << "Second";
        QTest::newRow("lower-case key") << QByteArray("alias=small\n") << "small" << "small";
        QTest::newRow("blank before =") << QByteArray("ALIAS =x\n") << "" << "";
        QTest::newRow("empty name stops the first reader") << QByteArray("ALIAS=\nALIAS=Later\n") << "" << "Later";
        QTest::newRow("none") << QByteArray("S001\n") << "" << "";
        QTest::newRow("inner blanks kept, outer cut") << QByteArray("  ALIAS=Unit   B \t\n") << "Unit   B"
                                                      << "Unit   B";
        QTest::newRow("blank after = kept") << QByteArray("ALIAS= x\n") << " x" << " x";
        QTest::newRow("tab inside the name removed") << QByteArray("ALIAS=Unit\tC\n") << "UnitC" << "UnitC";
        QTest::newRow("mixed-case key, = in the name") << QByteArray("AlIaS=a=b\n") << "a=b" << "a=b";
        QTest::newRow("comment before the key") << QByteArray("; ALIAS=hidden\nALIAS=shown\n") << "shown"
                                                << "shown";
        // \xC2\xB0 is the degree sign in UTF-8. The blank after it ends the hex escape; a digit
        // placed there would be read as part of it.
        QTest::newRow("UTF-8") << QByteArray("ALIAS=Fenna \xC2\xB0 2\r\n") << QString::fromUtf8("Fenna ° 2")
                               << QString::fromUtf8("Fenna ° 2");
    }
    void displayNames()
    {
        QFETCH(QByteArray, text);
        WriteTemplate("o.viewer", text);
        QTEST(ReadTemplateAlias("o.viewer"), "firstName");
        QTEST(ApplyDeviceTemplate("o.viewer"), "lastName");
    }

    // The buttons start disabled, so an enabled one proves that applying turned it on. "M" and "t"
    // then switch off pages 7 and 9.
    void applyEnablesAllPagesThenTurnsOffTheNamedOnes()
    {
        for (int page = 0; page < PageCount; ++page)
            SetPageButtonEnabled(page, false);
        WriteTemplate("f.viewer", "M\nt\n");
        ApplyDeviceTemplate("f.viewer");
        for (int page = 0; page < PageCount; ++page)
            QCOMPARE(PageButtonEnabled(page), page != 7 && page != 9);
    }

    // A template that cannot be found acts like one without rules: the name is empty, the buttons
    // come on, and the list is still sorted with no row marked.
    void missingTemplateEnablesEverythingAndSortsTheLists()
    {
        WindowMain *window = WindowMainInstance();
        for (const char *id : {"S003", "S001", "S002"})
            window->SMUsersListbox()->AddRow({id});
        for (int page = 0; page < PageCount; ++page)
            SetPageButtonEnabled(page, false);
        QCOMPARE(ApplyDeviceTemplate("q.viewer"), QString());
        QCOMPARE(ReadTemplateAlias("q.viewer"), QString());
        for (int page = 0; page < PageCount; ++page)
            QVERIFY(PageButtonEnabled(page));
        QCOMPARE(recordstest::RowsOf(window->SMUsersListbox()), (QStringList{"S001", "S002", "S003"}));
        QVERIFY(window->SMUsersListbox()->RowTag(0).isNull());
        QCOMPARE(window->SMUsersListbox()->ListIndex(), -1);
    }

    // The sort has to follow the marking. The "z" in front moves H001 from first place to last,
    // and its row tag must move along with it.
    void absentRecordsSortAfterThePresentOnes()
    {
        WindowMain *window = WindowMainInstance();
        for (const char *id : {"H001", "H002", "H003"})
            window->ChannelsListbox()->AddRow({id});
        WriteTemplate("i.viewer", "H001\n");
        ApplyDeviceTemplate("i.viewer");
        QCOMPARE(recordstest::RowsOf(window->ChannelsListbox()), (QStringList{"H002", "H003", "zH001"}));
        QCOMPARE(window->ChannelsListbox()->RowTag(2).toString(), QString("z"));
    }

    void shippedTemplatesNameTheirModels_data()
    {
        QTest::addColumn<QString>("model");
        for (const QString &model : ModelWords())
            QTest::newRow(qPrintable(model)) << model;
    }
    void shippedTemplatesNameTheirModels()
    {
        QFETCH(QString, model);
        // Replaces the temporary folder from init, because this test reads the shipped templates;
        // init sets the temporary one again before the next row. SHIPPED_DEVICECONFIG has to be
        // defined as a quoted string, since QStringLiteral accepts nothing but a literal.
        BaseFolderPath = testsupport::ProgramFolderWithDeviceConfig(QStringLiteral(SHIPPED_DEVICECONFIG));
        // A model word leads to its file, and the first ALIAS in that file must be the same word,
        // so renaming a model means changing both.
        QCOMPARE(ReadTemplateAlias(TemplateFileOfModel(model)), model);
    }
};

RECORDS_TEST(TestTemplates)
#include "tst_Templates.moc"

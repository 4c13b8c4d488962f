/*
 * Feeds record text through the MainModule functions that validate, split, trim, escape and count
 * the fields of a record line, and compares each result with a table. A record line is a page
 * letter, a three-digit number and comma-separated fields, and the number of cells it should have
 * follows from the letter, the number and sometimes the firmware. That firmware is the global
 * FirmwareVersion, so a test whose result depends on it sets it before the call. The later tests
 * take whole texts instead: they check line ends, the choice of record lines and the firmware
 * version derived from a text.
 */
#include "tests/records/RecordsTestSupport.h"

#include "corvane/records/MainModule.h"
#include "corvane/records/RecordLines.h"
#include "corvane/shell/WindowMain.h"
#include "platform/ListBox.h"

#include <QtTest>

using namespace MainModule;

// Record IDs, record lines, field counts, escapes and the firmware test.
class TestRecordLines : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init before each data row as well as before each plain test, so the reset also
    // falls between two rows of one table.
    void init() { recordstest::ResetRecordsState(); }

    // Ties the list boxes of the window to PageColumnCounts. A column added to one side alone
    // fails here, before the field count tables below become hard to interpret.
    void pageListsHaveTheColumnCountsThatFieldCountsRestOn()
    {
        for (int page = 0; page < PageCount; ++page)
            QCOMPARE(WindowMainInstance()->PageListbox(page)->ColumnCount(), PageColumnCounts[page]);
    }

    // An empty version passes as the newest firmware, while other text is read as a number from
    // its start. "4.10b" therefore counts as 4.10 and reaches 4.05, but "V5.00" has no leading
    // number, counts as 0 and misses 4. A single blank is not empty and counts as 0 too.
    void firmwareAtLeast_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<double>("threshold");
        QTest::addColumn<bool>("reached");
        QTest::newRow("empty is newest") << "" << 5.0 << true;
        QTest::newRow("5.00 reaches 5") << "5.00" << 5.0 << true;
        QTest::newRow("5 reaches 5") << "5" << 5.0 << true;
        QTest::newRow("4.99 reaches 4") << "4.99" << 4.0 << true;
        QTest::newRow("4.99 reaches 4.05, compared as numbers") << "4.99" << 4.05 << true;
        QTest::newRow("4.04 misses 4.05") << "4.04" << 4.05 << false;
        QTest::newRow("4.99 misses 5") << "4.99" << 5.0 << false;
        QTest::newRow("4.05 reaches 4.05") << "4.05" << 4.05 << true;
        QTest::newRow("leading zero 05.12") << "05.12" << 5.0 << true;
        QTest::newRow("number then text") << "4.10b" << 4.05 << true;
        QTest::newRow("letter first counts 0") << "V5.00" << 4.0 << false;
        QTest::newRow("blank counts 0") << " " << 4.0 << false;
    }
    void firmwareAtLeast()
    {
        QFETCH(QString, version);
        QFETCH(double, threshold);
        QFETCH(bool, reached);
        // FirmwareAtLeast takes just the threshold and reads the version from this global, so the
        // assignment has to come first.
        FirmwareVersion = version;
        QCOMPARE(FirmwareAtLeast(threshold), reached);
    }

    // The count includes the ID cell: S001 has 3 cells, the ID and two fields. The letter is
    // matched in either case and text after the ID does not matter, so "Y001,a,b" gives 8 like
    // Y001. An ID without a page letter in front, such as "zS001" or "", gives 0.
    void recordFieldCount_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<int>("cells");
        const struct {
            const char *id;
            int cells;
        } fixed[] = {
            {"S001", 3},  {"S250", 3},  {"U400", 11}, {"Y001", 8},  {"Y002", 5},  {"Y003", 6},  {"Y004", 7},
            {"Y005", 3},  {"Y006", 5},  {"Y008", 8},  {"Y999", 8},  {"H001", 8},  {"H009", 8},  {"H010", 14},
            {"H013", 14}, {"H014", 8},  {"H015", 8},  {"H016", 9},  {"H017", 9},  {"H018", 15}, {"H019", 15},
            {"H020", 9},  {"H021", 10}, {"H024", 10}, {"H025", 15}, {"H999", 15}, {"C001", 6},  {"C020", 6},
            {"P001", 14}, {"P002", 14}, {"P003", 13}, {"P004", 9},  {"P005", 6},  {"P006", 4},  {"P007", 5},
            {"P008", 5},  {"P009", 14}, {"P010", 14}, {"P011", 5},  {"P020", 5},  {"P021", 14}, {"M001", 2},
            {"F001", 9},  {"T001", 6},  {"zS001", 0}, {"X001", 0},  {"", 0},      {"h020", 9},  {"Y001,a,b", 8},
        };
        // These rows share firmware 5.00; the IDs whose count changes with the firmware, Y007 and
        // the R records, have rows of their own below.
        for (const auto &entry : fixed)
            QTest::addRow("%s", entry.id) << QString(entry.id) << "5.00" << entry.cells;
        // Y007 has 6 cells from firmware 5 on and 5 below it. The empty version gives 6 because it
        // counts as newest.
        QTest::newRow("Y007 firmware 5.00") << "Y007" << "5.00" << 6;
        QTest::newRow("Y007 firmware 5") << "Y007" << "5" << 6;
        QTest::newRow("Y007 firmware empty") << "Y007" << "" << 6;
        QTest::newRow("Y007 firmware 4.99") << "Y007" << "4.99" << 5;
        QTest::newRow("y007 lower case 4.99") << "y007" << "4.99" << 5;
        // The R records gain their tenth cell at firmware 4, so 3.99 still gives 9.
        QTest::newRow("R firmware 4") << "R001" << "4" << 10;
        QTest::newRow("R firmware empty") << "R100" << "" << 10;
        QTest::newRow("R firmware 3.99") << "R001" << "3.99" << 9;
        // The last record numbers, the numbers outside every numbered row,
        // and the firmware just below and at each threshold.
        const struct {
            const char *id;
            const char *firmware;
            int cells;
        } limits[] = {
            {"S999", "5.00", 3},  {"U001", "5.00", 11}, {"U999", "5.00", 11}, {"C999", "5.00", 6},
            {"M999", "5.00", 2},  {"F999", "5.00", 9},  {"T999", "5.00", 6},  {"Y000", "5.00", 8},
            {"H000", "5.00", 15}, {"P000", "5.00", 14}, {"P019", "5.00", 5},  {"P999", "5.00", 14},
            {"R999", "3.99", 9},  {"R999", "4", 10},    {"R001", "4.00", 10}, {"R001", "0", 9},
            {"R001", "x4", 9},    {"Y007", "4.05", 5},  {"Y007", "4.999", 5}, {"Y007", "5.01", 6},
            {"Y007", "V5", 5},    {"zY007", "5.00", 0}, {"zR001", "", 0},     {"1001", "5.00", 0},
            {" S001", "5.00", 0}, {"u001", "5.00", 11}, {"c001", "5.00", 6},  {"p011", "5.00", 5},
            {"r001", "3.99", 9},  {"Y007,a,b,c,d,e,f", "4.99", 5},
        };
        // The firmware is part of the row name because one ID occurs under several versions, for
        // example R001 with "4.00", "0" and "x4". The ID alone would not tell a failing row from
        // its neighbours.
        for (const auto &entry : limits)
            QTest::addRow("%s firmware \"%s\"", entry.id, entry.firmware)
                << QString(entry.id) << QString(entry.firmware) << entry.cells;
    }
    void recordFieldCount()
    {
        QFETCH(QString, id);
        QFETCH(QString, firmware);
        QFETCH(int, cells);
        FirmwareVersion = firmware;
        QCOMPARE(RecordFieldCount(id), cells);
    }

    // A valid line starts with a page letter in either case and three digits other than 000, and
    // then either ends or goes on with a comma. "S0011,Anna" fails because its fifth character is
    // 1, and "S01," because the comma stands where the third digit belongs.
    void isValidRecordLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("valid");
        QTest::newRow("bare ID") << "C008" << true;
        QTest::newRow("ID and one comma") << "S001," << true;
        QTest::newRow("ID and fields") << "Y002,APN,internet,," << true;
        QTest::newRow("lower-case page letter") << "s001,Anna" << true;
        QTest::newRow("number 000") << "S000,Anna" << false;
        QTest::newRow("fifth character not a comma") << "S0011,Anna" << false;
        QTest::newRow("no page letter") << "X001,Anna" << false;
        QTest::newRow("leading blank") << " S001,Anna" << false;
        QTest::newRow("three characters") << "S01" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("letters in the number") << "S0A1," << false;
        QTest::newRow("sign in the number") << "S-01," << false;
        QTest::newRow("absent mark") << "zS001,Anna" << false;
        QTest::newRow("first record number") << "S001" << true;
        QTest::newRow("last record number") << "T999" << true;
        QTest::newRow("last number, lower case, fields") << "f999,a,b" << true;
        QTest::newRow("000 bare") << "Y000" << false;
        QTest::newRow("two digits and a comma") << "S01," << false;
        QTest::newRow("blank inside the number") << "S 01," << false;
        QTest::newRow("tab after the ID") << "S001\t" << false;
        QTest::newRow("semicolon after the ID") << "S001;a" << false;
        QTest::newRow("digit first") << "1001,a" << false;
        // Ranging over a QByteArray covers the letters without the terminating zero, so a letter
        // added to PageLetters gets its two rows here by itself.
        for (const char letter : QByteArray(PageLetters)) {
            const QString upper = QString(QLatin1Char(letter)) + "001,x";
            QTest::addRow("page %c", letter) << upper << true;
            QTest::addRow("page %c in lower case", letter) << upper.toLower() << true;
        }
    }
    void isValidRecordLine()
    {
        QFETCH(QString, line);
        QFETCH(bool, valid);
        QCOMPARE(IsValidRecordLine(line), valid);
    }

    // These rows are checked in both directions, so a field here must not contain escape text
    // itself: the field a\2Cb is written unchanged but would read back as a,b. Such fields belong
    // in the write-only table further down.
    void escapes_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("written");
        QTest::newRow("comma") << "a,b" << "a\\2Cb";
        QTest::newRow("double quote") << "say \"hi\"" << "say \\22hi\\22";
        QTest::newRow("both") << ",\"" << "\\2C\\22";
        QTest::newRow("backslash unchanged") << "a\\b" << "a\\b";
        QTest::newRow("plain") << "Anna" << "Anna";
        QTest::newRow("non-ASCII") << QString::fromUtf8("Zoë °C") << QString::fromUtf8("Zoë °C");
    }
    void escapes()
    {
        QFETCH(QString, field);
        QFETCH(QString, written);
        QCOMPARE(EscapeRecordField(field), written);
        QCOMPARE(UnescapeRecordField(written), field);
    }

    // Covers writing alone, because some of these fields do not come back the same when read.
    void escapeWritesOnlyCommasAndQuotes_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("written");
        // The escape text itself is no character that is escaped.
        QTest::newRow("escape text kept") << "a\\2Cb" << "a\\2Cb";
        QTest::newRow("quote escape text kept") << "\\22" << "\\22";
        QTest::newRow("upper-case hex digits") << "," << "\\2C";
        // The backslash of the field stays and the comma becomes \2C, so the result holds two
        // backslashes in a row: the first is the field's own, the second opens the escape.
        QTest::newRow("comma next to a backslash") << "\\," << "\\\\2C";
        QTest::newRow("only commas") << ",,," << "\\2C\\2C\\2C";
        QTest::newRow("empty") << "" << "";
    }
    void escapeWritesOnlyCommasAndQuotes()
    {
        QFETCH(QString, field);
        QTEST(EscapeRecordField(field), "written");
    }

    void unescapeReadsEscapesInEitherCase()
    {
        QCOMPARE(UnescapeRecordField("a\\2cb\\2Cc"), QString("a,b,c"));
        // A field that itself holds the escape text reads back as the character.
        QCOMPARE(UnescapeRecordField("x\\22y"), QString("x\"y"));
    }

    // Trimming removes commas from the end while the line has more cells than its record count.
    // "S001,Anna,111,,,," has 7 cells and loses four commas to reach 3. In "S001,a,b,c,," it stops
    // at c with 4 cells, because a field with text is not dropped. A shorter line is not padded.
    void trimRecordLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("trimmed");
        QTest::newRow("no trailing comma") << "S001,Anna" << "S001,Anna";
        QTest::newRow("surplus empty fields") << "S001,Anna,111,,,," << "S001,Anna,111";
        QTest::newRow("never below the count") << "Y005,REMOTE TRACE,,,,,," << "Y005,REMOTE TRACE,";
        QTest::newRow("exactly the count") << "S001,," << "S001,,";
        QTest::newRow("surplus non-empty field kept") << "S001,a,b,c" << "S001,a,b,c";
        QTest::newRow("surplus after a non-empty field") << "S001,a,b,c,," << "S001,a,b,c";
        QTest::newRow("bare ID") << "S001" << "S001";
        QTest::newRow("one field more than the count") << "S001,,," << "S001,,";
        QTest::newRow("one field fewer than the count") << "S001,a," << "S001,a,";
        QTest::newRow("count 0 loses every trailing comma") << "X001,,," << "X001";
        QTest::newRow("absent mark counts 0") << "zS001,a,," << "zS001,a";
        QTest::newRow("recipient below firmware 4") << "R001,a,,,,,,,,," << "R001,a,,,,,,,";
        QTest::newRow("Y007 below firmware 5") << "Y007,a,,,,,,," << "Y007,a,,,";
    }
    void trimRecordLine()
    {
        // 3.99 lies below both thresholds, 4 and 5, so R001 is trimmed to 9 cells and Y007 to 5.
        // With a newer version the last two rows would keep one comma more.
        FirmwareVersion = "3.99";
        QFETCH(QString, line);
        QFETCH(QString, trimmed);
        QCOMPARE(TrimRecordLine(line), trimmed);
    }

    // The list has exactly as many cells as the record count: missing fields become empty strings
    // and surplus ones are dropped, even with text in them, unlike in trimming. Escapes are undone
    // after the split; the other way round, the comma from \2C would cut the M001 field in two.
    void recordLineCells_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("fewer fields") << "S001,Anna" << QStringList{"S001", "Anna", ""};
        QTest::newRow("surplus dropped") << "S001,Anna,111,extra" << QStringList{"S001", "Anna", "111"};
        QTest::newRow("bare ID") << "M004" << QStringList{"M004", ""};
        QTest::newRow("escapes undone") << "M001,a\\2Cb\\22c" << QStringList{"M001", "a,b\"c"};
        QTest::newRow("lower-case ID kept") << "m001,x" << QStringList{"m001", "x"};
        QTest::newRow("no page") << "X001,x" << QStringList{};
        QTest::newRow("exactly the count, last empty") << "S001,Anna," << QStringList{"S001", "Anna", ""};
        QTest::newRow("empty fields between") << "S001,,111" << QStringList{"S001", "", "111"};
        QTest::newRow("ID with a comma only") << "S001," << QStringList{"S001", "", ""};
        // The validity check refuses a blank inside the number, but splitting does not ask for a
        // valid line. " 12" is read as 12, which gives the 14 cells that H010 and H013 also have.
        QTest::newRow("odd ID number read as a number") << "H 12,a" << QStringList{"H 12", "a", "", "", "", "", "", "", "", "", "", "", "", ""};
    }
    void recordLineCells()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, cells);
        QCOMPARE(RecordLineCells(line), cells);
    }

    // Each text must yield the same two records whatever ends its lines. Blank lines and lines
    // that are not records, such as "X" or "#model Orvel", are left out.
    void lineEnds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("CR") << "S001,Anna,1\rS002,Bob,2\r";
        QTest::newRow("CR LF") << "S001,Anna,1\r\nS002,Bob,2\r\n";
        QTest::newRow("LF") << "S001,Anna,1\nS002,Bob,2\n";
        QTest::newRow("mixed, no end at the last line") << "S001,Anna,1\n\rS002,Bob,2";
        QTest::newRow("with blank and foreign lines") << "\r\n#model Orvel\r\nS001,Anna,1\r\n\r\nS002,Bob,2\r\n";
        QTest::newRow("one LF after CR lines") << "S001,Anna,1\r\rX\rS002,Bob,2\n";
        QTest::newRow("LF first, CR after") << "S001,Anna,1\nS002,Bob,2\r\r";
        QTest::newRow("ends alternating") << "\nS001,Anna,1\r\n\n\rS002,Bob,2\n\r";
    }
    void lineEnds()
    {
        QFETCH(QString, text);
        QCOMPARE(RecordLinesOfText(text), (QStringList{"S001,Anna,1", "S002,Bob,2"}));
        // QChar(10) is the line feed; after normalizing, carriage returns are the sole line ends.
        QVERIFY(!NormalizeLineEnds(text).contains(QChar(10)));
    }

    // A CR LF pair becomes one CR and a lone LF becomes a CR. The order matters: LF CR counts as
    // two ends, and in CR CR LF the first CR stands alone while the other two characters merge,
    // which leaves two.
    void normalizeLineEnds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("normalized");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("CR only, as it is") << "a\rb\r" << "a\rb\r";
        QTest::newRow("CR LF is one end") << "a\r\nb" << "a\rb";
        QTest::newRow("LF alone") << "a\nb\n" << "a\rb\r";
        QTest::newRow("LF CR is two ends") << "a\n\rb" << "a\r\rb";
        QTest::newRow("CR CR LF") << "a\r\r\nb" << "a\r\rb";
        QTest::newRow("LF first and last") << "\na\n" << "\ra\r";
        QTest::newRow("CR at the very end") << "a\nb\r" << "a\rb\r";
    }
    void normalizeLineEnds()
    {
        QFETCH(QString, text);
        QFETCH(QString, normalized);
        QCOMPARE(NormalizeLineEnds(text), normalized);
    }

    // The callback returns true to go on and false to stop. After the second line seen holds 2
    // entries, 2 < 2 is false, and S003 is not visited.
    void forEachRecordLineStopsWhenTold()
    {
        QStringList seen;
        ForEachRecordLine(u"S001,a\nS002,b\r\nS003,c", [&seen](QStringView line) {
            // The line arrives as a view that does not own its characters, so it is copied before
            // it is kept.
            seen.append(line.toString());
            return seen.size() < 2;
        });
        QCOMPARE(seen, (QStringList{"S001,a", "S002,b"}));
    }

    // A Y003 record anywhere in the text means "4.99", otherwise the version is "5", which puts
    // the result on one side or the other of the Y007 threshold. Y003 has to be the ID of a line:
    // inside a field, or as the start of Y0031, it does not count.
    void firmwareVersionOfText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("version");
        QTest::newRow("with Y003") << "Y001,DEVICE\rY003,SMTP\r" << "4.99";
        QTest::newRow("lower-case y003") << "y003,SMTP\n" << "4.99";
        QTest::newRow("without Y003") << "Y001,DEVICE\rY007,IFTTT\r" << "5";
        QTest::newRow("Y003 only inside a field") << "M001,Y003\r" << "5";
        QTest::newRow("empty") << "" << "5";
        QTest::newRow("Y003 on the last line, no end") << "Y001,DEVICE\r\nY003,SMTP" << "4.99";
        QTest::newRow("Y003 not at a line start") << "Y001,DEVICE Y003,SMTP\r" << "5";
        QTest::newRow("Y0031 is no Y003 record") << "Y0031,SMTP\r" << "5";
    }
    void firmwareVersionOfText()
    {
        QFETCH(QString, text);
        QFETCH(QString, version);
        QCOMPARE(FirmwareVersionOfText(text), version);
    }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in a source file
// and not in a header.
RECORDS_TEST(TestRecordLines)
#include "tst_RecordLines.moc"

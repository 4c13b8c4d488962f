// The Commands page's rules that need no pane: the key rules of its fields,
// the factory table, the help addresses and the lines of the command catalog.
#include "corvane/pages/commands/CommandsEditor.h"
#include "corvane/pages/commands/ModuleCommands.h"
#include "corvane/records/FactoryDefaults.h"
#include "corvane/records/MainModule.h"
#include "corvane/shell/CommandCatalog.h"
#include "corvane/shell/WindowMain.h"
#include "platform/ListBox.h"
#include "tests/support/Headless.h"

#include <QtTest>

using namespace CommandsEditor;

// The tests are table-driven and call the rule functions directly. The two that need rows use the
// main window's Commands list, which they fill themselves, so they do not depend on each other's
// order.
class TestCommandsRules : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::EnterHeadlessTestMode(); }

    void keyRules_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("textRefused");
        QTest::addColumn<bool>("atRefused");
        // Each case carries two answers because the filters differ: the quote and the comma are
        // refused in the plain fields but allowed in the AT text, and < and > the other way round.
        // Return, Escape, Up, Down, the tilde and code 0 are refused by both.
        const struct {
            const char *name;
            int code;
            bool text, at;
        } cases[] = {
            {"Ctrl-C", 3, false, false},   {"Ctrl-V", 22, false, false}, {"Ctrl-X", 24, false, false},
            {"Backspace", 8, false, false}, {"Left", 28, false, false},  {"Right", 29, false, false},
            {"Delete", 127, false, false}, {"Home", 1, false, false},    {"End", 4, false, false},
            {"Tab", 9, false, false},      {"Return", 13, true, true},   {"Escape", 27, true, true},
            {"Up", 30, true, true},        {"Down", 31, true, true},     {"quote", 34, true, false},
            {"comma", 44, true, false},    {"less", 60, false, true},    {"greater", 62, false, true},
            {"blank", 32, false, false},   {"brace", 125, false, false}, {"tilde", 126, true, true},
            {"letter", 'a', false, false}, {"accented", 0xE8, false, false}, {"code 0", 0, true, true},
        };
        for (const auto &c : cases)
            QTest::newRow(c.name) << c.code << c.text << c.at;
    }
    void keyRules()
    {
        QFETCH(int, code);
        QFETCH(bool, textRefused);
        QFETCH(bool, atRefused);
        // Built from a QChar so that code 0 gives a string holding one null character, not an
        // empty string.
        const QString key{QChar(char16_t(code))};
        QCOMPARE(TextKeyRefused(key), textRefused);
        QCOMPARE(AtTextKeyRefused(key), atRefused);
    }

    void helpAddress_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("address");
        QTest::newRow("Fenna IT") << "Fenna" << "IT" << "https://site/fenna/it/Comandi.html";
        QTest::newRow("Fenna EN") << "Fenna" << "EN" << "https://site/fenna/en/Commands1.html";
        // A language word other than IT leads to the English page: NO and PL both end in
        // /en/Commands1.html.
        QTest::newRow("Quenda NO") << "Quenda" << "NO" << "https://site/quenda/en/Commands1.html";
        QTest::newRow("Ilvar PL") << "Ilvar" << "PL" << "https://site/ilvar/en/Commands1.html";
        QTest::newRow("Orvel IT") << "Orvel" << "IT" << "https://site/orvel/it/Comandi.html";
        // An empty or unknown model falls back to the orvel folder, and the language is still
        // honoured, as the next row shows.
        QTest::newRow("no model") << "" << "EN" << "https://site/orvel/en/Commands1.html";
        QTest::newRow("other model") << "Zeta" << "IT" << "https://site/orvel/it/Comandi.html";
    }
    void helpAddress()
    {
        QFETCH(QString, model);
        QFETCH(QString, word);
        QFETCH(QString, address);
        QCOMPARE(ModuleCommands::CommandHelpAddress("https://site", model, word), address);
    }

    // The factory records that a row is reset to are those a new
    // configuration starts with, in every language.
    void factoryTableMatchesNewConfiguration_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("EN") << "EN";
        QTest::newRow("IT") << "IT";
    }
    void factoryTableMatchesNewConfiguration()
    {
        QFETCH(QString, language);
        // The language has to be set before the load, because the loaded names depend on it and
        // CommandsDefaults() is compared under the same language.
        MainModule::Language = language;
        MainModule::LoadDefaultCommands(QStringLiteral("Orvel"));
        platform::ListBox *list = WindowMainInstance()->CommandsListbox();
        QCOMPARE(list->RowCount(), 20);
        for (int row = 0; row < list->RowCount(); ++row) {
            QStringList cells;
            // Column 0 is the ID, which CommandsDefaults() takes as its argument and leaves out of
            // its result, so the comparison starts at column 1.
            for (int column = 1; column < 6; ++column)
                cells << list->Cell(row, column);
            QCOMPARE(ModuleCommands::CommandsDefaults(list->Cell(row, 0)), cells);
        }
        // Index 4 of the result is list column 5, the AT text, since the ID is not counted.
        QCOMPARE(ModuleCommands::CommandsDefaults("C006").value(4), QString("out1=1,000003"));
        // Holds for IT as well: the trace text of C001 is not translated.
        QCOMPARE(ModuleCommands::CommandsDefaults("C001").value(3), QString("STATUS REQUEST"));
        // An unknown ID gives five empty fields rather than an empty list, so a caller can still
        // fill a whole row from it.
        QCOMPARE(ModuleCommands::CommandsDefaults("C099"), QStringList({"", "", "", "", ""}));
        // The language is static and outlives this test, so it is put back for the tests that
        // follow.
        MainModule::Language = QStringLiteral("EN");
    }

    void recordLines_data()
    {
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QString>("line");
        QTest::newRow("status") << QStringList{"C001", "STATUS REQUEST", "D", "0", "STATUS REQUEST", "status"}
                                << "C001,STATUS REQUEST,D,0,STATUS REQUEST,status";
        // A comma at the very end is escaped too; left bare, it would read as the start of one
        // more field.
        QTest::newRow("comma") << QStringList{"C002", "OUT 1 ON REQUEST", "S1", "1", "OUT 1 ON REQUEST", "out1=1,"}
                               << "C002,OUT 1 ON REQUEST,S1,1,OUT 1 ON REQUEST,out1=1\\2C";
        QTest::newRow("empty") << QStringList{"C008", "", "", "", "", ""} << "C008,,,,,";
        QTest::newRow("quote") << QStringList{"C009", "A", "", "", "", "say \"x\"\\"} << "C009,A,,,,say \\22x\\22\\";
    }
    void recordLines()
    {
        QFETCH(QStringList, cells);
        QFETCH(QString, line);
        platform::ListBox *list = WindowMainInstance()->CommandsListbox();
        list->DeleteAllRows();
        list->AddRow(cells);
        // The row and one cell are tagged as lacking on the model, and the line must still carry
        // all the fields.
        list->SetRowTag(0, QStringLiteral("z"));
        list->SetCellTag(0, 3, QStringLiteral("z"));
        QCOMPARE(ModuleCommands::CommandsRecordLineOfRow(0), line);
        // Escaping works on the line alone, and the cell keeps its raw text.
        QCOMPARE(list->Cell(0, 5), cells.value(5));
    }

    void catalogLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("entry");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("command");
        // Blanks are trimmed on both sides of the label and of the command.
        QTest::newRow("blanks") << "  OUT 1 ON REQUEST | out1=1, " << true << "OUT 1 ON REQUEST" << "out1=1,";
        // A bar at the very start does not separate anything: the whole line becomes the label and
        // the command is empty.
        QTest::newRow("bar first") << "|status" << true << "|status" << "";
        // The first bar splits the line, and a later one belongs to the command.
        QTest::newRow("two bars") << "A|b|c" << true << "A" << "b|c";
        // An empty line is still an entry, with empty label and command. Only a line whose first
        // character after blanks is a semicolon is rejected.
        QTest::newRow("empty") << "" << true << "" << "";
        QTest::newRow("blanks only") << "   " << true << "" << "";
        QTest::newRow("comment") << "  ; note" << false << "" << "";
        QTest::newRow("later semicolon") << "A;B|c;d" << true << "A;B" << "c;d";
        QTest::newRow("no bar") << "LABEL" << true << "LABEL" << "";
    }
    void catalogLines()
    {
        QFETCH(QString, line);
        QFETCH(bool, entry);
        QFETCH(QString, label);
        QFETCH(QString, command);
        CatalogEntry parsed;
        QCOMPARE(ParseCatalogLine(line, &parsed), entry);
        // For a rejected line the table has no expected label or command, so the parsed fields are
        // left unchecked.
        if (entry) {
            QCOMPARE(parsed.text, label);
            QCOMPARE(parsed.tag, command);
        }
    }
};

QTEST_MAIN(TestCommandsRules)
#include "tst_rules.moc"

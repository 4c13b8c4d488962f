/*
 * Checks the program's fixed texts from their source table to what a caller gets for a key and a
 * language code. The table is parsed with the textgen functions and compared row for row with the
 * generated index, and chosen texts are compared with literals typed here. Further tests cover the
 * rules for picking a language, placeholders, popup lists, the table format and the translation
 * sources. Registered translation tables, the device model and the default locale are shared by
 * the whole process, so they are reset before each test row, and a test registers the tables it
 * needs before asking for a translated text. Tests that need a translation source skip when that
 * source does not exist.
 */
#include "TextTable.h"
#include "corvane/records/MainModule.h"
#include "corvane/texts/ChoiceLists.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "corvane/texts/ModuleDynamicConstantIndex.h"
#include "corvane/texts/Translations.h"
#include "platform/LocalizedText.h"
#include "tests/support/Headless.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <utility>

namespace {

// Translation sources identify a text by its full key, the text table by its bare key. Joining the
// two is left to this prefix: "KLanguage" becomes "ModuleDynamicConstant.KLanguage".
const QString kPrefix = QStringLiteral("ModuleDynamicConstant.");

// Filled on the first call and then reused, keyed by the bare key. The values point into the array
// that KeyedTextIndex returns, so that array has to stay in place for the whole run. Lookup is
// case-sensitive.
QHash<QString, const ModuleDynamicConstant::KeyedTextEntry *> &IndexByKey()
{
    static QHash<QString, const ModuleDynamicConstant::KeyedTextEntry *> byKey;
    if (byKey.isEmpty()) {
        int count = 0;
        const ModuleDynamicConstant::KeyedTextEntry *entries = ModuleDynamicConstant::KeyedTextIndex(&count);
        for (int i = 0; i < count; ++i)
            byKey.insert(QString::fromLatin1(entries[i].key), &entries[i]);
    }
    return byKey;
}

// Lets a data row name a text function by a string. An unknown key finds a null pointer and comes
// back as "<no key ...>", so a comparison fails with the key in its message instead of
// dereferencing null.
QString TextOf(const QString &key, const QString &language)
{
    const auto *entry = IndexByKey().value(key);
    return entry ? entry->text(language) : QStringLiteral("<no key %1>").arg(key);
}

// TRANSLATIONS_DIR must be a string literal, since it is joined to the file name at compile time.
// The code "it" gives the file corvane_it.ts in that folder.
QString TranslationsPath(const QString &code)
{
    return QStringLiteral(TRANSLATIONS_DIR "/corvane_%1.ts").arg(code);
}

// The translation source of a language, by full key; skips the test when the
// language has no table yet.
#define LOAD_TRANSLATIONS_OR_SKIP(code, entries)                                                                      \
    if (!QFileInfo::exists(TranslationsPath(code)))                                                                   \
        QSKIP(qPrintable(QStringLiteral("no translation table for \"%1\" yet").arg(code)));                           \
    const textgen::TranslationSource source_ = textgen::ReadTranslationSource(TranslationsPath(code));                \
    QVERIFY2(source_.error.isEmpty(), qPrintable(source_.error));                                                      \
    QHash<QString, textgen::TranslationEntry> entries;                                                                 \
    for (const textgen::TranslationEntry &e : source_.entries)                                                        \
        entries.insert(e.id, e);

// Adds the column as well as the rows, so a data function calls it first and may append rows of
// its own, as defaultNamesFitTheirFields_data does. English is left out because it is the source
// language and has no translation to load.
void AddLanguageRows()
{
    QTest::addColumn<QString>("code");
    for (const char *code : {"it", "no", "pl"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

} // namespace

// Qt Test runs the private slots in the order they are declared and calls a slot once for each row
// of its _data function. A failed QVERIFY or QCOMPARE returns from the slot at once, so size
// checks placed before a loop also protect the indexing inside it.
class TestTexts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::EnterHeadlessTestMode(); }

    // Runs before every data row, not just once per function. Without it a table registered by one
    // row would still answer in the next, and a row that expects the English fallback could
    // receive a translation.
    void init()
    {
        platform::ForgetTranslationTables();
        MainModule::resetForTests();
        // An empty language code follows the default locale, so it is pinned to English here
        // whatever the machine is set to. Tests that change it can then leave without restoring
        // it.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // The last row has no init() after it, so the same reset is repeated here, leaving neither
    // tables nor a foreign default locale behind.
    void cleanupTestCase()
    {
        platform::ForgetTranslationTables();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // The generated functions are the table, key for key, under the full key.
    void everyKeyOfTheTableHasItsFunction()
    {
        const textgen::TextTable table = textgen::ReadTextTable(QStringLiteral(TEXTS_TABLE));
        QVERIFY2(table.errors.isEmpty(), qPrintable(table.errors.join('\n')));
        int count = 0;
        const ModuleDynamicConstant::KeyedTextEntry *index = ModuleDynamicConstant::KeyedTextIndex(&count);
        // The device's catalogue of 471 texts, twelve for failures the program
        // reports of its own (a file not saved or read and why, a file of an
        // unknown type, a program file not read, settings not saved in the
        // preferences file, a QR code page not written or not shown, a file read as
        // ISO-8859-1, text the device cannot carry, a clone into a full
        // group) and four prompt-line notes of device work (a close, and a
        // press, while the device answers, a session without the SIM, a page
        // erase left unconfirmed) and the note of a confirm on a record the
        // model lacks.
        QCOMPARE(count, 488);
        // Has to come before the loop, which reads row i of the table for entry i of the index.
        // The two are compared by position, so the index must keep the table's order as well as
        // its keys.
        QCOMPARE(table.texts.size(), count);
        int withBreak = 0;
        int endingWithBreak = 0;
        for (int i = 0; i < count; ++i) {
            const textgen::KeyedText &t = table.texts.at(i);
            QCOMPARE(QString::fromLatin1(index[i].key), t.key);
            QCOMPARE(QString::fromLatin1(index[i].fullKey), kPrefix + t.key);
            // 785 is the length of the longest text, KDescriptionChannelsPulseCounters, which
            // longTextsHaveTheirShape also pins. A longer text means changing both places.
            QVERIFY2(!t.english.isEmpty() && t.english.size() <= 785, qPrintable(t.key));
            QCOMPARE(index[i].text(QStringLiteral("en")), t.english);
            // Counts texts, not breaks: a text with three breaks adds one. "Destination is
            // invalid\r" adds one to both totals, since its only break is also its last character.
            withBreak += t.english.contains('\r') ? 1 : 0;
            endingWithBreak += t.english.endsWith('\r') ? 1 : 0;
        }
        // If the table's parser and the generated functions lost the same break, the comparison
        // row by row would still pass. These fixed totals would not, so they change only together
        // with a deliberate change of the table.
        QCOMPARE(withBreak, 58);
        QCOMPARE(endingWithBreak, 13);
        // Keys that look like slips are the program's names and stay as they are.
        QVERIFY(IndexByKey().contains("KErrorHelpFileNotFounf"));
        // Only these two event keys are spelled with a small "e"; others, such as KEvent75 and
        // KEvent90, have the capital. The second check makes sure that no corrected twin has been
        // added beside them.
        QVERIFY(IndexByKey().contains("Kevent37") && IndexByKey().contains("Kevent38"));
        QVERIFY(!IndexByKey().contains("KEvent37") && !IndexByKey().contains("KEvent38"));
    }

    // The expected texts are typed out here rather than read from the table, so an accidental edit
    // of the table shows up. The comparison is exact: trailing breaks, the two blanks in "Run
    // Weekly" and the two dots in "Operation failed.." all count.
    void englishTextsAreThoseOfTheProgram_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("english");
        // Main window, toolbars, groups and dialogs.
        QTest::newRow("file mode") << "KTooltipMainSendToFileLocalConfig" << "Save DEVICE Configuration on FILE";
        QTest::newRow("exit file") << "KTooltipMainExitFile" << "Exit from 'File' Mode";
        QTest::newRow("schedule page") << "KTooltipSchedule" << "SCHEDULED";
        QTest::newRow("start mode") << "KToolTipStartAsAdvancedHelpTag" << "Corvane in advanced mode";
        QTest::newRow("dont save") << "KDialogDontSave" << "Don't Save";
        QTest::newRow("compress") << "KUsersCompress" << "Do you want to reorder eliminating empty positions?";
        // Errors, warnings and web answers.
        QTest::newRow("wrong pin") << "KErrorWrongPIN"
                                   << "Wrong password!\rWARNING:\rAfter 20 consecutive attempts using a wrong "
                                      "password the console will be permanently blocked.";
        QTest::newRow("baddest") << "KWebErrorBADDEST" << "Destination is invalid\r";
        QTest::newRow("tcpush1") << "KVarnoSendTCPUSH1Fail"
                                 << "The activation of the permanent connection via the command at#tcpush=1 is NOT "
                                    "successful! \rDo you want to retry?";
        QTest::newRow("404") << "KWebError404" << "Unknown device / Wrong password / Account locked";
        QTest::newRow("help file") << "KErrorHelpFileNotFounf" << "Help File not Found.";
        // Default record names and events.
        QTest::newRow("H009") << "KDefaultChannelMain" << "POWER SUPPLY MONITOR";
        QTest::newRow("tamsel") << "KDefaultPolicyTamsel" << "TAMSEL";
        QTest::newRow("event 37") << "Kevent37" << "Rising (Above) Pulse Counter 1";
        QTest::newRow("event 90") << "KEvent90" << "Device Start-up\r";
        QTest::newRow("event 75") << "KEvent75" << "Start-up Conditional";
        // Field labels.
        QTest::newRow("twitter warning") << "KTooltipEditTwitterWarning"
                                         << "Operation failed.. \rMake sure that the device can send SMS.";
        QTest::newRow("calls out delay") << "KTooltipEditPolicyCallsOutDelay" << "TIME BETWEEN CALLS\r";
        // In a Qt caption a single "&" marks the shortcut letter and a doubled one shows as one
        // "&". The pair therefore belongs to the text, and translations are held to the same
        // number of pairs.
        QTest::newRow("events and") << "KTooltipEditPolicyEventsAND" << "&& TRIG EVENT";
        QTest::newRow("console") << "KTooltipEditRecipientConsole" << "Com Port";
        QTest::newRow("pulse help") << "KTooltipEditChannelsPulseCountersThrHelpTag"
                                    << "0(Disabled)...3000 Count per Minutes";
        QTest::newRow("blackout") << "KTooltipEditChannelsAudioCLSBlackout" << "FAILURE";
        // Choices.
        QTest::newRow("self-sending") << "KShortCutPhone04" << "Device  (Self-Sending)";
        QTest::newRow("weekly") << "KScheduleFrequencyWeekly" << "Run  Weekly";
        QTest::newRow("keywords") << "KForwardingOpAND" << "ALL THE KEYWORDS";
        QTest::newRow("any local event") << "KPolicyAnyLocalEvent" << "AT ANY LOCAL EVENT\r";
        QTest::newRow("local control 14") << "KDigitalOutputsLocalControl14"
                                          << "S<x>: activate below / release above setpoint + safe";
        QTest::newRow("day unit") << "KDay" << "d";
        // Descriptions.
        QTest::newRow("users 1 v500")
            << "KDescriptionPolicyUsers1v500"
            << "Allow/reject remote commands from registered users belonging to group 1.\rRestrict the operation "
               "for users belonging to group 1 to specific weekdays and time period during each day.\rSpecify the "
               "TEXT to be used for internal logger, local and remote tracing when an user group is enabled or "
               "disabled.";
        QTest::newRow("twitter stop") << "KDescriptionSystemTwitterStop"
                                      << "Click STOP to remove this device from Twitter account.";
        QTest::newRow("interactive sms")
            << "KDescriptionInteractiveSms"
            << "Here you can set the text of SMS that could be sent to Users:\r- when the user is enabled (START "
               "date/time).\r- when the user is disabled (EXPIRY date/time).\r- when the user consumes a ticket\r  "
               "(remaining tickets included at the end of SMS).\r- when the command is denied by POLICIES P001 / "
               "P002.";
        QTest::newRow("language") << "KLanguage" << "EN";
    }

    void englishTextsAreThoseOfTheProgram()
    {
        QFETCH(QString, key);
        QFETCH(QString, english);
        QCOMPARE(TextOf(key, "en"), english);
    }

    // Texts of a given length and shape, where only their content is fixed.
    void longTextsHaveTheirShape_data()
    {
        QTest::addColumn<QString>("key");
        // -1 means that the length is not checked for that row; only the number of lines is.
        QTest::addColumn<int>("length");
        // Counts the pieces between breaks, with empty ones included. Six lines therefore mean
        // five breaks, and a break at the very end adds one more, empty piece: "a\rb\r" counts as
        // three.
        QTest::addColumn<int>("lines");
        QTest::newRow("tcpush") << "KVarnoTCPUSH" << 438 << 6;
        QTest::newRow("users 1") << "KDescriptionPolicyUsers1" << 344 << 4;
        QTest::newRow("calls in") << "KDescriptionPolicyCallsIn" << 669 << 8;
        QTest::newRow("web v500") << "KDescriptionPolicyWebV500" << 466 << 10;
        QTest::newRow("twitter") << "KDescriptionSystemTwitter" << -1 << 18; // 17 lines and a final break
        QTest::newRow("ifttt v500") << "KDescriptionSystemIFTTTv500" << -1 << 11;
        QTest::newRow("longest") << "KDescriptionChannelsPulseCounters" << 785 << 6;
    }

    void longTextsHaveTheirShape()
    {
        QFETCH(QString, key);
        QFETCH(int, length);
        QFETCH(int, lines);
        const QString text = TextOf(key, "en");
        if (length >= 0)
            QCOMPARE(text.size(), length);
        QCOMPARE(text.split('\r').size(), lines);
    }

    // Positions count from 0, so at(12) is the thirteenth line. The link must stand alone on its
    // line between angle brackets, followed by an empty line and then the warning; a line added or
    // removed above it shifts all of these positions.
    void twitterDescriptionHoldsItsLink()
    {
        const QStringList lines = ModuleDynamicConstant::KDescriptionSystemTwitter("en").split('\r');
        QVERIFY(lines.at(12).startsWith("<https:") && lines.at(12).endsWith('>'));
        // This line ends with a blank that belongs to the text. Trimming line ends anywhere
        // between the table and the function would lose it.
        QVERIFY(lines.at(3).startsWith("- SETTINGS > ") && lines.at(3).endsWith(' '));
        QCOMPARE(lines.at(13), QString());
        QCOMPARE(lines.at(14), QString("WARNING"));
    }

    // The lookup rule, with a table that holds two full keys and one bare key.
    void lookupFollowsTheRule_data()
    {
        // A translation is given only when the code, in either case, has a registered table and
        // that table holds the full key. Otherwise the English text comes back, as for "de", which
        // has no table, and for KTooltipMainFile, which the Italian one lacks.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        QTest::newRow("translated") << "KAreYouSure" << "it" << "Sei sicuro?";
        QTest::newRow("code in capitals") << "KAreYouSure" << "IT" << "Sei sicuro?";
        QTest::newRow("english") << "KAreYouSure" << "en" << "Are You Sure?";
        QTest::newRow("no table") << "KAreYouSure" << "de" << "Are You Sure?";
        QTest::newRow("table lacks key") << "KTooltipMainFile" << "it" << "File";
        // The small table has an entry for this text under the bare key only. The lookup asks for
        // "ModuleDynamicConstant.KTakeSameTime", finds nothing and gives the English text.
        QTest::newRow("bare key not used") << "KTakeSameTime" << "it" << "This may take some time.";
        QTest::newRow("trailing break kept") << "KWebErrorBADDEST" << "it" << "Destinazione non valida\r";
    }

    void lookupFollowsTheRule()
    {
        QFETCH(QString, key);
        QFETCH(QString, code);
        QFETCH(QString, expected);
        // A small table made for this test stands under the code "it" in place of the real one.
        // Since init() has just dropped every table, it is the only one registered, and the
        // expected results do not depend on the translators' work.
        platform::RegisterTranslationTable("it", ":/tst_rule/rule_it.qm");
        QCOMPARE(TextOf(key, code), expected);
    }

    // Three cases in turn: Italian as used in Switzerland still picks the "it" table, because the
    // language decides and not the country; an explicit "en" wins over an Italian platform; a
    // German platform, with no table registered, falls back to English.
    void emptyCodeFollowsThePlatformLanguage()
    {
        platform::RegisterTranslationTable("it", ":/tst_rule/rule_it.qm");
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Switzerland));
        QCOMPARE(ModuleDynamicConstant::KAreYouSure(QString()), QString("Sei sicuro?"));
        QCOMPARE(ModuleDynamicConstant::KAreYouSure("en"), QString("Are You Sure?"));
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(ModuleDynamicConstant::KAreYouSure(QString()), QString("Are You Sure?"));
    }

    // The number is put into the text after it has been fetched, so a translation has to carry
    // "%capacity%" as well. A second placeholder stays as it is, and a text without one comes back
    // unchanged, its final break included.
    void capacityReplacesItsFirstPlaceholderOnly()
    {
        QCOMPARE(ReplaceCapacityPlaceholder(ModuleDynamicConstant::KSimCapacityWarning("en"), 250),
                 QString("Will be copied to the SIM Only the first 250 positions.\rContinue?"));
        QCOMPARE(ReplaceCapacityPlaceholder("%capacity% of %capacity%", 7), QString("7 of %capacity%"));
        QCOMPARE(ReplaceCapacityPlaceholder("no placeholder\r", 7), QString("no placeholder\r"));
    }

    // Unlike the capacity, an output number goes into every "<x>" of the text: with "3", "C<x>:
    // <x>/<x>" has all three replaced.
    void outputNumberReplacesEveryPlaceholder()
    {
        QCOMPARE(ReplaceOutputPlaceholder("C<x>: <x>/<x>", "3"), QString("C3: 3/3"));
    }

    void localControlRowsFollowTheModel_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("output");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("row1");
        QTest::newRow("Orvel O3") << "Orvel" << "3" << 15 << "C3: activate on closing";
        QTest::newRow("Quenda O1") << "Quenda" << "1" << 15 << "C1: activate on closing";
        QTest::newRow("Ilvar O2") << "Ilvar" << "2" << 9 << "C2: activate on closing";
        QTest::newRow("Fenna O4") << "Fenna" << "4" << 9 << "C4: activate on closing";
        // Without a model the short list of nine is used. The audio list does the opposite and
        // takes its long form for an empty model.
        QTest::newRow("no model") << "" << "1" << 9 << "C1: activate on closing";
    }

    void localControlRowsFollowTheModel()
    {
        QFETCH(QString, model);
        QFETCH(QString, output);
        QFETCH(int, rows);
        QFETCH(QString, row1);
        // The number of rows depends on the model, so it has to be set before the list is filled.
        MainModule::DeviceModel = model;
        QComboBox popup;
        // Rows already in the popup must go before the new ones are added. If they stayed, a list
        // of 15 would count 17 and "stale" would be the first item instead of "DISABLE".
        popup.addItems({"stale", "rows"});
        FillLocalControlModeList(&popup, output);
        QCOMPARE(popup.count(), rows);
        QCOMPARE(popup.itemText(0), QString("DISABLE"));
        QCOMPARE(popup.itemText(1), row1);
        for (int i = 0; i < popup.count(); ++i)
            QVERIFY2(!popup.itemText(i).contains("<x>"), qPrintable(popup.itemText(i)));
        // Row 14 exists only in the long list. It starts with "S" where row 1 starts with "C", so
        // it shows that the output number is filled in behind either letter.
        if (rows == 15)
            QCOMPARE(popup.itemText(14), QString("S%1: activate below / release above setpoint + safe").arg(output));
    }

    void localControlTextsAsFetchedKeepThePlaceholder()
    {
        const QStringList texts = LocalControlModeTexts("en");
        QCOMPARE(texts.size(), 15);
        QCOMPARE(texts.at(0), QString("DISABLE"));
        // Starts at 1 because "DISABLE" names no output. The other fourteen texts still carry
        // "<x>" here, since this function is given a language but no output number;
        // FillLocalControlModeList puts the number in.
        for (int i = 1; i < texts.size(); ++i)
            QVERIFY(texts.at(i).contains("<x>"));
    }

    void audioListsFollowTheModel_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("shown");
        // The short list has only "No Audio" and "Voice". A stored "5" matches neither, so the
        // first row is selected, just as the unknown "X" does in the long list.
        QTest::newRow("Fenna tone falls back") << "Fenna" << "5" << 2 << "No Audio";
        QTest::newRow("Fenna voice") << "Fenna" << "V" << 2 << "Voice";
        QTest::newRow("Ilvar none") << "Ilvar" << "0" << 2 << "No Audio";
        QTest::newRow("Quenda voice") << "Quenda" << "V" << 2 << "Voice";
        QTest::newRow("Orvel tone") << "Orvel" << "5" << 11 << "Tone 5";
        QTest::newRow("Orvel voice") << "Orvel" << "V" << 11 << "Voice";
        QTest::newRow("Orvel unknown") << "Orvel" << "X" << 11 << "No Audio";
        QTest::newRow("no model is long") << "" << "9" << 11 << "Tone 9";
    }

    void audioListsFollowTheModel()
    {
        QFETCH(QString, model);
        QFETCH(QString, stored);
        QFETCH(int, rows);
        QFETCH(QString, shown);
        MainModule::DeviceModel = model;
        QComboBox popup;
        FillAudioMessageList(&popup, stored);
        QCOMPARE(popup.count(), rows);
        QCOMPARE(popup.currentText(), shown);
        // Each item carries the stored code as its data and the wording as its text. In both forms
        // the list starts with "0" and ends with "V"; the long one has the tones in between.
        QCOMPARE(popup.itemData(0).toString(), QString("0"));
        QCOMPARE(popup.itemData(rows - 1).toString(), QString("V"));
        QCOMPARE(popup.itemText(rows - 1), QString("Voice"));
    }

    // The altered caption works as a marker. The second call finds the 11 rows it needs, leaves
    // them alone and only selects the row for "3". Changing to Fenna calls for 2 rows, so the list
    // is built anew, and as "3" is no longer in it the selection falls to row 0.
    void audioListIsRebuiltOnlyWhenItsSizeIsWrong()
    {
        MainModule::DeviceModel = "Orvel";
        QComboBox popup;
        FillAudioMessageList(&popup, "3");
        popup.setItemText(3, "kept"); // a rebuild would restore "Tone 3"
        FillAudioMessageList(&popup, "3");
        QCOMPARE(popup.currentText(), QString("kept"));
        MainModule::DeviceModel = "Fenna";
        FillAudioMessageList(&popup, "3");
        QCOMPARE(popup.count(), 2);
        QCOMPARE(popup.currentIndex(), 0);
    }

    // The table format: what the generator refuses and what it keeps.
    void tableFormat_data()
    {
        // A key and its text are parted by the first bar, and a line that starts with a bar
        // continues the text after a "\r". "KA|One\n|Two\n|" therefore ends in an empty
        // continuation, which gives the final break of "One\rTwo\r".
        QTest::addColumn<QString>("content");
        // An empty value can stand for a refusal because no valid table yields one: an empty text
        // is refused itself, as the row "empty text" shows.
        QTest::addColumn<QString>("english"); // empty: the table must be refused
        QTest::newRow("one line") << "KA|Text" << "Text";
        QTest::newRow("line breaks") << "KA|One\n|Two\n|" << "One\rTwo\r";
        // A blank at the end of a line is easily lost in an editor, so it must be closed with a
        // bar. That bar is not part of the text, and the same blank without it is refused.
        QTest::newRow("guarded blank") << "KA|Ends with blank |\n|Next" << "Ends with blank \rNext";
        QTest::newRow("bar inside") << "KA|a|b" << "a|b";
        QTest::newRow("comments") << "# note\n\nKA|x" << "x";
        QTest::newRow("unguarded blank") << "KA|Ends with blank " << "";
        QTest::newRow("duplicate") << "KA|x\nKA|y" << "";
        QTest::newRow("empty text") << "KA|" << "";
        QTest::newRow("bad key") << "Name|x" << "";
        QTest::newRow("blank in key") << "K A|x" << "";
        QTest::newRow("orphan line") << "# note\n|x" << "";
    }

    void tableFormat()
    {
        QFETCH(QString, content);
        QFETCH(QString, english);
        const textgen::TextTable table = textgen::ParseTextTable(content);
        if (english.isEmpty()) {
            QVERIFY(!table.errors.isEmpty());
            return;
        }
        QVERIFY2(table.errors.isEmpty(), qPrintable(table.errors.join('\n')));
        QCOMPARE(table.texts.size(), 1);
        QCOMPARE(table.texts.first().english, english);
    }

    // The skeleton a translator starts from reads back as the table.
    void skeletonReadsBackAsTheTable()
    {
        const textgen::TextTable table = textgen::ReadTextTable(QStringLiteral(TEXTS_TABLE));
        QTemporaryDir dir;
        const QString path = dir.filePath("skeleton.ts");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Called without kept translations, so every entry is written as unfinished with an empty
        // translation.
        file.write(textgen::WriteTranslationSource(table.texts, "it_IT").toUtf8());
        // Closing writes out what QFile still holds in its buffer. The reader opens the file by
        // its path and could otherwise find it cut short.
        file.close();
        const textgen::TranslationSource read = textgen::ReadTranslationSource(path);
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        QCOMPARE(read.language, QString("it_IT"));
        QCOMPARE(read.entries.size(), table.texts.size());
        for (int i = 0; i < read.entries.size(); ++i) {
            QCOMPARE(read.entries.at(i).id, kPrefix + table.texts.at(i).key);
            // The source file is XML, where a parser turns a bare carriage return into a newline.
            // Comparing the English texts therefore also shows that their "\r" breaks survive
            // being written and read.
            QCOMPARE(read.entries.at(i).source, table.texts.at(i).english);
            QVERIFY(read.entries.at(i).unfinished && read.entries.at(i).translation.isEmpty());
        }
    }

    // Bringing a translation to a changed table keeps what still fits and
    // flags what a translator must look at again.
    void updatedTranslationFollowsTheTable()
    {
        textgen::TranslationSource old;
        old.language = "it_IT";
        // The three old entries are the three cases: KSame has unchanged English, KChanged has new
        // English under the same key, and KGone is no longer in the table. All are marked
        // finished, so an unfinished one later on is the update's doing.
        old.entries = {{kPrefix + "KSame", "Same", "Uguale", false},
                       {kPrefix + "KChanged", "Old text", "Testo vecchio", false},
                       {kPrefix + "KGone", "Gone", "Sparito", false}};
        const textgen::TextTable table = textgen::ParseTextTable("KSame|Same\nKChanged|New\rtext\nKNew|New");
        QVERIFY(table.errors.isEmpty());
        const QHash<QString, textgen::Translation> kept = textgen::TranslationsForTable(table.texts, old);
        // KSame and KChanged remain. KGone is dropped because the table lacks it, and KNew has no
        // old entry to take a translation from. The result is keyed by the bare key, although the
        // old entries carry the full one.
        QCOMPARE(kept.size(), 2);
        QCOMPARE(kept.value("KSame").text, QString("Uguale"));
        QVERIFY(!kept.value("KSame").unfinished);
        QCOMPARE(kept.value("KChanged").text, QString("Testo vecchio"));
        QVERIFY(kept.value("KChanged").unfinished);

        QTemporaryDir dir;
        QFile file(dir.filePath("it.ts"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(textgen::WriteTranslationSource(table.texts, old.language, kept).toUtf8());
        file.close();
        const textgen::TranslationSource read = textgen::ReadTranslationSource(file.fileName());
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        QCOMPARE(read.entries.size(), 3);
        // The entry pairs the new English with the old translation, so a translator sees both,
        // while the unfinished mark keeps the old wording from counting as done.
        QCOMPARE(read.entries.at(1).source, QString("New\rtext"));
        QCOMPARE(read.entries.at(1).translation, QString("Testo vecchio"));
        QVERIFY(read.entries.at(1).unfinished);
        QCOMPARE(read.entries.at(2).id, kPrefix + "KNew");
        QVERIFY(read.entries.at(2).unfinished && read.entries.at(2).translation.isEmpty());
    }

    // A translation table holds every key, with the current English source,
    // and the compiled table gives its translations through the functions.
    void everyTableCoversEveryKey_data() { AddLanguageRows(); }

    void everyTableCoversEveryKey()
    {
        QFETCH(QString, code);
        LOAD_TRANSLATIONS_OR_SKIP(code, entries);
        const textgen::TextTable table = textgen::ReadTextTable(QStringLiteral(TEXTS_TABLE));
        // Equal sizes together with the search for every key below rule out extra entries too: a
        // key that has left the table would make the translation source larger.
        QCOMPARE(entries.size(), table.texts.size());
        // Needed because init() dropped the tables. Without it TextOf would give the English text
        // and the comparison with the translation would fail.
        RegisterTranslationTables();
        for (const textgen::KeyedText &t : table.texts) {
            const auto found = entries.constFind(kPrefix + t.key);
            QVERIFY2(found != entries.constEnd(), qPrintable("missing " + t.key));
            QVERIFY2(found->source == t.english, qPrintable("stale English source of " + t.key));
            QVERIFY2(!found->unfinished && !found->translation.isEmpty(), qPrintable("untranslated " + t.key));
            // The expected text comes from the translation source and the actual one through the
            // registered table, so a compiled table that lags behind its source is found here.
            QCOMPARE(TextOf(t.key, code), found->translation);
        }
        // Each table names its own language: under "it" this text must read "IT".
        QCOMPARE(ModuleDynamicConstant::KLanguage(code), code.toUpper());
    }

    void translationsKeepPlaceholdersAndLineBreaks_data() { AddLanguageRows(); }

    void translationsKeepPlaceholdersAndLineBreaks()
    {
        QFETCH(QString, code);
        LOAD_TRANSLATIONS_OR_SKIP(code, entries);
        // The hash is not const, so looping over it directly could detach it, which as_const
        // prevents.
        for (const textgen::TranslationEntry &e : std::as_const(entries)) {
            const QString &en = e.source;
            const QString &tr = e.translation;
            const QByteArray what = e.id.toUtf8();
            QVERIFY2(tr.count('\r') == en.count('\r'), what.constData());
            // Equal counts do not show where the breaks are. "A\rB\r" and "A\r\rB" both have two,
            // but only the first ends with one.
            QVERIFY2(tr.endsWith('\r') == en.endsWith('\r'), what.constData());
            QVERIFY2(!tr.contains('\n'), what.constData());
            // Placeholders are replaced by searching for these exact strings. A translation that
            // altered "<x>" would show it to the user and never receive the number, so each must
            // occur as often as in the English text.
            for (const char *placeholder : {"%capacity%", "<x>", "&&", "<https:"})
                QVERIFY2(tr.count(placeholder) == en.count(placeholder), what.constData());
        }
    }

    // Texts that tell a state apart by comparison must stay apart in every
    // language.
    void textsThatTellStatesApartDiffer_data() { AddLanguageRows(); }

    void textsThatTellStatesApartDiffer()
    {
        QFETCH(QString, code);
        LOAD_TRANSLATIONS_OR_SKIP(code, entries);
        // The macro is used here only for its skip and its check that the source can be read; the
        // texts compared below come from the registered tables.
        Q_UNUSED(entries);
        RegisterTranslationTables();
        using namespace ModuleDynamicConstant;
        QVERIFY(KToolTipStartAsBase(code) != KToolTipStartAsAdvanced(code));
        QVERIFY(KTooltipEditSystemTwitterRegistrationButton(code) != KTooltipEditSystemTwitterRemoveButton(code));
        const QStringList special{KTooltipEditRecipientTwitter(code),  KTooltipEditRecipientLastCall(code),
                                  KTooltipEditRecipientLastData(code), KTooltipEditRecipientLastSMS(code),
                                  KTooltipEditRecipientDevice(code),   KTooltipEditRecipientConsole(code)};
        // A set drops duplicates, so if two of the six texts were equal it would hold five and the
        // sizes would differ.
        QCOMPARE(QSet<QString>(special.begin(), special.end()).size(), special.size());
        const QStringList localControl = LocalControlModeTexts(code);
        QCOMPARE(QSet<QString>(localControl.begin(), localControl.end()).size(), localControl.size());
    }

    // Factory record names are record data: a Commands name is edited in a
    // field of 20 characters, a logic-rule name ("TAMSEL 10") in one of 15.
    void defaultNamesFitTheirFields_data()
    {
        AddLanguageRows();
        QTest::newRow("en") << "en";
    }

    void defaultNamesFitTheirFields()
    {
        QFETCH(QString, code);
        // The macro looks for a source file, which English does not need, so "en" goes around it.
        // It expands to several statements, so the braces are required.
        if (code != "en") {
            LOAD_TRANSLATIONS_OR_SKIP(code, entries);
            Q_UNUSED(entries);
        }
        RegisterTranslationTables();
        for (auto it = IndexByKey().constBegin(); it != IndexByKey().constEnd(); ++it) {
            if (!it.key().startsWith("KDefault"))
                continue;
            const QString name = it.value()->text(code);
            // The limit of 20 is applied to all names whose key starts with "KDefault". "POWER
            // SUPPLY MONITOR" uses exactly 20, so it leaves no room for even one more letter.
            QVERIFY2(name.size() <= 20 && !name.contains('\r'), qPrintable(it.key() + ": " + name));
        }
        // The 3 is the blank and two digits that follow the word, as in " 10". That leaves 12
        // characters for the word itself; "TAMSEL" takes 6.
        QVERIFY(ModuleDynamicConstant::KDefaultPolicyTamsel(code).size() + 3 <= 15);
    }

    void emptyCodeFollowsThePlatformLanguageWithTheRealTables_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QLocale>("platform");
        QTest::newRow("it") << "it" << QLocale(QLocale::Italian, QLocale::Italy);
        // Qt names these two locales nb_NO and nn_NO, neither of which starts with the program's
        // code "no". Both have to lead to the same table.
        QTest::newRow("no, bokmal") << "no" << QLocale(QLocale::NorwegianBokmal, QLocale::Norway);
        QTest::newRow("no, nynorsk") << "no" << QLocale(QLocale::NorwegianNynorsk, QLocale::Norway);
        QTest::newRow("pl") << "pl" << QLocale(QLocale::Polish, QLocale::Poland);
    }

    void emptyCodeFollowsThePlatformLanguageWithTheRealTables()
    {
        QFETCH(QString, code);
        QFETCH(QLocale, platform);
        LOAD_TRANSLATIONS_OR_SKIP(code, entries);
        RegisterTranslationTables();
        QLocale::setDefault(platform);
        // Read from the translation source, so the expected value does not depend on the lookup
        // under test.
        const QString translated = entries.value(kPrefix + "KLanguage").translation;
        QCOMPARE(ModuleDynamicConstant::KLanguage(QString()), translated);
        QCOMPARE(ModuleDynamicConstant::KLanguage("en"), QString("EN"));
    }

    // The toolkit's dialogs speak our Bokmål wording under every code a
    // Norwegian platform reports, not only under the program's own.
    void toolkitTextsFollowOurNorwegianOnEveryPlatformCode_data()
    {
        QTest::addColumn<QLocale>("platform");
        QTest::newRow("bokmal") << QLocale(QLocale::NorwegianBokmal, QLocale::Norway);
        QTest::newRow("nynorsk") << QLocale(QLocale::NorwegianNynorsk, QLocale::Norway);
    }
    void toolkitTextsFollowOurNorwegianOnEveryPlatformCode()
    {
        // The variable has the same name as the namespace. The calls below still reach the
        // namespace, because a name in front of "::" is looked up among namespaces and types only.
        QFETCH(QLocale, platform);
        if (!QFileInfo::exists(QStringLiteral(":/i18n-qt/qtbase_no.qm")))
            QSKIP("no Norwegian table of the toolkit's texts");
        RegisterTranslationTables();
        QLocale::setDefault(platform);
        // A failed comparison leaves the function early, and init() does not touch the toolkit's
        // translations. The guard puts them back to English on every way out, so the wording of
        // later dialogs does not depend on this test.
        const auto restore = qScopeGuard([] {
            platform::InstallToolkitTranslations(QStringLiteral("en"));
            QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        });
        // The empty code makes the call follow the default locale, so that has to be set first.
        platform::InstallToolkitTranslations(QString());
        // Context and English text must match the toolkit's own exactly, including the "&". When
        // there is no match, translate() returns the English text and the comparison fails.
        QCOMPARE(QCoreApplication::translate("QFileDialog", "File &name:"), QString("Fil&navn:"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Save All"), QString("Lagre alle"));
    }
};

// Creates the QApplication that the combo boxes in these tests need. The moc output is included
// after it because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestTexts)
#include "tst_texts.moc"

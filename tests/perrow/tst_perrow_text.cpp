/*
 * Checks the pure text functions that read a module's replies, build its commands, and interpret
 * preferences and keyed texts, along with the start-up read of the preferences file. Most checks
 * are pairs: a function ending in _data fills a table, and Qt Test then runs the function of the
 * same name once per row, where QFETCH or QTEST picks columns by name. Such a name must match its
 * column exactly, and so must the type. Nearly all rows are independent, but the start-up test
 * changes process-wide state (program folder, message record, console module) and sets it anew for
 * each row.
 */
#include "perrow/App.h"
#include "perrow/ConsoleModule.h"
#include "perrow/ModuleDynamicConstants.h"
#include "perrow/ReplyText.h"

#include "platform/LocalizedText.h"
#include "platform/MessageBox.h"
#include "platform/ProgramFolder.h"
#include "platform/RegularFiles.h"
#include "tools/devsim/ConsoleCommands.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace ReplyText;

// Qt Test finds the private slots through the meta-object, so Q_OBJECT is required, and it runs
// them in declaration order. Slots ending in _data are not run as tests themselves.
class TestPerrowText : public QObject {
    Q_OBJECT
private slots:
    // The rows fix a two-step rule: the tail must match at the end, letter case included, and only
    // then are all CR and LF before it cut as well. In "R7.46\r\n\r\nOK\r\n" the tail goes first,
    // then "\r\n\r\n", which leaves "R7.46".
    void stripReplyTail_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("tail");
        QTest::addColumn<QString>("expected");
        QTest::newRow("text and OK") << "R7.46\r\n\r\nOK\r\n" << "OK\r\n" << "R7.46";
        // Without a matching tail the reply comes back unchanged, its own line end included.
        // Trimming line ends in every case would break this row.
        QTest::newRow("no tail") << "R7.46\r\n" << "OK\r\n" << "R7.46\r\n";
        QTest::newRow("empty") << "" << "OK\r\n" << "";
        QTest::newRow("case counts") << "x\r\nok\r\n" << "OK\r\n" << "x\r\nok\r\n";
        QTest::newRow("the tail alone") << "OK\r\n" << "OK\r\n" << "";
        QTest::newRow("tail longer than the reply") << "K\r\n" << "OK\r\n" << "K\r\n";
        // Cutting "\r\n" leaves "250\n\r", and the remaining mix of LF and CR goes too, whatever
        // its order.
        QTest::newRow("line tail, LF CR left before it") << "250\n\r\r\n" << "\r\n" << "250";
        QTest::newRow("blanks before the tail stay") << "250 \r\nOK\r\n" << "OK\r\n" << "250 ";
        // Every text ends with the empty tail, so the match succeeds and the trimming of line ends
        // still takes place.
        QTest::newRow("empty tail cuts the line ends") << "x\r\n" << "" << "x";
    }
    void stripReplyTail()
    {
        QFETCH(QString, reply);
        QFETCH(QString, tail);
        QFETCH(QString, expected);
        QCOMPARE(StripReplyTail(reply, tail), expected);
    }

    // Three outcomes are told apart: None for lines that are no failure, Error for a failure, and
    // SendAgain for the codes CME 515 and CMS 14. Matching starts at the first character and
    // ignores letter case.
    void judgeLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("verdict");
        // The verdicts travel as int, so the enum needs no metatype declaration to be a table
        // column.
        const int none = int(LineVerdict::None), error = int(LineVerdict::Error), again = int(LineVerdict::SendAgain);
        QTest::newRow("ERROR") << "ERROR" << error;
        QTest::newRow("error lower") << "error" << error;
        QTest::newRow("cme 515") << "+CME ERROR: 515" << again;
        QTest::newRow("cms 14") << "+CMS ERROR: 14" << again;
        QTest::newRow("cme 10") << "+CME ERROR: 10" << error;
        QTest::newRow("113 ignored") << "ERROR 113" << none;
        QTest::newRow("114 ignored") << "ERROR 114: busy" << none;
        QTest::newRow("ERROR 006") << "ERROR 006: PIN command error" << error;
        QTest::newRow("text") << "OK" << none;
        // An ERROR on a later line does not count, because the text is judged from its beginning.
        QTest::newRow("text then ERROR") << "R7.46\nERROR" << none;
        QTest::newRow("empty") << "" << none;
        // The exchange cuts only CR and LF off a line: blanks stay.
        QTest::newRow("blank before ERROR") << " ERROR" << none;
        QTest::newRow("blank after ERROR begins with ERROR") << "ERROR " << error;
        QTest::newRow("blank before a busy code") << " +CME ERROR: 515" << none;
        QTest::newRow("busy, lower case, no blank") << "+cms error:14" << again;
        QTest::newRow("busy code after a tab") << "+CME ERROR:\t515" << again;
        QTest::newRow("numbered error without a number") << "+CME ERROR:" << error;
        // The busy codes are compared as whole numbers, so 5150 is a plain error. The ignored
        // codes 113 and 114 work differently: they match as prefixes, which is why "ERROR 1130"
        // further down gives None.
        QTest::newRow("515 must be the whole number") << "+CME ERROR: 5150" << error;
        // The digits end in 515, but the value does not fit an int. It must neither wrap round nor
        // be cut down to a busy code.
        QTest::newRow("number too long for an int") << "+CME ERROR: 99999999999515" << error;
        QTest::newRow("113 in lower case") << "error 113" << none;
        QTest::newRow("1130 begins with 113") << "ERROR 1130" << none;
        QTest::newRow("ERROR 112") << "ERROR 112" << error;
        QTest::newRow("ERRORS begins with ERROR") << "ERRORS" << error;
    }
    void judgeLine()
    {
        QFETCH(QString, line);
        QFETCH(int, verdict);
        QCOMPARE(int(JudgeLine(line)), verdict);
    }

    // An empty result means that no usable language was named. The key may have blanks round it
    // and any letter case, while the value must equal one of the offered codes exactly.
    void preferencesLanguage_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("language");
        QTest::newRow("it") << "Top=10\nLanguage=it\n" << "it";
        QTest::newRow("en crlf") << "Language=en\r\n" << "en";
        QTest::newRow("key trimmed, any case") << "  LANGUAGE \t=it" << "it";
        // The value is taken with its leading blank, and " it" is not among the offered codes.
        QTest::newRow("value not trimmed") << "Language= it" << "";
        // A line with a second equals sign is passed over as if absent, so the earlier "it" still
        // stands.
        QTest::newRow("two equals skipped") << "Language=it\nLanguage=en=x" << "it";
        QTest::newRow("comment") << ";Language=it" << "";
        QTest::newRow("blank before comment") << " ;Language=it" << "";
        QTest::newRow("corvane codes") << "Language=pl" << "";
        QTest::newRow("empty value") << "Language=" << "";
        // The last valid line wins before its value is checked. "no" replaces "it" and is then
        // refused, so the result is empty and does not fall back to "it".
        QTest::newRow("last decides") << "Language=it\nLanguage=no" << "";
        QTest::newRow("no line") << "Top=1" << "";
    }
    void preferencesLanguage()
    {
        QFETCH(QString, file);
        QFETCH(QString, language);
        QCOMPARE(PreferencesLanguage(file, {QStringLiteral("en"), QStringLiteral("it")}), language);
    }

    // The preferences file in the folder above the program's: read when it
    // is a regular file; one that is there and is not read is told of once,
    // with the file and the reason, and the defaults stay; none says nothing.
    void preferencesFileAtStart_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("language");
        QTest::newRow("regular file") << "file" << "" << "it";
        QTest::newRow("missing") << "missing" << "" << "";
        QTest::newRow("pipe") << "pipe" << "It is not a regular file" << "";
        QTest::newRow("folder behind a link") << "folder" << "It is not a regular file" << "";
        QTest::newRow("above 16 MiB") << "large" << "It is larger than 16 MiB." << "";
    }
    void preferencesFileAtStart()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        // The program folder is a subfolder of the temporary one, so that the file written beside
        // it lies in the folder above the program's.
        QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("Perrow"))));
        const QString path = folder.filePath(QStringLiteral("preferences.vqr"));
        QFile file(path);
        if (kind == QLatin1String("file") || kind == QLatin1String("large")) {
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("Language=it\n");
            // Growing the file keeps its first line, so a reader that ignored the limit would
            // still find "it" and fail the row. The size is one byte past the limit, the smallest
            // that must be refused.
            if (kind == QLatin1String("large"))
                QVERIFY(file.resize(platform::TextFileSizeLimit + 1));
            file.close();
        } else if (kind == QLatin1String("pipe")) {
            // Nothing ever writes to this pipe. Code that opened it for reading in the usual
            // blocking way before checking its kind would hang here, not merely fail.
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("elsewhere"))));
            // The link itself has the expected file name, while its target is a folder. The kind
            // must therefore be judged on what the link leads to.
            QVERIFY(QFile::link(folder.filePath(QStringLiteral("elsewhere")), path));
        }
        platform::MessageBox::setTestMode(true);
        // The counts checked below belong to this row alone, so messages recorded by earlier rows
        // have to go first.
        platform::MessageBox::clearRecord();
        platform::SetProgramFolderForTests(folder.filePath(QStringLiteral("Perrow")));
        // The language is static and outlives a row. Without this reset the "it" read by the first
        // row could still be there when later rows expect the empty default.
        ConsoleModule::resetForTests();
        App_Event_Open();
        // This comes before the checks because a failing check returns from the function at once.
        // Later tests would then be left with the path of a temporary folder that is deleted on
        // return.
        platform::SetProgramFolderForTests(QString());

        QTEST(ConsoleModule::Language, "language");
        // An empty reason covers both the file that was read and the file that is missing: neither
        // may bring up a message.
        if (reason.isEmpty()) {
            QCOMPARE(platform::MessageBox::shownTexts().size(), 0);
            return;
        }
        QCOMPARE(platform::MessageBox::shownTexts().size(), 1);
        const QString message = platform::MessageBox::lastShownText();
        QVERIFY2(message.startsWith(QStringLiteral("A file of the program could not be read")), qPrintable(message));
        QVERIFY2(message.contains(path) && message.contains(reason), qPrintable(message));
    }

    // The command carries day, month and two-digit year, each padded to two digits, then the time
    // in 24-hour form. 5 March 2024 gives 05/03/24, and the year 2000 gives 00.
    void clockCommand()
    {
        QCOMPARE(ClockCommand(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))), QStringLiteral("at#clock=05/03/24,14:07:09"));
        QCOMPARE(ClockCommand(QDateTime(QDate(2000, 1, 1), QTime(0, 0, 0))), QStringLiteral("at#clock=01/01/00,00:00:00"));
    }

    void moduleFormOfPinCommand() { QCOMPARE(ModuleForm(QStringLiteral("at#cpin=1234")), QStringLiteral("at+cpin=1234")); }

    void registration_data()
    {
        // registered: whether the report goes on to ask for the signal and
        // the operator (the home network and roaming alone).
        QTest::addColumn<QString>("reply");
        QTest::addColumn<int>("registration");
        QTest::addColumn<bool>("registered");
        QTest::newRow("not registered") << "+CREG: 0,0" << int(Registration::NotRegistered) << false;
        QTest::newRow("home") << "+CREG: 0,1" << int(Registration::Home) << true;
        QTest::newRow("searching") << "+CREG: 0,2" << int(Registration::Searching) << false;
        QTest::newRow("denied") << "+CREG: 0,3" << int(Registration::Denied) << false;
        QTest::newRow("four") << "+CREG: 0,4" << int(Registration::Unknown) << false;
        QTest::newRow("roaming") << "+CREG: 0,5" << int(Registration::Roaming) << true;
        // What follows the first comma is 1,"00C3","1A2B" and not a bare 1, so the reply counts as
        // Unknown and not as Home.
        QTest::newRow("location fields") << "+CREG: 2,1,\"00C3\",\"1A2B\"" << int(Registration::Unknown) << false;
        // None means that the reply is no report of this kind, through a missing comma or another
        // prefix. Unknown means a report whose state is not one of the listed digits.
        QTest::newRow("no comma") << "+CREG: 0" << int(Registration::None) << false;
        QTest::newRow("other prefix") << "+CGREG: 0,1" << int(Registration::None) << false;
    }
    void registration()
    {
        QFETCH(QString, reply);
        QFETCH(int, registration);
        QFETCH(bool, registered);
        const Registration read = RegistrationOf(reply, QStringLiteral("+CREG:"));
        QCOMPARE(int(read), registration);
        QCOMPARE(IsRegistered(read), registered);
    }

    // A value needs the +CSQ: prefix and a comma after the number; otherwise the result is -1,
    // which stays distinct from a true 0. The percentage is taken of 31, so 15 gives 1500 / 31 =
    // 48.
    void signal()
    {
        QCOMPARE(SignalOf(QStringLiteral("+CSQ: 15,99")), 15);
        QCOMPARE(SignalPercentage(15), 48);
        QCOMPARE(SignalPercentage(31), 100);
        QCOMPARE(SignalOf(QStringLiteral("+CSQ: 0,0")), 0);
        QCOMPARE(SignalOf(QStringLiteral("+CSQ: 15")), -1);
        QCOMPARE(SignalOf(QStringLiteral("OK")), -1);
    }

    void reportValues()
    {
        QCOMPARE(OperatorOf(QStringLiteral("+COPS: 0,0,\"Operator One\"")), QStringLiteral("Operator One"));
        // With a single field there is no name to return, so that field itself comes back.
        QCOMPARE(OperatorOf(QStringLiteral("+COPS: 0")), QStringLiteral("0"));
        QCOMPARE(ServiceCentreOf(QStringLiteral("+CSCA: \"+3900\",145\r\nOK\r\n"), QStringLiteral("+CSCA: \"+3900\",145")),
                 QStringLiteral("+3900"));
        QCOMPARE(PhonebookCapacityOf(QStringLiteral("+CPBS: \"SM\",12,250")), QStringLiteral("250"));
        QCOMPARE(PhonebookCapacityOf(QStringLiteral("+CPBS: \"ME\",12,250")), QStringLiteral("---"));
        // The three dashes are what stands in for a missing capacity, so an empty reply still
        // yields a text to show.
        QCOMPARE(PhonebookCapacityOf(QString()), QStringLiteral("---"));
        // Starting at -1 makes it visible if ClockOf reports success without writing the weekday.
        int weekday = -1;
        QString clock;
        QVERIFY(ClockOf(QStringLiteral("#CLOCK: \"3/05/03/24,14:07:09\""), &weekday, &clock));
        QCOMPARE(weekday, 3);
        QCOMPARE(clock, QStringLiteral("05/03/24,14:07:09"));
        // CR LF counts as one line end. Splitting at each character would give a third, empty
        // line.
        QCOMPARE(WorkLines(QStringLiteral("Main: 1\r\nBattery: 2")).size(), 2);
        QCOMPARE(PinCounts(QStringLiteral("+CPINC: 3,3,10,10")), QStringList({"3", "3", "10", "10"}));
        QVERIFY(PinCounts(QStringLiteral("ERROR")).isEmpty());
    }

    // Under Form any six digits after the prefix pass; under Rule they must also be the digits
    // computed from the challenge. Both ignore what the other rows show to be harmless, such as
    // the closing line end.
    void genuineAnswer_data()
    {
        QTest::addColumn<bool>("rule");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("accepted");
        const QString ours = devsim::ConsoleCommands::ChallengeAnswer(QStringLiteral("123456"));
        // This answer must differ from the computed one, or the row "rule: other digits in form"
        // would expect a refusal of the right digits. If the rule happens to yield 654321, 654320
        // is used.
        const QString other = ours == QLatin1String("654321") ? QStringLiteral("654320") : QStringLiteral("654321");
        QTest::newRow("form: six digits") << false << "#HARK: " + other + "\r\n" << true;
        QTest::newRow("form: our rule's digits") << false << "#HARK: " + ours + "\r\n" << true;
        // The digits are judged as text, so leading zeros count towards the six.
        QTest::newRow("form: letter case, no blank") << false << "#hark:000001\r\n" << true;
        QTest::newRow("form: five digits") << false << "#HARK: 12345\r\n" << false;
        QTest::newRow("form: seven digits") << false << "#HARK: 1234567\r\n" << false;
        QTest::newRow("form: one digit") << false << "#HARK: 0\r\n" << false;
        QTest::newRow("form: a letter") << false << "#HARK: 12a456\r\n" << false;
        QTest::newRow("form: a sign") << false << "#HARK: -12345\r\n" << false;
        QTest::newRow("form: text after") << false << "#HARK: 123456 ok\r\n" << false;
        QTest::newRow("form: another answer") << false << "#DVC: 123456\r\n" << false;
        QTest::newRow("form: empty") << false << "" << false;
        QTest::newRow("rule: its digits") << true << "#HARK: " + ours + "\r\n" << true;
        QTest::newRow("rule: other digits in form") << true << "#HARK: " + other + "\r\n" << false;
        QTest::newRow("rule: one digit") << true << "#HARK: 0\r\n" << false;
    }

    void genuineAnswer()
    {
        QFETCH(bool, rule);
        QFETCH(QString, reply);
        QFETCH(bool, accepted);
        // The numbers 123 and 456 are the two halves of the challenge "123456" for which the
        // expected answer was computed.
        QCOMPARE(GenuineAnswerAccepted(rule ? DeviceCheck::Rule : DeviceCheck::Form, 123, 456, reply), accepted);
    }

    // False stands for any result other than Rule, which covers a missing line, a commented one
    // and an unknown value alike.
    void deviceCheckSetting_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("rule");
        QTest::newRow("none named") << "Language=it\n" << false;
        QTest::newRow("rule") << "Language=it\r\nDeviceCheck=rule\r\n" << true;
        // Here blanks round the value are dropped and its letter case is ignored, unlike the
        // Language value, which must match exactly.
        QTest::newRow("rule, letter case and blanks") << "deviceCHECK = RULE \n" << true;
        QTest::newRow("form") << "DeviceCheck=form\n" << false;
        QTest::newRow("commented out") << ";DeviceCheck=rule\n" << false;
        QTest::newRow("unknown value") << "DeviceCheck=strict\n" << false;
        // A lone CR ends a line too. Were it not so, both settings would run together into one
        // line with two equals signs.
        QTest::newRow("the last line counts") << "DeviceCheck=rule\rDeviceCheck=form\r" << false;
    }

    void deviceCheckSetting()
    {
        QFETCH(QString, file);
        QFETCH(bool, rule);
        QCOMPARE(PreferencesDeviceCheck(file) == DeviceCheck::Rule, rule);
    }

    void betaTitle()
    {
        QCOMPARE(AppTitleForBuild(QStringLiteral("Perrow"), 2, 0), QStringLiteral("Perrow BETA"));
        QCOMPARE(AppTitleForBuild(QStringLiteral("Perrow"), 3, 1), QStringLiteral("Perrow BETA"));
        QCOMPARE(AppTitleForBuild(QStringLiteral("Perrow"), 3, 0), QStringLiteral("Perrow"));
        // A title that already ends in BETA is not given the word twice.
        QCOMPARE(AppTitleForBuild(QStringLiteral("Perrow BETA"), 2, 0), QStringLiteral("Perrow BETA"));
    }

    void pinCounts_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QStringList>("counts");
        QTest::newRow("empty") << "" << QStringList();
        QTest::newRow("four counts") << "+CPINC: 3,3,10,10" << QStringList{"3", "3", "10", "10"};
        QTest::newRow("lower case, line ends") << "+cpinc: 2,3,9,10\r\n" << QStringList{"2", "3", "9", "10"};
        QTest::newRow("three counts") << "+CPINC: 3,3,10" << QStringList{"3", "3", "10"};
        // Splitting the empty rest gives one empty field, not an empty list. An empty list is
        // therefore the sign of another reply, and a non-empty one does not prove that there are
        // counts.
        QTest::newRow("no counts") << "+CPINC:" << QStringList{""};
        // The blank after the prefix is dropped, but blanks after a comma stay in their field, so
        // a caller comparing texts gets " 3".
        QTest::newRow("blanks inside stay") << "+CPINC: 3, 3" << QStringList{"3", " 3"};
        QTest::newRow("another reply") << "+CPIN: READY" << QStringList();
    }
    void pinCounts()
    {
        QFETCH(QString, reply);
        QTEST(PinCounts(reply), "counts");
    }

    void trimLineEnds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("trimmed");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("line ends only") << "\r\n\n\r" << "";
        QTest::newRow("CR LF around") << "\r\nOK\r\n" << "OK";
        // Only CR and LF are cut. The blank left before ERROR matters, since JudgeLine gives None
        // for a line that starts with one.
        QTest::newRow("blanks stay") << "\n ERROR \r" << " ERROR ";
        QTest::newRow("inner line end stays") << "\nR7.46\nERROR" << "R7.46\nERROR";
    }
    void trimLineEnds()
    {
        QFETCH(QString, text);
        QTEST(TrimLineEnds(text), "trimmed");
    }

    void leadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number");
        QTest::newRow("empty") << "" << 0;
        // Zero is also the answer when no number is there, so a caller that must tell the two
        // apart has to check the text itself.
        QTest::newRow("no number") << "x15" << 0;
        QTest::newRow("fraction dropped") << "15.9" << 15;
        QTest::newRow("blanks first") << " \t31,99" << 31;
        QTest::newRow("negative") << "-1" << -1;
        QTest::newRow("largest int") << "2147483647" << 2147483647;
        // Values outside the range of int stop at its nearest limit and do not wrap round to the
        // other sign.
        QTest::newRow("one past the largest") << "2147483648" << 2147483647;
        // The smallest int is written as a subtraction because 2147483648 does not fit an int; a
        // plain literal would have a wider type than the column.
        QTest::newRow("far below") << "-99999999999" << int(-2147483647 - 1);
    }
    void leadingNumber()
    {
        QFETCH(QString, text);
        QTEST(LeadingNumber(text), "number");
    }

    void signalQuality_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("quality");
        QTest::addColumn<int>("percentage");
        using Q = SignalQuality;
        // In rows that are not found the three numbers are fillers, since the test returns before
        // it reads them.
        QTest::newRow("empty") << "" << false << 0 << 0 << 0;
        QTest::newRow("no comma") << "+CSQ: 15" << false << 0 << 0 << 0;
        QTest::newRow("comma first") << "+CSQ: ,15" << false << 0 << 0 << 0;
        QTest::newRow("other reply") << "+CREG: 0,1" << false << 0 << 0 << 0;
        QTest::newRow("0 bad") << "+CSQ: 0,0" << true << 0 << int(Q::Bad) << 0;
        // The rows sit on the edges of the bands: 0 is bad, 1 to 5 poor, 6 to 9 medium, 10 to 14
        // good and 15 to 31 excellent. Anything outside 0 to 31 is not detectable.
        QTest::newRow("1 poor") << "+CSQ: 1,0" << true << 1 << int(Q::Poor) << 3;
        QTest::newRow("5 poor") << "+CSQ: 5,0" << true << 5 << int(Q::Poor) << 16;
        QTest::newRow("6 medium") << "+CSQ: 6,0" << true << 6 << int(Q::Medium) << 19;
        QTest::newRow("9 medium") << "+CSQ: 9,0" << true << 9 << int(Q::Medium) << 29;
        QTest::newRow("10 good") << "+CSQ: 10,0" << true << 10 << int(Q::Good) << 32;
        QTest::newRow("14 good") << "+CSQ: 14,0" << true << 14 << int(Q::Good) << 45;
        QTest::newRow("15 excellent") << "+CSQ: 15,99" << true << 15 << int(Q::Excellent) << 48;
        QTest::newRow("31 excellent") << "+CSQ: 31,0" << true << 31 << int(Q::Excellent) << 100;
        // A percentage of -1 tells the test to skip that check, as the scale ends at 31.
        QTest::newRow("32 not detectable") << "+CSQ: 32,0" << true << 32 << int(Q::NotDetectable) << -1;
        QTest::newRow("99 not detectable") << "+CSQ: 99,99" << true << 99 << int(Q::NotDetectable) << -1;
        QTest::newRow("negative not detectable") << "+CSQ: -1,0" << true << -1 << int(Q::NotDetectable) << -1;
        QTest::newRow("huge not detectable")
            << "+CSQ: 99999999999,0" << true << 2147483647 << int(Q::NotDetectable) << -1;
        // 2000 / 31 is 64.5, so this row shows that the percentage is cut and not rounded. The
        // fraction .7 of the signal is dropped before that.
        QTest::newRow("lower-case prefix, fraction") << "+csq: 20.7,0" << true << 20 << int(Q::Excellent) << 64;
        // The comma stands on the second line and does not count, so the first line has no
        // complete value.
        QTest::newRow("first line only") << "+CSQ: 12\r\n,5" << false << 0 << 0 << 0;
    }
    void signalQuality()
    {
        QFETCH(QString, reply);
        QFETCH(bool, found);
        QFETCH(int, signal);
        QFETCH(int, quality);
        QFETCH(int, percentage);
        // No row expects this number, so a value that was never written cannot pass by chance.
        int n = -12345;
        QCOMPARE(SignalValueOf(reply, &n), found);
        if (!found) {
            QCOMPARE(SignalOf(reply), -1);
            return;
        }
        QCOMPARE(n, signal);
        // SignalOf uses -1 for a missing value, so negative signals fold into it. SignalValueOf
        // keeps the two apart through its bool.
        QCOMPARE(SignalOf(reply), signal >= 0 ? signal : -1);
        QCOMPARE(int(SignalQualityOf(n)), quality);
        if (percentage >= 0)
            QCOMPARE(SignalPercentage(n), percentage);
    }

    void registrationWords_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("registration");
        using R = Registration;
        QTest::newRow("empty") << "" << "+CREG:" << int(R::None);
        QTest::newRow("0 not registered") << "+CREG: 0,0" << "+CREG:" << int(R::NotRegistered);
        QTest::newRow("2 searching") << "+CREG: 0,2" << "+CREG:" << int(R::Searching);
        QTest::newRow("lower-case prefix") << "+creg: 0,1" << "+CREG:" << int(R::Home);
        // The state is compared as text, not as a number: "01" is not "1".
        QTest::newRow("compared as a whole") << "+CREG: 0,01" << "+CREG:" << int(R::Unknown);
        QTest::newRow("nothing after the comma") << "+CREG: 0," << "+CREG:" << int(R::Unknown);
        QTest::newRow("first line only") << "+CREG: 0,1\r\n+CREG: 0,5" << "+CREG:" << int(R::Home);
        QTest::newRow("GPRS roaming") << "+CGREG: 0,5" << "+CGREG:" << int(R::Roaming);
        QTest::newRow("GPRS reply to the GSM prefix") << "+CGREG: 0,1" << "+CREG:" << int(R::None);
    }
    void registrationWords()
    {
        QFETCH(QString, reply);
        QFETCH(QString, prefix);
        QFETCH(int, registration);
        QCOMPARE(int(RegistrationOf(reply, prefix)), registration);
    }

    void phonebookCapacity_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("value");
        QTest::newRow("empty") << "" << "---";
        QTest::newRow("12 of 250") << "+CPBS: \"SM\",12,250" << "250";
        QTest::newRow("trailing line ends") << "+CPBS: \"SM\",12,250\r\n" << "250";
        QTest::newRow("lower case") << "+cpbs: \"sm\",0,1" << "1";
        // The capacity is whatever follows the last comma, so a reply with a single number gives
        // that number.
        QTest::newRow("one number only") << "+CPBS: \"SM\",250" << "250";
        QTest::newRow("total 0 is a number") << "+CPBS: \"SM\",0,0" << "0";
        QTest::newRow("nothing after the comma") << "+CPBS: \"SM\",12," << "---";
        QTest::newRow("not a number") << "+CPBS: \"SM\",12,many" << "---";
        // Qt's conversion to double accepts "nan" and "inf", so a successful conversion alone
        // would not be enough to call the field a number.
        QTest::newRow("nan is no number") << "+CPBS: \"SM\",12,nan" << "---";
        QTest::newRow("inf is no number") << "+CPBS: \"SM\",12,inf" << "---";
        // The expected beginning includes the blank and the quoted "SM", in any letter case.
        // Without that blank the reply is not recognised.
        QTest::newRow("no blank after the colon") << "+CPBS:\"SM\",12,250" << "---";
        QTest::newRow("another memory") << "+CPBS: \"ME\",12,250" << "---";
    }
    void phonebookCapacity()
    {
        QFETCH(QString, reply);
        QTEST(PhonebookCapacityOf(reply), "value");
    }

    // The first character after the prefix is the weekday, the next is a separator that is
    // skipped, and the rest of the first line is the clock text. Quotes are dropped.
    void clockText_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>("weekday");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "" << false << 0 << "";
        QTest::newRow("monday, quoted") << "#CLOCK: \"1/05/03/24,14:07:09\"" << true << 1 << "05/03/24,14:07:09";
        QTest::newRow("sunday") << "#clock: 7,01/01/00,00:00:00" << true << 7 << "01/01/00,00:00:00";
        QTest::newRow("digit 0") << "#CLOCK: 0/05/03/24,14:07:09" << true << 0 << "05/03/24,14:07:09";
        // The weekday is not checked against 1 to 7: 0 and 8 come through with success, so its
        // range is left to whoever uses it.
        QTest::newRow("digit 8") << "#CLOCK: 8/05/03/24,14:07:09" << true << 8 << "05/03/24,14:07:09";
        // A character that is no digit becomes weekday 0, and the text after it is still cut at
        // the same place.
        QTest::newRow("not a digit") << "#CLOCK: x/05/03/24" << true << 0 << "05/03/24";
        QTest::newRow("first line only") << "#CLOCK: 3/05/03/24\r\nOK" << true << 3 << "05/03/24";
        QTest::newRow("weekday alone") << "#CLOCK: 3" << true << 3 << "";
    }
    void clockText()
    {
        QFETCH(QString, reply);
        QFETCH(bool, found);
        int weekday = -1;
        QString text;
        QCOMPARE(ClockOf(reply, &weekday, &text), found);
        if (found) {
            QTEST(weekday, "weekday");
            QTEST(text, "text");
        }
    }

    void workTimes_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QStringList>("values"); // "-" where a line has no value
        // An empty reply still gives one line, an empty one, and that line has no value.
        QTest::newRow("empty") << "" << QStringList{"-"};
        QTest::newRow("one line") << "Main: 10h" << QStringList{" 10h"};
        QTest::newRow("two lines") << "Main: 10h\r\nBattery: 2h" << QStringList{" 10h", " 2h"};
        // A colon in first place has no label before it, so the line counts as having no value.
        // The value is otherwise everything after the first colon, blanks and further colons
        // included.
        QTest::newRow("colon first is none") << ":10h\r\nBattery:2h" << QStringList{"-", "2h"};
        QTest::newRow("first colon counts") << "A:1:2\rB:3" << QStringList{"1:2", "3"};
    }
    void workTimes()
    {
        QFETCH(QString, reply);
        QFETCH(QStringList, values);
        QStringList got;
        for (const QString &line : WorkLines(reply)) {
            QString value;
            got << (AfterColon(line, &value) ? value : QStringLiteral("-"));
        }
        QCOMPARE(got, values);
    }

    void keyedTexts()
    {
        namespace K = ModuleDynamicConstants;
        // The Italian texts checked below come from the registered translations, so this call has
        // to precede the lookups.
        K::RegisterTranslations();
        QCOMPARE(K::K_TerminalSpeaker(QStringLiteral("en")), QStringLiteral("Speaker\r"));
        QCOMPARE(K::K_ErrorWrongPin(QStringLiteral("en")).count(QLatin1Char('\r')), 2);
        QVERIFY(!K::K_ErrorWrongPin(QStringLiteral("en")).contains(QLatin1Char('\n')));
        QVERIFY(K::K_IllegalOperation(QStringLiteral("en")).startsWith(QStringLiteral("LOST CONNECTION. \r")));
        QCOMPARE(K::K_AreYouSure(QStringLiteral("it")), QStringLiteral("Sei sicuro?"));
        QCOMPARE(K::K_DaySunday(QStringLiteral("it")), QStringLiteral("Domenica"));
        // A language without translations falls back to the English text.
        QCOMPARE(K::K_TerminalCopy(QStringLiteral("xx")), QStringLiteral("Copy"));
        // The translation keeps the closing CR of the English text.
        QCOMPARE(K::K_TerminalSpeaker(QStringLiteral("it")), QStringLiteral("Altoparlante\r"));
    }
};

// The guiless main creates a QCoreApplication, so the tests need no display. The .moc include
// below supplies the meta-object code, which is needed because the Q_OBJECT class is defined in a
// .cpp file.
QTEST_GUILESS_MAIN(TestPerrowText)
#include "tst_perrow_text.moc"

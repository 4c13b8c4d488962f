#include "perrow/App.h"
#include "perrow/ModuleDynamicConstants.h"
#include "perrow/ReplyText.h"

#include "platform/LocalizedText.h"
#include "tools/devsim/ConsoleCommands.h"

#include <QTest>

using namespace ReplyText;

class TestPerrowText : public QObject {
    Q_OBJECT
private slots:
    void stripReplyTail_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("tail");
        QTest::addColumn<QString>("expected");
        QTest::newRow("text and OK") << "R7.46\r\n\r\nOK\r\n" << "OK\r\n" << "R7.46";
        QTest::newRow("no tail") << "R7.46\r\n" << "OK\r\n" << "R7.46\r\n";
        QTest::newRow("empty") << "" << "OK\r\n" << "";
        QTest::newRow("case counts") << "x\r\nok\r\n" << "OK\r\n" << "x\r\nok\r\n";
    }
    void stripReplyTail()
    {
        QFETCH(QString, reply);
        QFETCH(QString, tail);
        QFETCH(QString, expected);
        QCOMPARE(StripReplyTail(reply, tail), expected);
    }

    void judgeLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("verdict");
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
        QTest::newRow("text then ERROR") << "R7.46\nERROR" << none;
        QTest::newRow("empty") << "" << none;
    }
    void judgeLine()
    {
        QFETCH(QString, line);
        QFETCH(int, verdict);
        QCOMPARE(int(JudgeLine(line)), verdict);
    }

    void preferencesLanguage_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("language");
        QTest::newRow("it") << "Top=10\nLanguage=it\n" << "it";
        QTest::newRow("en crlf") << "Language=en\r\n" << "en";
        QTest::newRow("key trimmed, any case") << "  LANGUAGE \t=it" << "it";
        QTest::newRow("value not trimmed") << "Language= it" << "";
        QTest::newRow("two equals skipped") << "Language=it\nLanguage=en=x" << "it";
        QTest::newRow("comment") << ";Language=it" << "";
        QTest::newRow("blank before comment") << " ;Language=it" << "";
        QTest::newRow("corvane codes") << "Language=pl" << "";
        QTest::newRow("empty value") << "Language=" << "";
        QTest::newRow("last decides") << "Language=it\nLanguage=no" << "";
        QTest::newRow("no line") << "Top=1" << "";
    }
    void preferencesLanguage()
    {
        QFETCH(QString, file);
        QFETCH(QString, language);
        QCOMPARE(PreferencesLanguage(file, {QStringLiteral("en"), QStringLiteral("it")}), language);
    }

    void clockCommand()
    {
        QCOMPARE(ClockCommand(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))), QStringLiteral("at#clock=05/03/24,14:07:09"));
        QCOMPARE(ClockCommand(QDateTime(QDate(2000, 1, 1), QTime(0, 0, 0))), QStringLiteral("at#clock=01/01/00,00:00:00"));
    }

    void moduleFormOfPinCommand() { QCOMPARE(ModuleForm(QStringLiteral("at#cpin=1234")), QStringLiteral("at+cpin=1234")); }

    void registration_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<int>("registration");
        QTest::newRow("home") << "+CREG: 0,1" << int(Registration::Home);
        QTest::newRow("roaming") << "+CREG: 0,5" << int(Registration::Roaming);
        QTest::newRow("location fields") << "+CREG: 2,1,\"00C3\",\"1A2B\"" << int(Registration::Unknown);
        QTest::newRow("four") << "+CREG: 0,4" << int(Registration::Unknown);
        QTest::newRow("denied") << "+CREG: 0,3" << int(Registration::Denied);
        QTest::newRow("no comma") << "+CREG: 0" << int(Registration::None);
        QTest::newRow("other prefix") << "+CGREG: 0,1" << int(Registration::None);
    }
    void registration()
    {
        QFETCH(QString, reply);
        QFETCH(int, registration);
        QCOMPARE(int(RegistrationOf(reply, QStringLiteral("+CREG:"))), registration);
    }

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
        QCOMPARE(OperatorOf(QStringLiteral("+COPS: 0")), QStringLiteral("0"));
        QCOMPARE(ServiceCentreOf(QStringLiteral("+CSCA: \"+3900\",145\r\nOK\r\n"), QStringLiteral("+CSCA: \"+3900\",145")),
                 QStringLiteral("+3900"));
        QCOMPARE(PhonebookCapacityOf(QStringLiteral("+CPBS: \"SM\",12,250")), QStringLiteral("250"));
        QCOMPARE(PhonebookCapacityOf(QStringLiteral("+CPBS: \"ME\",12,250")), QStringLiteral("---"));
        QCOMPARE(PhonebookCapacityOf(QString()), QStringLiteral("---"));
        int weekday = -1;
        QString clock;
        QVERIFY(ClockOf(QStringLiteral("#CLOCK: \"3/05/03/24,14:07:09\""), &weekday, &clock));
        QCOMPARE(weekday, 3);
        QCOMPARE(clock, QStringLiteral("05/03/24,14:07:09"));
        QCOMPARE(WorkLines(QStringLiteral("Main: 1\r\nBattery: 2")).size(), 2);
        QCOMPARE(PinCounts(QStringLiteral("+CPINC: 3,3,10,10")), QStringList({"3", "3", "10", "10"}));
        QVERIFY(PinCounts(QStringLiteral("ERROR")).isEmpty());
    }

    void genuineAnswer_data()
    {
        QTest::addColumn<bool>("rule");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("accepted");
        const QString ours = devsim::ConsoleCommands::ChallengeAnswer(QStringLiteral("123456"));
        const QString other = ours == QLatin1String("654321") ? QStringLiteral("654320") : QStringLiteral("654321");
        QTest::newRow("form: six digits") << false << "#HARK: " + other + "\r\n" << true;
        QTest::newRow("form: our rule's digits") << false << "#HARK: " + ours + "\r\n" << true;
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
        QCOMPARE(GenuineAnswerAccepted(rule ? DeviceCheck::Rule : DeviceCheck::Form, 123, 456, reply), accepted);
    }

    void deviceCheckSetting_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("rule");
        QTest::newRow("none named") << "Language=it\n" << false;
        QTest::newRow("rule") << "Language=it\r\nDeviceCheck=rule\r\n" << true;
        QTest::newRow("rule, letter case and blanks") << "deviceCHECK = RULE \n" << true;
        QTest::newRow("form") << "DeviceCheck=form\n" << false;
        QTest::newRow("commented out") << ";DeviceCheck=rule\n" << false;
        QTest::newRow("unknown value") << "DeviceCheck=strict\n" << false;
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
        QCOMPARE(AppTitleForBuild(QStringLiteral("Perrow BETA"), 2, 0), QStringLiteral("Perrow BETA"));
    }

    void keyedTexts()
    {
        namespace K = ModuleDynamicConstants;
        K::RegisterTranslations();
        QCOMPARE(K::K_TerminalSpeaker(QStringLiteral("en")), QStringLiteral("Speaker\r"));
        QCOMPARE(K::K_ErrorWrongPin(QStringLiteral("en")).count(QLatin1Char('\r')), 2);
        QVERIFY(!K::K_ErrorWrongPin(QStringLiteral("en")).contains(QLatin1Char('\n')));
        QVERIFY(K::K_IllegalOperation(QStringLiteral("en")).startsWith(QStringLiteral("LOST CONNECTION. \r")));
        QCOMPARE(K::K_AreYouSure(QStringLiteral("it")), QStringLiteral("Sei sicuro?"));
        QCOMPARE(K::K_DaySunday(QStringLiteral("it")), QStringLiteral("Domenica"));
        QCOMPARE(K::K_TerminalCopy(QStringLiteral("xx")), QStringLiteral("Copy"));
        QCOMPARE(K::K_TerminalSpeaker(QStringLiteral("it")), QStringLiteral("Altoparlante\r"));
    }
};

QTEST_GUILESS_MAIN(TestPerrowText)
#include "tst_perrow_text.moc"

// The System records' rules that need no window.
#include "corvane/pages/system/SystemRecords.h"
#include "corvane/records/FactoryDefaults.h"

#include <QtTest>

using namespace SystemRecords;

// The slots work in pairs: a _data slot fills a table and the slot with the same name runs once
// per row. QFETCH and QTEST look the columns up by name and type, so a renamed or retyped
// addColumn must be changed in its partner too. Slots without a _data partner run once.
class TestSystemRules : public QObject {
    Q_OBJECT
private slots:
    // The expected form is 0 when the ID has no form here. IDs match by exact case, so "y001"
    // gives 0 although "Y001" gives 1. Y007 is tried on both sides of firmware 5 because it
    // changes form there, from 7 to 8.
    void formOfRecord_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("from5");
        QTest::addColumn<int>("form");
        QTest::newRow("device") << "Y001" << true << 1;
        QTest::newRow("remote trace") << "Y005" << false << 5;
        QTest::newRow("twitter") << "Y006" << true << 6;
        QTest::newRow("ifttt below 5") << "Y007" << false << 7;
        QTest::newRow("ifttt from 5") << "Y007" << true << 8;
        QTest::newRow("absent record") << "zY002" << true << 0;
        QTest::newRow("other page") << "H001" << true << 0;
        QTest::newRow("lower case") << "y001" << true << 0;
    }
    void formOfRecord()
    {
        QFETCH(QString, id);
        QFETCH(bool, from5);
        QTEST(FormOfRecord(id, from5), "form");
    }

    // Versions compare as numbers and the threshold itself counts as reached, so "5.00" passes
    // 5.0. Empty text and unreadable text go opposite ways: "" counts as the newest firmware,
    // "beta" as below the threshold. An empty version therefore can't be handled as a failed
    // number conversion.
    void firmwareFrom_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<double>("threshold");
        QTest::addColumn<bool>("from");
        QTest::newRow("empty is newest") << "" << 5.0 << true;
        QTest::newRow("4.99 below 5") << "4.99" << 5.0 << false;
        QTest::newRow("5.00") << "5.00" << 5.0 << true;
        QTest::newRow("4 for Twitter") << "4" << 4.0 << true;
        QTest::newRow("3.9 below 4") << "3.9" << 4.0 << false;
        QTest::newRow("no number") << "beta" << 4.0 << false;
    }
    void firmwareFrom()
    {
        QFETCH(QString, version);
        QFETCH(double, threshold);
        QTEST(FirmwareFrom(version, threshold), "from");
    }

    // The ID is never escaped; Local escapes every further field, the relay
    // sends them as they stand; empty fields keep their commas.
    void writeCommands_data()
    {
        QTest::addColumn<QStringList>("record");
        QTest::addColumn<QString>("local");
        QTest::addColumn<QString>("relay");
        QTest::newRow("remote trace") << QStringList{"Y005", "REMOTE TRACE", "1"}
                                      << "at#write=\"Y005,REMOTE TRACE,1\"\r" << "write=\"Y005,REMOTE TRACE,1\"";
        // Locally a comma becomes \2C and a quote \22, their ASCII codes in hex, so "A,PN" is
        // written as A\2CPN and can't be taken for two fields. The two empty fields at the end
        // leave the closing ",,". Only the local form has the at# prefix and the final carriage
        // return.
        QTest::newRow("comma and quote") << QStringList{"Y002", "A,PN", "say \"hi\"", "", ""}
                                         << "at#write=\"Y002,A\\2CPN,say \\22hi\\22,,\"\r"
                                         << "write=\"Y002,A,PN,say \"hi\",,\"";
        QTest::newRow("ifttt all empty") << QStringList{"Y007", "IFTTT", "", "", "", ""}
                                         << "at#write=\"Y007,IFTTT,,,,\"\r" << "write=\"Y007,IFTTT,,,,\"";
    }
    void writeCommands()
    {
        QFETCH(QStringList, record);
        QTEST(LocalWriteCommand(record), "local");
        QTEST(RelayWriteCommand(record), "relay");
    }

    void factoryRecords_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QStringList>("record");
        // An empty list stands for a record that has no factory default on that firmware.
        const QStringList none;
        QTest::newRow("device") << "Y001" << "5"
                                << QStringList{"Y001", "DEVICE", "", "", "0", "", "5827", "12345"};
        QTest::newRow("smtp below 5") << "Y003" << "4.99" << QStringList{"Y003", "SMTP", "", "25", "", ""};
        QTest::newRow("smtp from 5") << "Y003" << "5.00" << none;
        // The empty version counts as newest here as well, so Y004 gives nothing, just as Y003
        // does from 5.00.
        QTest::newRow("pop3 empty version") << "Y004" << "" << none;
        QTest::newRow("pop3 below 5") << "Y004" << "4.99" << QStringList{"Y004", "POP3", "", "110", "", "", "0"};
        QTest::newRow("twitter below 4") << "Y006" << "3.9" << none;
        QTest::newRow("twitter at 4") << "Y006" << "4" << QStringList{"Y006", "TWITTER", "", "", ""};
        QTest::newRow("ifttt below 5") << "Y007" << "4.99"
                                       << QStringList{"Y007", "IFTTT", "", MainModule::IftttTriggerAddress, ""};
        // From firmware 5 the record grows from five fields to six and the trigger address in the
        // fourth field becomes empty.
        QTest::newRow("ifttt from 5") << "Y007" << "" << QStringList{"Y007", "IFTTT", "", "", "", ""};
        QTest::newRow("absent record") << "zY002" << "5" << none;
        QTest::newRow("no System record") << "Y008" << "5" << none;
    }
    void factoryRecords()
    {
        QFETCH(QString, id);
        QFETCH(QString, firmware);
        // The last two settings come out in the opposite order: the device row has 5827 as its
        // seventh field and 12345 as its eighth.
        QTEST(FactoryRecord(id, {QStringLiteral("EN"), firmware, QStringLiteral("12345"), QStringLiteral("5827")}),
              "record");
    }

    // The WebID is the eighth field of an echoed Y001 record, without the closing quote or a
    // following OK. An echo with seven fields gives an empty WebID but still sets the device flag,
    // which is how a caller tells it from the echo of another record. The ID may be lower case
    // here, unlike in FormOfRecord, and the length of the WebID isn't checked.
    void echoedWebId_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("device");
        QTest::addColumn<QString>("webId");
        const QString id30 = QString(30, QLatin1Char('7'));
        QTest::newRow("device echo") << "#WRITE=\"Y001,DEVICE,,,0,,5827," + id30 + "\"" << true << id30;
        QTest::newRow("echo and OK") << "#WRITE=\"Y001,DEVICE,,,0,,5827," + id30 + "\"\rOK" << true << id30;
        QTest::newRow("empty WebID") << "#WRITE=\"Y001,DEVICE,,,0,,5827,\"" << true << "";
        QTest::newRow("no WebID field") << "#WRITE=\"Y001,DEVICE,,,0,,5827\"" << true << "";
        QTest::newRow("short WebID kept as echoed") << "#WRITE=\"y001,DEVICE,,,0,,5827,ABC\"" << true << "ABC";
        QTest::newRow("other record") << "#WRITE=\"Y002,APN,,,\"" << false << "";
    }
    void echoedWebId()
    {
        QFETCH(QString, reply);
        bool device = false;
        // The call has to come before the check of device, since it fills the flag through the
        // pointer.
        QTEST(EchoedWebId(reply, &device), "webId");
        QTEST(device, "device");
    }

    void clockRow_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<int>("row");
        QTest::newRow("auto") << "1" << 1;
        QTest::newRow("manual") << "0" << 0;
        QTest::newRow("beyond") << "2" << 0;
        QTest::newRow("no number") << "x" << 0;
        QTest::newRow("negative") << "-1" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void clockRow()
    {
        QFETCH(QString, cell);
        // The 2 is the number of rows, so 1 is the highest row kept; "2", "-1" and text fall back
        // to row 0.
        QTEST(ClockRow(cell, 2), "row");
    }

    // The popups as filled: 45 days, 24 hours, 12 five-minute steps.
    void pollTime_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("hours");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("written");
        QTest::newRow("0") << "0" << 0 << 0 << 0 << "0";
        QTest::newRow("empty") << "" << 0 << 0 << 0 << "0";
        QTest::newRow("text") << "soon" << 0 << 0 << 0 << "0";
        QTest::newRow("1445") << "1445" << 1 << 0 << 1 << "1445";
        QTest::newRow("62 rounds down") << "62" << 0 << 1 << 0 << "60";
        // After the full hour 3 minutes remain, and 3 / 5 = 0.6 rounds to one step, giving 65.
        // With 62 the rest is 2 / 5 = 0.4, which rounds to none and gives 60.
        QTest::newRow("63 rounds up") << "63" << 0 << 1 << 1 << "65";
        // 59 / 5 = 11.8 would round to step 12, past the last entry, so it is held at 11 and
        // written as 55. It isn't carried into the next hour.
        QTest::newRow("59 stays in the hour") << "59" << 0 << 0 << 11 << "55";
        QTest::newRow("1439") << "1439" << 0 << 23 << 11 << "1435";
        QTest::newRow("negative") << "-20" << 0 << 0 << 0 << "0";
        // The highest time the popups can show: 44 * 1440 + 23 * 60 + 11 * 5 = 64795. Larger cells
        // end on these same entries.
        QTest::newRow("64795") << "64795" << 44 << 23 << 11 << "64795";
        QTest::newRow("64796") << "64796" << 44 << 23 << 11 << "64795";
        QTest::newRow("beyond 65535") << "99999" << 44 << 23 << 11 << "64795";
        QTest::newRow("fraction dropped") << "65.9" << 0 << 1 << 1 << "65";
    }
    void pollTime()
    {
        QFETCH(QString, cell);
        // The arguments are entry counts while the results are zero-based indexes, so the last
        // ones are 44, 23 and 11.
        const PollTimeEntries entries = SplitPollTime(cell, 45, 24, 12);
        QTEST(entries.days, "days");
        QTEST(entries.hours, "hours");
        QTEST(entries.minutes, "minutes");
        QTEST(PollTimeMinutes(entries), "written");
    }
    void pollTimeWithoutEntries()
    {
        // Popups without entries give -1, the index for no selection. PollTimeMinutes has to turn
        // that into "0"; taken as a number, the day index alone would count as -1440 minutes.
        const PollTimeEntries entries = SplitPollTime("100", 0, 0, 0);
        QCOMPARE(entries.days, -1);
        QCOMPARE(PollTimeMinutes(entries), QString("0"));
    }

    // A reply counts as sent when it contains the short code and doesn't report an error; "SMS
    // Error 40404" fails although the code is in it. An empty code needs its own refusal, because
    // every string contains the empty string.
    void twitterSms_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("sent");
        QTest::newRow("code in a longer line") << "SMS sent to 40404 ok" << "40404" << true;
        QTest::newRow("SMS Error") << "SMS Error 40404" << "40404" << false;
        QTest::newRow("no code") << "OK" << "40404" << false;
        QTest::newRow("time-out") << "" << "40404" << false;
        QTest::newRow("no short code") << "SMS sent" << "" << false;
    }
    void twitterSms()
    {
        QFETCH(QString, reply);
        QFETCH(QString, code);
        QTEST(TwitterSmsSent(reply, code), "sent");
    }
    void twitterCommands()
    {
        // The flag chooses between GO and STOP. The number goes in as given, with its + or #, and
        // unquoted.
        QCOMPARE(TwitterSmsCommand("+40404", true), QString("at#sms=+40404,\"GO\",0\r"));
        QCOMPARE(TwitterSmsCommand("#77", false), QString("at#sms=#77,\"STOP\",0\r"));
    }
    void twitterDescription()
    {
        const QString start = TwitterDescription("EN", false);
        QVERIFY(start.startsWith("This device can send alerts"));
        QVERIFY(start.endsWith("Once completed click the START button."));
        // Character 13 is the carriage return, which must not be left in the text.
        QVERIFY(!start.contains(QChar(13)));
        QVERIFY(TwitterDescription("EN", true).endsWith("Click STOP to remove this device from Twitter account."));
    }
};

// The guiless main creates no GUI application, so these tests run without a display and nothing
// they call may create a widget. The moc include below is needed because the Q_OBJECT class is
// defined in this source file.
QTEST_GUILESS_MAIN(TestSystemRules)
#include "tst_rules.moc"

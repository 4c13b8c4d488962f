// How the local session reads the device's answers and prepares what it
// sends, without a device or a window.

#include "corvane/device/LocalTransferRules.h"
#include "corvane/records/MainModule.h"

#include <QTest>

using namespace LocalTransfer;

// QTest::addColumn and QFETCH pass values through Qt's meta-type system, so the enums used as
// column types are registered here, at global scope and ahead of the tables that name them.
Q_DECLARE_METATYPE(LocalTransfer::ConsoleAnswer)
Q_DECLARE_METATYPE(LocalTransfer::GenerationCheck)
Q_DECLARE_METATYPE(LocalTransfer::SimCapacity::Outcome)
Q_DECLARE_METATYPE(LocalTransfer::SimCodeAnswer)

namespace {
// The carriage return that ends a line in the device's answers and in the record text. It is a
// QString rather than a character so that string literals can be joined to it with +.
const QString CR(QChar(13));
}

// Each test is a pair: the _data slot fills a table, and Qt Test runs the slot of the same name
// once per row, so a new case normally needs only a new row. The functions under test take text
// and return a judgement or a filtered text, and each row gives the exact result expected. A
// failing row does not stop the rows after it.
class TestLocalRules : public QObject {
    Q_OBJECT
private slots:
    // Runs before every row, not just once per test, so no row depends on what an earlier one left
    // in MainModule.
    void init() { MainModule::resetForTests(); }

    // Four characters are accepted and three are not, and only unaccented letters and digits pass.
    // The rows with a forbidden character are at least four characters long, so they are refused
    // for that character and not for their length.
    void devicePasswordRule_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("factory digits") << "5827" << true;
        QTest::newRow("letters and digits") << "aB3dE9" << true;
        // Guards against judging by numeric conversion: 1e10 passes as four letters and digits,
        // just as -1234 and 12.34 fail although both are numbers.
        QTest::newRow("reads as a number, but letters") << "1e10" << true;
        QTest::newRow("three letters") << "abc" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("sign") << "-1234" << false;
        QTest::newRow("decimal point") << "12.34" << false;
        QTest::newRow("double quote") << "12\"4" << false;
        QTest::newRow("space") << "12 34" << false;
        // The literal is split because a hex escape takes in every hex digit that follows;
        // unsplit, the 34 would become part of the last escape.
        QTest::newRow("accented letter") << QString::fromUtf8("12\xc3\xa9" "34") << false;
    }
    void devicePasswordRule()
    {
        QFETCH(QString, password);
        QFETCH(bool, accepted);
        QCOMPARE(IsAcceptedDevicePassword(password), accepted);
    }

    void modelAnswers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("framed");
        QTest::addColumn<QString>("model");
        QTest::newRow("plain") << "#DVC: Orvel" << true << "Orvel";
        QTest::newRow("other case, more text") << "#dvc:  QUENDA GSM 2 " << true << "Quenda";
        // The result follows the order in which the rule tries its names, not their place in the
        // answer: Ilvar stands first in the text, yet Fenna is returned.
        QTest::newRow("two names: the first tried") << "#DVC: Ilvar-Fenna" << true << "Fenna";
        // Framing and model are separate results: an answer can be framed correctly and still name
        // no known model, which gives an empty text.
        QTest::newRow("no model named") << "#DVC: Marlin" << true << "";
        QTest::newRow("not a model answer") << "OK" << false << "";
    }
    // Runs the two steps in sequence: the type text is taken out of the answer, then searched for
    // a model. For an unframed answer the second step must still yield an empty model.
    void modelAnswers()
    {
        QFETCH(QString, answer);
        QFETCH(bool, framed);
        QFETCH(QString, model);
        QString type;
        QCOMPARE(TypeTextOfModelAnswer(answer, &type), framed);
        QCOMPARE(ModelOfTypeText(type), model);
    }

    // Numbered answers count only as exactly three digits followed by a colon, so 103 without its
    // colon and 1030: both end as Other. Start-up lines are recognised by their opening word in
    // either letter case and mean that the console should be tried again.
    void consoleAnswers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<ConsoleAnswer>("meaning");
        QTest::newRow("busy") << "102: BUSY" << ConsoleAnswer::Retry;
        QTest::newRow("device error") << "003: ERR" << ConsoleAnswer::DeviceError;
        QTest::newRow("PIN") << "001: SIM PIN" << ConsoleAnswer::PinWanted;
        QTest::newRow("PUK") << "002: SIM PUK" << ConsoleAnswer::PukWanted;
        QTest::newRow("open") << "103: CONSOLE OPEN" << ConsoleAnswer::Open;
        QTest::newRow("start-up line") << "+WIND: 4" << ConsoleAnswer::Retry;
        QTest::newRow("start-up line, other case") << "imei: 3543" << ConsoleAnswer::Retry;
        QTest::newRow("production date") << "Production Date: 2020" << ConsoleAnswer::Retry;
        QTest::newRow("106") << "106: TRACE OFF" << ConsoleAnswer::Retry;
        QTest::newRow("wrong password") << "109: BAD PASSWORD" << ConsoleAnswer::WrongPassword;
        QTest::newRow("anything else") << "HELLO" << ConsoleAnswer::Other;
        QTest::newRow("empty") << "" << ConsoleAnswer::Other;
        QTest::newRow("code without its colon") << "103 CONSOLE OPEN" << ConsoleAnswer::Other;
        QTest::newRow("four digits") << "1030: X" << ConsoleAnswer::Other;
        QTest::newRow("start-up line, lower case") << "sim busy" << ConsoleAnswer::Retry;
        QTest::newRow("firmware line") << "Firmware 5.12" << ConsoleAnswer::Retry;
        QTest::newRow("serial line") << "SERIAL 123" << ConsoleAnswer::Retry;
        QTest::newRow("hardware line") << "Hardware 2" << ConsoleAnswer::Retry;
        QTest::newRow("software line") << "software 5" << ConsoleAnswer::Retry;
    }
    void consoleAnswers()
    {
        QFETCH(QString, answer);
        QFETCH(ConsoleAnswer, meaning);
        QCOMPARE(JudgeConsoleAnswer(answer), meaning);
    }

    // OK needs only to begin the answer, in either case. The meanings differ from those of the
    // console answers: code 003 is a DeviceError there but Other here, as is an empty answer.
    void simCodeAnswers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<SimCodeAnswer>("meaning");
        QTest::newRow("OK") << "OK" << SimCodeAnswer::Accepted;
        QTest::newRow("ok, lower case") << "ok" << SimCodeAnswer::Accepted;
        QTest::newRow("begins with OK") << "OK, SIM READY" << SimCodeAnswer::Accepted;
        QTest::newRow("PIN again") << "001: SIM PIN" << SimCodeAnswer::PinWanted;
        QTest::newRow("PUK") << "002: SIM PUK" << SimCodeAnswer::PukWanted;
        QTest::newRow("no SIM") << "003: NO SIM" << SimCodeAnswer::Other;
        QTest::newRow("empty") << "" << SimCodeAnswer::Other;
        QTest::newRow("refused") << "+CME ERROR: 16" << SimCodeAnswer::Other;
    }
    void simCodeAnswers()
    {
        QFETCH(QString, answer);
        QFETCH(SimCodeAnswer, meaning);
        QCOMPARE(JudgeSimCodeAnswer(answer), meaning);
    }

    // Only the side of 5.00 on which each version falls matters, not equality: 5 against 05.12 is
    // Same, and so is 4.99 against 04.90. When the sides differ, the result names the device's
    // side.
    void versions_data()
    {
        QTest::addColumn<QString>("configuration");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("version");
        QTest::addColumn<GenerationCheck>("check");
        QTest::newRow("same generation 5") << "5" << "Software Version: 05.12" << "05.12" << GenerationCheck::Same;
        QTest::newRow("below 5 to a 5 device") << "4.99" << "Software Version: 05.10" << "05.10"
                                               << GenerationCheck::DeviceFiveOrLater;
        // An empty configuration version counts as firmware 5 or later, so a 04.20 device is
        // reported as below five, while the 05.00 device further down gives Same.
        QTest::newRow("empty to a 4 device") << "" << "Software Version: 04.20" << "04.20"
                                             << GenerationCheck::DeviceBelowFive;
        QTest::newRow("both below 5") << "4.99" << "software version: 04.90" << "04.90" << GenerationCheck::Same;
        // Firmware 5 begins at 05.00 exactly, on either side.
        QTest::newRow("device at 05.00") << "5" << "Software Version: 05.00" << "05.00" << GenerationCheck::Same;
        QTest::newRow("empty to a device at 05.00") << "" << "Software Version: 05.00" << "05.00"
                                                    << GenerationCheck::Same;
        QTest::newRow("below 5 to a device at 05.00") << "4.99" << "Software Version: 05.00" << "05.00"
                                                      << GenerationCheck::DeviceFiveOrLater;
        QTest::newRow("5 to a device at 04.99") << "5" << "Software Version: 04.99" << "04.99"
                                                << GenerationCheck::DeviceBelowFive;
        QTest::newRow("configuration at 5.00 to a 4 device") << "5.00" << "Software Version: 04.99" << "04.99"
                                                             << GenerationCheck::DeviceBelowFive;
        QTest::newRow("configuration at 05.00 to a device at 05.00") << "05.00" << "Software Version: 05.00"
                                                                     << "05.00" << GenerationCheck::Same;
    }
    // The version is compared as text, leading zero included, before it goes into the generation
    // check. The last line checks that an answer without a software version is rejected.
    void versions()
    {
        QFETCH(QString, configuration);
        QFETCH(QString, answer);
        QFETCH(QString, version);
        QFETCH(GenerationCheck, check);
        QString device;
        QVERIFY(DeviceVersionOfAnswer(answer, &device));
        QCOMPARE(device, version);
        QCOMPARE(CompareGenerations(configuration, device), check);
        QVERIFY(!DeviceVersionOfAnswer(QStringLiteral("Hardware: 2"), &device));
    }

    // The total is the second number, so 10,250 gives 250. It must be closed by a carriage return;
    // otherwise the outcome is TryAgain. A closed total that is missing or not a number is a
    // SimError, and a number below 1 is Invalid.
    void simCapacity_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<SimCapacity::Outcome>("outcome");
        QTest::addColumn<int>("value");
        QTest::newRow("10 used of 250") << "+CPBS: \"SM\",10,250" + CR + "OK" << SimCapacity::Found << 250;
        // Totals are capped at 999: 1000 becomes 999, while the row with 999 shows that the cap
        // itself is left unchanged.
        QTest::newRow("1000 in all") << "+CPBS: \"SM\",0,1000" + CR + "OK" << SimCapacity::Found << 999;
        QTest::newRow("none in all") << "+CPBS: \"SM\",0,0" + CR + "OK" << SimCapacity::Invalid << 0;
        QTest::newRow("another phone book") << "+CPBS: \"ME\",1,100" + CR + "OK" << SimCapacity::TryAgain << 0;
        QTest::newRow("an error") << "ERROR" << SimCapacity::TryAgain << 0;
        QTest::newRow("no line end after the total") << "+CPBS: \"SM\",10,250" << SimCapacity::TryAgain << 0;
        QTest::newRow("no total") << "+CPBS: \"SM\"" + CR + "OK" << SimCapacity::SimError << 0;
        QTest::newRow("total not a number") << "+CPBS: \"SM\",10,many" + CR + "OK" << SimCapacity::SimError << 0;
        QTest::newRow("empty") << "" << SimCapacity::TryAgain << 0;
        QTest::newRow("999 in all") << "+CPBS: \"SM\",0,999" + CR + "OK" << SimCapacity::Found << 999;
        QTest::newRow("1 in all") << "+CPBS: \"SM\",0,1" + CR + "OK" << SimCapacity::Found << 1;
        QTest::newRow("minus 1 in all") << "+CPBS: \"SM\",0,-1" + CR + "OK" << SimCapacity::Invalid << -1;
        // Such a number is still a number, so it is Invalid rather than a SimError, but its value
        // is limited to -1000000000, which fits an int.
        QTest::newRow("far below 1") << "+CPBS: \"SM\",0,-1e300" + CR + "OK" << SimCapacity::Invalid << -1000000000;
        QTest::newRow("nan is no number") << "+CPBS: \"SM\",0,nan" + CR + "OK" << SimCapacity::SimError << 0;
        QTest::newRow("inf is no number") << "+CPBS: \"SM\",0,inf" + CR + "OK" << SimCapacity::SimError << 0;
        QTest::newRow("lower case") << "+cpbs: \"sm\",0,5" + CR + "ok" << SimCapacity::Found << 5;
        QTest::newRow("blanks around the total") << "+CPBS: \"SM\",10, 250 " + CR + "OK" << SimCapacity::Found << 250;
        // Differs from the row without any total: here the comma is present but nothing stands
        // before the line end, and that means TryAgain, not SimError.
        QTest::newRow("CR right after the comma") << "+CPBS: \"SM\",10," + CR + "OK" << SimCapacity::TryAgain << 0;
    }
    void simCapacity()
    {
        QFETCH(QString, answer);
        QFETCH(SimCapacity::Outcome, outcome);
        QFETCH(int, value);
        const SimCapacity capacity = ParseSimCapacity(answer);
        QCOMPARE(capacity.outcome, outcome);
        QCOMPARE(capacity.value, value);
    }

    // The result is the record lines without their framing, each ended by a carriage return, with
    // empty lines and the closing OK removed. An answer with no records gives an empty text.
    void pageAnswers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("lines");
        QTest::newRow("no records") << "OK" << "";
        QTest::newRow("empty answer") << "" << "";
        QTest::newRow("no records, lower case") << "ok" << "";
        QTest::newRow("framing in lower case") << "#read=\"Y005,TRACE,1\"" + CR + "OK" << "Y005,TRACE,1" + CR;
        // The closing OK is cut only as written, letter case included.
        QTest::newRow("closing ok in lower case stays")
            << "#READ=\"Y005,TRACE,1\"" + CR + "ok" << "Y005,TRACE,1" + CR + "ok" + CR;
        QTest::newRow("OK right after the last line")
            << "#READ=\"S001,Anna,+39111\"" + CR + "#READ=\"S002,Bob,+39222\"" + CR + "OK"
            << "S001,Anna,+39111" + CR + "S002,Bob,+39222" + CR;
        QTest::newRow("empty line before OK") << "#READ=\"Y005,TRACE,1\"" + CR + CR + "OK" << "Y005,TRACE,1" + CR;
        // The framing is searched without regard to case, so the echo loses
        // its own "#read=" and quotes; what stays of it is no record line.
        QTest::newRow("echo of the command stays") << "at#read=\"M\"" + CR + "#READ=\"M001,Hi\"" + CR + "OK"
                                                   << "atM" + CR + "M001,Hi" + CR;
        // The escape passes through undecoded: the field still holds the backslash and 22, not a
        // quote.
        QTest::newRow("escaped quote in a field") << "#READ=\"M001,say \\22hi\\22\"" + CR + "OK"
                                                  << "M001,say \\22hi\\22" + CR;
    }
    void pageAnswers()
    {
        QFETCH(QString, answer);
        QFETCH(QString, lines);
        QCOMPARE(RecordLinesOfPageAnswer(answer), lines);
    }

    // The shared text has S records on both sides of the limits. With capacity 120, S001 and S120
    // stay, while S000, S121 and the empty line go.
    void simOverflow_data()
    {
        QTest::addColumn<int>("capacity");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");
        const QString text = "S000,x" + CR + "S001,a" + CR + "S120,b" + CR + "S121,c" + CR + CR + "U001,d" + CR
            + "R001,e" + CR + "Y001,f" + CR + "?junk" + CR;
        QTest::newRow("capacity 120") << 120 << text
                                      << "S001,a" + CR + "S120,b" + CR + "U001,d" + CR + "R001,e" + CR + "Y001,f" + CR
                                             + "?junk" + CR;
        // Without a capacity, the U and R records are dropped along with every S record; the Y
        // record and the unrecognised line remain.
        QTest::newRow("no capacity") << 0 << text << "Y001,f" + CR + "?junk" + CR;
        QTest::newRow("nothing") << 250 << "" << "";
    }
    void simOverflow()
    {
        QFETCH(int, capacity);
        QFETCH(QString, text);
        QFETCH(QString, kept);
        const QString filtered = WithoutSimOverflow(text, capacity);
        QCOMPARE(filtered, kept);
        // Each line kept must have its own line end, with no empty line left between: for capacity
        // 120 that is six lines and six carriage returns.
        QCOMPARE(LinesOfText(filtered).size(), filtered.count(CR));
    }
};

// The guiless main creates only a core application, so these tests run without a display; a test
// that opens a window cannot be added here.
QTEST_GUILESS_MAIN(TestLocalRules)
#include "tst_localrules.moc"

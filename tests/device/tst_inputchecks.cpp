// The phone-number and dial-string checks, the text filters, the e-mail
// check and the device time text.

#include "corvane/device/DeviceTime.h"
#include "corvane/device/InputChecks.h"
#include "corvane/records/MainModule.h"
#include "corvane/texts/ModuleDynamicConstant.h"

#include <QTest>

namespace {

// Names the six checks so that one table can drive them all. The first two call the same function
// with its flag on and off, as do the next two.
enum Check { DialNumber, DialString, PrefixedNumber, PrefixedDial, UserNumber, ShortCode };

bool Run(Check check, const QString &text)
{
    // There is no default label, so a compiler with switch warnings on can point out an enumerator
    // added without a case.
    switch (check) {
    case DialNumber: return MainModule::IsValidDialString(text, true);
    case DialString: return MainModule::IsValidDialString(text, false);
    case PrefixedNumber: return MainModule::IsValidPrefixedNumber(text, true);
    case PrefixedDial: return MainModule::IsValidPrefixedNumber(text, false);
    case UserNumber: return MainModule::IsValidUserNumber(text);
    case ShortCode: return MainModule::IsValidShortCode(text);
    }
    // Reached only with a value outside the enumeration.
    return false;
}

} // namespace

// Lets Qt Test store a Check in a data column. It has to stand at global scope and before the
// first use of the type as a column.
Q_DECLARE_METATYPE(Check)

class TestInputChecks : public QObject {
    Q_OBJECT
private slots:
    // MainModule keeps its state in static fields, so a Language set by one row would otherwise
    // carry over into the next.
    void init() { MainModule::resetForTests(); }

    void numberChecks_data();
    void numberChecks();
    void lengthLimits();
    void filterPhoneInput_data();
    void filterPhoneInput();
    void isAlphanumeric_data();
    void isAlphanumeric();
    void removeSuffix_data();
    void removeSuffix();
    void isValidEmail_data();
    void isValidEmail();
    void removeControlCharacters_data();
    void removeControlCharacters();
    void deviceTimeToText_data();
    void deviceTimeToText();
};

void TestInputChecks::numberChecks_data()
{
    QTest::addColumn<Check>("check");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");

    // One Row holds many texts for a check; the loops below turn each text into a test row of its
    // own.
    struct Row {
        Check check;
        const char *name;
        QStringList passes;
        QStringList fails;
    };
    // Unfinished beginnings pass: "0" and "+" are valid because "0039" and "+39" start that way,
    // while "039" fails. The prefixed checks also refuse "391", which has no + or 00. Stars differ
    // between checks: a user number accepts "*1", "12*" and "12*34" but not "12*3", whereas a dial
    // string accepts "12*" and refuses "*1".
    const QList<Row> rows{
        {DialNumber, "number", {"+", "0", "5", "+39", "0039", "12345", "+0"}, {"039", "10", "#12", "+3a", "*"}},
        {DialString, "dial", {"*", "#", "##1", "12*", "+*", "#*"}, {"1#", "0#", "#0", "*1", "**", "1*2*", "12*3"}},
        {PrefixedNumber, "prefixed number", {"+391", "0039", "+", "0"}, {"391", "03", "#1"}},
        {PrefixedDial, "prefixed dial", {"#", "*", "0012*", "+39"}, {"391", "1#", "0#"}},
        {UserNumber, "user", {"*1", "1*", "##", "03", "12*", "12*34", "1*2*34", "#1"},
         {"**1", "+*1", "12*3", "1*2*3*45", "1#", "a1"}},
        {ShortCode, "short code", {"+1", "#12", "12ab", "0"}, {"*1", "1#", "a"}},
    };
    for (const Row &row : rows) {
        // The text becomes part of the row name, for example "dial: 12* passes", so a failure
        // names its input.
        for (const QString &text : row.passes)
            QTest::addRow("%s: %s passes", row.name, qPrintable(text)) << row.check << text << true;
        for (const QString &text : row.fails)
            QTest::addRow("%s: %s fails", row.name, qPrintable(text)) << row.check << text << false;
    }
}

void TestInputChecks::numberChecks()
{
    QFETCH(Check, check);
    QFETCH(QString, text);
    // QTEST compares the result with the current row's "valid" column.
    QTEST(Run(check, text), "valid");
}

void TestInputChecks::lengthLimits()
{
    const QString twentyOne(21, QLatin1Char('1'));
    // Two zeros and eighteen fives: exactly 20 characters, with a 00 prefix.
    const QString twenty = QStringLiteral("00") + QString(18, QLatin1Char('5'));
    for (Check check : {DialNumber, DialString, PrefixedNumber, PrefixedDial, UserNumber, ShortCode}) {
        QVERIFY2(!Run(check, twentyOne), "21 digits fail every check");
        // Empty input counts as valid, so a caller that requires a number has to test for
        // emptiness itself.
        QVERIFY2(Run(check, QString()), "the empty text passes every check");
    }
    // 20 characters pass and 21 fail in both modes, so the limit is inclusive at 20.
    QVERIFY(MainModule::IsValidDialString(twenty, true));
    QVERIFY(MainModule::IsValidDialString(twenty, false));
}

void TestInputChecks::filterPhoneInput_data()
{
    QTest::addColumn<bool>("numeric");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("result");
    // Separators are dropped without a replacement and the leading + is kept.
    QTest::newRow("phone: blanks, brackets, dash") << false << "+1 (2) 3-4" << "+1234";
    // Positions are those of the input, not of the result: the + is second here, so it goes, even
    // though nothing before it is kept.
    QTest::newRow("phone: + not first") << false << "a+1" << "1";
    QTest::newRow("phone: stars first and last") << false << "*12*" << "*12*";
    // A star survives only as the first or last character of the input.
    QTest::newRow("phone: star inside") << false << "1*2" << "12";
    QTest::newRow("phone: # at 1, not 3") << false << "#1#" << "#1";
    // The second character may be a hash but the third may not, so of "1##" only "1#" is left.
    QTest::newRow("phone: # at 2, not 3") << false << "1##" << "1#";
    QTest::newRow("phone: empty") << false << "" << "";
    // The point is removed, not taken as the end of the number: "-12.5" gives "-125", not "-12".
    QTest::newRow("numeric: sign and point") << true << "-12.5" << "-125";
    QTest::newRow("numeric: dash inside") << true << "1-2" << "12";
    // The dash is second in the input, so it is lost although the blank before it is dropped as
    // well.
    QTest::newRow("numeric: blank before dash") << true << " -5" << "5";
    QTest::newRow("numeric: plus") << true << "+5" << "5";
    // Numeric mode drops hash and star even where phone mode would keep them.
    QTest::newRow("numeric: hash and star") << true << "#1*" << "1";
}

void TestInputChecks::filterPhoneInput()
{
    QFETCH(bool, numeric);
    QFETCH(QString, input);
    QTEST(MainModule::FilterPhoneInput(input, numeric), "result");
}

void TestInputChecks::isAlphanumeric_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("result");
    // With no character to object to, the empty text passes.
    QTest::newRow("empty") << "" << true;
    QTest::newRow("letters and digits") << "aZ09Qx" << true;
    QTest::newRow("blank") << "ab 1" << false;
    // This and the next three rows are neighbours of the allowed ranges: 58 follows '9', 64
    // precedes 'A', 91 follows 'Z' and 96 precedes 'a'. A bound wrong by one would let one of them
    // through.
    QTest::newRow("colon (58)") << "12:3" << false;
    QTest::newRow("at sign (64)") << "a@b" << false;
    QTest::newRow("bracket (91)") << "a[b" << false;
    QTest::newRow("grave accent (96)") << "a`b" << false;
    // Only unaccented letters count, so a Unicode letter test such as QChar::isLetter() would not
    // do here.
    QTest::newRow("accented letter") << QStringLiteral("caf\u00E9") << false;
}

void TestInputChecks::isAlphanumeric()
{
    QFETCH(QString, text);
    QTEST(MainModule::IsAlphanumeric(text), "result");
}

void TestInputChecks::removeSuffix_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QString>("result");
    QTest::newRow("empty text") << "" << "\rOK" << "";
    QTest::newRow("answer ending") << "#READ=\"S001\"\rOK" << "\rOK" << "#READ=\"S001\"";
    // The ending is compared with case, so "\rok" is ordinary text.
    QTest::newRow("lower-case ok stays") << "#READ=\"S001\"\rok" << "\rOK" << "#READ=\"S001\"\rok";
    // The whole ending must match, CR included; a bare "OK" after the quote is kept.
    QTest::newRow("OK without CR stays") << "#READ=\"S001\"OK" << "\rOK" << "#READ=\"S001\"OK";
    QTest::newRow("text equal to ending") << "\rOK" << "\rOK" << "";
    QTest::newRow("empty ending") << "abc" << "" << "abc";
    // A single ending is cut per call, and the one before it stays.
    QTest::newRow("only one removed") << "x\rOK\rOK" << "\rOK" << "x\rOK";
    // Two characters cannot hold a three-character ending, so the text comes back unchanged.
    QTest::newRow("text shorter than ending") << "OK" << "\rOK" << "OK";
}

void TestInputChecks::removeSuffix()
{
    QFETCH(QString, text);
    QFETCH(QString, ending);
    QTEST(MainModule::RemoveSuffix(text, ending), "result");
}

void TestInputChecks::isValidEmail_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    // An empty field is accepted, so a caller that needs an address must check for that
    // separately.
    QTest::newRow("empty") << "" << true;
    QTest::newRow("plain") << "anna.rossi@example.com" << true;
    QTest::newRow("capitals") << "ANNA@EXAMPLE.COM" << true;
    QTest::newRow("single dots between letters") << "a.n.n.a@example.com" << true;
    QTest::newRow("dotted domain") << "a_b-c@mail.example.info" << true;
    // What mail systems take and the old form refused.
    QTest::newRow("one character before @") << "a@example.com" << true;
    QTest::newRow("plus") << "an+na@example.com" << true;
    QTest::newRow("long ending") << "anna@example.museum" << true;
    QTest::newRow("ending of five letters") << "anna@example.comxx" << true;
    QTest::newRow("two-letter ending") << "a@b.it" << true;
    QTest::newRow("symbols mail allows") << "o'neil!#$%&*/=?^_`{|}~-x@example.com" << true;
    QTest::newRow("digits and hyphens in the domain") << "x@mail-1.example-2.org" << true;
    // An xn-- ending may contain digits and hyphens, unlike an ordinary one; compare "example.c0"
    // below, which fails.
    QTest::newRow("international ending") << "x@example.xn--p1ai" << true;
    QTest::newRow("accented letter in the encoding") << QStringLiteral("jos\u00E9@example.es") << true;
    // The longest local part accepted; 65 characters fail below.
    QTest::newRow("64 before @") << QString(64, 'a') + "@example.com" << true;
    // 2 for "a@", three labels of 63 with their dots make 192, and 60 more: 254. The row with 61
    // at the end gives 255 and fails on the total alone, as no label exceeds 63.
    QTest::newRow("254 in all") << "a@" + QString(63, 'b') + "." + QString(63, 'c') + "." + QString(63, 'd') + "." +
                                           QString(60, 'e') << true;
    // What is no address.
    QTest::newRow("one letter at the end") << "anna@example.c" << false;
    // An ordinary ending consists of letters only, two at least.
    QTest::newRow("digit at the end") << "anna@example.c0" << false;
    QTest::newRow("two @") << "an@na@example.com" << false;
    QTest::newRow("no @") << "anna.example.com" << false;
    QTest::newRow("nothing before @") << "@example.com" << false;
    QTest::newRow("no dot after @") << "anna@example" << false;
    QTest::newRow("dot first") << ".anna@example.com" << false;
    QTest::newRow("dot before @") << "anna.@example.com" << false;
    QTest::newRow("empty label") << "anna@example..com" << false;
    // Forms no mail system takes, at their limits.
    QTest::newRow("two dots before @") << "an..na@example.com" << false;
    QTest::newRow("two dots first") << "..anna@example.com" << false;
    QTest::newRow("two dots just before @") << "anna..@example.com" << false;
    QTest::newRow("local part of one dot") << ".@example.com" << false;
    // Underscores are allowed before the @, as in "a_b-c", but nowhere in the domain.
    QTest::newRow("underscore in the domain") << "name@exa_mple.com" << false;
    QTest::newRow("underscore as a label") << "name@_.example.com" << false;
    QTest::newRow("underscore in the ending") << "name@example.c_m" << false;
    QTest::newRow("hyphen as a label") << "name@-.example.com" << false;
    QTest::newRow("hyphen last before the ending") << "name@mail.example-.com" << false;
    // The valid counterpart to the rows around it: a hyphen is refused only at either end of a
    // label.
    QTest::newRow("hyphen inside a label") << "name@e-x.com" << true;
    QTest::newRow("label starting with hyphen") << "anna@-example.com" << false;
    QTest::newRow("label ending with hyphen") << "anna@example-.com" << false;
    QTest::newRow("65 before @") << QString(65, 'a') + "@example.com" << false;
    QTest::newRow("255 in all") << "a@" + QString(63, 'b') + "." + QString(63, 'c') + "." + QString(63, 'd') + "." +
                                           QString(61, 'e') << false;
    // Only 70 characters in all, so it is the label limit of 63 that refuses it.
    QTest::newRow("label of 64") << "a@" + QString(64, 'b') + ".com" << false;
    // The C++ escape stands for one backslash, not for a line break.
    QTest::newRow("backslash") << "an\\na@example.com" << false;
    // What a record cannot carry.
    QTest::newRow("blank") << "an na@example.com" << false;
    // Commas separate the fields of a record such as "S001,Anna,1", so one inside an address would
    // split it.
    QTest::newRow("comma") << "an,na@example.com" << false;
    // Records are sent between double quotes, as in at#write="M002,Bye", so the quoted form of a
    // local part is refused.
    QTest::newRow("double quote") << "\"anna\"@example.com" << false;
    QTest::newRow("tab") << "an\tna@example.com" << false;
    // The hex escape ends before 'n', which is no hex digit, so the text holds character 127
    // followed by "na".
    QTest::newRow("DEL") << "an\x7Fna@example.com" << false;
    QTest::newRow("beyond the encoding") << QStringLiteral("\u0151anna@example.com") << false;
    // U+0085 has a lower code than the accepted U+00E9, so it is refused for being a control
    // character, not for lying beyond the encoding.
    QTest::newRow("C1 control") << QStringLiteral("an\u0085na@example.com") << false;
}

void TestInputChecks::isValidEmail()
{
    QFETCH(QString, text);
    QTEST(MainModule::IsValidEmail(text), "valid");
}

void TestInputChecks::removeControlCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    // The characters are taken out with no blank put in their place, so the two parts join up.
    QTest::newRow("embedded CR LF") << "ab\r\ncd" << "abcd";
    QTest::newRow("tab") << "a\tb" << "ab";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("control characters only") << QStringLiteral("\x01\x1f\r") << "";
    // Only codes below 32 are affected. DEL remains here, although the e-mail check refuses it.
    QTest::newRow("127 and above stay") << QStringLiteral("a\x7f\u00E9") << QStringLiteral("a\x7f\u00E9");
}

void TestInputChecks::removeControlCharacters()
{
    QFETCH(QString, text);
    QTEST(MainModule::RemoveControlCharacters(text), "result");
}

void TestInputChecks::deviceTimeToText_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("deviceTime");
    QTest::addColumn<QString>("text");

    // Qt Test runs this function before init() of the first row, so the words are requested with
    // an explicit language and do not depend on MainModule::Language.
    const QString sunrise = ModuleDynamicConstant::KSunrise(QString());
    const QString sunset = ModuleDynamicConstant::KSunset(QString());
    // Ten characters read as day, month, year, hour and minute, two each: 25 01 14 14 05. The year
    // is given the century 20.
    QTest::newRow("clock time") << "" << "2501141405" << "25/01/2014   14:05";
    QTest::newRow("early clock time") << "" << "0103150700" << "01/03/2015   07:00";
    QTest::newRow("last minute of the day") << "" << "2501142359" << "25/01/2014   23:59";
    // An hour field above 23 means a sun time, and the last two digits are then an offset in
    // minutes: 90 with 30 is 30 minutes before sunset.
    QTest::newRow("sunset before") << "" << "2501149030" << "25/01/2014   " + sunset + " -30 min";
    QTest::newRow("sunrise after") << "" << "2501148115" << "25/01/2014   " + sunrise + " +15 min";
    // 91 is sunset with a positive offset, and the offset keeps its leading zero.
    QTest::newRow("sunset after, year 2099") << "" << "3112999105" << "31/12/2099   " + sunset + " +05 min";
    // The first value past the clock hours, so 2400 is not midnight.
    QTest::newRow("24 is a sunrise code") << "" << "2501142400" << "25/01/2014   " + sunrise + " +00 min";
    QTest::newRow("99 is a sunset code") << "" << "2501149900" << "25/01/2014   " + sunset + " +00 min";
    QTest::newRow("letter in the hour field") << "" << "2501149Oxy" << "";
    // For sun times the last two characters are copied as they are, whereas a clock time needs a
    // minute below 60, as the next row shows.
    QTest::newRow("sun offset not checked") << "" << "250114817x" << "25/01/2014   " + sunrise + " +7x min";
    QTest::newRow("minute 60") << "" << "2501141460" << "";
    QTest::newRow("nine characters") << "" << "250114140" << "";
    QTest::newRow("empty") << "" << "" << "";
    // The length must be exactly ten; the blank is not trimmed and makes eleven.
    QTest::newRow("trailing blank") << "" << "2501141405 " << "";
    // The hour field is "-1", which a plain number conversion would accept, so a negative value
    // has to be refused too.
    QTest::newRow("hour minus one") << "" << "250114-105" << "";
    QTest::newRow("31 April") << "" << "3104141405" << "";
    // The date is checked against the calendar: 2015 has no 29 February, 2016 in the next row has.
    QTest::newRow("29 February, common year") << "" << "2902151200" << "";
    QTest::newRow("29 February, leap year") << "" << "2902161200" << "29/02/2016   12:00";
    QTest::newRow("month 13") << "" << "0113141200" << "";
    QTest::newRow("day 00") << "" << "0001141200" << "";
    QTest::newRow("letters in the date") << "" << "ab01141200" << "";
    // The language changes only the sun word; the order of day, month and year stays.
    QTest::newRow("Italian words, same date part")
        << "it" << "2501149030" << "25/01/2014   " + ModuleDynamicConstant::KSunset(QStringLiteral("it")) + " -30 min";
}

void TestInputChecks::deviceTimeToText()
{
    QFETCH(QString, language);
    QFETCH(QString, deviceTime);
    // Has to follow init(), whose reset would overwrite it, and precede the call, which takes no
    // language argument.
    MainModule::Language = language;
    // Unusable input gives an empty text, so that is the only sign of failure a caller gets.
    QTEST(MainModule::DeviceTimeToText(deviceTime), "text");
}

QTEST_MAIN(TestInputChecks)
#include "tst_inputchecks.moc"

// The System form's field rules without widgets: the key filters, the IFTTT
// phone rule, the poll-time rows, the help link and the confirm rules.
#include "corvane/pages/system/SystemEditor.h"

#include <QTest>

using systemeditor::KeyFilter;
// Columns and QFETCH carry their values through Qt's meta-type system, so the enum has to be known
// to it. The macro specialises a Qt template and therefore stands at global scope, with the full
// name of the type.
Q_DECLARE_METATYPE(systemeditor::KeyFilter)

class TestEditorRules : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs the slots by name: keyFilters runs once for each row that keyFilters_data
    // adds. Renaming one without the other breaks the pair.
    void keyFilters_data();
    void keyFilters();
    void iftttPhone_data();
    void iftttPhone();
    void pollTimeRows();
    void helpLink_data();
    void helpLink();
    void portRule_data();
    void portRule();
    void fieldTextRule();
};

namespace {

// Builds the one-character text of a key from its code, so a row can name keys that have no
// readable literal, such as 13.
QString Key(int code) { return QString(QChar(code)); }

} // namespace

// A row describes the field before the key (text, start and length of the selection, 0 for a bare
// cursor) and whether the key is refused. The values after each row name must follow the order of
// the columns.
void TestEditorRules::keyFilters_data()
{
    QTest::addColumn<KeyFilter>("filter");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("refused");

    // The two arrays run in parallel and the loop below counts to 5, so a new filter has to be
    // added in all three places. ReadOnly is absent because it also takes the keys refused here.
    const KeyFilter all[] = {KeyFilter::Text, KeyFilter::Email, KeyFilter::Phone, KeyFilter::WebId, KeyFilter::ShortCode};
    const char *names[] = {"text", "email", "phone", "webid", "shortcode"};
    for (int f = 0; f < 5; ++f) {
        // The field is empty in these rows. Phone refuses even the digit 5 there, so a pass shows
        // that editing keys are not held to a filter's rule for the first character.
        for (int code : {1, 3, 4, 8, 9, 22, 24, 28, 29, 127})
            QTest::addRow("%s editing key %d passes", names[f], code) << all[f] << "" << 0 << 0 << Key(code) << false;
        // 11, 12, 30 and 31 lie close to passing codes and pin the edges of the list above. 34 is
        // the double quote, which the field text rule refuses as well.
        for (int code : {13, 27, 11, 12, 30, 31, 34, 126})
            QTest::addRow("%s refuses %d", names[f], code) << all[f] << "" << 0 << 0 << Key(code) << true;
    }
    QTest::newRow("text refuses comma") << KeyFilter::Text << "ab" << 2 << 0 << "," << true;
    QTest::newRow("text takes letter") << KeyFilter::Text << "ab" << 2 << 0 << "c" << false;
    // Code 233 lies beyond ASCII: free text takes it, an e-mail address does not.
    QTest::newRow("text takes accented e") << KeyFilter::Text << "" << 0 << 0 << Key(233) << false;
    QTest::newRow("email refuses accented e") << KeyFilter::Email << "" << 0 << 0 << Key(233) << true;
    QTest::newRow("email refuses comma") << KeyFilter::Email << "a" << 1 << 0 << "," << true;
    QTest::newRow("email takes at sign") << KeyFilter::Email << "a" << 1 << 0 << "@" << false;

    // A number has to open with a plus or with two zeros: 5 is refused at once, 0 is taken, but 3
    // after a single 0 is refused and passes only after "00".
    QTest::newRow("phone: first digit 5 refused") << KeyFilter::Phone << "" << 0 << 0 << "5" << true;
    QTest::newRow("phone: first plus") << KeyFilter::Phone << "" << 0 << 0 << "+" << false;
    QTest::newRow("phone: digit after plus") << KeyFilter::Phone << "+" << 1 << 0 << "3" << false;
    QTest::newRow("phone: first zero") << KeyFilter::Phone << "" << 0 << 0 << "0" << false;
    QTest::newRow("phone: zero then 3") << KeyFilter::Phone << "0" << 1 << 0 << "3" << true;
    QTest::newRow("phone: two zeros then 3") << KeyFilter::Phone << "00" << 2 << 0 << "3" << false;
    // The plus and 19 digits already make 20 characters, the longest text allowed.
    QTest::newRow("phone: 21st character") << KeyFilter::Phone << "+" + QString(19, '1') << 20 << 0 << "1" << true;
    QTest::newRow("phone: hash") << KeyFilter::Phone << "" << 0 << 0 << "#" << true;
    QTest::newRow("phone: letter") << KeyFilter::Phone << "+1" << 2 << 0 << "a" << true;
    // A stored number may break the opening rule. Typing after "39" is refused because the text
    // would still open with 3; a plus over both characters replaces the bad opening and passes.
    QTest::newRow("phone: digit after a stored 39") << KeyFilter::Phone << "39" << 2 << 0 << "1" << true;
    QTest::newRow("phone: plus over the whole 39") << KeyFilter::Phone << "39" << 0 << 2 << "+" << false;

    QTest::newRow("webid: plus first") << KeyFilter::WebId << "123" << 0 << 0 << "+" << false;
    QTest::newRow("webid: second plus") << KeyFilter::WebId << "+12" << 0 << 0 << "+" << true;
    QTest::newRow("webid: plus later") << KeyFilter::WebId << "123" << 1 << 0 << "+" << true;
    // The selection covers "+1", so the key leaves "+2" with a single plus. Counting the plus that
    // is about to be replaced would refuse it wrongly.
    QTest::newRow("webid: plus over its plus") << KeyFilter::WebId << "+12" << 0 << 2 << "+" << false;
    QTest::newRow("webid: star") << KeyFilter::WebId << "12" << 2 << 0 << "*" << false;
    QTest::newRow("webid: letter") << KeyFilter::WebId << "12" << 2 << 0 << "a" << true;

    QTest::newRow("short code: plus first") << KeyFilter::ShortCode << "" << 0 << 0 << "+" << false;
    QTest::newRow("short code: hash first") << KeyFilter::ShortCode << "" << 0 << 0 << "#" << false;
    QTest::newRow("short code: digit first") << KeyFilter::ShortCode << "" << 0 << 0 << "4" << false;
    QTest::newRow("short code: star") << KeyFilter::ShortCode << "" << 0 << 0 << "*" << true;
    QTest::newRow("short code: blank") << KeyFilter::ShortCode << "" << 0 << 0 << " " << true;
    QTest::newRow("short code: comma") << KeyFilter::ShortCode << "" << 0 << 0 << "," << true;
    QTest::newRow("short code: letter") << KeyFilter::ShortCode << "" << 0 << 0 << "a" << true;
    // Position decides for plus and hash: the rows take them at 0 and at 2 and refuse them at 1.
    // So "12" accepts a plus before it or after it, but not between its digits.
    QTest::newRow("short code: hash after plus") << KeyFilter::ShortCode << "+" << 1 << 0 << "#" << true;
    QTest::newRow("short code: digit after plus") << KeyFilter::ShortCode << "+" << 1 << 0 << "5" << false;
    QTest::newRow("short code: plus third") << KeyFilter::ShortCode << "12" << 2 << 0 << "+" << false;
    QTest::newRow("short code: hash third") << KeyFilter::ShortCode << "12" << 2 << 0 << "#" << false;
    QTest::newRow("short code: 21st") << KeyFilter::ShortCode << QString(20, '1') << 20 << 0 << "1" << true;
    QTest::newRow("short code: plus before 12") << KeyFilter::ShortCode << "12" << 0 << 0 << "+" << false;
    QTest::newRow("short code: plus inside 12") << KeyFilter::ShortCode << "12" << 1 << 0 << "+" << true;

    // Key 13, refused by the five other filters, passes here: this filter holds nothing back.
    QTest::newRow("read-only takes anything") << KeyFilter::ReadOnly << "Y001" << 0 << 0 << Key(13) << false;
}

void TestEditorRules::keyFilters()
{
    QFETCH(KeyFilter, filter);
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QString, key);
    QFETCH(bool, refused);
    // True means that the key is refused, the reverse of the Accepted and Passes functions tested
    // below.
    QCOMPARE(systemeditor::RefuseKey(filter, text, start, length, key), refused);
}

// Cleaning and acceptance are two steps: the second judges the text that the first one returns,
// not what was typed.
void TestEditorRules::iftttPhone_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cleaned");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("empty") << "" << "" << false;
    // Acceptance asks for a leading plus and a limited length, not for digits, so a plus alone is
    // enough.
    QTest::newRow("lone plus") << "+" << "+" << true;
    // Two zeros do not replace the plus here, although the Phone key filter lets them be typed.
    QTest::newRow("two zeros") << "0039123" << "0039123" << false;
    QTest::newRow("blanks, brackets, hyphens") << "+39 (02) 123-45" << "+390212345" << true;
    QTest::newRow("hash inside, star last") << "+39 1#2-3*" << "+39123" << true;
    // The plus survives only as the very first character typed. Here the hash stands before it,
    // both are dropped, and "391" fails for want of a plus.
    QTest::newRow("hash first, plus later") << "#+391" << "391" << false;
    // Cleaning does not shorten the text: all 21 characters come back and the acceptance refuses
    // them.
    QTest::newRow("21 characters") << "+" + QString(20, '1') << "+" + QString(20, '1') << false;
}

void TestEditorRules::iftttPhone()
{
    QFETCH(QString, text);
    QFETCH(QString, cleaned);
    QFETCH(bool, accepted);
    const QString result = systemeditor::IftttPhoneCleaned(text);
    QCOMPARE(result, cleaned);
    QCOMPARE(systemeditor::IftttPhoneAccepted(result), accepted);
}

// The first argument picks the unit: 0 days, 1 hours, 2 minutes. Each row is a blank, two digits
// and the unit's letter.
void TestEditorRules::pollTimeRows()
{
    const QStringList days = systemeditor::PollTimeRows(0, QStringLiteral("EN"));
    const QStringList hours = systemeditor::PollTimeRows(1, QStringLiteral("EN"));
    const QStringList minutes = systemeditor::PollTimeRows(2, QStringLiteral("EN"));
    // Days run from 00 to 44, hence 45 rows. Minutes go in steps of 5, so row 1 is 05 and row 11,
    // the last, is 55.
    QCOMPARE(days.size(), 45);
    QCOMPARE(hours.size(), 24);
    QCOMPARE(minutes.size(), 12);
    QCOMPARE(days.first(), QStringLiteral(" 00 d"));
    QCOMPARE(days.last(), QStringLiteral(" 44 d"));
    QCOMPARE(hours.last(), QStringLiteral(" 23 h"));
    QCOMPARE(minutes.at(1), QStringLiteral(" 05 m"));
    QCOMPARE(minutes.last(), QStringLiteral(" 55 m"));
    // An unknown unit gives an empty list.
    QVERIFY(systemeditor::PollTimeRows(3, QStringLiteral("EN")).isEmpty());
}

void TestEditorRules::helpLink_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("address");
    QTest::newRow("one link") << "Help:\n<https://x.example/t>\nmore" << "https://x.example/t";
    QTest::newRow("two links, the first") << "<https://a.example> and <https://b.example>" << "https://a.example";
    // Without a closing bracket the link runs to the end of the caption, line break included.
    QTest::newRow("no closing bracket") << "see <https://a.example/\nrest" << "https://a.example/\nrest";
    QTest::newRow("plain http is no link") << "<http://a.example>" << "";
    QTest::newRow("none") << "no link" << "";
}

void TestEditorRules::helpLink()
{
    QFETCH(QString, caption);
    QFETCH(QString, address);
    QCOMPARE(systemeditor::HelpLinkOf(caption), address);
}

// The column "after" holds the text as the rule leaves it, since the rule may rewrite it.
void TestEditorRules::portRule_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("passes");
    QTest::addColumn<QString>("after");
    QTest::newRow("empty takes the default") << "" << true << "25";
    QTest::newRow("0") << "0" << false << "0";
    QTest::newRow("1") << "1" << true << "1";
    QTest::newRow("65535") << "65535" << true << "65535";
    QTest::newRow("65536") << "65536" << false << "65536";
    QTest::newRow("99999") << "99999" << false << "99999";
    // A passing number is stored in its plain form, "00025" as "25". A failing text stays as
    // typed, so "65536" is still there to be corrected.
    QTest::newRow("leading zeros") << "00025" << true << "25";
    QTest::newRow("negative") << "-80" << false << "-80";
    QTest::newRow("letters") << "2a5" << false << "2a5";
}

void TestEditorRules::portRule()
{
    QFETCH(QString, text);
    QFETCH(bool, passes);
    QFETCH(QString, after);
    // The rule changes text in place, so this call has to come before the comparison of the text.
    QCOMPARE(systemeditor::ApplyPortRule(text, QStringLiteral("25")), passes);
    QCOMPARE(text, after);
}

// Comma and double quote are refused because they delimit fields and text in a record line; an
// empty field passes.
void TestEditorRules::fieldTextRule()
{
    QVERIFY(systemeditor::PassesFieldTextRule(QStringLiteral("web.it")));
    QVERIFY(systemeditor::PassesFieldTextRule(QString()));
    QVERIFY(!systemeditor::PassesFieldTextRule(QStringLiteral("a,b")));
    QVERIFY(!systemeditor::PassesFieldTextRule(QStringLiteral("a\"b")));
}

// Creates no GUI application, so these rules can run without a display.
QTEST_GUILESS_MAIN(TestEditorRules)
#include "tst_editor_rules.moc"

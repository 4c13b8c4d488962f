// The Recipients page's rules that need no widget: the per-model event
// table, the special recipients, the record assembled from the form and the
// key filters of the form's fields.
#include "corvane/pages/recipients/RecipientsRules.h"
#include "corvane/pages/recipients/TamselEventTable.h"
#include "corvane/texts/ModuleDynamicConstant.h"

#include <QtTest>

using namespace RecipientsRules;
namespace K = ModuleDynamicConstant;

namespace {

// Copies the numbers in the order the table offers them, so the tests can compare both membership
// and order against a list literal.
QList<int> Numbers(const QString &model, const QString &firmware)
{
    const std::vector<int> numbers = TamselEventTable::EventNumbersOffered(model, firmware);
    return QList<int>(numbers.begin(), numbers.end());
}

// Builds the one-character text the key filters take. Control keys arrive the same way, so code 8
// gives a string holding a backspace and not an empty one.
QString Key(int code) { return QString(QChar(code)); }

const QString En = QStringLiteral("en");

} // namespace

// Qt runs a slot named with the _data suffix first, then calls the slot of the same name once for
// each row it added. The rules take language, model and firmware as arguments, so no page or
// device has to be set up.
class TestRecipientsRules : public QObject {
    Q_OBJECT
private slots:
    void eventCounts_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("last");
        // The number of offered events and the highest of them. Between 4.04 and 4.05 Orvel gains
        // seven events, 47 to 54, and the last number moves from 83 to 96.
        QTest::newRow("Orvel 4.04") << "Orvel" << "4.04" << 47 << 83;
        QTest::newRow("Orvel 4.05") << "Orvel" << "4.05" << 54 << 96;
        // A version without a minor part counts as below 4.05, so it gives the same 47 events as
        // 4.04.
        QTest::newRow("Orvel 4") << "Orvel" << "4" << 47 << 83;
        QTest::newRow("Fenna 5.00") << "Fenna" << "5.00" << 28 << 96;
        QTest::newRow("Fenna 3.99") << "Fenna" << "3.99" << 21 << 83;
        QTest::newRow("Quenda 4.99") << "Quenda" << "4.99" << 38 << 96;
        // An empty firmware text counts as new enough: Ilvar offers seven events more than at
        // 4.00, 50 against 43, and ends at 96 instead of 88.
        QTest::newRow("Ilvar, no firmware text") << "Ilvar" << "" << 50 << 96;
        QTest::newRow("Ilvar 4.00") << "Ilvar" << "4.00" << 43 << 88;
        QTest::newRow("no model") << "" << "5" << 54 << 96;
        // A model the table does not know gets the same counts as Orvel at this firmware, and the
        // row above shows the same for an empty model.
        QTest::newRow("unknown model") << "Nexus" << "4.04" << 47 << 83;
    }
    void eventCounts()
    {
        QFETCH(QString, model);
        QFETCH(QString, firmware);
        QFETCH(int, rows);
        QFETCH(int, last);
        const QList<int> numbers = Numbers(model, firmware);
        // A wrong count ends the test here. No row expects 0, so first() and last() below are not
        // reached with an empty list.
        QCOMPARE(numbers.size(), rows);
        QCOMPARE(numbers.first(), 0);
        QCOMPARE(numbers.last(), last);
        // 86 is a gap in the numbering, since Ilvar's outputs go from 85 to 87, and -1 is the
        // value the form uses for no event. Neither may be offered for choice.
        QVERIFY(!numbers.contains(86));
        QVERIFY(!numbers.contains(-1));
        // Every offered event has its text.
        for (const TamselEventTable::Event &event : TamselEventTable::EventsOffered(model, firmware))
            QVERIFY2(event.text && !event.text(En).isEmpty(), qPrintable(QString::number(event.number)));
    }

    void eventOrders()
    {
        // Fenna at 5.00 shows the block 90 to 96 that newer firmware adds; without those seven the
        // list has the 21 events expected at 3.99.
        QCOMPARE(Numbers("Fenna", "5.00"), QList<int>({0,  10, 21, 23, 31, 33, 35, 37, 40, 43, 50, 53, 70, 71,
                                                       72, 73, 75, 80, 81, 82, 83, 90, 91, 92, 93, 94, 95, 96}));
        // Ilvar's outputs: the four sets, then the four resets.
        QCOMPARE(Numbers("Ilvar", "4").mid(35), QList<int>({80, 81, 84, 85, 82, 83, 87, 88}));
        // At firmware "4" the block 90 to 96 is absent, which leaves 31 events. With the seven
        // added this agrees with the 38 expected at 4.99.
        const QList<int> quenda = Numbers("Quenda", "4");
        QCOMPARE(quenda.mid(0, 6), QList<int>({0, 10, 21, 22, 23, 24}));
        QVERIFY(!quenda.contains(1) && !quenda.contains(84));
        // The whole base lists.
        QCOMPARE(quenda, QList<int>({0,  10, 21, 22, 23, 24, 31, 32, 33, 34, 35, 36, 37, 38, 40, 41,
                                     42, 43, 50, 51, 52, 53, 70, 71, 72, 73, 75, 80, 81, 82, 83}));
        QCOMPARE(Numbers("Orvel", "4"),
                 QList<int>({0,  1,  2,  3,  4,  5,  6,  7,  8,  10, 11, 12, 13, 14, 15, 16, 17, 18, 21, 22, 23, 24, 31, 32,
                             33, 34, 35, 36, 37, 38, 40, 41, 42, 43, 50, 51, 52, 53, 70, 71, 72, 73, 75, 80, 81, 82, 83}));
        // Ilvar stops at 4 and 14 where Orvel goes on to 8 and 18, so the shorter groups are
        // checked as well as the outputs at the end.
        QCOMPARE(Numbers("Ilvar", "4").mid(0, 10), QList<int>({0, 1, 2, 3, 4, 10, 11, 12, 13, 14}));
    }

    // EventText returns a function that takes the language, not the text itself, hence the second
    // pair of brackets.
    void eventTexts()
    {
        QCOMPARE(TamselEventTable::EventText(0)(En), QString("Power Supply Failure"));
        // Comparing the function pointers tells two neighbouring events apart even if their texts
        // were equal in some language.
        QVERIFY(TamselEventTable::EventText(37) == &K::Kevent37);
        QVERIFY(TamselEventTable::EventText(38) == &K::Kevent38);
        QCOMPARE(TamselEventTable::EventText(37)(En), QString("Rising (Above) Pulse Counter 1"));
        // The text of event 90 ends with a carriage return, and the comparison includes it.
        QCOMPARE(TamselEventTable::EventText(90)(En), QString("Device Start-up\r"));
        QCOMPARE(TamselEventTable::EventText(84)(En), QString("Output 3 Set"));
        // A number without an event gives a null function, so the pointer has to be tested before
        // it is called, as the loop in eventCounts does.
        QVERIFY(TamselEventTable::EventText(86) == nullptr);
        QVERIFY(TamselEventTable::EventText(-1) == nullptr);
    }

    void specialRecipients_data()
    {
        // The cell holds the stored token; the other two columns hold what the call field and the
        // SMS field show for it. An empty text means that the field has no such recipient.
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("sms");
        // Tokens ##0 and ##4 exist for SMS alone, so the call column is empty for them.
        QTest::newRow("##0") << "##0" << "" << "Twitter";
        QTest::newRow("##1") << "##1" << "Last Voice Call" << "Last Voice Call";
        QTest::newRow("##2") << "##2" << "Last Data Call" << "Last Data Call";
        QTest::newRow("##3") << "##3" << "Last SMS Sender" << "Last SMS Sender";
        QTest::newRow("##4") << "##4" << "" << "Self-Sending";
        QTest::newRow("##5") << "##5" << "Com Port" << "Com Port";
        // A token past the known ones has no display text, and neither has an ordinary number in
        // the next row.
        QTest::newRow("##6") << "##6" << "" << "";
        QTest::newRow("number") << "0123" << "" << "";
        QTest::newRow("empty") << "" << "" << "";
    }
    void specialRecipients()
    {
        QFETCH(QString, cell);
        QFETCH(QString, call);
        QFETCH(QString, sms);
        QCOMPARE(DisplayTextOfToken(cell, Destination::Call, En), call);
        QCOMPARE(DisplayTextOfToken(cell, Destination::Sms, En), sms);
        // Acceptance must mirror the display: a field accepts the text it would show, and an empty
        // text is not accepted as a special recipient.
        QCOMPARE(IsAcceptedDisplayText(call, Destination::Call, En), !call.isEmpty());
        QCOMPARE(IsAcceptedDisplayText(sms, Destination::Sms, En), !sms.isEmpty());
        // Every display text goes back to its token, whatever the field.
        if (!sms.isEmpty())
            QCOMPARE(TokenOfText(sms, En), cell);
    }

    void tokensOfTexts()
    {
        QCOMPARE(TokenOfText("Self-Sending", En), QString("##4"));
        // A token given as text stays as it is, so converting twice does no harm.
        QCOMPARE(TokenOfText("##5", En), QString("##5"));
        // The match is exact. A trailing blank or another letter case makes the text an ordinary
        // entry, which is returned unchanged.
        QCOMPARE(TokenOfText("Com Port ", En), QString("Com Port "));
        QCOMPARE(TokenOfText("com port", En), QString("com port"));
        // TokenOfText converts without regard to the field, so keeping SMS recipients out of the
        // call fields rests on this check.
        QVERIFY(!IsAcceptedDisplayText("Self-Sending", Destination::Call, En));
        QVERIFY(!IsAcceptedDisplayText("Twitter", Destination::Call, En));
    }

    void eventCells()
    {
        // The two conversions are not inverse for every value: -1 becomes an empty cell, but an
        // empty cell reads back as event 0, and so does text that is no number.
        QCOMPARE(EventCellText(-1), QString());
        QCOMPARE(EventCellText(0), QString("00"));
        QCOMPARE(EventCellText(5), QString("05"));
        QCOMPARE(EventCellText(75), QString("75"));
        QCOMPARE(EventNumberOfCell(""), 0);
        QCOMPARE(EventNumberOfCell("05"), 5);
        QCOMPARE(EventNumberOfCell("92"), 92);
        QCOMPARE(EventNumberOfCell("x"), 0);
    }

    void recordOfForm()
    {
        FormValues form;
        form.name = "Office";
        form.eventNumber = 0;
        form.phone1 = "Last Voice Call";
        form.sms = "0123456789";
        form.smsText = "Door, main";
        form.include = true;
        // The display text is stored as its token and event 0 as "00". The comma stays plain here,
        // because escaping belongs to the sending and not to the record.
        QCOMPARE(RecordOfForm("R007", form, En),
                 QStringList({"R007", "Office", "00", "##1", "", "0123456789", "", "", "Door, main", "1"}));

        // No text: the report option is off; no event: an empty cell;
        // control characters never reach the record.
        form.smsText.clear();
        form.eventNumber = -1;
        form.name = QStringLiteral("Of\rfice\n");
        form.email = QStringLiteral("a\tb@example.com");
        const QStringList record = RecordOfForm("R001", form, En);
        // Control characters are taken out without a blank in their place, so "Of\rfice\n" becomes
        // "Office".
        QCOMPARE(record.at(1), QString("Office"));
        QCOMPARE(record.at(2), QString());
        QCOMPARE(record.at(7), QString("ab@example.com"));
        // The form's include is still true at this point; the empty SMS text alone turns the
        // stored option to 0.
        QCOMPARE(record.at(9), QString("0"));
        QCOMPARE(record.size(), 10);
        // Nor into the SMS text.
        form.smsText = QStringLiteral("Door\r\nopen");
        QCOMPARE(RecordOfForm("R001", form, En).at(8), QString("Dooropen"));
    }

    void textKeys_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("name");
        QTest::addColumn<bool>("email");
        QTest::addColumn<bool>("smsText");
        // Refused: true.
        QTest::newRow("letter") << int('a') << false << false << false;
        QTest::newRow("blank") << 32 << false << false << false;
        // The border of the plain characters: 125 passes and 126 is refused, while 127 passes
        // again below because it is the delete key.
        QTest::newRow("brace") << 125 << false << false << false;
        QTest::newRow("tilde") << 126 << true << true << true;
        QTest::newRow("double quote") << 34 << true << true << true;
        // The comma separates the fields of a record. Only the SMS text lets it through, and the
        // write escapes it there.
        QTest::newRow("comma") << 44 << true << true << false;
        // The e-mail field alone refuses a character above the plain range.
        QTest::newRow("accented") << 0xE8 << false << true << false;
        QTest::newRow("return") << 13 << true << true << true;
        QTest::newRow("escape") << 27 << true << true << true;
        QTest::newRow("up") << 30 << true << true << true;
        QTest::newRow("page down") << 12 << true << true << true;
        // The editing keys have to pass although their codes lie among the refused control codes;
        // otherwise a field could not be corrected. Up, 30, is refused while left, 28, passes.
        QTest::newRow("backspace") << 8 << false << false << false;
        QTest::newRow("delete") << 127 << false << false << false;
        QTest::newRow("left") << 28 << false << false << false;
        QTest::newRow("home") << 1 << false << false << false;
        QTest::newRow("tab") << 9 << false << false << false;
        QTest::newRow("ctrl-v") << 22 << false << false << false;
    }
    void textKeys()
    {
        QFETCH(int, code);
        QFETCH(bool, name);
        QFETCH(bool, email);
        QFETCH(bool, smsText);
        QCOMPARE(NameKeyRefused(Key(code)), name);
        QCOMPARE(EmailKeyRefused(Key(code)), email);
        QCOMPARE(SmsTextKeyRefused(Key(code)), smsText);
    }

    void destinationKeys_data()
    {
        // Start and length describe the caret and the selection before the key takes effect. The
        // field numberEntry tells whether digits are being typed or a special recipient is shown.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("numberEntry");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("startsOver");
        QTest::newRow("0 in an empty field") << "" << 0 << 0 << "0" << true << false << false;
        // A leading 0 can be followed by another 0 but not by 6, and a 0 after 1 is refused.
        QTest::newRow("6 after 0") << "0" << 1 << 0 << "6" << true << true << false;
        QTest::newRow("0 after 0") << "0" << 1 << 0 << "0" << true << false << false;
        QTest::newRow("0 after 1") << "1" << 1 << 0 << "0" << true << true << false;
        QTest::newRow("0 after +") << "+" << 1 << 0 << "0" << true << false << false;
        QTest::newRow("+ after a digit") << "1" << 1 << 0 << "+" << true << true << false;
        QTest::newRow("# after #") << "#" << 1 << 0 << "#" << true << false << false;
        QTest::newRow("# after a digit") << "1" << 1 << 0 << "#" << true << true << false;
        // An asterisk is taken at the end only, and nothing may follow it: "12*" refuses a 3, and
        // "12" refuses an asterisk at position 1.
        QTest::newRow("* last") << "12" << 2 << 0 << "*" << true << false << false;
        QTest::newRow("digit after *") << "12*" << 3 << 0 << "3" << true << true << false;
        QTest::newRow("* in the middle") << "12" << 1 << 0 << "*" << true << true << false;
        QTest::newRow("5 in the middle") << "12" << 1 << 0 << "5" << true << false << false;
        // The key replaces the selected "12" of "123".
        QTest::newRow("4 over a selection") << "123" << 0 << 2 << "4" << true << false << false;
        // The field already holds twenty characters, which is the limit, and nothing is selected
        // that the key could replace.
        QTest::newRow("21st character") << "12345678901234567890" << 20 << 0 << "1" << true << true << false;
        QTest::newRow("letter") << "" << 0 << 0 << "a" << true << true << false;
        QTest::newRow("hyphen") << "1" << 1 << 0 << "-" << true << true << false;
        QTest::newRow("blank") << "1" << 1 << 0 << " " << true << true << false;
        QTest::newRow("return") << "1" << 1 << 0 << "\r" << true << true << false;
        QTest::newRow("backspace") << "1" << 1 << 0 << "\b" << true << false << false;
        // A digit replaces the whole display text and begins a number. A letter is refused
        // instead, and backspace neither starts over nor is refused.
        QTest::newRow("digit over a special recipient")
            << "Last Voice Call" << 15 << 0 << "7" << false << false << true;
        QTest::newRow("letter over a special recipient")
            << "Last Voice Call" << 15 << 0 << "a" << false << true << false;
        QTest::newRow("backspace over a special recipient")
            << "Com Port" << 8 << 0 << "\b" << false << false << false;
        // The same text and key as in the row that starts over, but with number entry on. The flag
        // decides, not the text.
        QTest::newRow("digit after a display text in number entry")
            << "Last Voice Call" << 15 << 0 << "7" << true << true << false;
    }
    void destinationKeys()
    {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, key);
        QFETCH(bool, numberEntry);
        QFETCH(bool, refused);
        QFETCH(bool, startsOver);
        const DestinationKey decision = DestinationKeyOf(text, start, length, key, numberEntry);
        QCOMPARE(decision.refused, refused);
        QCOMPARE(decision.startsOver, startsOver);
    }
};

// The rules need no window, so the test runs on a core application without a display.
QTEST_GUILESS_MAIN(TestRecipientsRules)
#include "tst_rules.moc"

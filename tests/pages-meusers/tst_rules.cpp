// The ME users rules that need no widget: numbers of texts, the date-time
// text of the start and expiry fields and its stored form, the ticket row of
// a stored count, and the keys of the e-mail and Twitter fields.
#include "corvane/pages/meusers/MEUsersRules.h"
#include "corvane/shell/Preferences.h"

#include <QDateTime>
#include <QtTest>

using namespace MEUsersRules;

// Calls the rule functions directly, with no window and no shared state, so the slots do not
// depend on their order. Where a rule has many cases, a _data slot lists them and the slot of the
// same name runs once per row.
class TestMEUsersRules : public QObject {
    Q_OBJECT
private slots:
    void leadingInteger_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("digits") << "010" << 10;
        // Reading stops at the first character that is no digit, and a text without a leading
        // number gives 0.
        QTest::newRow("trailing text") << "12abc" << 12;
        QTest::newRow("no number") << "abc" << 0;
        QTest::newRow("negative") << "-7" << -7;
        // Values outside the range of int stop at its limits instead of wrapping round.
        QTest::newRow("too big") << "99999999999999" << std::numeric_limits<int>::max();
        QTest::newRow("too small") << "-99999999999999" << std::numeric_limits<int>::min();
    }
    void leadingInteger()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(Preferences::LeadingNumber(text), value);
    }

    void dateTimeText()
    {
        QCOMPARE(DateTimeText(QDateTime(QDate(2013, 7, 15), QTime(11, 0))), QString("15/07/2013   11:00"));
        // Day, month, hour and minute are padded to two digits, which the fixed character
        // positions of the stored form depend on.
        QCOMPARE(DateTimeText(QDateTime(QDate(2014, 3, 3), QTime(9, 5))), QString("03/03/2014   09:05"));
    }

    // The stored form takes characters 1-2, 4-5, 9-10, 14-15 and the last two.
    void storedForm()
    {
        // Traced by position: 15, 07, 13, 11 and 00 join to 1507131100. The century is not stored.
        QCOMPARE(DeviceTimeOfText("15/07/2013   11:00"), QString("1507131100"));
        QCOMPARE(DeviceTimeOfText("31/12/2014   18:00"), QString("3112141800"));
        const QDateTime value = DateTimeOfText("31/12/2014   18:05");
        QCOMPARE(value, QDateTime(QDate(2014, 12, 31), QTime(18, 5)));
    }

    void isDateTimeText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("clockTime");
        QTest::newRow("clock time") << "15/07/2013   11:00" << true;
        QTest::newRow("empty") << "" << false;
        // Starts with a good date, but the part after the blanks is no clock time.
        QTest::newRow("sun event") << "15/07/2013   Sunset -30 min" << false;
        // The shape alone is not enough: the day must exist in the calendar.
        QTest::newRow("no such day") << "31/02/2013   11:00" << false;
        QTest::newRow("hour 24") << "15/07/2013   24:00" << false;
        // The three blanks between date and time are required.
        QTest::newRow("one blank") << "15/07/2013 11:00" << false;
    }
    void isDateTimeText()
    {
        QFETCH(QString, text);
        QFETCH(bool, clockTime);
        QCOMPARE(IsDateTimeText(text), clockTime);
        // Both functions must agree: a text that is refused also converts to an invalid QDateTime.
        QCOMPARE(DateTimeOfText(text).isValid(), clockTime);
    }

    void ticketRow_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("row");
        QTest::newRow("count") << "010" << 10;
        QTest::newRow("above the last row") << "1500" << 999;
        QTest::newRow("negative") << "-3" << 0;
        QTest::newRow("not a number") << "x" << 0;
    }
    void ticketRow()
    {
        QFETCH(QString, stored);
        QFETCH(int, row);
        // The second argument is the number of rows, so with 1000 the highest result is 999.
        QCOMPARE(TicketRow(stored, 1000), row);
    }

    void noticeNumber()
    {
        QCOMPARE(NoticeNumberOfRecordId("M003"), 3);
        // The zeros are only padding, so M010 gives 10.
        QCOMPARE(NoticeNumberOfRecordId("M010"), 10);
    }

    // Both refuse the double quote, the comma, "~" and the other control
    // keys; only the Twitter field takes letters from code 128 on.
    void fieldKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("emailRefused");
        QTest::addColumn<bool>("twitterRefused");
        QTest::newRow("letter") << "a" << false << false;
        QTest::newRow("at") << "@" << false << false;
        QTest::newRow("blank") << " " << false << false;
        // Code 232 lies well above the limit of 128, and the next row tests the limit itself.
        QTest::newRow("accented") << QString(QChar(0xE8)) << true << false;
        QTest::newRow("first code beyond ASCII") << QString(QChar(128)) << true << false;
        QTest::newRow("double quote") << "\"" << true << true;
        QTest::newRow("comma") << "," << true << true;
        QTest::newRow("tilde") << "~" << true << true;
        QTest::newRow("Return") << QString(QChar(13)) << true << true;
        // Backspace, Ctrl-V and Delete arrive as control characters too, but must pass or the
        // fields could not be edited.
        QTest::newRow("Backspace") << QString(QChar(8)) << false << false;
        QTest::newRow("Ctrl-V") << QString(QChar(22)) << false << false;
        QTest::newRow("Delete") << QString(QChar(127)) << false << false;
    }
    void fieldKeys()
    {
        QFETCH(QString, key);
        QFETCH(bool, emailRefused);
        QFETCH(bool, twitterRefused);
        QCOMPARE(EmailKeyRefused(key), emailRefused);
        QCOMPARE(TwitterKeyRefused(key), twitterRefused);
    }
};

QTEST_MAIN(TestMEUsersRules)
#include "tst_rules.moc"

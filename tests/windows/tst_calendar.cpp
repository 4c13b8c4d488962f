// The date and time picker: the month grid, the month bar, the popups with
// and without the sun times, and what OK and Cancel hand back.
#include "corvane/records/MainModule.h"
#include "corvane/windows/CalendarDates.h"
#include "corvane/windows/frmCalendar.h"
#include "tests/support/Headless.h"
#include "tests/support/WhenReady.h"
#include "tests/windows/WindowsTests.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using namespace MainModule;

namespace {

// The time defaults to 10:20, so cases that move only the date can still compare whole values.
QDateTime at(int year, int month, int day, int hour = 10, int minute = 20)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

// The opening of a picker for the given choices.
QPointer<frmCalendar> opened(const QDateTime &date, int offset, bool sunrise = false, bool sunset = false)
{
    // The picker takes its opening choices from these globals, so they are set before the instance
    // is asked for.
    CalendarDate = date;
    CalendarOffset = offset;
    CalendarSunrise = sunrise;
    CalendarSunset = sunset;
    return frmCalendarInstance();
}

QString cellText(const frmCalendar *picker, int index) { return picker->StaticText1(index)->text(); }

// The chosen day is the cell that is both bold and pure red; either alone does not count.
bool marked(const QLabel *cell)
{
    return cell->font().bold() && cell->palette().color(QPalette::WindowText) == QColor(0xFF, 0, 0);
}

// Builds the expected title from the system locale, as a fixed text would hold only on machines
// with one date format.
QString timeTitle(const QDateTime &date)
{
    return QLocale::system().toString(date.date(), QLocale::ShortFormat) + QStringLiteral("   ")
           + QLocale::system().toString(date.time(), QLocale::ShortFormat);
}

// Closes the picker if it still exists and runs its queued deletion, so that the next opened()
// does not meet the old one. The QPointer turns null when OK or Cancel has already led to its
// deletion.
void finish(QPointer<frmCalendar> &picker)
{
    if (picker)
        picker->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Most tests set the Calendar globals through opened(), drive the popups, bar and cells of a
// picker that does not block, and read the result back from the same globals. The last test goes
// through ShowCalendarPicker(), which waits until the picker is left.
class TestCalendar : public QObject {
    Q_OBJECT
private slots:
    // The reset follows the close, because leaving a picker without OK writes to CalendarDate.
    void init()
    {
        // A picker left open by a failed test goes first.
        QPointer<frmCalendar> left = frmCalendarInstance();
        finish(left);
        MainModule::resetForTests();
    }

    void carry_data()
    {
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("value");
        QTest::addColumn<QDateTime>("result");
        // January has 31 days, so day 32 runs one day over, into 1 February.
        QTest::newRow("day 32 of January") << at(2015, 1, 10) << int(CalendarField::Day) << 32 << at(2015, 2, 1);
        // Month 0 is the December before: the year drops from 2015 to 2014 and the day stays.
        QTest::newRow("month 0") << at(2015, 3, 10) << int(CalendarField::Month) << 0 << at(2014, 12, 10);
        QTest::newRow("month 13") << at(2015, 3, 10) << int(CalendarField::Month) << 13 << at(2016, 1, 10);
        // The day is kept and overflows instead of being cut to the month's end: February 2015 has
        // 28 days, so day 31 lies three days past it, on 3 March.
        QTest::newRow("31 March to February") << at(2015, 3, 31) << int(CalendarField::Month) << 2 << at(2015, 3, 3);
        // 1900 is no leap year, so 29 February lies one day past the month's end.
        QTest::newRow("29 February to 1900") << at(2016, 2, 29) << int(CalendarField::Year) << 1900 << at(1900, 3, 1);
        // The carry runs through every field: 23:60 is midnight of the next day, which here is
        // also the next month and year.
        QTest::newRow("minute 60") << at(2015, 12, 31, 23, 0) << int(CalendarField::Minute) << 60
                                   << at(2016, 1, 1, 0, 0);
    }
    void carry()
    {
        QFETCH(QDateTime, date);
        QFETCH(int, field);
        QFETCH(int, value);
        QFETCH(QDateTime, result);
        QCOMPARE(WithCalendarField(date, CalendarField(field), value), result);
    }

    void monthCells_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        // The week starts on Sunday, so a Saturday is cell 6. Six empty cells and 31 days fill all
        // 37, the most a month can need.
        QTest::newRow("31 days from a Saturday") << 2016 << 10 << 6 << 36;
        QTest::newRow("February of 28 from a Sunday") << 2015 << 2 << 0 << 27;
        QTest::newRow("leap February") << 2016 << 2 << 1 << 29;
    }
    void monthCells()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, first);
        QFETCH(int, last);
        const std::array<int, 37> cells = CalendarMonthCells(year, month);
        // Cells outside first to last must hold 0. For October 2016, cell 6 gives 6 - 6 + 1 = 1
        // and cell 36 gives 31.
        for (int i = 0; i < 37; ++i)
            QCOMPARE(cells[size_t(i)], i >= first && i <= last ? i - first + 1 : 0);
    }

    void withoutSunTimes()
    {
        // With the offset 32767 the hours popup has only the 24 hours and the offset popup stays
        // empty and hidden; compare the 26 rows of the next test.
        QPointer<frmCalendar> picker = opened(at(2016, 10, 31, 7, 45), 32767);
        QCOMPARE(picker->ComboHours()->count(), 24);
        QCOMPARE(picker->ComboOffset()->count(), 0);
        QVERIFY(picker->ComboOffset()->isHidden());
        QCOMPARE(picker->ComboHours()->currentText(), QStringLiteral("07"));
        QCOMPARE(picker->ComboMinutes()->currentText(), QStringLiteral("45"));
        QCOMPARE(picker->GroupBox1()->title(), QStringLiteral("October 2016"));
        // The bar counts months from January 2013: October 2016 is three whole years and nine
        // months on, position 45.
        QCOMPARE(picker->ScrollBar1()->value(), 3 * 12 + 9);
        QCOMPARE(cellText(picker, 5), QString());
        QCOMPARE(cellText(picker, 6), QStringLiteral("1"));
        QCOMPARE(cellText(picker, 36), QStringLiteral("31"));
        QVERIFY(marked(picker->StaticText1(36)));
        QVERIFY(!marked(picker->StaticText1(35)));
        QCOMPARE(picker->windowTitle(), timeTitle(at(2016, 10, 31, 7, 45)));
        QCOMPARE(picker->StaticText2(0)->text(), QStringLiteral("S"));
        QCOMPARE(picker->PBOK()->text(), QStringLiteral("Confirm"));
        // The picker now works on CalendarDate itself.
        picker->ComboMinutes()->setCurrentIndex(5);
        QCOMPARE(CalendarDate, at(2016, 10, 31, 7, 5));
        picker->PBOK()->click();
        QVERIFY(!CalendarSunrise && !CalendarSunset);
        // OK on a plain hour clears the offset, so the 32767 passed in does not come back out.
        QCOMPARE(CalendarOffset, 0);
        finish(picker);
    }

    void sunriseWithOffset()
    {
        QPointer<frmCalendar> picker = opened(at(2017, 5, 3, 6, 15), -15, true);
        // Rows 0 to 23 are the hours; Sunrise and Sunset follow as rows 24 and 25.
        QCOMPARE(picker->ComboHours()->count(), 26);
        QCOMPARE(picker->ComboHours()->currentText(), QStringLiteral("Sunrise"));
        QVERIFY(picker->ComboMinutes()->isHidden());
        QVERIFY(!picker->ComboOffset()->isHidden());
        QCOMPARE(picker->ComboOffset()->pos(), picker->ComboMinutes()->pos());
        // The offsets run from -59 to +59, which makes 119 rows, and an offset sits at row offset
        // + 59: row 0 is -59 and row 64 is +05.
        QCOMPARE(picker->ComboOffset()->count(), 119);
        QCOMPARE(picker->ComboOffset()->currentText(), QStringLiteral("-15"));
        QCOMPARE(picker->ComboOffset()->itemText(0), QStringLiteral("-59"));
        QCOMPARE(picker->ComboOffset()->itemText(64), QStringLiteral("+05"));
        QVERIFY(picker->windowTitle().endsWith(QLatin1String("   Sunrise -15'")));
        picker->PBOK()->click();
        QVERIFY(CalendarSunrise);
        QVERIFY(!CalendarSunset);
        QCOMPARE(CalendarOffset, -15);
        QCOMPARE(CalendarDate.time().minute(), 15);
        finish(picker);
    }

    // Back from Sunrise to an hour, the minutes popup, which had no choice
    // yet, takes the offset's magnitude.
    void sunriseToAnHour()
    {
        QPointer<frmCalendar> picker = opened(at(2017, 5, 3, 6, 15), -15, true);
        QCOMPARE(picker->ComboMinutes()->currentIndex(), -1);
        // The row is the hour itself, so row 9 means 09. The minute then comes from the offset,
        // -15 giving 15.
        picker->ComboHours()->setCurrentIndex(9);
        QVERIFY(!picker->ComboMinutes()->isHidden());
        QVERIFY(picker->ComboOffset()->isHidden());
        QCOMPARE(picker->ComboMinutes()->currentText(), QStringLiteral("15"));
        QCOMPARE(CalendarDate, at(2017, 5, 3, 9, 15));
        picker->PBOK()->click();
        QVERIFY(!CalendarSunrise);
        QCOMPARE(CalendarOffset, 0);
        finish(picker);
    }

    // From an hour back to a sun time, the minute is the offset's magnitude
    // again, not the minute chosen in between.
    void sunRowTakesTheOffsetsMagnitudeAsTheMinute()
    {
        QPointer<frmCalendar> picker = opened(at(2017, 5, 3, 6, 15), -15, true);
        picker->ComboHours()->setCurrentIndex(9);
        picker->ComboMinutes()->setCurrentIndex(30);
        QCOMPARE(CalendarDate, at(2017, 5, 3, 9, 30));
        picker->ComboHours()->setCurrentIndex(25); // Sunset
        QVERIFY(!picker->ComboOffset()->isHidden());
        QVERIFY(picker->ComboMinutes()->isHidden());
        // A sun row names no hour, so the 9 chosen before stays, while the minute goes from 30
        // back to 15.
        QCOMPARE(CalendarDate, at(2017, 5, 3, 9, 15));
        picker->PBOK()->click();
        QVERIFY(CalendarSunset);
        QVERIFY(!CalendarSunrise);
        QCOMPARE(CalendarOffset, -15);
        QCOMPARE(CalendarDate, at(2017, 5, 3, 9, 15));
        finish(picker);
    }

    void chosenDayAcrossMonths()
    {
        QPointer<frmCalendar> picker = opened(at(2016, 1, 31), 0);
        QCOMPARE(cellText(picker, 5), QStringLiteral("1")); // a Friday
        // The chosen day 31 does not exist in April, so the choice falls to the 1st. The step to
        // May keeps that 1st; the 31st is not remembered, though May has one.
        picker->ScrollBar1()->setValue(picker->ScrollBar1()->value() + 3); // April: 30 days
        QCOMPARE(picker->GroupBox1()->title(), QStringLiteral("April 2016"));
        QCOMPARE(CalendarDate.date(), QDate(2016, 4, 1));
        picker->ScrollBar1()->setValue(picker->ScrollBar1()->value() + 1); // May: 31 days
        QCOMPARE(CalendarDate.date(), QDate(2016, 5, 1));
        // A press on an empty cell changes no day.
        QTest::mouseClick(picker->StaticText1(0), Qt::LeftButton);
        QCOMPARE(CalendarDate.date(), QDate(2016, 5, 1));
        QTest::mouseClick(picker->StaticText1(20), Qt::LeftButton);
        // May 2016 starts on a Sunday, so cell 20 holds the 21st. The expected day is read from
        // the cell itself.
        QCOMPARE(CalendarDate.date(), QDate(2016, 5, cellText(picker, 20).toInt()));
        QVERIFY(marked(picker->StaticText1(20)));
        finish(picker);
    }

    void barEnds_data()
    {
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("year");
        QTest::newRow("January 2013") << at(2013, 1, 9) << 0 << "January 2013" << 2013;
        // The bar ends at 600, fifty years after January 2013. A later date is pulled back to that
        // end, and CalendarDate follows to 2063 with its day kept.
        QTest::newRow("January 2070") << at(2070, 1, 9) << 600 << "January 2063" << 2063;
    }
    void barEnds()
    {
        QFETCH(QDateTime, date);
        QFETCH(int, position);
        QFETCH(QString, caption);
        QFETCH(int, year);
        QPointer<frmCalendar> picker = opened(date, 32767);
        QCOMPARE(picker->ScrollBar1()->value(), position);
        QCOMPARE(picker->GroupBox1()->title(), caption);
        QCOMPARE(CalendarDate.date().year(), year);
        QCOMPARE(CalendarDate.date().day(), 9);
        finish(picker);
    }

    void cancelKeepsTheChangesInTheYear1900()
    {
        QPointer<frmCalendar> picker = opened(at(2018, 6, 10, 8, 0), 32767);
        picker->ScrollBar1()->setValue(picker->ScrollBar1()->value() + 1);
        picker->ComboHours()->setCurrentIndex(11);
        CalendarOffset = 7; // the opener's values stay
        picker->PBCancel()->click();
        // Cancel replaces only the year. The month moved by the bar, June to July, and the hour 11
        // chosen in the popup both stay.
        QCOMPARE(CalendarDate, at(1900, 7, 10, 11, 0));
        QCOMPARE(CalendarOffset, 7);
        // Either state is fine after Cancel: already deleted, or hidden with its deletion still
        // queued.
        QVERIFY(!picker || !picker->isVisible());
        finish(picker);
    }

    // The modal picker as the openers show it, a day clicked, then left by
    // OK, by Cancel or by the window manager's close (the close box, Alt+F4):
    // only OK hands the clicked day back.
    void leavingTheModalPicker_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("day");
        QTest::newRow("OK") << "ok" << 2026 << 24;
        // The clicked 24 stays in CalendarDate even here; what tells a cancelled picker from a
        // confirmed one is the year 1900.
        QTest::newRow("Cancel") << "cancel" << 1900 << 24;
        QTest::newRow("close box") << "close" << 1900 << 24;
    }
    void leavingTheModalPicker()
    {
        QFETCH(QString, way);
        CalendarDate = at(2026, 12, 15);
        CalendarOffset = 0;
        CalendarSunrise = false;
        CalendarSunset = false;
        bool shown = false;
        // The picker is used once it is up; one left open is closed after a
        // while so that a failing case ends.
        testsupport::WhenReady use([] { return qobject_cast<frmCalendar *>(QApplication::activeModalWidget()); }, [&] {
            auto *picker = qobject_cast<frmCalendar *>(QApplication::activeModalWidget());
            // Set before the checks below, since a failed QCOMPARE leaves only this callback and
            // not the test function.
            shown = true;
            // 1 December 2026 is a Tuesday: the 24th sits in cell 25.
            QLabel *cell = picker->StaticText1(25);
            QCOMPARE(cell->text(), QString("24"));
            QTest::mousePress(cell, Qt::LeftButton);
            // Cancel is taken by the Escape key here, as the button itself is clicked in
            // cancelKeepsTheChangesInTheYear1900().
            if (way == "ok")
                picker->PBOK()->click();
            else if (way == "cancel")
                QTest::keyClick(picker, Qt::Key_Escape);
            else
                picker->close();
        });
        testsupport::GiveUpAfter guard(30000, [] {
            if (QWidget *picker = QApplication::activeModalWidget())
                picker->close();
        });
        // Does not return until the picker is left, so the callback and the guard have to be in
        // place before it.
        ShowCalendarPicker();
        QVERIFY(shown);
        QTEST(CalendarDate.date().year(), "year");
        QTEST(CalendarDate.date().day(), "day");
        QCOMPARE(CalendarDate.date().month(), 12);
        QVERIFY(!CalendarSunrise && !CalendarSunset);
        // Clears a picker whose deletion is still queued, so none reaches the next row.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

WINDOWS_TEST(TestCalendar)
#include "tst_calendar.moc"

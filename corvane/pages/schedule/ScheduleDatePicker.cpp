/*
 * Lets the user pick a day together with either a clock time or an offset from sunrise or sunset.
 * Input and result both pass through MainModule's Calendar values, so a caller sets them before
 * Run and reads them after it returns. The hour list doubles as the mode switch: its two extra
 * rows swap the minute list for the offset list. A replacement runner, when set, takes the
 * window's place and works with the same values.
 */
#include "corvane/pages/schedule/ScheduleDatePicker.h"

#include "corvane/records/MainModule.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace ScheduleDatePicker {

namespace {

namespace K = ModuleDynamicConstant;

// The rows after hours 0 to 23. Up to there the row index is the hour itself, so the order in
// which the hour list is filled matters.
constexpr int SunriseRow = 24;
constexpr int SunsetRow = 25;
constexpr int NoSunRows = 32767;

// A static inside a function is created at first use, so it exists however early a runner is set.
std::function<void()> &Runner()
{
    static std::function<void()> runner;
    return runner;
}

QString TwoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

// Offset rows from -59 to +59, a sign and two digits each ("+00" for zero).
QString OffsetText(int offset) { return (offset < 0 ? QStringLiteral("-") : QStringLiteral("+")) + TwoDigits(qAbs(offset)); }

void RunWindow()
{
    using namespace MainModule;
    QDateTime start = CalendarDate.isValid() ? CalendarDate : QDateTime::currentDateTime();
    // The day is cut to 28 so that it exists in the new year: 29 February 2064 becomes 28 February
    // 2063.
    if (start.date().year() > 2063)
        start.setDate(QDate(2063, start.date().month(), qMin(start.date().day(), 28)));
    const bool sunRows = CalendarOffset != NoSunRows;

    QDialog window(WindowMainInstance(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window.setWindowTitle(AppTitle);
    auto *calendar = new QCalendarWidget(&window);
    calendar->setDateRange(QDate(2013, 1, 1), QDate(2063, 1, 31));
    calendar->setSelectedDate(start.date());

    auto *hour = new QComboBox(&window);
    for (int h = 0; h < 24; ++h)
        hour->addItem(TwoDigits(h));
    if (sunRows) {
        hour->addItem(K::KSunrise(Language));
        hour->addItem(K::KSunset(Language));
    }
    auto *minute = new QComboBox(&window);
    for (int m = 0; m < 60; ++m)
        minute->addItem(TwoDigits(m));
    auto *offset = new QComboBox(&window);
    // The row is the offset plus 59: -59 is row 0, 0 is row 59, +59 is row 118. The offset itself
    // is kept as item data and read back from there.
    for (int o = -59; o <= 59; ++o)
        offset->addItem(OffsetText(o), o);

    const auto showSunRow = [hour, minute, offset] {
        const bool sun = hour->currentIndex() >= SunriseRow;
        minute->setVisible(!sun);
        offset->setVisible(sun);
    };
    QObject::connect(hour, &QComboBox::currentIndexChanged, &window, showSunRow);
    if (sunRows && (CalendarSunrise || CalendarSunset)) {
        // Sunset wins if both flags are set.
        hour->setCurrentIndex(CalendarSunset ? SunsetRow : SunriseRow);
        // An offset of -15 selects row 44; one beyond 59 either way is bounded first, so the row
        // always exists.
        offset->setCurrentIndex(qBound(-59, CalendarOffset, 59) + 59);
    } else {
        hour->setCurrentIndex(start.time().hour());
        offset->setCurrentIndex(59);
    }
    // Set in sun mode too, so the minute list has a sensible row if the user switches back to an
    // hour.
    minute->setCurrentIndex(start.time().minute());
    // Needed besides the connection: at hour 0 the index does not change, no signal comes, and
    // both lists would be visible.
    showSunRow();

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &window);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &window, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &window, &QDialog::reject);

    auto *time = new QHBoxLayout;
    time->addWidget(hour);
    time->addWidget(minute);
    time->addWidget(offset);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(calendar);
    layout->addLayout(time);
    layout->addWidget(buttons);

    if (window.exec() == QDialog::Accepted) {
        const int row = hour->currentIndex();
        CalendarSunrise = row == SunriseRow;
        CalendarSunset = row == SunsetRow;
        const bool sun = CalendarSunrise || CalendarSunset;
        CalendarOffset = sun ? offset->currentData().toInt() : 0;
        // A row below 24 is the hour. For a sun row the hour stays that of the start, and the
        // minute takes the offset without its sign: -15 gives 15.
        const QTime chosen(sun ? start.time().hour() : row, sun ? qAbs(CalendarOffset) : minute->currentIndex());
        CalendarDate = QDateTime(calendar->selectedDate(), chosen);
    } else {
        const QDate day = start.date();
        // The year 1900 lies outside the calendar's range, so it cannot be mistaken for a choice.
        // The limit of 28 keeps the date valid, as 1900 had no 29 February. The sun flags and the
        // offset stay as they were.
        CalendarDate = QDateTime(QDate(1900, day.month(), qMin(day.day(), 28)), start.time());
    }
}

} // namespace

void Run()
{
    if (Runner())
        Runner()();
    else
        RunWindow();
}

void SetRunnerForTests(std::function<void()> runner) { Runner() = std::move(runner); }

} // namespace ScheduleDatePicker

/*
 * Lets the user pick a date and a time, or sunrise or sunset with an offset in minutes, in one
 * modal window. Input and result travel through CalendarDate, CalendarOffset, CalendarSunrise and
 * CalendarSunset, which must be set before the window is created and are read after it closes. The
 * handlers edit the date through now(), which Event_Open points first at a private copy and then
 * at CalendarDate itself. The scroll bar selects the month, ShowMonth fills the grid, and
 * UpdateNewDate marks the day. A year of 1900 in CalendarDate tells the caller that the choice was
 * cancelled.
 */
#include "corvane/windows/frmCalendar.h"

#include "corvane/records/MainModule.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "corvane/windows/CalendarDates.h"
#include "platform/DialogPlacement.h"
#include "platform/Fonts.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

namespace K = ModuleDynamicConstant;
using namespace MainModule;

namespace {

QPointer<frmCalendar> &openWindow()
{
    static QPointer<frmCalendar> window;
    return window;
}

// As the value of CalendarOffset, this makes Event_Open leave out the sunrise and sunset rows.
constexpr int NoSunTimes = 32767;
// These rows follow the hours 0 to 23, so Event_Open must add sunrise first and sunset second,
// right after the 24 hours.
constexpr int SunriseRow = 24;
constexpr int SunsetRow = 25;

// setNowField casts these values to CalendarField, so both enumerations must number the fields
// alike.
enum NowField { Year, Month, Day, Hour, Minute };

QFont verdana(int pixels, bool bold = false)
{
    QFont font = platform::NamedFont(QStringLiteral("Verdana"), pixels);
    font.setBold(bold);
    return font;
}

QFont systemFont(int pixels, bool bold = false)
{
    QFont font;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void setCellLook(QLabel *cell, bool marked)
{
    QFont font = cell->font();
    font.setBold(marked);
    cell->setFont(font);
    QPalette palette = cell->palette();
    palette.setColor(QPalette::WindowText, marked ? QColor(0xFF, 0, 0) : QColor(0, 0, 0));
    cell->setPalette(palette);
}

// Date and time follow the system's locale, not the program's Language setting.
QString shortDate(const QDateTime &date) { return QLocale::system().toString(date.date(), QLocale::ShortFormat); }
QString shortTime(const QDateTime &date) { return QLocale::system().toString(date.time(), QLocale::ShortFormat); }

} // namespace

frmCalendar::frmCalendar()
{
    setObjectName(QStringLiteral("frmCalendar"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Over the window it is shown within, below its menu bar.
    platform::PlaceOverOwnerWhenShown(this);
    // Thirteen entries let a month number from 1 to 12 be used as the index directly; entry 0
    // stays blank.
    for (int i = 0; i < 13; ++i)
        Months << QString();
    for (int i = 0; i < 7; ++i)
        WeekDays << QString();
    Layout();
    CreateControls();
    Event_Open();
}

// Valid only after Event_Open has set m_now, since the pointer is followed without a check.
QDateTime &frmCalendar::now() { return *m_now; }

void frmCalendar::Layout()
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(203, 317);
    setWindowTitle(QStringLiteral("Transaction"));
    setModal(true);
}

void frmCalendar::CreateControls()
{
    _CreateControls0();
    _CreateControls1();
}

void frmCalendar::_CreateControls0()
{
    m_pbCancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_pbCancel->setObjectName(QStringLiteral("PBCancel"));
    m_pbCancel->setGeometry(108, 275, 85, 24);
    m_pbCancel->setFont(systemFont(11));
    // Otherwise Cancel would become the default button while it has the focus, and Return would
    // cancel instead of confirming.
    m_pbCancel->setAutoDefault(false);
    connect(m_pbCancel, &QPushButton::clicked, this, [this] { PBCancel_Action(m_pbCancel); });

    m_groupBox1 = new QGroupBox(QStringLiteral("Untitled"), this);
    m_groupBox1->setObjectName(QStringLiteral("GroupBox1"));
    m_groupBox1->setGeometry(20, 20, 163, 184);
    m_groupBox1->setFont(verdana(11, true));

    // The controls inside the group box are placed in window coordinates.
    for (int i = 0; i < 37; ++i) {
        // Thirty-seven cells are enough for any month: at most 6 blank cells before the first day,
        // plus 31 days.
        auto *cell = new QLabel(QStringLiteral("00"), m_groupBox1);
        cell->setObjectName(QStringLiteral("StaticText1"));
        cell->setProperty("Index", i);
        // Subtracting 20 turns window coordinates into those of the group box, which stands at 20,
        // 20. Cell 9 is column 2 of row 1, so it lands at x = 31 + 40 - 20 = 51 and y = 64 + 20 -
        // 20 = 64.
        cell->setGeometry(31 + 20 * (i % 7) - 20, 64 + 20 * (i / 7) - 20, 20, 20);
        cell->setAlignment(Qt::AlignCenter);
        cell->setFont(systemFont(11));
        cell->setTextInteractionFlags(Qt::NoTextInteraction);
        // A QLabel has no click signal, so presses on the day cells are caught in eventFilter.
        cell->installEventFilter(this);
        m_staticText1[i] = cell;
    }
}

void frmCalendar::_CreateControls1()
{
    // These letters are replaced in Event_Open by the first letters of the day names in the chosen
    // language.
    const char *letters[7] = {"S", "M", "T", "W", "T", "F", "S"};
    for (int j = 0; j < 7; ++j) {
        auto *header = new QLabel(QLatin1String(letters[j]), m_groupBox1);
        header->setObjectName(QStringLiteral("StaticText2"));
        header->setProperty("Index", j);
        header->setGeometry(31 + 20 * j - 20, 44 - 20, 20, 20);
        header->setAlignment(Qt::AlignCenter);
        header->setFont(systemFont(11, true));
        header->setTextInteractionFlags(Qt::NoTextInteraction);
        m_staticText2[j] = header;
    }

    m_scrollBar1 = new QScrollBar(Qt::Horizontal, m_groupBox1);
    m_scrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
    m_scrollBar1->setGeometry(0, 189 - 20, 162, 15);
    m_scrollBar1->setRange(0, CalendarLastPosition);
    m_scrollBar1->setValue(0);
    m_scrollBar1->setSingleStep(1);
    m_scrollBar1->setPageStep(20);
    // Without tracking, a drag reports its value only when the slider is released, so the grid is
    // not rebuilt for each month passed on the way.
    m_scrollBar1->setTracking(false);
    m_scrollBar1->setFocusPolicy(Qt::StrongFocus);
    // Connected after the range and value are set, so that building the bar cannot call ShowMonth
    // before m_now points to a date.
    connect(m_scrollBar1, &QScrollBar::valueChanged, this, [this] { ScrollBar1_ValueChanged(m_scrollBar1); });

    m_pbOK = new QPushButton(QStringLiteral("OK"), this);
    m_pbOK->setObjectName(QStringLiteral("PBOK"));
    m_pbOK->setGeometry(10, 275, 85, 24);
    m_pbOK->setFont(verdana(11));
    m_pbOK->setDefault(true);
    connect(m_pbOK, &QPushButton::clicked, this, [this] { PBOK_Action(m_pbOK); });

    auto makePopup = [this](const char *name, int left) {
        auto *popup = new QComboBox(this);
        popup->setObjectName(QLatin1String(name));
        popup->setGeometry(left, 236, 85, 20);
        popup->setFont(verdana(12));
        return popup;
    };
    m_comboHours = makePopup("ComboHours", 10);
    m_comboMinutes = makePopup("ComboMinutes", 108);

    auto makeCaption = [this](const char *name, const QString &text, int left) {
        auto *label = new QLabel(text, this);
        label->setObjectName(QLatin1String(name));
        label->setGeometry(left, 220, 85, 16);
        label->setFont(verdana(11));
        return label;
    };
    m_lblHours = makeCaption("LblHours", QStringLiteral("HOURS"), 10);
    m_lblMinutes = makeCaption("LblMinutes", QStringLiteral("MINUTES"), 108);

    // Position 226 lies outside the 203 pixels of the window. Event_Open moves this popup onto the
    // place of the minutes popup, and only one of the two is shown at a time.
    m_comboOffset = makePopup("ComboOffset", 226);
    m_comboOffset->hide();

    connect(m_comboHours, &QComboBox::currentIndexChanged, this, [this] { ComboHours_Change(m_comboHours); });
    connect(m_comboMinutes, &QComboBox::currentIndexChanged, this, [this] { ComboMinutes_Change(m_comboMinutes); });
    connect(m_comboOffset, &QComboBox::currentIndexChanged, this, [this] { ComboOffset_Change(m_comboOffset); });

    setTabOrder(m_pbOK, m_pbCancel);
    setTabOrder(m_pbCancel, m_scrollBar1);
    setTabOrder(m_scrollBar1, m_comboHours);
    setTabOrder(m_comboHours, m_comboMinutes);
    setTabOrder(m_comboMinutes, m_comboOffset);
}

QLabel *frmCalendar::StaticText1(int index) const { return index >= 0 && index < 37 ? m_staticText1[index] : nullptr; }

QLabel *frmCalendar::StaticText2(int index) const { return index >= 0 && index < 7 ? m_staticText2[index] : nullptr; }

bool frmCalendar::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        for (QLabel *cell : m_staticText1) {
            if (watched == cell) {
                const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
                // The handler's result decides whether the label still receives the press; it
                // returns false, so it does.
                return StaticText1_MouseDown(cell, at.x(), at.y());
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// An empty cell would give 0, so the callers check for text first.
int frmCalendar::cellNumber(const QLabel *cell) { return cell->text().toInt(); }

void frmCalendar::setNowField(int field, int value) { now() = WithCalendarField(now(), CalendarField(field), value); }

// The last two characters leave out the sign: "-15" gives 15.
int frmCalendar::offsetMagnitude() const { return m_comboOffset->currentText().right(2).toInt(); }

void frmCalendar::titleInTimeForm(const QDateTime &date)
{
    setWindowTitle(shortDate(date) + QStringLiteral("   ") + shortTime(date));
}

void frmCalendar::titleInSunForm()
{
    // The hours popup supplies the word for sunrise or sunset. An offset of "-15" is added as
    // -15', while "00" is left out.
    QString title = shortDate(now()) + QStringLiteral("   ") + m_comboHours->currentText();
    const QString offset = m_comboOffset->currentText();
    if (offset != QLatin1String("00"))
        title += QLatin1Char(' ') + offset + QLatin1Char('\'');
    setWindowTitle(title);
}

void frmCalendar::PBCancel_Action(QPushButton *)
{
    // Only the date carries the cancel mark; the offset and the two sun flags keep their values.
    CalendarDate = WithCalendarField(CalendarDate, CalendarField::Year, 1900);
    m_chosen = true;
    close();
}

void frmCalendar::closeEvent(QCloseEvent *event)
{
    // Only OK and Cancel leave with a choice: a close by the window manager
    // (its close box, Alt+F4) abandons the date as Cancel does.
    if (!m_chosen) {
        CalendarDate = WithCalendarField(CalendarDate, CalendarField::Year, 1900);
        m_chosen = true;
    }
    QDialog::closeEvent(event);
}

void frmCalendar::keyPressEvent(QKeyEvent *event)
{
    // QDialog would answer Escape with reject(), which does not go through closeEvent, so the year
    // 1900 would not be set.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        PBCancel_Action(m_pbCancel);
        return;
    }
    QDialog::keyPressEvent(event);
}

bool frmCalendar::StaticText1_MouseDown(QLabel *cell, int, int)
{
    // A press on a blank cell keeps the day as it is.
    if (!cell->text().isEmpty())
        setNowField(Day, cellNumber(cell));
    UpdateNewDate(now());
    return false;
}

void frmCalendar::ScrollBar1_ValueChanged(QScrollBar *) { ShowMonth(); }

void frmCalendar::PBOK_Action(QPushButton *)
{
    // Cleared first, so that an earlier sunrise or sunset choice does not survive when a plain
    // hour is chosen now.
    CalendarOffset = 0;
    CalendarSunrise = false;
    CalendarSunset = false;
    const int row = m_comboHours->currentIndex();
    if (row == SunriseRow || row == SunsetRow) {
        (row == SunriseRow ? CalendarSunrise : CalendarSunset) = true;
        CalendarOffset = m_comboOffset->currentText().toInt();
    }
    // After Event_Open the edits go straight into CalendarDate, and nothing has to be copied.
    if (m_now != &CalendarDate)
        CalendarDate = now();
    // Must be set before close(), or closeEvent would take this for an abandoned choice and write
    // the year 1900.
    m_chosen = true;
    close();
}

void frmCalendar::ComboHours_Change(QComboBox *popup)
{
    const int row = popup->currentIndex();
    if (row == SunriseRow || row == SunsetRow) {
        m_comboOffset->show();
        m_comboMinutes->hide();
        // The date's minutes hold the size of the offset without its sign, and its hour is left
        // alone. The signed offset goes into CalendarOffset on OK.
        setNowField(Minute, offsetMagnitude());
        titleInSunForm();
        return;
    }
    if (row < 0 || row > 23)
        return;
    m_comboMinutes->show();
    m_comboOffset->hide();
    // When the picker opens on sunrise or sunset, no minute is selected yet. The first change to a
    // plain hour then takes it from the date.
    if (m_comboMinutes->currentIndex() < 0)
        m_comboMinutes->setCurrentIndex(now().time().minute());
    setNowField(Hour, row);
    titleInTimeForm(now());
}

void frmCalendar::ComboMinutes_Change(QComboBox *popup)
{
    if (popup->currentIndex() < 0)
        return;
    setNowField(Minute, popup->currentIndex());
    titleInTimeForm(now());
}

void frmCalendar::ComboOffset_Change(QComboBox *)
{
    titleInSunForm();
    setNowField(Minute, offsetMagnitude());
}

void frmCalendar::Event_Open()
{
    const QString &l = Language;
    WeekDays = {K::KDaySunday(l),   K::KDayMonday(l), K::KDayTuesday(l), K::KDayWednesday(l),
                K::KDayThursday(l), K::KDayFriday(l), K::KDaySaturday(l)};
    Months = {QString(),           K::KMonthsJanuary(l), K::KMonthsFebruary(l), K::KMonthsMarch(l),
              K::KMonthsApril(l),  K::KMonthsMay(l),     K::KMonthsJune(l),     K::KMonthsJuly(l),
              K::KMonthsAugust(l), K::KMonthsSeptember(l), K::KMonthsOctober(l), K::KMonthsNovember(l),
              K::KMonthsDecember(l)};
    if (!CalendarDate.isValid())
        CalendarDate = QDateTime::currentDateTime();
    // The popups set below run their handlers, which write through now(). On the copy they cannot
    // disturb CalendarDate while the window is being set up.
    m_openingCopy = CalendarDate;
    m_now = &m_openingCopy;

    m_pbOK->setText(K::KTooltipConfirm(l));
    m_pbCancel->setText(K::KTooltipCancel(l));
    m_lblHours->setText(K::KHours(l));
    m_lblMinutes->setText(K::KMinutes(l));
    for (int j = 0; j < 7; ++j)
        m_staticText2[j]->setText(WeekDays.at(j).left(1));

    {
        // Filling a popup selects nothing yet.
        const QSignalBlocker blockMinutes(m_comboMinutes);
        const QSignalBlocker blockHours(m_comboHours);
        m_comboMinutes->clear();
        for (int minute = 0; minute < 60; ++minute)
            m_comboMinutes->addItem(QStringLiteral("%1").arg(minute, 2, 10, QLatin1Char('0')));
        // A QComboBox selects its first item by itself when it is filled. Going back to -1 makes a
        // later choice of row 0 count as a change, so that its handler runs.
        m_comboMinutes->setCurrentIndex(-1);
        m_comboHours->clear();
        for (int hour = 0; hour < 24; ++hour)
            m_comboHours->addItem(QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0')));
        m_comboHours->setCurrentIndex(-1);
    }

    // Read before the popups are set, because their handlers change the date held in the copy.
    const int hour = CalendarDate.time().hour();
    const int minute = CalendarDate.time().minute();
    const bool sunTime = CalendarSunrise || CalendarSunset;
    if (CalendarOffset == NoSunTimes) {
        m_comboHours->setCurrentIndex(hour);
        m_comboMinutes->setCurrentIndex(minute);
    } else {
        {
            const QSignalBlocker blockHours(m_comboHours);
            m_comboHours->addItem(K::KSunrise(l));
            m_comboHours->addItem(K::KSunset(l));
        }
        {
            const QSignalBlocker blockOffset(m_comboOffset);
            m_comboOffset->clear();
            for (int offset = -59; offset <= 59; ++offset)
                m_comboOffset->addItem(CalendarOffsetText(offset));
            m_comboOffset->setCurrentIndex(-1);
        }
        // Row 59 is the offset 0, since rows start at -59. This is not blocked, so
        // ComboOffset_Change runs and sets the copy's minutes to 0.
        m_comboOffset->setCurrentIndex(59);
        m_comboOffset->move(m_comboMinutes->pos());
        if (sunTime) {
            m_comboHours->setCurrentIndex(CalendarSunrise ? SunriseRow : SunsetRow);
            m_comboMinutes->hide();
            m_comboOffset->show();
            // The offset is limited to the popup's range and turned into a row: 20 gives row 79,
            // and -75 becomes -59, row 0.
            m_comboOffset->setCurrentIndex(qBound(-59, CalendarOffset, 59) + 59);
        } else {
            // With 14:35, the copy's minutes are 0 by now, so row 14 leads to 14:00 and also
            // selects minute 0. The saved minute set next brings it to 14:35.
            m_comboHours->setCurrentIndex(hour);
            m_comboMinutes->setCurrentIndex(minute);
        }
    }

    if (now().date().year() > 2063)
        setNowField(Year, 2063);
    m_scrollBar1->setValue(CalendarPositionOf(now().date()));
    // The bar starts at 0, so setting it to 0 reports no change, and the grid has to be filled
    // directly.
    if (m_scrollBar1->value() == 0)
        ShowMonth();

    // From here on the picker works on CalendarDate itself. It takes the
    // whole of the month shown, so that a date outside the bar's range
    // comes back as the month the grid shows.
    CalendarDate = now();
    UpdateNewDate(CalendarDate);
    // Switched only after the copy has been written back, so the date does not jump.
    m_now = &CalendarDate;
    // UpdateNewDate has just put the plain time in the title, so the sunrise or sunset form has to
    // come after it.
    if (sunTime)
        titleInSunForm();
}

void frmCalendar::ShowMonth()
{
    const int keptDay = now().date().day();
    for (QLabel *cell : m_staticText1)
        cell->clear();
    const int position = m_scrollBar1->value();
    const int year = CalendarYearOfPosition(position);
    const int month = CalendarMonthOfPosition(position);
    const QTime time = now().time();
    // Day 1 exists in every month, while the old day may not. From 31 January to February no cell
    // shows 31, so the date stays on 1 February; from the 15th it returns to the 15th below.
    now() = QDateTime(QDate(year, month, 1), time);
    m_groupBox1->setTitle(Months.value(month) + QLatin1Char(' ') + QString::number(year));
    const std::array<int, 37> cells = CalendarMonthCells(year, month);
    for (int i = 0; i < 37; ++i) {
        // Entries that are not above 0 stand for cells outside the month and stay blank.
        if (cells[size_t(i)] > 0)
            m_staticText1[i]->setText(QString::number(cells[size_t(i)]));
    }
    for (QLabel *cell : m_staticText1) {
        if (!cell->text().isEmpty() && cellNumber(cell) == keptDay) {
            setNowField(Day, keptDay);
            break;
        }
    }
    UpdateNewDate(now());
}

void frmCalendar::UpdateNewDate(const QDateTime &date)
{
    // All cells are reset first, because the previously marked day is not remembered anywhere.
    for (QLabel *cell : m_staticText1)
        setCellLook(cell, false);
    titleInTimeForm(date);
    const int day = date.date().day();
    for (QLabel *cell : m_staticText1) {
        if (!cell->text().isEmpty() && cellNumber(cell) == day) {
            setCellLook(cell, true);
            break;
        }
    }
}

void frmCalendar::ShowModalWithin(QWidget *parent)
{
    // The existing flags are passed again, since setParent with a parent alone would make the
    // dialog a plain child widget.
    setParent(parent, windowFlags() | Qt::Sheet);
    setWindowModality(Qt::WindowModal);
    // Blocks until the picker is closed. As the window deletes itself on closing, no member may be
    // used after this call.
    exec();
}

// This window is separate from the one ShowCalendarPicker creates, which is not recorded in
// openWindow().
frmCalendar *frmCalendarInstance()
{
    if (!openWindow())
        openWindow() = new frmCalendar;
    return openWindow();
}

namespace {

std::function<void()> &CalendarPickerForTests()
{
    static std::function<void()> picker;
    return picker;
}

} // namespace

void ShowCalendarPicker()
{
    // A function set for tests runs in place of the window and has to leave its result in the same
    // Calendar variables. With none set, the std::function is empty and tests as false.
    if (CalendarPickerForTests()) {
        CalendarPickerForTests()();
        return;
    }
    // The picker deletes itself once it has closed.
    auto *picker = new frmCalendar;
    picker->ShowModalWithin(WindowMainInstance());
}

// Passing an empty function brings the real window back.
void SetCalendarPickerForTests(std::function<void()> picker) { CalendarPickerForTests() = std::move(picker); }

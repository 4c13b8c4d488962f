#pragma once

#include <QDateTime>
#include <QDialog>
#include <QStringList>

#include <functional>

class QComboBox;
class QKeyEvent;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;

// The date and time picker: a month grid with a month bar, an hours popup
// and a minutes popup; where the opener allows it, the hours popup also
// offers sunrise and sunset, with an offset popup in the minutes' place.
// The opener hands the date and the sun choices over in CalendarDate,
// CalendarSunrise, CalendarSunset and CalendarOffset (32767: no sun times)
// and reads them back when the picker has closed; a cancelled picker leaves
// CalendarDate in the year 1900.
class frmCalendar : public QDialog {
    Q_OBJECT
public:
    frmCalendar();

    // The working date: during the opening a copy, afterwards CalendarDate
    // itself.
    QDateTime &now();
    QStringList Months;   // 0 empty, 1 to 12 the month names
    QStringList WeekDays; // 0 Sunday to 6 Saturday

    void Layout();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();

    QPushButton *PBCancel() const { return m_pbCancel; }
    QGroupBox *GroupBox1() const { return m_groupBox1; }
    QLabel *StaticText1(int index) const;
    QLabel *StaticText2(int index) const;
    QScrollBar *ScrollBar1() const { return m_scrollBar1; }
    QPushButton *PBOK() const { return m_pbOK; }
    QComboBox *ComboHours() const { return m_comboHours; }
    QComboBox *ComboMinutes() const { return m_comboMinutes; }
    QLabel *LblHours() const { return m_lblHours; }
    QLabel *LblMinutes() const { return m_lblMinutes; }
    QComboBox *ComboOffset() const { return m_comboOffset; }

    void PBCancel_Action(QPushButton *button);
    bool StaticText1_MouseDown(QLabel *cell, int x, int y);
    void ScrollBar1_ValueChanged(QScrollBar *bar);
    void PBOK_Action(QPushButton *button);
    void ComboHours_Change(QComboBox *popup);
    void ComboMinutes_Change(QComboBox *popup);
    void ComboOffset_Change(QComboBox *popup);
    void Event_Open();
    void ShowMonth();
    void UpdateNewDate(const QDateTime &date);

    // Shows the picker modally within parent and returns when it has closed.
    void ShowModalWithin(QWidget *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Escape is the Cancel button's key: the dialog's own rejection would
    // close the picker without the cancel mark in CalendarDate.
    void keyPressEvent(QKeyEvent *event) override;
    // A close that is neither OK nor Cancel counts as Cancel.
    void closeEvent(QCloseEvent *event) override;

private:
    void setNowField(int field, int value);
    void titleInTimeForm(const QDateTime &date);
    void titleInSunForm();
    int offsetMagnitude() const;
    static int cellNumber(const QLabel *cell);

    bool m_chosen = false; // OK or Cancel has run
    QDateTime m_openingCopy;
    QDateTime *m_now = &m_openingCopy;
    QPushButton *m_pbCancel = nullptr;
    QGroupBox *m_groupBox1 = nullptr;
    QLabel *m_staticText1[37] = {};
    QLabel *m_staticText2[7] = {};
    QScrollBar *m_scrollBar1 = nullptr;
    QPushButton *m_pbOK = nullptr;
    QComboBox *m_comboHours = nullptr;
    QComboBox *m_comboMinutes = nullptr;
    QLabel *m_lblHours = nullptr;
    QLabel *m_lblMinutes = nullptr;
    QComboBox *m_comboOffset = nullptr;
};

// The one picker; a new one, opened afresh, when none exists.
frmCalendar *frmCalendarInstance();

// Shows the date and time picker modally over the main window, on the
// picker values of MainModule, and returns once it has closed. Tests put a
// scripted picker in the window's place; an empty function brings the
// window back.
void ShowCalendarPicker();
void SetCalendarPickerForTests(std::function<void()> picker);

/*
 * Translates between the text cells of Channels records and the controls that show them. A stored
 * time is split over three popups by ShowActivationTime and put together again by
 * ActivationTimeCell; an audio value travels as the tag of a popup row, through ChooseAudio and
 * AudioCell. The functions that read a popup take the stored cell as well and hand it back when
 * the popup cannot give a value, so a form without a choice does not alter the record. The
 * remaining functions parse numbers and flags, pick modes and hold number fields to digits.
 */
#include "corvane/pages/channels/ChannelsLists.h"

#include "corvane/shell/Preferences.h"

#include "corvane/texts/ChoiceLists.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include <limits>

namespace ChannelsLists {

namespace {

// Hours end at 17, so the longest time the popups can show is 17 * 3600 + 59 * 60 + 59 = 64799
// seconds, a little below LargestStoredTime.
constexpr int HoursRows = 18;
constexpr int MinutesRows = 60;
// The row count of the seconds popup is the only sign of whether its row 0 means 0 s or 1 s, so
// the functions below compare the count with this value.
constexpr int SecondsRowsWithZero = 60;
constexpr int LargestStoredTime = 65535;

QString TimeRowText(int value, const char *unit)
{
    // The number is padded to two digits with zeros: 5 and "m" give " 05 m".
    return QLatin1Char(' ') + QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')) + QLatin1Char(' ') +
           QLatin1String(unit);
}

int LastRow(const QComboBox *popup) { return popup->count() - 1; }

// The model words of the short audio list, letter case aside.
QString ShortListModel(const QString &model)
{
    // The word is returned as spelled here, so "fenna" gives "Fenna"; an empty result stands for
    // the long list.
    for (const char *word : {"Fenna", "Quenda", "Ilvar"}) {
        if (model.compare(QLatin1String(word), Qt::CaseInsensitive) == 0)
            return QLatin1String(word);
    }
    return QString();
}

} // namespace

QStringList ActivationTimeRows(int index)
{
    QStringList rows;
    switch (index) {
    case 0:
        for (int h = 0; h < HoursRows; ++h)
            rows << TimeRowText(h, "h");
        break;
    case 1:
        for (int m = 0; m < MinutesRows; ++m)
            rows << TimeRowText(m, "m");
        break;
    case 2:
        // Starts at 1 because the form opens with hours and minutes at 0, where 0 s is not
        // offered. That makes 59 rows, the count UpdateSecondsRow expects in this state.
        for (int s = 1; s < 60; ++s)
            rows << TimeRowText(s, "s");
        break;
    default: break;
    }
    return rows;
}

void FillActivationTimePopup(QComboBox *popup, int index)
{
    popup->clear();
    popup->addItems(ActivationTimeRows(index));
    // Row 2 of the seconds is 3 s, as that list begins at 1.
    popup->setCurrentIndex(index == 2 ? 2 : 0);
}

void UpdateSecondsRow(const TimePopups &popups)
{
    QComboBox *seconds = popups[2];
    // Read before the list changes, since a combo box moves its own current row when rows are
    // inserted or removed.
    const int old = seconds->currentIndex();
    const bool zeroTime = popups[0]->currentIndex() == 0 && popups[1]->currentIndex() == 0;
    // The count test makes a repeated call do nothing. With 60 rows, row 5 is 5 s and becomes row
    // 4 of the shorter list, still 5 s; a chosen 0 s has no row left and becomes 1 s.
    if (zeroTime && seconds->count() == SecondsRowsWithZero) {
        seconds->removeItem(0);
        seconds->setCurrentIndex(old > 0 ? old - 1 : 0);
    } else if (!zeroTime && seconds->count() == SecondsRowsWithZero - 1) {
        seconds->insertItem(0, TimeRowText(0, "s"));
        seconds->setCurrentIndex(old + 1);
    }
}

int LeadingNumber(const QString &cell) { return Preferences::LeadingNumber(cell); }

int ActivationSeconds(int hoursRow, int minutesRow, int secondsRow, int secondsRows)
{
    // Row 2 means 2 s in the list of 60 rows and 3 s in the list of 59. Without a chosen row the
    // sum is -1 or 0, which qMax below turns into 0.
    const int seconds = secondsRows == SecondsRowsWithZero ? secondsRow : secondsRow + 1;
    return hoursRow * 3600 + minutesRow * 60 + qMax(seconds, 0);
}

void ShowActivationTime(const TimePopups &popups, const QString &cell)
{
    // 3723 splits into 1 h, 2 m and 3 s.
    const int t = qBound(0, LeadingNumber(cell), LargestStoredTime);
    const int h = t / 3600;
    const int m = (t - 3600 * h) / 60;
    const int s = t % 60;
    // Choosing hours and minutes may put the " 00 s" row on top or take it
    // away, so the seconds popup is read after them.
    if (h > LastRow(popups[0])) {
        // From 64800 on h is 18 or more, so the popups show 17 h 59 m 59 s and not a remainder.
        // LastRow is asked anew for each popup because the seconds list may grow on the way.
        for (QComboBox *popup : popups)
            popup->setCurrentIndex(LastRow(popup));
        return;
    }
    popups[0]->setCurrentIndex(h);
    if (m > LastRow(popups[1])) {
        popups[1]->setCurrentIndex(LastRow(popups[1]));
        popups[2]->setCurrentIndex(LastRow(popups[2]));
        return;
    }
    popups[1]->setCurrentIndex(m);
    QComboBox *seconds = popups[2];
    // With 59 rows a time of 59 s lies beyond last row 58 and takes that row, which is 59 s. A
    // time of 0 gives row -1, no choice, and ActivationSeconds reads that back as 0.
    if (s > LastRow(seconds))
        seconds->setCurrentIndex(LastRow(seconds));
    else
        seconds->setCurrentIndex(seconds->count() == SecondsRowsWithZero ? s : s - 1);
}

QString ActivationTimeCell(const TimePopups &popups, const QString &storedCell)
{
    const int hours = popups[0]->currentIndex();
    const int minutes = popups[1]->currentIndex();
    // A seconds popup without a chosen row is accepted and counts as 0; only an empty one keeps
    // the stored cell.
    if (hours < 0 || minutes < 0 || popups[2]->count() == 0)
        return storedCell;
    return QString::number(ActivationSeconds(hours, minutes, popups[2]->currentIndex(), popups[2]->count()));
}

int AudioRowCount(const QString &model) { return ShortListModel(model).isEmpty() ? 11 : 2; }

bool BringAudioList(QComboBox *popup, const QString &model, const QString &language)
{
    // An emptied popup has count 0, which is neither 2 nor 11, so it is filled.
    if (popup->count() == AudioRowCount(model))
        return false;
    const QString shortModel = ShortListModel(model);
    popup->clear();
    for (const ChoiceRow &row : AudioMessageRows(shortModel.isEmpty() ? model : shortModel, language))
        popup->addItem(row.text, row.tag);
    return true;
}

void ChooseAudio(QComboBox *popup, const QString &storedCell)
{
    for (int row = 0; row < popup->count(); ++row) {
        if (popup->itemData(row).toString().compare(storedCell, Qt::CaseInsensitive) == 0) {
            popup->setCurrentIndex(row);
            return;
        }
    }
    // In an empty popup this leaves no row chosen, and AudioCell then keeps the stored cell.
    popup->setCurrentIndex(0);
}

QString AudioCell(const QComboBox *popup, const QString &storedCell)
{
    if (popup->currentIndex() < 0)
        return storedCell;
    return popup->currentData().toString().trimmed();
}

// Never gives "2", the cell AnalogModeOfCell takes as Ntc.
QString EnableCell(const QRadioButton *disable)
{
    return disable->isChecked() ? QStringLiteral("0") : QStringLiteral("1");
}

QString CheckCell(bool checked) { return checked ? QStringLiteral("1") : QStringLiteral("0"); }

QString RowCell(const QComboBox *popup, int offset, const QString &storedCell)
{
    if (popup->currentIndex() < 0)
        return storedCell;
    return QString::number(popup->currentIndex() + offset);
}

bool IsNotApplicable(const QString &tag) { return tag.compare(QLatin1String("z"), Qt::CaseInsensitive) == 0; }

double LeadingValue(const QString &cell)
{
    int i = 0;
    while (i < cell.size() && cell.at(i) == QLatin1Char(' '))
        ++i;
    int end = i;
    if (end < cell.size() && (cell.at(end) == QLatin1Char('-') || cell.at(end) == QLatin1Char('+')))
        ++end;
    // False past the end of the cell, so the loops below need no length check. Only the ASCII
    // digits count.
    auto isDigit = [&cell](int at) { return at < cell.size() && cell.at(at) >= QLatin1Char('0') && cell.at(at) <= QLatin1Char('9'); };
    while (isDigit(end))
        ++end;
    // The point is taken only with a digit after it: "12.5x" gives 12.5, "12." gives 12.
    if (end < cell.size() && cell.at(end) == QLatin1Char('.') && isDigit(end + 1)) {
        ++end;
        while (isDigit(end))
            ++end;
    }
    bool ok = false;
    // An empty piece or a lone sign does not convert and ends as 0. The conversion expects a point
    // whatever the system's locale.
    const double value = cell.mid(i, end - i).toDouble(&ok);
    return ok ? value : 0.0;
}

// "1", "01" and "1.0" count as set, while "2" and "1.5" do not.
bool IsOne(const QString &cell) { return LeadingValue(cell) == 1.0; }

int BoundedNumber(const QString &cell, int low, int high) { return qBound(low, LeadingNumber(cell), high); }

int RowOrFallback(int row, int rows, int fallback) { return row >= 0 && row < rows ? row : fallback; }

AnalogMode AnalogModeOfCell(const QString &enableCell)
{
    // The text is compared exactly, so an empty cell or " 0" falls through to Analog.
    if (enableCell == QLatin1String("0"))
        return AnalogMode::Disabled;
    return enableCell == QLatin1String("2") ? AnalogMode::Ntc : AnalogMode::Analog;
}

QString AnalogThresholdHelpTag(AnalogMode mode, bool fahrenheit)
{
    if (mode != AnalogMode::Ntc)
        return QStringLiteral("0...99999");
    return fahrenheit ? QStringLiteral("-40...140\u00B0F") : QStringLiteral("-40...60\u00B0C");
}

QString OutputNumberOfRecord(const QString &recordId)
{
    for (const char *number : {"2", "3", "4"}) {
        if (recordId.compare(QLatin1String("H02") + QLatin1String(number), Qt::CaseInsensitive) == 0)
            return QLatin1String(number);
    }
    return QStringLiteral("1");
}

bool HasNoLocalControl(const QString &recordId, const QString &model)
{
    return recordId.compare(QLatin1String("H022"), Qt::CaseInsensitive) == 0 &&
           model.compare(QLatin1String("Fenna"), Qt::CaseInsensitive) == 0;
}

void SetFieldMask(QLineEdit *field, const QString &mask)
{
    // Kept on the field itself, where FieldMask reads it back.
    field->setProperty("fieldMask", mask);
    auto *digits = field->findChild<QRegularExpressionValidator *>(QStringLiteral("fieldMask"),
                                                                    Qt::FindDirectChildrenOnly);
    if (mask.isEmpty()) {
        // Only the validator made here is taken off; one set by other code stays.
        if (digits && field->validator() == digits)
            field->setValidator(nullptr);
        return;
    }
    if (!digits) {
        // The field owns the validator, and its object name lets the next call find and reuse it.
        digits = new QRegularExpressionValidator(field);
        digits->setObjectName(QStringLiteral("fieldMask"));
    }
    // A mask of four characters gives [0-9]{0,4}; only its length matters.
    digits->setRegularExpression(QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(mask.size())));
    field->setValidator(digits);
}

QString FieldMask(const QLineEdit *field) { return field->property("fieldMask").toString(); }

} // namespace ChannelsLists

#pragma once

#include <QString>
#include <QStringList>

#include <array>

class QComboBox;
class QLineEdit;
class QRadioButton;

// The lists that every Channels form shares, and the encodings by which the
// Channels records store them.
//
// An activation time is three popups, (0) hours 0 to 17, (1) minutes 0 to 59
// and (2) seconds; the seconds popup lists 1 to 59 while hours and minutes
// are both 0 (59 rows, row i meaning i + 1 seconds) and has a row for 0
// seconds on top otherwise (60 rows, row i meaning i seconds). A record
// stores the total in seconds.
//
// An audio popup carries the stored value as each row's tag: "0" no audio,
// "1" to "9" tones (Orvel only), "V" voice.
namespace ChannelsLists {

using TimePopups = std::array<QComboBox *, 3>;

// The rows of time popup 0, 1 or 2 as the form's window gives them when it
// opens: " 00 h" to " 17 h", " 00 m" to " 59 m", " 01 s" to " 59 s".
QStringList ActivationTimeRows(int index);
// Fills a time popup with its rows and chooses its first value: hours and
// minutes 0, seconds 3.
void FillActivationTimePopup(QComboBox *popup, int index);
// The " 00 s" row of the seconds popup after hours or minutes changed: taken
// away while both are 0, put on top otherwise; the chosen second stays.
void UpdateSecondsRow(const TimePopups &popups);

// The whole-number value at the start of a cell: optional blanks, an
// optional sign and digits; 0 when the cell starts with no number.
int LeadingNumber(const QString &cell);

// The total of seconds the popups show (pure): hours and minutes by their
// row, the seconds by their row and the seconds popup's row count.
int ActivationSeconds(int hoursRow, int minutesRow, int secondsRow, int secondsRows);

// Chooses the rows of a stored time: the cell's leading number taken
// within 0 to 65535; a time beyond the popups shows their last rows.
void ShowActivationTime(const TimePopups &popups, const QString &cell);
// The time cell the popups give. Popups that cannot show a time (no rows,
// hours or minutes without a chosen row) give the stored cell unchanged.
QString ActivationTimeCell(const TimePopups &popups, const QString &storedCell);

// The number of audio rows the model wants: 2 for Fenna, Quenda and Ilvar,
// 11 for every other model word.
int AudioRowCount(const QString &model);
// Rebuilds the audio popup for the model in the language when its row
// count is not the model's; true when it was rebuilt.
bool BringAudioList(QComboBox *popup, const QString &model, const QString &language);
// Chooses the first row whose tag is the stored value (letter case aside),
// row 0 when none is.
void ChooseAudio(QComboBox *popup, const QString &storedCell);
// The tag of the chosen row, blanks trimmed; without a chosen row the
// stored cell unchanged.
QString AudioCell(const QComboBox *popup, const QString &storedCell);

// "0" while the first radio (DISABLE) is chosen, else "1".
QString EnableCell(const QRadioButton *disable);
// "1" for a checked box, else "0".
QString CheckCell(bool checked);
// A popup's chosen row plus offset, decimal; without a chosen row the stored
// cell unchanged.
QString RowCell(const QComboBox *popup, int offset, const QString &storedCell);

// Whether a cell tag marks a field the model lacks ("z", letter case aside).
bool IsNotApplicable(const QString &tag);

// The value at the start of a cell with its fraction: optional blanks, an
// optional sign, digits and a "." with further digits; 0 when the cell starts
// with no number.
double LeadingValue(const QString &cell);
// Whether a stored flag counts as set: its value is exactly 1.
bool IsOne(const QString &cell);
// The cell's leading number held within low to high.
int BoundedNumber(const QString &cell, int low, int high);
// The row when the popup of `rows` rows has it, else the fallback row.
int RowOrFallback(int row, int rows, int fallback);

// The modes of an analog input, by its enable cell: "0" off, "2" an NTC
// temperature sensor, any other text a scaled analog signal.
enum class AnalogMode { Disabled, Analog, Ntc };
AnalogMode AnalogModeOfCell(const QString &enableCell);
// The range the thresholds of an analog input show as their help tag.
QString AnalogThresholdHelpTag(AnalogMode mode, bool fahrenheit);

// The output number "1" to "4" of a relay output's record ID: "H022" to
// "H024" give 2 to 4, any other text "1".
QString OutputNumberOfRecord(const QString &recordId);
// Whether the relay output has no local control on the model: output 2
// (H022) of the Fenna, whose local-control popup stays at DISABLE and off.
bool HasNoLocalControl(const QString &recordId, const QString &model);

// The entry mask of a number field: "#" per digit the field takes, the
// empty mask for free entry. Typing is held to digits up to the mask's
// length; a text set by the program stays as it is.
void SetFieldMask(QLineEdit *field, const QString &mask);
QString FieldMask(const QLineEdit *field);

} // namespace ChannelsLists

#pragma once

#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QWidget;

// What the fields of every page's record form do alike: how a typed key is
// read, how a change marks the shown record as edited, how a field is cleaned
// and refused as it loses the focus, and the Cut, Copy and Paste menu. Each
// page's handler hands its control to one of these and keeps only what is
// its own (which characters a filter refuses, which check a field runs).
namespace fields {

// The code of the key's first character, -1 for a key that stands for none.
int KeyCode(const QString &key);

// A change of a text field, text area, check box or radio button: the shown
// record counts as edited while the control is enabled.
void MarkIfEnabled(const QWidget *control);

// A popup took the focus: its text is what a later change compares with.
void RememberPopupText(const QComboBox *popup);
// A popup's choice changed: the record counts as edited when the popup is
// enabled and its text differs from the one remembered (an empty memory
// compares with nothing).
void MarkPopupChange(const QComboBox *popup);

// Leaving a field or area: its control characters go. The text is written
// back only when something went, so the caret and the edit mark stay.
void CleanUp(QLineEdit *field);
void CleanUp(QPlainTextEdit *area);

// A value refused as its field loses the focus: a beep, the whole text
// selected, and the focus back in the field with its text selected once the
// focus change is over. The field that loses the focus to that return is not
// refused in turn, so two refused fields cannot take the focus from each
// other without end.
void RefuseOnLeaving(QWidget *field);

// The Cut, Copy and Paste menu of an enabled field or area (only the items
// that can do something); a disabled one shows no menu.
bool EditMenu(QLineEdit *field, QMenu *base);
bool EditMenu(QLineEdit *field, QMenu *base, const QString &language);
bool EditMenu(QPlainTextEdit *area, QMenu *base);

// The key filter of a text area that holds AT commands: refused when the
// area's own rule refuses the key, when it pastes a line break, when it
// types a character that would take the text past `limit`, or when it
// pastes into an area already at `limit` (with a beep).
bool RefuseAreaKey(const QPlainTextEdit *area, int code, bool refusedByRule, int limit);

// A page's description label: the text in the program's language, each
// CR LF pair and each lone carriage return shown as one line break.
void ShowDescription(QLabel *label, QString (*text)(const QString &language));

} // namespace fields

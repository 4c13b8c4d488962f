#pragma once

#include <QString>
#include <QStringList>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QWidget;

// The field rules of the System page's form. The first half is free of
// widgets (key filters, clean-ups, the poll-time rows, the help link, the
// confirm rules) so that it can be tried directly; the second half applies
// those rules to the control that raised an event.
namespace systemeditor {

// The key filters of the System fields. Each decides by the typed
// character's code whether a key is refused; the editing keys (Home,
// Ctrl-C, End, Backspace, Tab, Ctrl-V, Ctrl-X, the left and right arrows
// and Delete) always pass, except in none.
enum class KeyFilter {
    Text,      // no double quote, comma, "~" or other control character
    Email,     // as Text, and nothing from code 128 on
    Phone,     // digits and "+", while the result can still begin a number
    WebId,     // digits, "#", "*", and one "+" in first place
    ShortCode, // digits, "+" and "#", while the result is still a short code
    ReadOnly,  // every key passes
};

// The typed key against the field's text and selection (start, length;
// length 0 with the caret at start): true refuses the key.
bool RefuseKey(KeyFilter filter, const QString &text, int selectionStart, int selectionLength, const QString &key);

// What the IFTTT phone field keeps on leaving: the phone filter, then
// without any "#" or "*".
QString IftttPhoneCleaned(const QString &text);
// Whether the IFTTT phone field may be left with this text: "+" first and
// a number of at most 20 characters.
bool IftttPhoneAccepted(const QString &text);

// The rows of poll-time popup `index` (0 days, 1 hours, 2 minutes).
QStringList PollTimeRows(int index, const QString &language);

// The address of the first "<https:...>" in a caption, without its angle
// brackets (to the end when no ">" follows); empty when there is none.
QString HelpLinkOf(const QString &caption);

// The confirm rules. A field text may hold no double quote and no comma.
bool PassesFieldTextRule(const QString &text);
// A port: empty becomes the default; a number from 1 to 65535 is written
// back in its plain form; false leaves the text as it was (after the
// default).
bool ApplyPortRule(QString &text, const QString &defaultPort);

// Widget helpers -----------------------------------------------------------

void SetCaption(QWidget *control, const QString &caption);
void ClearOnOpen(QLineEdit *field);
// The edit mark of a text field, a check box or a popup's change.
void MarkEdit(const QWidget *control);
void PopupGotFocus(const QComboBox *popup);
void PopupChange(const QComboBox *popup);

bool KeyDown(const QLineEdit *field, KeyFilter filter, const QString &key);

// The clean-ups on leaving a field. The checked ones beep, select the
// whole text and take the focus back (right after the focus change) when
// the cleaned text fails.
void TextCleanUp(QLineEdit *field);
void EmailCleanUp(QLineEdit *field);
void PhoneCleanUp(QLineEdit *field);
void PortCleanUp(QLineEdit *field);
void ShortCodeCleanUp(QLineEdit *field);
void IftttPhoneCleanUp(QLineEdit *field);

// The field fails a check: a beep, its whole text selected, the focus.
void RefuseField(QLineEdit *field);

// The edit menu (Cut, Copy, Paste) and the copy menu of read-only fields;
// a disabled field offers none. The short-code menu is the edit menu that
// leaves out Cut and Paste while the field is read-only.
bool EditMenu(QLineEdit *field, QMenu *menu);
bool ShortCodeMenu(QLineEdit *field, QMenu *menu);
bool CopyMenu(QLineEdit *field, QMenu *menu);
// Carries out the chosen item; Paste gives the field the focus unless
// told otherwise. Always true.
bool EditMenuAction(QLineEdit *field, const QAction *chosen, bool focusOnPaste = true);
bool CopyMenuAction(QLineEdit *field, const QAction *chosen);

} // namespace systemeditor

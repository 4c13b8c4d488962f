#pragma once

#include <QString>

class QAction;
class QLineEdit;
class QMenu;

// The context menus that the program builds for its own text fields: Cut,
// Copy and Paste, shown only where they can do something, and for the
// phone-number fields the special-recipient tokens "##0" to "##5" below
// them. Items are told apart by their tag (the action's data), a fixed
// English word or the token, never by their shown text, which follows the
// current language.
namespace TextFieldMenu {

// Appends Cut and Copy when the field has selected text, and Paste when the
// clipboard holds text; true when it appended anything.
bool AppendClipboardItems(QLineEdit *field, QMenu *menu);
// The same with the captions in the given language.
bool AppendClipboardItems(QLineEdit *field, QMenu *menu, const QString &language);

// Appends a separator when `afterOthers`, then the token items from
// "##<firstToken>" to "##<lastToken>"; the item whose tag equals the field's
// whole text carries the check mark.
void AppendSpecialRecipientItems(QLineEdit *field, QMenu *menu, bool afterOthers, int firstToken = 0,
                                 int lastToken = 5);

// A limit on typing alone (0 none), in place of the field's own maximum
// length, which is lifted so that a longer text the program puts in is
// never cut.
void SetTypingLimit(QLineEdit *field, int limit);
int TypingLimit(const QLineEdit *field);
// The length a paste may bring the field to: its typing limit when it has
// one, else its maximum length.
int LengthLimit(const QLineEdit *field);

// The text a paste takes: the clipboard's, or while a PasteSource lives,
// its text.
QString PastedText();

// While it lives, a paste takes the given text in place of the clipboard's:
// text dropped on a field goes in as a paste of it would, limits and
// refusals included.
class PasteSource {
public:
    explicit PasteSource(const QString &text);
    ~PasteSource();
    PasteSource(const PasteSource &) = delete;
    PasteSource &operator=(const PasteSource &) = delete;

private:
    const PasteSource *m_outer;
    QString m_text;
    friend QString PastedText();
};

// Pastes the text as typing would: in place of the selection or at the
// caret, the caret then right behind it, and no more of it than the field's
// length limit takes; what the limit leaves out is refused with a beep, and
// the text after the caret is never cut. A field already at or past its
// limit takes nothing. The menu's Paste, a drop and the paste shortcuts all
// paste through it.
void Paste(QLineEdit *field, const QString &pasted);

// Carries out the chosen item on the field: Cut and Copy of the selected
// text, Paste of the clipboard's text (as Paste above; the field then takes
// the focus unless takeFocus is false), a token in place of the whole text
// (the field takes the focus). Control characters and characters the key
// filter refuses go in as they stand; the field's own rules see them when
// the text changes and when it loses the focus. Always true.
bool Act(QLineEdit *field, const QAction *chosen, bool takeFocus = true);

} // namespace TextFieldMenu

#pragma once

#include <QString>

class QContextMenuEvent;
class QDropEvent;
class QLineEdit;

// Pastes into a single-line field that has a length limit: a paste goes in
// as typing would, and what the limit leaves out is refused with a beep, so
// a paste into a field already at or past its limit takes nothing and beeps.
namespace platform {

// How a paste that does not fit whole is taken.
enum class PasteFit {
    // What fits goes in; the rest is refused with a beep.
    TakeWhatFits,
    // Nothing goes in, with a beep: a code cut short would be another code.
    WholeOrNothing,
};

// Pastes the text in place of the selection or at the caret, the caret then
// right behind it, the text after the caret never cut, and the field never
// longer than limit (its maximum length when limit is 0). An empty text
// changes nothing and sounds nothing. Returns how many characters went in.
int PasteWithinLimit(QLineEdit *field, const QString &pasted, int limit = 0,
                     PasteFit fit = PasteFit::TakeWhatFits);

// The field's own context menu, its Paste item pasting as above.
void ShowStandardMenu(QLineEdit *field, const QContextMenuEvent *event, int limit = 0,
                      PasteFit fit = PasteFit::TakeWhatFits);
// Text dropped on the field from elsewhere goes in as a paste of it at the
// place it is dropped, and true; false for a drop the field handles itself
// (text moved within it, no text, a read-only field).
bool DropWithinLimit(QLineEdit *field, QDropEvent *event, int limit = 0, PasteFit fit = PasteFit::TakeWhatFits);

// Gives a plain field the pastes above for the paste shortcut, its own
// context menu and text drops. Give it before other event filters of the
// field, so that theirs see the keys first.
void LimitPastes(QLineEdit *field);

} // namespace platform

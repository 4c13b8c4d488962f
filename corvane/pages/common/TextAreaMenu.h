#pragma once

#include <QString>

class QAction;
class QMenu;
class QPlainTextEdit;

// The context menu that the program builds for its multi-line text areas,
// the same as that of its text fields (TextFieldMenu): Cut and Copy while
// text is selected, Paste while the clipboard holds text, each told by its
// tag (the action's data), never by its shown text.
namespace TextAreaMenu {

// Appends Cut and Copy when the area has selected text, and Paste when the
// clipboard holds text; true when it appended anything.
bool AppendClipboardItems(QPlainTextEdit *area, QMenu *menu);

// The areas hold one line of commands: a line break (CR, LF or a paragraph
// or line separator) never goes in, neither typed nor pasted, since leaving
// the area would drop it and join the lines around it.
bool HoldsLineBreak(const QString &text);

// For an area's key filter: the paste shortcut (code 22) is refused, with a
// beep, while the clipboard's text holds a line break.
bool RefuseLineBreakPaste(int code);

// Carries out the chosen item on the area: Cut and Copy of the selected
// text, Paste of the clipboard's text in place of the selection or at the
// caret, the caret then right behind it and the focus in the area; a paste
// that holds a line break is refused with a beep and changes nothing, and
// so is one into an area already at or past its limit (0 none). Other
// text goes in as it stands. Always true.
bool Act(QPlainTextEdit *area, const QAction *chosen, int limit = 0);

// Whether the area's text, the selection left out, is at or past the limit.
bool IsFull(const QPlainTextEdit *area, int limit);

} // namespace TextAreaMenu

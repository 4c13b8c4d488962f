#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QPlainTextEdit;
class QPixmap;

namespace imagebuttons {
struct ButtonClass;
}
namespace platform {
class ImageCanvas;
class ListBox;
} // namespace platform

// The edit toolbars of the ten pages: the row of image buttons above each
// page's editor that deletes, clones, restores and confirms records. Each
// page's four handlers hand their member to the functions here together
// with what the page's toolbar works with.
//
// A member is at rest (normal face, default pointer) or active (pointer-over
// face, pointing hand). Entering a member writes its text into the prompt
// line and makes it active when it may act; a press gives the keyboard
// focus to the page's record list and is taken only when the member may
// act; the release of a taken press shows the pointer-over face and acts,
// wherever the pointer then is, unless the device still answers another
// exchange (then it beeps and says why, RefusedWhileExchanging); leaving
// puts the prompt line's default text back and the member at rest.
namespace pages {

enum class EditRole { None, Delete, Clone, Confirm, Restore };

struct EditToolbar {
    const imagebuttons::ButtonClass &buttons;
    platform::ListBox *list;
    // The pages of fixed records: 1 restore, 2 confirm; the others:
    // 1 delete, 2 clone, 3 confirm.
    bool fixedRecords;
    // Whether the member of the role may act: for an entry (onEntry) or a
    // press. Only reads.
    std::function<bool(EditRole role, bool onEntry)> available;
    // The action of a taken press, after the member shows its pointer-over
    // face.
    std::function<void(EditRole role)> act;
    // Whether an entry writes the member's text into the prompt line, given
    // whether the entry made it active. Without it an entry always does,
    // whether or not the member may act.
    std::function<bool(EditRole role, bool active)> promptOnEntry;
    // What the prompt line says instead when an entry finds the member
    // unable to act for a reason the user should know; empty for none.
    std::function<QString(EditRole role)> refusedPrompt = nullptr;
};

void EditToolbarEnter(platform::ImageCanvas *control, const EditToolbar &toolbar);
bool EditToolbarDown(platform::ImageCanvas *control, const EditToolbar &toolbar);
void EditToolbarUp(platform::ImageCanvas *control, const EditToolbar &toolbar);
void EditToolbarExit(platform::ImageCanvas *control, const EditToolbar &toolbar);

// The role of the member of that index; None for an index the toolbar lacks.
EditRole RoleOfIndex(int index, bool fixedRecords);

// A list that has rows and a selected row.
bool HasSelectedRow(const platform::ListBox *list);

// The toolbar of a page of numbered records (delete, clone, confirm). The
// key condition lets clone and confirm act; clone also needs a free row.
// Delete deletes the selected record; clone and confirm run the validator
// and, when it passes, the write into the first free row (true) or into the
// row the pane shows (false). The release guard, when given, must hold
// before a clone or confirm goes on; the confirm check, when given, runs
// before a confirm's validator and stops it when false.
struct NumberedRecords {
    const imagebuttons::ButtonClass &buttons;
    platform::ListBox *list;
    std::function<bool()> keyCondition;
    std::function<int()> firstEmptyRow;
    std::function<bool()> validate;
    std::function<void()> deleteRecord;
    std::function<void(bool toFirstEmptyRow)> write;
    std::function<bool()> releaseGuard;
    std::function<bool()> confirmCheck;
};
EditToolbar NumberedRecordsToolbar(const NumberedRecords &page);

// The toolbar of a page of fixed records (restore, confirm). Both need a
// list with a selected row, a restore press also the module's selected row;
// the page's own condition adds to that. The restore asks "Are You Sure?"
// and, on Yes, restores the module's selected row and shows it again when
// that succeeded. The confirm is the page's own.
struct FixedRecords {
    const imagebuttons::ButtonClass &buttons;
    platform::ListBox *list;
    const int *selectedRow;
    std::function<bool(EditRole role, bool onEntry)> pageCondition;
    std::function<bool(int row)> restore;
    std::function<void()> show;
    std::function<void()> confirm;
    std::function<bool(EditRole role, bool active)> promptOnEntry;
};
EditToolbar FixedRecordsToolbar(const FixedRecords &page);

// A form of an edit pane by the value of its page panel and the check it
// needs before a write; no check for a form that needs none.
struct FormCheck {
    int value;
    std::function<bool()> validate;
};

// Runs the check of the form the pane shows and then the write, when the
// check passes or the form has none. A form the list does not name (the
// empty form) does nothing. True when the write ran.
bool ConfirmShownForm(int shownForm, const std::vector<FormCheck> &forms, const std::function<void()> &write);

// The part of an AT text that a placeholder still holds, positions counted
// from 0: from the first "<" through the first ">"; from a lone "<" to the
// end; all of a text whose only mark is a ">" at its end; after a lone ">"
// to the end. Where the first ">" stands before the first "<" the part is
// empty, just before the "<". No value for a text without "<" and ">".
struct TextPart {
    int start;
    int length;
};
std::optional<TextPart> PlaceholderPart(const QString &text);

// Whether the first ">" of the text stands before its first "<".
bool PlaceholderMarksReversed(const QString &text);

// A beep, the message that the AT text still needs its parameters, then the
// part selected in the text area and the focus on it.
void ShowPlaceholder(QPlainTextEdit *area, const TextPart &part);

} // namespace pages

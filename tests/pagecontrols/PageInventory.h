#pragma once

#include <functional>
#include <vector>

class QWidget;
class WindowMain;

// Every control of the ten pages of the main window as the pages list them:
// name, kind, the members of a control set, and where the control lies.
namespace inventory {

struct Control {
    const char *name;
    // The framework kind: Label, TextField, TextArea, PopupMenu, CheckBox,
    // RadioButton, Canvas, Listbox, PagePanel or BevelButton.
    const char *kind;
    // The members of a control set; -1 and -1 for a control of its own.
    int first;
    int last;
    // "" the page itself; "#n" panel n of the page's form panel; otherwise
    // the name of the control it lies on.
    const char *where;
    bool readOnly;
    // The window's accessor of the control; the index is ignored for a
    // control of its own.
    std::function<QWidget *(WindowMain *, int)> accessor;
};

struct Page {
    // The page's panel of the page area.
    int panel;
    const char *title;
    // The panel of record forms, or nullptr for a page without one.
    const char *formPanel;
    std::vector<Control> controls;
};

// In the order of the page area.
const std::vector<Page> &Pages();

} // namespace inventory

#pragma once

#include <functional>
#include <memory>
#include <vector>

// What every page part of the main window declares its controls with: the
// control kinds, control sets, and the routes from the controls' events to the
// page's handler methods.

class QAction;
class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QObject;
class QPainter;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QString;
class QWidget;

namespace platform {
class ImageCanvas;
class ListBox;
class PagePanel;
} // namespace platform

namespace pages {

// The members of a control set: controls of one kind that share a name and
// are told apart by their index. Indexes run from First() to Last() without
// gaps; a set may start at 1 and then has no member 0.
template <class Control>
class ControlSet {
public:
    ControlSet() = default;
    ControlSet(int first, std::vector<Control *> members) : m_first(first), m_members(std::move(members)) {}

    // The member of that index, or nullptr when the set has none.
    Control *at(int index) const
    {
        const int slot = index - m_first;
        return slot >= 0 && slot < static_cast<int>(m_members.size()) ? m_members[slot] : nullptr;
    }
    int First() const { return m_first; }
    int Last() const { return m_first + static_cast<int>(m_members.size()) - 1; }

    typename std::vector<Control *>::const_iterator begin() const { return m_members.begin(); }
    typename std::vector<Control *>::const_iterator end() const { return m_members.end(); }

private:
    int m_first = 0;
    std::vector<Control *> m_members;
};

// The index of a control within its set; -1 for a control of its own.
int IndexOf(const QObject *control);

// The key of a key event as the handlers see it: the typed text, or for the
// keys that type none a control character (the copy, paste and cut
// shortcuts 3, 22 and 24, Return 13, Enter 3, Tab 9,
// Backspace 8, Delete 127, Escape 27, Home 1, End 4, Page Up 11, Page Down 12,
// Left 28, Right 29, Up 30, Down 31). Empty for keys that stand for nothing,
// such as a modifier pressed alone. The KeyDown route of a multi-line text
// area hands it Enter as Return (13), the line break both would type.
QString KeyText(const QKeyEvent *event);

// The routes from one page's controls to its handlers. A page part owns one;
// when it goes, every route goes with it, so no handler runs on a page part
// that is being destroyed while its controls still exist.
//
// Mouse routes take the left button; MouseUp reaches its handler only after
// a MouseDown handler has taken the press (returned true), and a taken press
// and its release go no further. A true KeyDown keeps the key from the
// control. Focus that moves to a popup or another window is no LostFocus or
// GotFocus. A ConstructContextualMenu handler that returns true has its menu
// shown in place of the control's own, and the item chosen goes to the
// control's ContextualMenuAction handler.
class ControlEvents {
public:
    ControlEvents();
    ~ControlEvents();
    ControlEvents(const ControlEvents &) = delete;
    ControlEvents &operator=(const ControlEvents &) = delete;

    // Open events wait until RunOpenEvents, which runs them once, in the
    // order they were routed.
    void Open(std::function<void()> handler);
    void RunOpenEvents();

    void KeyDown(QWidget *control, std::function<bool(const QString &key)> handler);
    void KeyUp(QWidget *control, std::function<void(const QString &key)> handler);
    void GotFocus(QWidget *control, std::function<void()> handler);
    void LostFocus(QWidget *control, std::function<void()> handler);
    void MouseEnter(QWidget *control, std::function<void()> handler);
    void MouseExit(QWidget *control, std::function<void()> handler);
    void MouseDown(QWidget *control, std::function<bool(int x, int y)> handler);
    void MouseUp(QWidget *control, std::function<void(int x, int y)> handler);
    void ConstructContextualMenu(QWidget *control, std::function<bool(QMenu *base, int x, int y)> handler);
    void ContextualMenuAction(QWidget *control, std::function<bool(QAction *hitItem)> handler);

    void TextChange(QLineEdit *control, std::function<void()> handler);
    void TextChange(QPlainTextEdit *control, std::function<void()> handler);
    // A popup's choice changed, by the user or by code; not the choice of the
    // first entry that a popup makes by itself when it is first filled.
    void Change(QComboBox *control, std::function<void()> handler);
    // A page panel shows another panel.
    void Change(platform::PagePanel *control, std::function<void()> handler);
    // A check box changed its value; a radio button was chosen; a push button
    // was pressed.
    void Action(QCheckBox *control, std::function<void()> handler);
    void Action(QRadioButton *control, std::function<void()> handler);
    void Action(QPushButton *control, std::function<void()> handler);

    // A press on a cell of the list, x and y within the cell; true keeps the
    // list from selecting.
    void CellClick(platform::ListBox *control, std::function<bool(int row, int column, int x, int y)> handler);
    // Painting of a cell: the painter's origin is the cell's top left corner;
    // the text's x and y are where the list would draw it (left end, baseline).
    void CellBackgroundPaint(platform::ListBox *control, std::function<bool(QPainter *g, int row, int column)> handler);
    void CellTextPaint(platform::ListBox *control,
                       std::function<bool(QPainter *g, int row, int column, int x, int y)> handler);

private:
    class Filter;
    std::unique_ptr<Filter> m_filter;
    std::vector<std::function<void()>> m_open;
};

} // namespace pages

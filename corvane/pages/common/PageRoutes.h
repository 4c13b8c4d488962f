/*
 * Builds a page's controls and ties their events to the page's methods, with the types checked at
 * compile time. The factories give a control its Qt parent and name; a Router then turns a
 * handler's member pointer into one closure per control and passes it to ControlEvents, which
 * calls it when the event comes. The macros at the end paste names together: PAGE_ROUTE(Foo,
 * KeyDown) becomes route.KeyDown(m_Foo, ...) with the handler Foo_KeyDown. Controls must exist
 * before they are routed, because their pointers are copied at that moment.
 */
#pragma once

// What a page part's control-creation code uses: creating named controls and
// control sets, and routing their events to the page's handler methods.

#include "corvane/pages/common/PageControls.h"

#include "platform/ImageCanvas.h"
#include "platform/ListBox.h"
#include "platform/PagePanel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <type_traits>
#include <utility>

namespace pages {

// A control of the given kind and name on its parent.
template <class Control>
Control *Make(QWidget *parent, const char *name)
{
    // The Qt parent owns the control and deletes it, so callers keep the pointer without freeing
    // it.
    auto *control = new Control(parent);
    control->setObjectName(QLatin1String(name));
    return control;
}

// The members first to last of a control set; each knows its index. The
// members of a radio button set exclude each other.
template <class Control>
ControlSet<Control> MakeSet(QWidget *parent, const char *name, int first, int last)
{
    // Without a group, Qt makes all radio buttons of one parent exclude each other, so two sets on
    // the same panel would disturb one another. The parent owns the group as well.
    QButtonGroup *group = nullptr;
    if constexpr (std::is_same_v<Control, QRadioButton>)
        group = new QButtonGroup(parent);
    // Members are appended in index order, which ControlSet relies on to find them. For first 1
    // and last 3 the slots 0 to 2 hold the indexes 1 to 3, and at(0) gives nullptr. When last is
    // below first the set is empty.
    std::vector<Control *> members;
    for (int index = first; index <= last; ++index) {
        Control *member = Make<Control>(parent, name);
        // All members carry the same object name, so the name alone can't tell them apart; this
        // property can.
        member->setProperty("Index", index);
        if constexpr (std::is_same_v<Control, platform::ImageCanvas>)
            member->SetIndex(index);
        // The test has to be made at compile time: addButton takes only buttons, so a plain if
        // would not compile for a set of labels. The same holds for SetIndex above.
        if constexpr (std::is_same_v<Control, QRadioButton>)
            group->addButton(member, index);
        members.push_back(member);
    }
    return ControlSet<Control>(first, std::move(members));
}

// A page's record list: the configuration's list of the page (index 0..9 in
// the page order SURYHCPMFT), put on the page's panel.
platform::ListBox *TakeListbox(QWidget *parent, int page);
// The prompt label that lies hidden on a page's record list.
QLabel *MakeListPrompt(platform::ListBox *list, const char *name);
// A panel of record forms: panel 0 stays empty and is the one shown.
platform::PagePanel *MakeFormPanel(QWidget *parent, const char *name, int panels);

// Routes events of a page's controls (a control or every member of a set) to
// the page's handler methods, which receive the control that raised the event.
template <class PagePart>
class Router {
public:
    using Page = PagePart;

    // Takes over neither object. Both must outlive the router, and the page must also outlive the
    // routes made through it, since they call it by plain pointer.
    Router(Page *page, ControlEvents &events) : m_page(page), m_events(events) {}

    template <class Target, class C>
    void Open(const Target &target, void (Page::*handler)(C *))
    {
        // The control is not passed on because open events are queued rather than attached to a
        // widget. The handler still receives it, as the closure carries it. Members of a set are
        // queued in index order.
        connectEach(target, handler, [this](C *, auto call) { m_events.Open(std::move(call)); });
    }
    template <class Target, class C>
    void KeyDown(const Target &target, bool (Page::*handler)(C *, const QString &))
    {
        // The handler's result travels back through the closure, so returning true from the page's
        // method is what keeps the key from the control.
        connectEach(target, handler, [this](C *c, auto call) { m_events.KeyDown(c, std::move(call)); });
    }
    template <class Target, class C>
    void KeyUp(const Target &target, void (Page::*handler)(C *, const QString &))
    {
        // The release has no result to give back, so a handler can't hold it from the control.
        connectEach(target, handler, [this](C *c, auto call) { m_events.KeyUp(c, std::move(call)); });
    }
    template <class Target, class C>
    void TextChange(const Target &target, void (Page::*handler)(C *))
    {
        // The control type in the handler's signature picks the overload, one for single-line
        // fields and one for text areas. A handler that takes a plain QWidget pointer would not
        // compile here.
        connectEach(target, handler, [this](C *c, auto call) { m_events.TextChange(c, std::move(call)); });
    }
    template <class Target, class C>
    void GotFocus(const Target &target, void (Page::*handler)(C *))
    {
        // ControlEvents takes any QWidget here, so one route serves every kind of control.
        connectEach(target, handler, [this](C *c, auto call) { m_events.GotFocus(c, std::move(call)); });
    }
    template <class Target, class C>
    void LostFocus(const Target &target, void (Page::*handler)(C *))
    {
        connectEach(target, handler, [this](C *c, auto call) { m_events.LostFocus(c, std::move(call)); });
    }
    template <class Target, class C>
    void Change(const Target &target, void (Page::*handler)(C *))
    {
        // Chosen by the handler's control type again: a popup reports a new choice, a page panel a
        // new panel.
        connectEach(target, handler, [this](C *c, auto call) { m_events.Change(c, std::move(call)); });
    }
    template <class Target, class C>
    void Action(const Target &target, void (Page::*handler)(C *))
    {
        // Accepts check boxes, radio buttons and push buttons; a handler for another control type
        // finds no overload.
        connectEach(target, handler, [this](C *c, auto call) { m_events.Action(c, std::move(call)); });
    }
    template <class Target, class C>
    void ConstructContextualMenu(const Target &target, bool (Page::*handler)(C *, QMenu *, int, int))
    {
        // Belongs with a ContextualMenuAction route on the same control, which is where an item
        // chosen from the handler's menu arrives.
        connectEach(target, handler, [this](C *c, auto call) { m_events.ConstructContextualMenu(c, std::move(call)); });
    }
    template <class Target, class C>
    void ContextualMenuAction(const Target &target, bool (Page::*handler)(C *, QAction *))
    {
        connectEach(target, handler, [this](C *c, auto call) { m_events.ContextualMenuAction(c, std::move(call)); });
    }
    template <class Target, class C>
    void MouseDown(const Target &target, bool (Page::*handler)(C *, int, int))
    {
        // The result decides about the release as well: only a press answered with true lets the
        // MouseUp handler run.
        connectEach(target, handler, [this](C *c, auto call) { m_events.MouseDown(c, std::move(call)); });
    }
    template <class Target, class C>
    void MouseUp(const Target &target, void (Page::*handler)(C *, int, int))
    {
        // Has no effect without a MouseDown route on the same control. On a record list, a press
        // on a row is answered with false by PageListMouseDown, so its release does not come here.
        connectEach(target, handler, [this](C *c, auto call) { m_events.MouseUp(c, std::move(call)); });
    }
    template <class Target, class C>
    void MouseEnter(const Target &target, void (Page::*handler)(C *))
    {
        connectEach(target, handler, [this](C *c, auto call) { m_events.MouseEnter(c, std::move(call)); });
    }
    template <class Target, class C>
    void MouseExit(const Target &target, void (Page::*handler)(C *))
    {
        connectEach(target, handler, [this](C *c, auto call) { m_events.MouseExit(c, std::move(call)); });
    }
    template <class Target, class C>
    void CellClick(const Target &target, bool (Page::*handler)(C *, int, int, int, int))
    {
        // The four numbers are row, column, x and y. The compiler can't tell them apart, so a
        // handler that declares them in another order would still build and read the wrong values.
        connectEach(target, handler, [this](C *c, auto call) { m_events.CellClick(c, std::move(call)); });
    }
    template <class Target, class C>
    void CellBackgroundPaint(const Target &target, bool (Page::*handler)(C *, QPainter *, int, int))
    {
        connectEach(target, handler, [this](C *c, auto call) { m_events.CellBackgroundPaint(c, std::move(call)); });
    }
    template <class Target, class C>
    void CellTextPaint(const Target &target, bool (Page::*handler)(C *, QPainter *, int, int, int, int))
    {
        // The numbers are again row, column, x and y, but here x and y say where the list would
        // draw the text, not where the mouse is.
        connectEach(target, handler, [this](C *c, auto call) { m_events.CellTextPaint(c, std::move(call)); });
    }

private:
    // The two overloads let a route accept a single control or a whole set with the same call; the
    // type of the target selects one.
    template <class C, class F>
    static void each(C *control, F f)
    {
        f(control);
    }
    template <class C, class F>
    static void each(const ControlSet<C> &set, F f)
    {
        // Runs in index order, and an empty set simply adds no routes.
        for (C *member : set)
            f(member);
    }

    // Hands `add` each control with the call of the handler on that control.
    template <class Target, class Result, class C, class... Args, class Add>
    void connectEach(const Target &target, Result (Page::*handler)(C *, Args...), Add add)
    {
        // A local copy, so that the closure captures the page itself and not the router, which may
        // be gone by the time an event arrives.
        Page *page = m_page;
        // Capturing by reference is enough for the outer function, because each() finishes before
        // this method returns. The inner closure is kept for later and therefore copies the page,
        // the control and the handler. A set with indexes 1 to 3 gets three closures that differ
        // only in their control. The argument types come from the handler's signature, so a key
        // text is passed on by reference.
        each(target, [&](C *control) {
            add(control, [page, control, handler](Args... args) -> Result {
                return (page->*handler)(control, args...);
            });
        });
    }

    // Not owned; the handlers are called on this object.
    Page *m_page;
    // Held by reference, so copies of a router add their routes to the same place.
    ControlEvents &m_events;
};

} // namespace pages

// Routes the event of the page's control m_<Control> to its handler
// <Control>_<Event>. Used where a Router named `route` is at hand.
#define PAGE_ROUTE(Control, Event) route.Event(m_##Control, &decltype(route)::Page::Control##_##Event)

// The event sets that many controls share.
// Buttons and fields that answer the mouse: MouseDown, MouseUp, MouseEnter, MouseExit.
#define PAGE_ROUTE_MOUSE(Control)                                                                                     \
    do {                                                                                                               \
        PAGE_ROUTE(Control, MouseDown);                                                                                \
        PAGE_ROUTE(Control, MouseUp);                                                                                  \
        PAGE_ROUTE(Control, MouseEnter);                                                                               \
        PAGE_ROUTE(Control, MouseExit);                                                                                \
    } while (false)

// A page's record list.
#define PAGE_ROUTE_LIST(Control)                                                                                      \
    do {                                                                                                               \
        PAGE_ROUTE(Control, CellBackgroundPaint);                                                                      \
        PAGE_ROUTE(Control, CellTextPaint);                                                                            \
        PAGE_ROUTE(Control, CellClick);                                                                                \
        PAGE_ROUTE(Control, KeyUp);                                                                                    \
        PAGE_ROUTE(Control, KeyDown);                                                                                  \
        PAGE_ROUTE(Control, MouseDown);                                                                                \
        PAGE_ROUTE(Control, MouseUp);                                                                                  \
    } while (false)

// An editable text field or text area.
#define PAGE_ROUTE_FIELD(Control)                                                                                     \
    do {                                                                                                               \
        PAGE_ROUTE(Control, Open);                                                                                     \
        PAGE_ROUTE(Control, KeyDown);                                                                                  \
        PAGE_ROUTE(Control, TextChange);                                                                               \
        PAGE_ROUTE(Control, LostFocus);                                                                                \
        PAGE_ROUTE(Control, ConstructContextualMenu);                                                                  \
        PAGE_ROUTE(Control, ContextualMenuAction);                                                                     \
    } while (false)

// A read-only text field (a record ID).
#define PAGE_ROUTE_READ_ONLY_FIELD(Control)                                                                           \
    do {                                                                                                               \
        PAGE_ROUTE(Control, Open);                                                                                     \
        PAGE_ROUTE(Control, KeyDown);                                                                                  \
        PAGE_ROUTE(Control, ConstructContextualMenu);                                                                  \
        PAGE_ROUTE(Control, ContextualMenuAction);                                                                     \
    } while (false)

// A popup menu.
#define PAGE_ROUTE_POPUP(Control)                                                                                     \
    do {                                                                                                               \
        PAGE_ROUTE(Control, Open);                                                                                     \
        PAGE_ROUTE(Control, Change);                                                                                   \
        PAGE_ROUTE(Control, GotFocus);                                                                                 \
    } while (false)

// A check box or radio button.
#define PAGE_ROUTE_CHOICE(Control)                                                                                    \
    do {                                                                                                               \
        PAGE_ROUTE(Control, Open);                                                                                     \
        PAGE_ROUTE(Control, Action);                                                                                   \
    } while (false)

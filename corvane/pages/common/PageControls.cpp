#include "corvane/pages/common/PageControls.h"

#include "corvane/pages/common/TextFieldMenu.h"

#include "platform/ListBox.h"
#include "platform/PagePanel.h"

#include <QAbstractButton>
#include <QAction>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace pages {

int IndexOf(const QObject *control)
{
    const QVariant index = control ? control->property("Index") : QVariant();
    return index.isValid() ? index.toInt() : -1;
}

QString KeyText(const QKeyEvent *event)
{
    // The clipboard shortcuts by what they do, whatever text the platform
    // gives them.
    if (event->matches(QKeySequence::Copy))
        return QString(QChar(3));
    if (event->matches(QKeySequence::Paste))
        return QString(QChar(22));
    if (event->matches(QKeySequence::Cut))
        return QString(QChar(24));
    switch (event->key()) {
    case Qt::Key_Return: return QString(QChar(13));
    case Qt::Key_Enter: return QString(QChar(3));
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return QString(QChar(9));
    case Qt::Key_Backspace: return QString(QChar(8));
    case Qt::Key_Delete: return QString(QChar(127));
    case Qt::Key_Escape: return QString(QChar(27));
    case Qt::Key_Home: return QString(QChar(1));
    case Qt::Key_End: return QString(QChar(4));
    case Qt::Key_PageUp: return QString(QChar(11));
    case Qt::Key_PageDown: return QString(QChar(12));
    case Qt::Key_Left: return QString(QChar(28));
    case Qt::Key_Right: return QString(QChar(29));
    case Qt::Key_Up: return QString(QChar(30));
    case Qt::Key_Down: return QString(QChar(31));
    default: return event->text();
    }
}

namespace {

// The routes of one control.
struct Routes {
    std::function<bool(const QString &)> keyDown;
    std::function<void(const QString &)> keyUp;
    std::function<void()> gotFocus;
    std::function<void()> lostFocus;
    std::function<void()> mouseEnter;
    std::function<void()> mouseExit;
    std::function<bool(int, int)> mouseDown;
    std::function<void(int, int)> mouseUp;
    std::function<bool(QMenu *, int, int)> constructMenu;
    std::function<bool(QAction *)> menuAction;
    std::function<bool(int, int, int, int)> cellClick;
    // The last press went to a handler that took it.
    bool pressTaken = false;
};

// Runs a copy of a handler: a handler may route or drop controls, which
// moves the routes it was taken from.
template <class Handler, class... Args>
auto Run(Handler handler, Args... args)
{
    return handler(args...);
}

// Focus that goes to a popup or another window and comes back from there
// leaves the control's own focus as it was.
bool IsWindowFocusChange(const QEvent *event)
{
    const Qt::FocusReason reason = static_cast<const QFocusEvent *>(event)->reason();
    return reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason;
}

// The paste shortcuts in a text field paste as the field's menu does, by
// the same limit and with the same beep for what it leaves out: true when it
// did.
bool PastedWithinLimit(QWidget *control)
{
    auto *field = qobject_cast<QLineEdit *>(control);
    if (!field || field->isReadOnly())
        return false;
    TextFieldMenu::Paste(field, QGuiApplication::clipboard()->text());
    return true;
}

} // namespace

// Watches the routed controls (and the viewports of those that scroll, which
// receive their mouse events) and hands their events to the routes.
class ControlEvents::Filter : public QObject {
public:
    Routes &routesOf(QWidget *control)
    {
        auto found = m_routes.find(control);
        if (found != m_routes.end())
            return found.value();
        control->installEventFilter(this);
        if (auto *area = qobject_cast<QAbstractScrollArea *>(control)) {
            area->viewport()->installEventFilter(this);
            m_owners.insert(area->viewport(), control);
        }
        connect(control, &QObject::destroyed, this, [this](QObject *gone) {
            m_routes.remove(gone);
            for (auto it = m_owners.begin(); it != m_owners.end();) {
                if (it.value() == gone)
                    it = m_owners.erase(it);
                else
                    ++it;
            }
        });
        return m_routes.insert(control, Routes()).value();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        QWidget *viewportOwner = m_owners.value(watched);
        auto *control = viewportOwner ? viewportOwner : static_cast<QWidget *>(watched);
        auto found = m_routes.find(control);
        if (found == m_routes.end())
            return false;
        const bool onViewport = viewportOwner != nullptr;
        const bool scrolls = qobject_cast<QAbstractScrollArea *>(control) != nullptr;
        Routes &routes = found.value();

        switch (event->type()) {
        case QEvent::KeyPress: {
            if (onViewport)
                return false;
            auto *keyEvent = static_cast<QKeyEvent *>(event);
            if (routes.keyDown) {
                // In a text area Enter would type the line break that Return
                // types, so its filter sees it as Return; code 3 there would
                // pass for the copy shortcut.
                const QString key = keyEvent->key() == Qt::Key_Enter && qobject_cast<QPlainTextEdit *>(control)
                                        ? QString(QChar(13))
                                        : KeyText(keyEvent);
                if (!key.isEmpty() && Run(routes.keyDown, key))
                    return true;
            }
            return keyEvent->matches(QKeySequence::Paste) && PastedWithinLimit(control);
        }
        case QEvent::KeyRelease:
            if (!onViewport && routes.keyUp) {
                const QString key = KeyText(static_cast<QKeyEvent *>(event));
                if (!key.isEmpty())
                    Run(routes.keyUp, key);
            }
            return false;
        case QEvent::FocusIn:
            if (!onViewport && routes.gotFocus && !IsWindowFocusChange(event))
                Run(routes.gotFocus);
            return false;
        case QEvent::FocusOut:
            if (!onViewport && routes.lostFocus && !IsWindowFocusChange(event))
                Run(routes.lostFocus);
            return false;
        case QEvent::Enter:
            if (!onViewport && routes.mouseEnter)
                Run(routes.mouseEnter);
            return false;
        case QEvent::Leave:
            if (!onViewport && routes.mouseExit)
                Run(routes.mouseExit);
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (onViewport == scrolls)
                return press(control, static_cast<QWidget *>(watched), static_cast<QMouseEvent *>(event), routes);
            return false;
        case QEvent::MouseButtonRelease:
            if (onViewport == scrolls)
                return release(control, static_cast<QWidget *>(watched), static_cast<QMouseEvent *>(event), routes);
            return false;
        case QEvent::Drop:
            return drop(control, onViewport, static_cast<QDropEvent *>(event), routes);
        case QEvent::ContextMenu: {
            auto *menuEvent = static_cast<QContextMenuEvent *>(event);
            // A scrolling control gets a mouse's menu request through its
            // viewport first; what reaches the control itself is the same one.
            if (scrolls && !onViewport && menuEvent->reason() == QContextMenuEvent::Mouse)
                return false;
            if (routes.constructMenu)
                return contextMenu(control, static_cast<QWidget *>(watched), menuEvent);
            return false;
        }
        default:
            return false;
        }
    }

private:
    static QPoint inControl(QWidget *control, QWidget *watched, const QPoint &point)
    {
        return watched == control ? point : watched->mapTo(control, point);
    }

    bool press(QWidget *control, QWidget *watched, QMouseEvent *event, Routes &routes)
    {
        if (event->button() != Qt::LeftButton)
            return false;
        routes.pressTaken = false;
        const QPoint point = event->position().toPoint();
        if (routes.mouseDown) {
            const QPoint at = inControl(control, watched, point);
            if (Run(routes.mouseDown, at.x(), at.y())) {
                // The handler may have removed the control's routes.
                auto again = m_routes.find(control);
                if (again != m_routes.end())
                    again.value().pressTaken = true;
                return true;
            }
        }
        auto again = m_routes.find(control);
        if (again == m_routes.end() || !again.value().cellClick || watched == control)
            return false;
        auto *list = qobject_cast<QAbstractItemView *>(control);
        const QModelIndex cell = list ? list->indexAt(point) : QModelIndex();
        if (!cell.isValid())
            return false;
        const QRect box = list->visualRect(cell);
        return Run(again.value().cellClick, cell.row(), cell.column(), point.x() - box.x(), point.y() - box.y());
    }

    bool release(QWidget *control, QWidget *watched, QMouseEvent *event, Routes &routes)
    {
        if (event->button() != Qt::LeftButton || !routes.pressTaken)
            return false;
        routes.pressTaken = false;
        if (routes.mouseUp) {
            const QPoint at = inControl(control, watched, event->position().toPoint());
            Run(routes.mouseUp, at.x(), at.y());
        }
        return true;
    }

    // Text dropped on a text field or area goes in as a paste of it would,
    // at the place it is dropped: within the field's limit, refused with a
    // beep where the paste shortcut and the menu's Paste are refused. Text
    // moved within the control itself is left to the control.
    static bool drop(QWidget *control, bool onViewport, QDropEvent *event, Routes &routes)
    {
        auto *field = qobject_cast<QLineEdit *>(control);
        auto *area = qobject_cast<QPlainTextEdit *>(control);
        const QMimeData *data = event->mimeData();
        if (!routes.menuAction || !data || !data->hasText() || (!field && !area) || onViewport != (area != nullptr))
            return false;
        if (field ? field->isReadOnly() : area->isReadOnly())
            return false;
        const QObject *source = event->source();
        if (source && (source == control || source->parent() == control))
            return false;
        const QPoint at = event->position().toPoint();
        if (field) {
            field->deselect();
            field->setCursorPosition(field->cursorPositionAt(at));
        } else {
            area->setTextCursor(area->cursorForPosition(at));
        }
        // A copy: a source that moved its text would lose what the limit
        // leaves out.
        event->setDropAction(Qt::CopyAction);
        event->accept();
        const TextFieldMenu::PasteSource dropped(data->text());
        if (routes.keyDown && Run(routes.keyDown, QString(QChar(22))))
            return true;
        QAction paste;
        paste.setData(QStringLiteral("Paste"));
        Run(routes.menuAction, &paste);
        return true;
    }

    bool contextMenu(QWidget *control, QWidget *watched, QContextMenuEvent *event)
    {
        QPointer<QObject> self(this);
        // The menu goes with the control should a handler or the menu's own
        // event loop end the control.
        QPointer<QMenu> menu = new QMenu(control);
        const QPoint at = inControl(control, watched, event->pos());
        const bool show = Run(m_routes.value(control).constructMenu, menu.data(), at.x(), at.y());
        QAction *chosen = nullptr;
        if (show && self && menu && !menu->isEmpty())
            chosen = menu->exec(event->globalPos());
        // The chosen item lives as long as its menu.
        if (chosen && menu && self) {
            const auto found = m_routes.find(control);
            if (found != m_routes.end() && found.value().menuAction)
                Run(found.value().menuAction, chosen);
        }
        delete menu.data();
        return show;
    }

    QHash<QObject *, Routes> m_routes;
    // Viewport -> the scrolling control it belongs to.
    QHash<QObject *, QWidget *> m_owners;
};

ControlEvents::ControlEvents() : m_filter(std::make_unique<Filter>()) {}

ControlEvents::~ControlEvents() = default;

void ControlEvents::Open(std::function<void()> handler)
{
    m_open.push_back(std::move(handler));
}

void ControlEvents::RunOpenEvents()
{
    const std::vector<std::function<void()>> pending = std::move(m_open);
    m_open.clear();
    for (const auto &open : pending)
        open();
}

void ControlEvents::KeyDown(QWidget *control, std::function<bool(const QString &)> handler)
{
    m_filter->routesOf(control).keyDown = std::move(handler);
}

void ControlEvents::KeyUp(QWidget *control, std::function<void(const QString &)> handler)
{
    m_filter->routesOf(control).keyUp = std::move(handler);
}

void ControlEvents::GotFocus(QWidget *control, std::function<void()> handler)
{
    m_filter->routesOf(control).gotFocus = std::move(handler);
}

void ControlEvents::LostFocus(QWidget *control, std::function<void()> handler)
{
    m_filter->routesOf(control).lostFocus = std::move(handler);
}

void ControlEvents::MouseEnter(QWidget *control, std::function<void()> handler)
{
    m_filter->routesOf(control).mouseEnter = std::move(handler);
}

void ControlEvents::MouseExit(QWidget *control, std::function<void()> handler)
{
    m_filter->routesOf(control).mouseExit = std::move(handler);
}

void ControlEvents::MouseDown(QWidget *control, std::function<bool(int, int)> handler)
{
    m_filter->routesOf(control).mouseDown = std::move(handler);
}

void ControlEvents::MouseUp(QWidget *control, std::function<void(int, int)> handler)
{
    m_filter->routesOf(control).mouseUp = std::move(handler);
}

void ControlEvents::ConstructContextualMenu(QWidget *control, std::function<bool(QMenu *, int, int)> handler)
{
    m_filter->routesOf(control).constructMenu = std::move(handler);
}

void ControlEvents::ContextualMenuAction(QWidget *control, std::function<bool(QAction *)> handler)
{
    m_filter->routesOf(control).menuAction = std::move(handler);
}

void ControlEvents::TextChange(QLineEdit *control, std::function<void()> handler)
{
    QObject::connect(control, &QLineEdit::textChanged, m_filter.get(), [handler = std::move(handler)] { handler(); });
}

void ControlEvents::TextChange(QPlainTextEdit *control, std::function<void()> handler)
{
    QObject::connect(control, &QPlainTextEdit::textChanged, m_filter.get(), std::move(handler));
}

void ControlEvents::Change(QComboBox *control, std::function<void()> handler)
{
    // A popup that gets its first entries chooses the first one by itself;
    // filling a popup is no change of choice, so that one goes unreported.
    auto filling = std::make_shared<bool>(false);
    QAbstractItemModel *entries = control->model();
    QObject::connect(entries, &QAbstractItemModel::rowsAboutToBeInserted, m_filter.get(), [filling] { *filling = true; });
    QObject::connect(entries, &QAbstractItemModel::rowsInserted, m_filter.get(), [filling] { *filling = false; });
    QObject::connect(control, &QComboBox::currentIndexChanged, m_filter.get(),
                     [filling, handler = std::move(handler)] {
                         if (!*filling)
                             handler();
                     });
}

void ControlEvents::Change(platform::PagePanel *control, std::function<void()> handler)
{
    QObject::connect(control, &platform::PagePanel::Change, m_filter.get(),
                     [handler = std::move(handler)] { handler(); });
}

void ControlEvents::Action(QCheckBox *control, std::function<void()> handler)
{
    QObject::connect(control, &QAbstractButton::toggled, m_filter.get(), [handler = std::move(handler)] { handler(); });
}

void ControlEvents::Action(QRadioButton *control, std::function<void()> handler)
{
    QObject::connect(control, &QAbstractButton::toggled, m_filter.get(), [handler = std::move(handler)](bool chosen) {
        if (chosen)
            handler();
    });
}

void ControlEvents::Action(QPushButton *control, std::function<void()> handler)
{
    QObject::connect(control, &QAbstractButton::clicked, m_filter.get(), [handler = std::move(handler)] { handler(); });
}

void ControlEvents::CellClick(platform::ListBox *control, std::function<bool(int, int, int, int)> handler)
{
    m_filter->routesOf(control).cellClick = std::move(handler);
}

void ControlEvents::CellBackgroundPaint(platform::ListBox *control, std::function<bool(QPainter *, int, int)> handler)
{
    QPointer<QObject> routes(m_filter.get());
    control->SetCellBackgroundPaint(
        [routes, handler = std::move(handler)](QPainter *g, int row, int column, const QRect &cell) {
            if (!routes)
                return false;
            g->translate(cell.topLeft());
            g->setClipRect(QRect(QPoint(0, 0), cell.size()));
            return handler(g, row, column);
        });
}

void ControlEvents::CellTextPaint(platform::ListBox *control,
                                  std::function<bool(QPainter *, int, int, int, int)> handler)
{
    QPointer<QObject> routes(m_filter.get());
    control->SetCellTextPaint(
        [routes, control, handler = std::move(handler)](QPainter *g, int row, int column, const QRect &cell) {
            if (!routes)
                return false;
            g->translate(cell.topLeft());
            g->setClipRect(QRect(QPoint(0, 0), cell.size()));
            // Where the list's own drawing puts the text: after the item
            // margin, on the baseline of a vertically centred line.
            const QFontMetrics metrics(control->font());
            const int x = control->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, control) + 1;
            const int y = (cell.height() - metrics.height()) / 2 + metrics.ascent();
            return handler(g, row, column, x, y);
        });
}

} // namespace pages

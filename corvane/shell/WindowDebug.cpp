/*
 * Shows a single text window at the right of the main screen, with its own contextual menu. The
 * constructor lays the window out, builds the text area, places the window and shows it;
 * WindowDebugInstance creates it on demand. The text area's key and contextual menu events pass
 * through eventFilter, which hands them to the TextAreaDebug handlers. A static pointer names the
 * open window, and it is set by the constructor and cleared by the destructor.
 */
#include "corvane/shell/WindowDebug.h"

#include "corvane/shell/MenuBar1.h"
#include "platform/Fonts.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextCursor>

namespace {

// Returns the pointer by reference, so the constructor and destructor can write it through the
// same function that reads it.
WindowDebug *&debugWindow()
{
    static WindowDebug *window = nullptr;
    return window;
}

} // namespace

WindowDebug::WindowDebug()
{
    debugWindow() = this;
    setAttribute(Qt::WA_DeleteOnClose);
    // Layout comes first because it finds the menu bar height that places the text area.
    // Event_Open comes before show, so the window appears at its final place and size.
    Layout();
    CreateControls();
    // Empties the text area, which CreateControls filled with "DEBUG".
    TextAreaDebug_Open(m_textAreaDebug);
    Event_Open();
    show();
}

WindowDebug::~WindowDebug()
{
    // The pointer is cleared only while it still names this window, so one constructed later stays
    // registered.
    if (debugWindow() == this)
        debugWindow() = nullptr;
}

void WindowDebug::Layout()
{
    setWindowTitle(QStringLiteral("DEBUG"));
    // The application's menu bar above the text area; the sizes are the area's.
    m_menuBarHeight = GetMenuBar1()->ShowOn(this);
    // Qt holds back the resize event of a hidden widget until it is shown, so resizeEvent first
    // runs when the text area exists.
    resize(500, 400 + m_menuBarHeight);
    setMinimumSize(64, 64 + m_menuBarHeight);
    setMaximumSize(32000, 32000);
}

void WindowDebug::CreateControls() { _CreateControls0(); }

void WindowDebug::_CreateControls0()
{
    m_textAreaDebug = new QPlainTextEdit(this);
    m_textAreaDebug->setObjectName(QStringLiteral("TextAreaDebug"));
    m_textAreaDebug->setGeometry(0, m_menuBarHeight, 500, 400);
    m_textAreaDebug->setPlainText(QStringLiteral("DEBUG"));
    // Courier 16 points, black on white.
    QFont font = platform::NamedFont(QStringLiteral("Courier"), 16);
    font.setPointSize(16);
    m_textAreaDebug->setFont(font);
    QPalette palette = m_textAreaDebug->palette();
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    m_textAreaDebug->setPalette(palette);
    m_textAreaDebug->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_textAreaDebug->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_textAreaDebug->setTabChangesFocus(true);
    m_textAreaDebug->setContextMenuPolicy(Qt::DefaultContextMenu);
    m_textAreaDebug->installEventFilter(this);
    m_textAreaDebug->setFocus();
}

void WindowDebug::resizeEvent(QResizeEvent *)
{
    // The area is anchored to all four edges.
    FillBelowMenuBar(this, m_textAreaDebug);
}

void WindowDebug::TextAreaDebug_Open(QPlainTextEdit *area) { area->clear(); }

bool WindowDebug::TextAreaDebug_ConstructContextualMenu(QPlainTextEdit *area, QMenu *menu, int, int)
{
    // With no text there is nothing to copy or clear, so no menu is offered.
    if (area->toPlainText().isEmpty())
        return false;
    if (area->textCursor().hasSelection())
        menu->addAction(QStringLiteral("Copy"))->setData(QStringLiteral("Copy"));
    else
        menu->addAction(QStringLiteral("Copy All"))->setData(QStringLiteral("CopyAll"));
    menu->addSeparator()->setText(QStringLiteral("-"));
    menu->addAction(QStringLiteral("Clear"))->setData(QStringLiteral("Clear"));
    return true;
}

bool WindowDebug::TextAreaDebug_ContextualMenuAction(QPlainTextEdit *area, QAction *hitItem)
{
    if (!hitItem)
        return false;
    // The choice is read from the action's data, not its caption, so a caption can change without
    // touching this code.
    const QString tag = hitItem->data().toString();
    // QTextCursor marks line breaks in selected text with the paragraph separator, which is turned
    // into a line feed for the clipboard. The plain text of the whole area already has line feeds.
    if (tag == QLatin1String("Clear"))
        area->clear();
    else if (tag == QLatin1String("Copy"))
        QGuiApplication::clipboard()->setText(area->textCursor().selectedText().replace(QChar::ParagraphSeparator,
                                                                                       QLatin1Char('\n')));
    else if (tag == QLatin1String("CopyAll"))
        QGuiApplication::clipboard()->setText(area->toPlainText());
    return false;
}

bool WindowDebug::TextAreaDebug_KeyDown(QPlainTextEdit *area, const QString &)
{
    // Moving the cursor to the end also drops the selection, so typing replaces nothing. The false
    // result lets the key go on to the text area.
    QTextCursor cursor = area->textCursor();
    cursor.movePosition(QTextCursor::End);
    area->setTextCursor(cursor);
    return false;
}

void WindowDebug::Event_Open()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const int screenWidth = screen->geometry().width();
    const int workHeight = screen->availableGeometry().height();
    const int top = 30;
    move(screenWidth - width() - 8, top);
    // The menu bar height is added so that the text area keeps its own size. On a work area 1040
    // high, the area gets 1040 - 30 - 25 = 985; on a screen 1920 wide, the 500 wide window starts
    // at 1412.
    resize(width(), workHeight - top - 25 + m_menuBarHeight);
}

bool WindowDebug::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_textAreaDebug) {
        if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (TextAreaDebug_KeyDown(m_textAreaDebug, key->text()))
                return true;
        } else if (event->type() == QEvent::ContextMenu) {
            auto *context = static_cast<QContextMenuEvent *>(event);
            QMenu menu;
            if (TextAreaDebug_ConstructContextualMenu(m_textAreaDebug, &menu, context->pos().x(), context->pos().y()))
                TextAreaDebug_ContextualMenuAction(m_textAreaDebug, menu.exec(context->globalPos()));
            // The event ends here even when no menu was shown, so the text area's built-in menu
            // does not appear.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

WindowDebug *WindowDebugInstance()
{
    // The result of new need not be kept: the constructor registers the window, and closing it
    // deletes it.
    if (!debugWindow())
        new WindowDebug;
    return debugWindow();
}

bool HasWindowDebug() { return debugWindow() != nullptr; }

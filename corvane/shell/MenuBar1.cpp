#include "corvane/shell/MenuBar1.h"

#include "corvane/shell/WindowMain.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPointer>

namespace {

// The window that shows the menu bar takes it as its child, so the instance
// is held weakly.
QPointer<MenuBar1> &instance()
{
    static QPointer<MenuBar1> bar;
    return bar;
}

// The editing actions work on whichever text control has the focus.
template <typename LineAction, typename TextAction>
void onFocusedText(LineAction lineAction, TextAction textAction)
{
    QWidget *focused = QApplication::focusWidget();
    if (auto *line = qobject_cast<QLineEdit *>(focused))
        lineAction(line);
    else if (auto *text = qobject_cast<QPlainTextEdit *>(focused))
        textAction(text);
}

} // namespace

MenuBar1::MenuBar1()
{
    Untitled0();
    Untitled1();
}

void MenuBar1::Untitled0()
{
    QMenu *fileMenu = addMenu(QStringLiteral("File"));
    fileMenu->setObjectName(QStringLiteral("FileMenu"));
    m_fileQuit = fileMenu->addAction(QStringLiteral("Esci"));
    m_fileQuit->setObjectName(QStringLiteral("FileQuit"));
    m_fileQuit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    m_fileQuit->setMenuRole(QAction::QuitRole);
    // Quitting works from every window of the program, not only while the
    // main window has the focus.
    m_fileQuit->setShortcutContext(Qt::ApplicationShortcut);
    connect(m_fileQuit, &QAction::triggered, this, [] { QuitApplication(); });
}

void MenuBar1::Untitled1()
{
    QMenu *editMenu = addMenu(QStringLiteral("Modifica"));
    editMenu->setObjectName(QStringLiteral("EditMenu"));
    auto add = [editMenu](const char *name, const QString &caption, const QKeySequence &shortcut, auto line,
                          auto text) {
        QAction *action = editMenu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::ApplicationShortcut);
        QObject::connect(action, &QAction::triggered, action, [line, text] { onFocusedText(line, text); });
    };
    add("EditUndo", QStringLiteral("Annulla"), QKeySequence(Qt::CTRL | Qt::Key_Z), [](QLineEdit *e) { e->undo(); },
        [](QPlainTextEdit *e) { e->undo(); });
    editMenu->addSeparator()->setObjectName(QStringLiteral("UntitledMenu1"));
    add("EditCut", QStringLiteral("Taglia"), QKeySequence(Qt::CTRL | Qt::Key_X), [](QLineEdit *e) { e->cut(); },
        [](QPlainTextEdit *e) { e->cut(); });
    add("EditCopy", QStringLiteral("Copia"), QKeySequence(Qt::CTRL | Qt::Key_C), [](QLineEdit *e) { e->copy(); },
        [](QPlainTextEdit *e) { e->copy(); });
    add("EditPaste", QStringLiteral("Incolla"), QKeySequence(Qt::CTRL | Qt::Key_V),
        [](QLineEdit *e) { e->paste(); }, [](QPlainTextEdit *e) { e->paste(); });
    add("EditClear", QStringLiteral("Elimina"), QKeySequence(), [](QLineEdit *e) { e->del(); },
        [](QPlainTextEdit *e) { e->textCursor().removeSelectedText(); });
    editMenu->addSeparator()->setObjectName(QStringLiteral("UntitledMenu0"));
    add("EditSelectAll", QStringLiteral("Seleziona tutto"), QKeySequence(Qt::CTRL | Qt::Key_A),
        [](QLineEdit *e) { e->selectAll(); }, [](QPlainTextEdit *e) { e->selectAll(); });
}

void MenuBar1::AttachTo(QMainWindow *window)
{
    // The main window keeps its content's size and grows by the bar; any
    // other window simply takes the bar above its content.
    if (auto *main = qobject_cast<WindowMain *>(window))
        main->AttachMenuBar(this);
    else
        window->setMenuBar(this);
}

int MenuBar1::ShowOn(QWidget *window)
{
    auto *bar = new QMenuBar(window);
    bar->setObjectName(QStringLiteral("WindowMenuBar"));
    for (QAction *menu : actions())
        bar->addAction(menu);
    if (bar->isNativeMenuBar())
        return 0;
    bar->setGeometry(0, 0, window->width(), bar->sizeHint().height());
    bar->show();
    return bar->height();
}

void FillBelowMenuBar(QWidget *window, QWidget *content)
{
    int top = 0;
    if (auto *bar = window->findChild<QMenuBar *>(QStringLiteral("WindowMenuBar"), Qt::FindDirectChildrenOnly)) {
        if (!bar->isNativeMenuBar()) {
            top = bar->sizeHint().height();
            bar->setGeometry(0, 0, window->width(), top);
        }
    }
    if (content)
        content->setGeometry(0, top, window->width(), qMax(0, window->height() - top));
}

bool QuitApplication()
{
    // The main window decides: its close sequence may refuse (a transfer
    // under way, an edit not applied, unsaved changes), and once it has
    // accepted it closes the help and log windows itself. Asked in Qt's own
    // order, another window could be gone before the main window refused.
    if (HasWindowMain() && !WindowMainInstance()->close())
        return false;
    // Whatever else is still open goes with the program.
    QApplication::closeAllWindows();
    return true;
}

MenuBar1 *GetMenuBar1()
{
    if (!instance())
        instance() = new MenuBar1;
    return instance();
}

void ReleaseMenuBar1()
{
    delete instance().data();
    instance().clear();
}

#include "perrow/WindowTerminal.h"

#include <QMenuBar>

WindowTerminal::WindowTerminal()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Perrow"));
    resize(640, 480);
    QMenu *fileMenu = menuBar()->addMenu(QStringLiteral("File"));
    QAction *quit = fileMenu->addAction(QStringLiteral("Quit"));
    quit->setObjectName(QStringLiteral("FileQuit"));
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(quit, &QAction::triggered, this, &QWidget::close);
}

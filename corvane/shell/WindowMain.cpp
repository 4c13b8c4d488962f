#include "corvane/shell/WindowMain.h"

#include "platform/ListBox.h"

#include <QSerialPort>
#include <QTimer>

namespace {

WindowMain *&mainWindow()
{
    static WindowMain *window = nullptr;
    return window;
}

// Column counts of the page lists, in the page order SURYHCPMFT.
constexpr std::array<int, 10> PageColumnCounts{3, 11, 10, 8, 15, 6, 14, 2, 9, 6};

} // namespace

WindowMain::WindowMain()
{
    // The window counts as the main window from the moment it exists.
    mainWindow() = this;
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Corvane"));
    setFixedSize(1000, 660);

    auto *central = new QWidget(this);
    setCentralWidget(central);
    for (size_t page = 0; page < m_pageLists.size(); ++page) {
        m_pageLists[page] = new platform::ListBox(PageColumnCounts[page], central);
        m_pageLists[page]->hide();
    }
    m_listboxClone = new platform::ListBox(1, central);
    m_listboxClone->hide();

    m_serialMain = new QSerialPort(this);
    m_timerCOM = new QTimer(this);
    m_timerCOM->setSingleShot(false);
}

WindowMain::~WindowMain()
{
    if (mainWindow() == this)
        mainWindow() = nullptr;
}

WindowMain *WindowMainInstance()
{
    if (!mainWindow())
        new WindowMain;
    return mainWindow();
}

bool HasWindowMain() { return mainWindow() != nullptr; }

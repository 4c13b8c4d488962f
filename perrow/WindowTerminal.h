#pragma once

#include <QMainWindow>

// The console program's main window: a raw terminal on one device.
class WindowTerminal : public QMainWindow {
    Q_OBJECT
public:
    WindowTerminal();
};

#pragma once

#include <QApplication>
#include <QColor>

// The configuration program's application object.
class App : public QApplication {
    Q_OBJECT
public:
    App(int &argc, char **argv);

    void Event_Open();
    void Event_Close();

    // The background colour of the program's windows.
    const QColor MutexColor{0xF0, 0xF0, 0xF0};
};

// The application object, typed as App; null when none exists.
App *TheApp();

#pragma once

#include <QApplication>
#include <QColor>

// The configuration program's application object. It owns the menu bar and,
// when it opens, chooses the language of the user interface from the
// preferences file and fixes the program's folder.
class App : public QApplication {
    Q_OBJECT
public:
    App(int &argc, char **argv);

    void Event_Open();
    void Event_Close();
    void Constructor();

    // The background colour of the program's windows.
    const QColor MutexColor{0xF0, 0xF0, 0xF0};

    // The build's stage (2 for a beta build) and its non-release number;
    // a release build has a stage other than 2 and the number 0. Both come
    // from the build settings.
    int StageCode;
    int NonReleaseVersion;
};

// The application object, typed as App; null when none exists.
App *TheApp();

#pragma once

#include <QString>

class QMainWindow;

// The console program's start: supported languages, line end, paths and the
// user-interface language read from the preferences file in the parent of
// the program's folder (read only, never written). A preferences file that is
// there but is not read (not a regular file, too large, unreadable) is
// reported, with the file and the reason, and the defaults stay.
void App_Event_Open();
void App_Event_Close();

// The File and Edit menus (fixed captions; the Edit items act on the text
// control that has the focus).
void InstallMenuBar(QMainWindow *window);

// The build's information: short version text, stage code (2 beta, 3 final)
// and non-release number.
QString ShortVersion();
// title with " BETA" appended once for a beta build or a non-release number.
QString AppTitleForBuild(const QString &title);
QString AppTitleForBuild(const QString &title, int stageCode, int nonRelease);

#pragma once

class QApplication;
class QStyle;

namespace platform {

// Settings every program makes before its first window: the image folder
// beside the executable.
void PrepareProgram(QApplication &app, const char *imagesSubfolder = "Images");

// A new instance of the programs' widget style (PrepareProgram installs
// one); tests that measure what the user sees install it too.
QStyle *NewProgramStyle();

// Smoke tests start a program and let it quit itself through its own close
// path after the given environment variable's milliseconds.
void QuitAfterDelayForSmokeTest(const char *environmentVariable);

// The program's end without taking its windows apart. A window that closed
// and so ended the program is not deleted (its close sequence has already
// written what it keeps), and EndProgram, called once the program's own
// close handling has run, leaves the process with the exit code without
// destroying the application object and the program-wide objects one by one.
// A run that loaded the HTML engine ends the ordinary way: EndProgram then
// returns the exit code for main to return.
void KeepClosedWindowsAtQuit(QApplication &app);
int EndProgram(int exitCode);

} // namespace platform

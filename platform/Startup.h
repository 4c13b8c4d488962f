#pragma once

#include <functional>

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

// Ends the program on a termination signal (SIGTERM, SIGINT, SIGHUP), also
// in the middle of an exchange with the device or under a message box. The
// signal is taken in by the event loop: beforeEnd runs there (the program
// closes its device port), the program is marked as ending, so that waits
// for the device give up (ProgramEnding), and every event loop is left; the
// program's main returns 128 + the signal's number. Nothing more is sent to
// the device. A second signal before that ends the process at once.
void EndOnTerminationSignals(std::function<void()> beforeEnd);

} // namespace platform

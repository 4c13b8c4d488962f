#pragma once

class QApplication;

namespace platform {

// Settings every program makes before its first window: the image folder
// beside the executable.
void PrepareProgram(QApplication &app, const char *imagesSubfolder = "Images");

// Smoke tests start a program and let it quit itself through its own close
// path after the given environment variable's milliseconds.
void QuitAfterDelayForSmokeTest(const char *environmentVariable);

} // namespace platform

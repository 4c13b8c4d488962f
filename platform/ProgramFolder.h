#pragma once

#include <QString>

namespace platform {

// The folder of the running executable, where each program finds its files.
// Tests point it at a temporary folder.
QString ProgramFolder();
void SetProgramFolderForTests(const QString &folder);
// The folder a test program falls back to when no test has set one (a
// folder of its own under a temporary directory, set before main).
void SetDefaultProgramFolderForTests(const QString &folder);

} // namespace platform

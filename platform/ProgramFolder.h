#pragma once

#include <QString>

namespace platform {

// The folder of the running executable, where each program finds its files.
// Tests point it at a temporary folder.
QString ProgramFolder();
void SetProgramFolderForTests(const QString &folder);

} // namespace platform

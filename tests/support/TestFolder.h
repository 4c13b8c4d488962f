#pragma once

#include <QString>

namespace testsupport {

// The test program's own temporary folder, made before main runs and gone
// when the program ends (support/TestProgramFolder.cpp): the program folder
// lies in it, and so does anything else the program writes for itself.
QString TestFolder();

} // namespace testsupport

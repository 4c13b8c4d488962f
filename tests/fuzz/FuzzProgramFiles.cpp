// The fuzzed readers read their input from a regular file of at most a few
// kilobytes, which the program's file reader never refuses; its report of
// a refused file (a message box of the program) is not linked here.
#include "corvane/records/ProgramFiles.h"

void MainModule::ReportProgramFileNotRead(const QString &, const platform::FileContents &) {}

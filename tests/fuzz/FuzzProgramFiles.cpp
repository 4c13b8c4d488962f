// The fuzzed readers read their input from a regular file of at most a few
// kilobytes, which the program's file reader never refuses; its reports of
// a file refused or not written (message boxes of the program, with keyed
// texts) are not linked here.
#include "corvane/records/ProgramFiles.h"

void MainModule::ReportProgramFileNotRead(const QString &, const platform::FileContents &) {}
void MainModule::ReportSettingsNotSaved(const QString &, const platform::FileWrite &) {}
QString MainModule::FileRefusalReason(const platform::FileWrite &) { return QString(); }

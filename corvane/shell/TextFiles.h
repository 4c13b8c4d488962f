#pragma once

#include "corvane/records/ProgramFiles.h"

#include <QStringList>

// The program's own text files, split into lines (see ProgramFiles.h for
// what is read and what is refused); LF, CR LF and CR all end a line, and a
// final line end does not begin another line.
bool ReadTextFileLines(const QString &path, QStringList *lines);

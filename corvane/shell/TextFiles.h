#pragma once

#include <QStringList>

// The program reads all its own text files (preferences, branding file,
// model templates, command catalog) in one encoding, UTF-8; LF, CR LF and
// CR all end a line.
bool ReadTextFileLines(const QString &path, QStringList *lines);

#include "corvane/shell/TextFiles.h"

#include <QRegularExpression>

bool ReadTextFileLines(const QString &path, QStringList *lines)
{
    lines->clear();
    QString text;
    if (!MainModule::ReadProgramTextFile(path, &text))
        return false;
    if (text.isEmpty())
        return true;
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
    *lines = text.split(lineEnd);
    // A final line end closes the last line; it does not begin another.
    if (lines->last().isEmpty())
        lines->removeLast();
    return true;
}

#include "corvane/shell/TextFiles.h"

#include <QFile>
#include <QRegularExpression>

bool ReadTextFileLines(const QString &path, QStringList *lines)
{
    lines->clear();
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return false;
    const QString text = QString::fromUtf8(file.readAll());
    if (file.error() != QFileDevice::NoError)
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

#include "platform/Fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHash>

namespace platform {

namespace {

// The installed family that stands for a named one, empty when none does.
// The fonts installed do not change while the program runs, so each name is
// looked up once.
QString InstalledFamily(const QString &family)
{
    static QHash<QString, QString> resolved;
    const QString key = family.toLower();
    const auto found = resolved.constFind(key);
    if (found != resolved.constEnd())
        return *found;
    const QStringList installed = QFontDatabase::families();
    QStringList candidates{family};
    if (family.compare(QLatin1String("Verdana"), Qt::CaseInsensitive) == 0)
        candidates << QStringLiteral("DejaVu Sans");
    else if (family.startsWith(QLatin1String("Courier"), Qt::CaseInsensitive))
        candidates << QStringLiteral("DejaVu Sans Mono") << QStringLiteral("Liberation Mono");
    QString chosen;
    for (const QString &candidate : candidates) {
        if (installed.contains(candidate, Qt::CaseInsensitive)) {
            chosen = candidate;
            break;
        }
    }
    resolved.insert(key, chosen);
    return chosen;
}

} // namespace

QFont NamedFont(const QString &family, int pixelSize, bool bold)
{
    QFont font = QApplication::font();
    if (family.compare(QLatin1String("System"), Qt::CaseInsensitive) != 0) {
        const QString installed = InstalledFamily(family);
        if (!installed.isEmpty())
            font.setFamily(installed);
    }
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace platform

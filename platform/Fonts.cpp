#include "platform/Fonts.h"

#include <QApplication>
#include <QFontDatabase>

namespace platform {

QFont NamedFont(const QString &family, int pixelSize, bool bold)
{
    QFont font = QApplication::font();
    if (family.compare(QLatin1String("System"), Qt::CaseInsensitive) != 0) {
        const QStringList installed = QFontDatabase::families();
        QStringList candidates{family};
        if (family.compare(QLatin1String("Verdana"), Qt::CaseInsensitive) == 0)
            candidates << QStringLiteral("DejaVu Sans");
        else if (family.startsWith(QLatin1String("Courier"), Qt::CaseInsensitive))
            candidates << QStringLiteral("DejaVu Sans Mono") << QStringLiteral("Liberation Mono");
        for (const QString &candidate : candidates) {
            if (installed.contains(candidate, Qt::CaseInsensitive)) {
                font.setFamily(candidate);
                break;
            }
        }
    }
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace platform

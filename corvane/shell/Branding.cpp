#include "corvane/shell/Branding.h"

#include "corvane/records/MainModule.h"
#include "corvane/shell/TextFiles.h"

namespace {
// The maker's word in the address of its own web site.
const QLatin1String MakerWord("dravinor");
} // namespace

QString BrandingFilePath()
{
    return MainModule::BaseFolderPath + QStringLiteral("DeviceConfig") + MainModule::PathSeparator +
           QStringLiteral("CompanyInfo.txt");
}

Branding ReadBranding(const QString &path)
{
    Branding branding;
    QStringList lines;
    branding.found = ReadTextFileLines(path, &lines);
    for (const QString &line : lines) {
        // Lines are used as they stand, without trimming.
        if (line.left(6).toUpper() == QLatin1String("TITLE=")) {
            const QString title = line.mid(6);
            if (!title.isEmpty())
                branding.title = title;
        } else if (line.left(4).toUpper() == QLatin1String("URL=")) {
            if (!line.mid(4).contains(MakerWord, Qt::CaseInsensitive))
                ++branding.foreignUrlLines;
        }
    }
    return branding;
}

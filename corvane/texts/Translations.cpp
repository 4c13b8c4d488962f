#include "corvane/texts/Translations.h"

#include "platform/LocalizedText.h"

#include <QFile>
#include <QStringList>

void RegisterTranslationTables()
{
    struct Table {
        const char *file;
        QStringList codes; // the program's code first, then platform codes that mean the same language
    };
    // A Norwegian platform reports Bokmål ("nb") or Nynorsk ("nn"); both read the "no" table.
    const Table tables[] = {
        {"corvane_it", {QStringLiteral("it")}},
        {"corvane_no", {QStringLiteral("no"), QStringLiteral("nb"), QStringLiteral("nn")}},
        {"corvane_pl", {QStringLiteral("pl")}},
    };
    for (const Table &table : tables) {
        const QString path = QStringLiteral(":/i18n/%1.qm").arg(QLatin1String(table.file));
        if (!QFile::exists(path))
            continue;
        for (const QString &code : table.codes)
            platform::RegisterTranslationTable(code, path);
    }
    // Qt's only Norwegian is Nynorsk; where it words things otherwise, our
    // Bokmål wording of Qt's texts goes first.
    const QString qtNorwegian = QStringLiteral(":/i18n-qt/qtbase_no.qm");
    if (QFile::exists(qtNorwegian)) {
        for (const char *code : {"no", "nb", "nn"})
            platform::RegisterToolkitTranslationTable(QLatin1String(code), qtNorwegian);
    }
}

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
    // Our wording of Qt's texts that Qt's tables lack or, for Norwegian
    // (Qt's is Nynorsk only), word otherwise than our Bokmål texts.
    for (const Table &table : tables) {
        const QString code = table.codes.constFirst();
        const QString path = QStringLiteral(":/i18n-qt/qtbase_%1.qm").arg(code);
        if (!QFile::exists(path))
            continue;
        for (const QString &alias : table.codes)
            platform::RegisterToolkitTranslationTable(alias, path);
    }
}

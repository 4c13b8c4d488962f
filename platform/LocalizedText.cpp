#include "platform/LocalizedText.h"

#include <QHash>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace platform {

namespace {

struct Table {
    QString path;
    std::unique_ptr<QTranslator> translator; // loaded on first lookup
    bool tried = false;
};

QHash<QString, std::shared_ptr<Table>> &tables()
{
    static QHash<QString, std::shared_ptr<Table>> t;
    return t;
}

QTranslator *tableFor(const QString &code)
{
    const auto found = tables().constFind(code);
    if (found == tables().constEnd())
        return nullptr;
    Table &table = **found;
    if (!table.tried) {
        table.tried = true;
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(table.path))
            table.translator = std::move(translator);
    }
    return table.translator.get();
}

} // namespace

QString PlatformLanguageCode()
{
    return QLocale().name().section(QLatin1Char('_'), 0, 0).toLower();
}

QString LocalizedText(const char *fullKey, const QString &english, const QString &languageCode)
{
    const QString code = languageCode.isEmpty() ? PlatformLanguageCode() : languageCode.toLower();
    if (QTranslator *translator = tableFor(code)) {
        const QString translated = translator->translate(nullptr, fullKey);
        if (!translated.isEmpty())
            return translated;
    }
    return english;
}

void RegisterTranslationTable(const QString &languageCode, const QString &path)
{
    auto table = std::make_shared<Table>();
    table->path = path;
    tables().insert(languageCode.toLower(), table);
}

void ForgetTranslationTables() { tables().clear(); }

} // namespace platform

/*
 * Finds the program's texts by key in one table per language, and sets Qt's own texts to match.
 * Registering a table only records its path; the first lookup for its code loads the file, and a
 * missing table or key gives the English text passed in. InstallToolkitTranslations consults the
 * same tables, so the language must be registered before that call.
 */
#include "platform/LocalizedText.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <vector>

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

// The table owns the translator returned: registering the same code again or calling
// ForgetTranslationTables destroys it, so callers use the pointer at once and do not keep it.
QTranslator *tableFor(const QString &code)
{
    const auto found = tables().constFind(code);
    if (found == tables().constEnd())
        return nullptr;
    Table &table = **found;
    if (!table.tried) {
        // Set before loading, so a file that fails to load is not tried again at each lookup.
        table.tried = true;
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(table.path))
            table.translator = std::move(translator);
    }
    return table.translator.get();
}

QHash<QString, QString> &toolkitTables()
{
    static QHash<QString, QString> t;
    return t;
}

// The translators of Qt's texts now installed, Qt's own first.
std::vector<std::unique_ptr<QTranslator>> &installedToolkitTables()
{
    static std::vector<std::unique_ptr<QTranslator>> installed;
    return installed;
}

} // namespace

QString PlatformLanguageCode()
{
    // A locale named "de_DE" gives "de".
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
    // Replaces an earlier table of the same code; the new one starts untried, so its file is read
    // at the next lookup.
    tables().insert(languageCode.toLower(), table);
}

void ForgetTranslationTables() { tables().clear(); }

QStringList ToolkitLanguageNames(const QString &languageCode)
{
    const QString code = languageCode.toLower();
    // Each of the three codes gives the whole list, so "no" tries qtbase_nb, then qtbase_no, then
    // qtbase_nn.
    if (code == QLatin1String("no") || code == QLatin1String("nb") || code == QLatin1String("nn"))
        return {QStringLiteral("nb"), QStringLiteral("no"), QStringLiteral("nn")};
    return {code};
}

void RegisterToolkitTranslationTable(const QString &languageCode, const QString &path)
{
    toolkitTables().insert(languageCode.toLower(), path);
}

bool InstallToolkitTranslations(const QString &languageCode)
{
    // The former translators go before any early return, so switching to English leaves none of
    // them installed.
    auto &installed = installedToolkitTables();
    for (const auto &translator : installed)
        QCoreApplication::removeTranslator(translator.get());
    installed.clear();
    if (!QCoreApplication::instance())
        return false;
    const QString code = languageCode.isEmpty() ? PlatformLanguageCode() : languageCode.toLower();
    // Qt's texts follow ours: where our texts stay English, so do Qt's.
    if (code == QLatin1String("en") || !tableFor(code))
        return false;
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // The first of the language's names for which the system has the table.
    auto installSystemTable = [&](const QString &module) {
        for (const QString &name : ToolkitLanguageNames(code)) {
            auto translator = std::make_unique<QTranslator>();
            if (translator->load(module + QLatin1Char('_') + name, folder)) {
                QCoreApplication::installTranslator(translator.get());
                installed.push_back(std::move(translator));
                return true;
            }
        }
        return false;
    };
    const bool found = installSystemTable(QStringLiteral("qtbase"));
    // The HTML engine's own texts, where the system has its table. Only a
    // table: the engine itself is not loaded by this.
    installSystemTable(QStringLiteral("qtwebengine"));
    // Installed last, so asked first.
    const auto own = toolkitTables().constFind(code);
    if (own != toolkitTables().constEnd()) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(*own)) {
            QCoreApplication::installTranslator(translator.get());
            installed.push_back(std::move(translator));
        }
    }
    // Tells only whether Qt's base table was found; the engine's table and the registered one do
    // not change the answer.
    return found;
}

} // namespace platform

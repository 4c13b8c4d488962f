#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// Keyed texts. Each program registers, per language code, where its
// translation table lies (a compiled id-based table, usually a resource);
// tables are loaded on first use. The lookup rule:
//   1. an empty code means the platform's current language;
//   2. a table for the code that holds the full key gives the translation;
//   3. otherwise the English text is returned.
QString LocalizedText(const char *fullKey, const QString &english, const QString &languageCode);

void RegisterTranslationTable(const QString &languageCode, const QString &path);
void ForgetTranslationTables();

// The two-letter code of the platform's language ("it" for it_IT).
QString PlatformLanguageCode();

// Qt's own texts (the standard buttons of message boxes, the open and save
// dialogs, the stock context menus of text fields, the HTML view's menu) in
// the language the keyed texts are shown in: Qt's tables for the code from
// the system's Qt translations folder (qtbase and, where the system has it,
// qtwebengine) and, where one is registered for the code, a table
// of the program's own on top of it for the texts Qt's table words
// otherwise. An empty code means the platform's language. English, and a
// code for which the program has no keyed-text table, leave Qt's English
// texts. Each call replaces what the previous one installed. Returns
// whether Qt's qtbase table was found for the code.
bool InstallToolkitTranslations(const QString &languageCode);
void RegisterToolkitTranslationTable(const QString &languageCode, const QString &path);

// The names under which Qt's translations folder may hold a language's
// table ("no": Bokmål first, then Nynorsk), best first.
QStringList ToolkitLanguageNames(const QString &languageCode);

} // namespace platform

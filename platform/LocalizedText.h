#pragma once

#include <QString>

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

} // namespace platform

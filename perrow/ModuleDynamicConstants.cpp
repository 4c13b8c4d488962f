/*
 * Expands the keyed-text table into getters that look their text up at each call, and registers
 * the Italian table held in the program's resources.
 */
#include "perrow/ModuleDynamicConstants.h"

#include "platform/LocalizedText.h"

namespace ModuleDynamicConstants {

#define PERROW_DEFINE_KEYED_TEXT(key, english) \
    QString key(const QString &language) \
    { \
        return platform::LocalizedText("ModuleDynamicConstants." #key, QStringLiteral(english), language); \
    }
PERROW_KEYED_TEXTS(PERROW_DEFINE_KEYED_TEXT)
#undef PERROW_DEFINE_KEYED_TEXT

void RegisterTranslations()
{
    platform::RegisterTranslationTable(QStringLiteral("it"), QStringLiteral(":/i18n/perrow_it.qm"));
}

} // namespace ModuleDynamicConstants

/*
 * Defines the text functions from one macro, each looking up its key for the given language along
 * with an English text.
 */
#include "corvane/device/EngineTexts.h"

#include "platform/LocalizedText.h"

namespace EngineTexts {

// The function name doubles as the lookup key: KSunset asks for "ModuleDynamicConstant.KSunset"
// with "Sunset". Adjacent literals without a comma between them count as one argument, which lets
// long texts span lines.
#define ENGINE_TEXT(key, english) \
    QString key(const QString &language) \
    { \
        return platform::LocalizedText("ModuleDynamicConstant." #key, QStringLiteral(english), language); \
    }

ENGINE_TEXT(KAreYouSure, "Are You Sure?")
ENGINE_TEXT(KComPortNone, "None")
ENGINE_TEXT(KErrorCantOpenComPort, "We can't open the port")
ENGINE_TEXT(KErrorComTimeout, "TIMEOUT")
ENGINE_TEXT(KErrorPermanentlyLocked,
            "A wrong password has been entered 20 times to protect sensitive data the console interface is "
            "permanently locked")
ENGINE_TEXT(KErrorWrongPIN,
            "Wrong password!\rWARNING:\rAfter 20 consecutive attempts using a wrong password the console will be "
            "permanently blocked.")
ENGINE_TEXT(KSunrise, "Sunrise")
ENGINE_TEXT(KSunset, "Sunset")

#undef ENGINE_TEXT

} // namespace EngineTexts

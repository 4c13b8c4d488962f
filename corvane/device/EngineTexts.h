#pragma once

#include <QString>

// The keyed texts the device engine shows, until the keyed-text module lands.
namespace EngineTexts {

QString KAreYouSure(const QString &language);
QString KComPortNone(const QString &language);
QString KErrorCantOpenComPort(const QString &language);
QString KErrorComTimeout(const QString &language);
QString KErrorPermanentlyLocked(const QString &language);
QString KErrorWrongPIN(const QString &language);
QString KSunrise(const QString &language);
QString KSunset(const QString &language);

} // namespace EngineTexts

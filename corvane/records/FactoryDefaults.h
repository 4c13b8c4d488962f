#pragma once

#include <QString>

// The factory records of the four fixed-record pages for a model word
// ("Orvel", "Fenna", "Quenda" or "Ilvar"). Each routine replaces the rows of
// its page list with the model's factory rows, unmarked and unselected; for
// any other word the list is left as it was. Nothing is sent, no template is
// applied and the configuration-modified flag does not change.
namespace MainModule {

// The IFTTT service's trigger address that the IFTTT record holds by default
// below firmware 5.
inline constexpr char IftttTriggerAddress[] = "trigger@applet.ifttt.com";

// The factory device password of the DEVICE record: the "DevicePassword="
// line of "FactorySettings.txt" in "DeviceConfig", empty without one.
QString FactoryDevicePassword();

void LoadDefaultSystem(const QString &model);
void LoadDefaultCommands(const QString &model);
void LoadDefaultChannels(const QString &model);
void LoadDefaultPolicy(const QString &model);

} // namespace MainModule

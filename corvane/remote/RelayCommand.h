#pragma once

#include <QString>

// Sends one command to the device through the legacy relay ("write=" and
// the double-quoted record or page letter). 0 when the relay acknowledged
// it; any other value is a failure that has been reported to the user.
int RelayCommand(const QString &command);

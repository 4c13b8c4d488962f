#pragma once

#include <QString>

// Sends one command to the device through the legacy relay ("write=" and
// the double-quoted record or page letter). 0 when the relay acknowledged
// it; any other value is a failure that has been reported to the user.
int RelayCommand(const QString &command);

// Whether a command sent by RelayCommand waits for the relay's answer (or
// for the login before it). Nothing else that talks to the device starts
// meanwhile: a second command is refused with a beep (RelayNotConnected),
// and the pages start no switch, read or reset.
bool RelayCommandUnderWay();

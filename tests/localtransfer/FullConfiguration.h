#pragma once

#include <QString>

// A configuration of the given model as large as a device holds: the
// factory System, Channels, Commands and Policy records of the model, and
// every numbered list filled (250 SIM users, 400 memory users, 100
// recipients, 9 interactive texts, 10 forwarding rules, 100 timed actions).
// Built with firmware 5 and later field counts. Leaves the page lists empty.
QString FullConfigurationText(const QString &model);

// A small configuration of the model: the factory fixed records and a few
// records of each numbered list.
QString SmallConfigurationText(const QString &model);

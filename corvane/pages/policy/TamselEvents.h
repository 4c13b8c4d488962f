#pragma once

#include <QList>
#include <QString>

// The events that may trigger a Tamsel rule (a logic rule of the Policy
// page), per device model, and the three event popups of the rule form.
namespace TamselEvents {

// The event numbers a model offers, in the order of the popup rows: the
// model's own list (Fenna, Quenda and Ilvar by name, without regard to case;
// any other word Orvel's), followed by the events 90 to 96 when the firmware
// version is empty or 4.05 or later.
QList<int> TamselEventNumbers(const QString &model, const QString &firmwareVersion);

// The keyed text of an event in the language; empty for a number that is no
// event.
QString TamselEventText(int event, const QString &language);

} // namespace TamselEvents

namespace ModulePolicy {

// Refills the three event popups of the rule form for DeviceModel and
// FirmwareVersion: "NONE" (tag -1), then one row per event with the event
// number as its tag; each popup shows "NONE".
void FillTamselEventLists();

} // namespace ModulePolicy

#pragma once

#include <QString>

#include <vector>

// The events a device raises and which of them each model offers, in the
// order its event lists show them. Every list from which the user picks an
// event (the Recipients form's event list, the Policy page's logic rules)
// is built from this table: one row per offered event, its text the event's
// keyed text in the current language and its tag the event number.
namespace TamselEventTable {

struct Event {
    int number;
    // The keyed-text getter of the event's name.
    QString (*text)(const QString &language);
};

// The events offered for the device model and firmware version: the model's
// own events (Fenna, Quenda or Ilvar; any other model, an empty one
// included, gets Orvel's), then the device start-up and the three memories
// set and reset (events 90 to 96) when the firmware is empty or at least
// 4.05.
std::vector<Event> EventsOffered(const QString &model, const QString &firmwareVersion);

// The event numbers alone, in the same order.
std::vector<int> EventNumbersOffered(const QString &model, const QString &firmwareVersion);

// The keyed-text getter of an event number; nullptr for a number the table
// does not hold.
QString (*EventText(int number))(const QString &language);

} // namespace TamselEventTable

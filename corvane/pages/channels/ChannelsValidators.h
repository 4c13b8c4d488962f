#pragma once

#include <QString>

// The field rules of the Channels forms' checks, free of widgets.
namespace ChannelsValidators {

// A threshold's text against an inclusive range: empty passes and stays
// empty; otherwise the whole text must be a whole number within lo...hi,
// and `plain` receives its plain decimal form ("0040" gives "40"). Without
// a range (`ranged` false) any 32-bit whole number passes.
bool WholeNumberPasses(const QString &text, long long lo, long long hi, bool ranged, QString *plain);

// The range of an analog threshold by the input's mode.
void AnalogRange(bool ntc, bool fahrenheit, long long *lo, long long *hi);

// The range of a battery or temperature threshold by the record shown;
// false for a record without one.
bool BattTempRange(const QString &recordId, long long *lo, long long *hi);

} // namespace ChannelsValidators

#pragma once

#include <QString>

namespace MainModule {

// The display text of a ten-character device time DDMMYYhhmm:
// "25/01/2014   14:05" for a clock time, "25/01/2014   Sunset -30 min" when
// the hour field holds a sun-event code (above 23: first digit 9 sunset,
// else sunrise; second digit 0 before the event, else after). The empty text
// for anything that is not a usable device time: another length, a day or
// month outside the calendar, a field that is not a number, a negative hour,
// a clock minute above 59.
QString DeviceTimeToText(const QString &deviceTime);

} // namespace MainModule

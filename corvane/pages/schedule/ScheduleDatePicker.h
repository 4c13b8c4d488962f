#pragma once

#include <functional>

// The date and time picker of the Schedule page's date field: a modal window
// over the main window without a close box, with OK (Return) and Cancel
// (Escape). It works on the picker values of MainModule: it opens on a copy
// of CalendarDate (the years 2013 to 2063; a later year shows as 2063), on
// the sun row of CalendarSunrise or CalendarSunset with the offset
// CalendarOffset, or on the date's hour and minute; with CalendarOffset
// 32767 it offers no sun rows. OK leaves the chosen day, hour and minute in
// CalendarDate (after a sun row the minute holds the offset's size), the
// sun choice and the offset; Cancel sets only CalendarDate's year to 1900.
namespace ScheduleDatePicker {

// Shows the picker and returns once it has closed.
void Run();

// Tests put a scripted picker in place of the window; an empty function
// brings the window back.
void SetRunnerForTests(std::function<void()> runner);

} // namespace ScheduleDatePicker

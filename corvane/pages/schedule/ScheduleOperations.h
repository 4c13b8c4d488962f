#pragma once

// The Schedule page's operations on the page as a whole, as the page switch,
// the group buttons and the group list call them. They are those of the
// Interactive SMS page, on page T (index 9).
namespace ModuleSchedule {

// Reads the page anew from the device on the serial port and puts the
// records read in place of the list's rows; an answer without records
// leaves the rows.
void ReadSchedulePage();
// Empties every record of the page, after a pending edit was let go and the
// user agreed; in Local and Remote mode (from firmware 5) the device's page
// first, and a refusal leaves the page as it was.
void DeleteAllSchedule();
// Clears the change marks of every row and the page's mark bar.
void ClearScheduleChangeMarks();

} // namespace ModuleSchedule

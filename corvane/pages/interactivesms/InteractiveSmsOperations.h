#pragma once

// The Interactive SMS page's operations on the page as a whole, as the page
// switch, the group buttons and the local transfer call them.
namespace ModuleInteractiveSms {

// Reads the page anew from the device on the serial port ("at#read=" with
// the page letter M) and rebuilds the list from the records read.
void ReadInteractiveSmsPage();
// Empties every text of the page, after the user agreed; in Local and
// Remote mode (from firmware 5) the device's page first.
void DeleteAllInteractiveSms();
// Clears the change marks of every row and the page's mark bar.
void ClearInteractiveSmsChangeMarks();

} // namespace ModuleInteractiveSms

#pragma once

// The Forwarding page's operations on the page as a whole, as the page
// switch, the group buttons and the local transfer call them.
namespace ModuleForwarding {

// Reads the page anew from the device on the serial port ("at#read=" with
// the page letter F) and rebuilds the list from the records read.
void ReadForwardingPage();
// Empties every rule of the page, after the user agreed; in Local and
// Remote mode (from firmware 5) the device's page first.
void DeleteAllForwarding();
// Clears the change marks of every row and the page's mark bar.
void ClearForwardingChangeMarks();

} // namespace ModuleForwarding

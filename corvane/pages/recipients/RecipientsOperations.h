#pragma once

// The Recipients page's operations on the page as a whole, as the page switch and
// the group buttons call them.
namespace ModuleRecipients {

// Reads the page anew from the device of the Local session; an answer
// without records leaves the rows.
void ReadRecipientsPage();
// Empties every record of the page, after the user agreed; in Local and
// Remote mode the device's page first.
void DeleteAllRecipients();
// Clears the change marks of every row and the page's mark bar.
void ClearRecipientsChangeMarks();

} // namespace ModuleRecipients

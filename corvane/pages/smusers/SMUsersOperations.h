#pragma once

// The SM users page's operations on the page as a whole, as the page switch and
// the group buttons call them.
// What they do to a whole page is the same on every page and lives in
// pages/common/PageOperations.
namespace ModuleSMUsers {

// Reads the page anew from the device of the Local session.
void ReadSMUsersPage();
// Empties every record of the page, after the user agreed; in Local and
// Remote mode the device's page first.
void DeleteAllSMUsers();
// Clears the change marks of every row and the page's mark bar.
void ClearSMUsersChangeMarks();

} // namespace ModuleSMUsers

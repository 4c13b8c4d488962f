#pragma once

// The ME users page's operations on the page as a whole, as the page switch and
// the group buttons call them.
// What they do to a whole page is the same on every page of numbered records
// and lives in RecordExchange.
namespace ModuleMEUsers {

// Reads the page anew from the device of the Local session.
void ReadMEUsersPage();
// Empties every record of the page, after the user agreed; in Local and
// Remote mode the device's page first.
void DeleteAllMEUsers();

} // namespace ModuleMEUsers

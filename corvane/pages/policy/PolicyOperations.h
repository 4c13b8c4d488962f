#pragma once

// The Policy page's operations on the page as a whole, as the page switch and
// the group buttons call them.
// What they do to a whole page is the same on every page and lives in
// pages/common/PageOperations.
namespace ModulePolicy {

// Reads the page anew from the device of the Local session.
void ReadPolicyPage();
// Puts the factory records back into the whole page, after the user agreed;
// in Local and Remote mode on the device too.
void ResetPolicyPage();
// Clears the change marks of every row and the page's mark bar.
void ClearPolicyChangeMarks();

} // namespace ModulePolicy

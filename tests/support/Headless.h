#pragma once

class QString;

namespace testsupport {

// Puts the platform layer into its test mode: message boxes and file dialogs
// never show, they take scripted answers and record what was asked.
void EnterHeadlessTestMode();

// Clears what the previous test scripted or recorded.
void ResetScriptedDialogs();

} // namespace testsupport

#pragma once

class QString;

namespace testsupport {

// Puts the platform layer into its test mode: message boxes and file dialogs
// never show, they take scripted answers and record what was asked.
void EnterHeadlessTestMode();

// Clears what the previous test scripted or recorded.
void ResetScriptedDialogs();

// The test program's own program folder (under a temporary directory, ended
// by "/") with a copy of the shipped DeviceConfig folder in it, made on the
// first call.
QString ProgramFolderWithDeviceConfig(const QString &shippedDeviceConfig);

} // namespace testsupport

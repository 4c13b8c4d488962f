#include "tests/support/Headless.h"

#include "platform/FileDialog.h"
#include "platform/MessageBox.h"

namespace testsupport {

void EnterHeadlessTestMode()
{
    platform::MessageBox::setTestMode(true);
    platform::FileDialog::setTestMode(true);
    ResetScriptedDialogs();
}

void ResetScriptedDialogs()
{
    platform::MessageBox::clearRecord();
    platform::FileDialog::clearRecord();
}

} // namespace testsupport

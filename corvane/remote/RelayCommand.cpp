#include "corvane/remote/RelayCommand.h"

#include "corvane/records/MainModule.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/MessageBox.h"

// The relay client does not speak to the relay yet: every command fails, and
// says so, so that nothing is taken for written on the device.
int RelayCommand(const QString &)
{
    using platform::MessageBox;
    platform::Beep();
    MessageBox::Show(ModuleDynamicConstant::KErrorRemote(MainModule::Language), MessageBox::OkOnly,
                     MainModule::AppTitle, MessageBox::Warning, HasWindowMain() ? WindowMainInstance() : nullptr);
    return -1;
}

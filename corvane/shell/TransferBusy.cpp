#include "corvane/shell/TransferBusy.h"

#include "corvane/records/MainModule.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/MessageBox.h"

bool ConfirmDiscardChanges()
{
    using namespace MainModule;
    using platform::MessageBox;
    if (!RowEditPending)
        return true;
    platform::Beep();
    const MessageBox::Answer answer =
        MessageBox::Show(ModuleDynamicConstant::KLeaveWithoutSaving(Language), MessageBox::YesNo, AppTitle,
                         MessageBox::Question, HasWindowMain() ? WindowMainInstance() : nullptr);
    if (answer == MessageBox::No)
        return false;
    RowEditPending = false;
    return true;
}

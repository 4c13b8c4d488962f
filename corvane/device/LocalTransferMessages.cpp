/*
 * Shows the local session's texts in a message box.
 */
#include "corvane/device/LocalTransferMessages.h"

#include "corvane/records/MainModule.h"

namespace LocalTransfer {

platform::MessageBox::Answer ShowMessage(const QString &text, platform::MessageBox::Buttons buttons,
                                         platform::MessageBox::Icon icon, QWidget *parent)
{
    QString shown = text;
    // Replaces one for one, so a CR LF pair would give two line breaks.
    shown.replace(QChar(13), QChar(10));
    return platform::MessageBox::Show(shown, buttons, MainModule::AppTitle, icon, parent);
}

} // namespace LocalTransfer

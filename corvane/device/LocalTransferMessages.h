#pragma once

#include "platform/MessageBox.h"

#include <QString>

class QWidget;

namespace LocalTransfer {

// A modal message box of the local session, titled AppTitle; the CR line
// ends of the keyed texts become the dialog's line breaks.
platform::MessageBox::Answer ShowMessage(const QString &text, platform::MessageBox::Buttons buttons,
                                         platform::MessageBox::Icon icon, QWidget *parent);

} // namespace LocalTransfer

#include "corvane/shell/LocalWindowCall.h"

#include "corvane/device/WindowLocal.h"

#include <QPointer>

void ShowWindowLocal()
{
    // The window goes when it closes; exec() gives it up then.
    QPointer<WindowLocal> window = WindowLocalInstance();
    window->exec();
}

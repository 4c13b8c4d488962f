// Reading a whole configuration from the device, page by page, into
// ConfigText.

#include "corvane/device/DeviceCommand.h"
#include "corvane/device/LocalTransferMessages.h"
#include "corvane/device/LocalTransferRules.h"
#include "corvane/device/WindowLocal.h"
#include "corvane/records/MainModule.h"

#include <QProgressBar>

using namespace MainModule;

bool WindowLocal::ReadDataFromDevice()
{
    ConfigText.clear();
    QProgressBar *bar = m_ProgressBarLocal;
    const bool simPages = SimPhonebookCapacity > 0;
    if (bar->isVisible()) {
        bar->setValue(0);
        bar->setMaximum(simPages ? 10 : 7);
    }
    const QString pages = simPages ? QStringLiteral("SURYHCPMFT") : QStringLiteral("YHCPMFT");
    for (QChar page : pages) {
        if (bar->isVisible())
            bar->setValue(bar->value() + 1);
        const QString request = QStringLiteral("at#read=\"") + page + QStringLiteral("\"\r");
        const int result = SendDeviceCommand(request, QStringLiteral("OK\r"), 10000, 0, true);
        if (result == 2) {
            // The exchange shows no error line of its own: a read that
            // stops there must not stop without a word.
            platform::Beep();
            LocalTransfer::ShowMessage(LocalTransfer::DeviceErrorText(LastReply), platform::MessageBox::OkOnly,
                                       platform::MessageBox::Warning, this);
        }
        if (result != 0)
            return false;
        AddRxStringToConfigurationDataBuffer();
    }
    if (bar->isVisible())
        bar->setValue(bar->maximum());
    return true;
}

void WindowLocal::AddRxStringToConfigurationDataBuffer()
{
    // A page without records answers "OK" alone.
    if (LastReply.compare(QLatin1String("OK"), Qt::CaseInsensitive) == 0)
        return;
    LastReply = LocalTransfer::RecordLinesOfPageAnswer(LastReply);
    ConfigText += LastReply;
}

// The Twitter registration of the device on the serial port: the device
// texts GO or STOP to the operator's short code while remote tracing is on,
// and the Twitter record then keeps the outcome.
#include "corvane/pages/system/ModuleSystem.h"

#include "corvane/device/DeviceCommand.h"
#include "corvane/device/DeviceSession.h"
#include "corvane/device/InputChecks.h"
#include "corvane/pages/system/SystemRecords.h"
#include "corvane/records/MainModule.h"
#include "corvane/remote/RemoteCursor.h"
#include "corvane/shell/TransferBusy.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/MessageBox.h"
#include "platform/PagePanel.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

namespace ModuleSystem {

namespace {

namespace K = ModuleDynamicConstant;

// The operator may take a while to confirm the SMS.
constexpr int SmsTimeoutMs = 19000;

void BeginRegistration()
{
    WindowMain *w = WindowMainInstance();
    w->ProgressBarGroups()->setValue(0);
    w->ProgressBarGroups()->setMaximum(0);
    SetTransferBusy(true);
    SetWaitCursor();
    w->PagePanelGroups()->setEnabled(false);
}

void EndRegistration()
{
    SetTransferBusy(false);
    WindowMainInstance()->PagePanelGroups()->setEnabled(true);
    SetDefaultCursor();
}

void ShowTwitterWarning()
{
    SetDefaultCursor();
    platform::Beep();
    platform::MessageBox::Show(SystemRecords::ScreenLines(K::KTooltipEditTwitterWarning(MainModule::Language)),
                               platform::MessageBox::OkOnly, QStringLiteral("TWITTER"), platform::MessageBox::Warning,
                               WindowMainInstance());
}

void RegistrationFailed()
{
    MainModule::SetRemoteTracing(false);
    ShowTwitterWarning();
}

// The short code goes into the device's SMS command as it stands: anything
// but a short code (a quote, a comma, a line end pasted in) could change
// what the device is told to do, so such a text is not sent at all.
bool IsSendableShortCode(const QString &shortCode)
{
    // The short-code check looks at the first two characters only.
    const bool plain = std::all_of(shortCode.cbegin(), shortCode.cend(), [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('+') || c == QLatin1Char('#');
    });
    if (plain && MainModule::IsValidShortCode(shortCode))
        return true;
    ShowTwitterWarning();
    EndRegistration();
    return false;
}

// The device's SMS to the short code; true when the device reports it sent.
bool DeviceTexts(const QString &shortCode, bool go)
{
    MainModule::SendDeviceCommand(SystemRecords::TwitterSmsCommand(shortCode, go), QStringLiteral("\r"), SmsTimeoutMs,
                                  0, false);
    return SystemRecords::TwitterSmsSent(MainModule::LastReply, shortCode);
}

void ShowRegistrationState(bool registered)
{
    WindowMain *w = WindowMainInstance();
    const QString &language = MainModule::Language;
    w->TFSystemTwitterEditAccount()->setEnabled(!registered);
    w->TFSystemTwitterEditShortCode()->setEnabled(!registered);
    QPushButton *button = w->ButtonSystemTwitterRegistration();
    button->setText(registered ? K::KTooltipEditSystemTwitterRemoveButton(language)
                               : K::KTooltipEditSystemTwitterRegistrationButton(language));
    // After a removal both fields are empty, so there is nothing to register.
    button->setEnabled(registered);
    w->LblSystemTwitterDescription()->setText(SystemRecords::TwitterDescription(language, registered));
}

} // namespace

void RegisterTwitter()
{
    if (MainModule::ConnectionMode != 2)
        return;
    WindowMain *w = WindowMainInstance();
    BeginRegistration();
    const QString shortCode = w->TFSystemTwitterEditShortCode()->text();
    if (!IsSendableShortCode(shortCode))
        return;
    if (MainModule::SetRemoteTracing(true) != 1 || !DeviceTexts(shortCode, true)) {
        RegistrationFailed();
        EndRegistration();
        return;
    }
    MainModule::SetRemoteTracing(false);
    QLineEdit *flag = w->TFSystemTwitterEditUserName();
    flag->setText(QStringLiteral("1"));
    if (WriteSystemTwitter() == -1)
        flag->setText(QStringLiteral("0"));
    else
        ShowRegistrationState(true);
    EndRegistration();
}

void UnregisterTwitter()
{
    if (MainModule::ConnectionMode != 2)
        return;
    WindowMain *w = WindowMainInstance();
    BeginRegistration();
    const QString shortCode = w->TFSystemTwitterEditShortCode()->text();
    if (!IsSendableShortCode(shortCode))
        return;
    if (MainModule::SetRemoteTracing(true) != 1 || !DeviceTexts(shortCode, false) || !DeviceTexts(shortCode, false)) {
        RegistrationFailed();
        EndRegistration();
        return;
    }
    MainModule::SetRemoteTracing(false);
    QLineEdit *flag = w->TFSystemTwitterEditUserName();
    QLineEdit *account = w->TFSystemTwitterEditAccount();
    QLineEdit *code = w->TFSystemTwitterEditShortCode();
    const QString keptAccount = account->text();
    const QString keptCode = code->text();
    flag->clear();
    account->clear();
    code->clear();
    if (WriteSystemTwitter() == -1) {
        flag->setText(QStringLiteral("1"));
        account->setText(keptAccount);
        code->setText(keptCode);
    } else {
        ShowRegistrationState(false);
    }
    EndRegistration();
}

} // namespace ModuleSystem

// The opening of a local session: trace off, model check, console open (with
// the SIM PIN or PUK when the device asks for it), model, firmware version,
// power state, the program's own version and the SIM phone-book capacity.

#include "corvane/device/DeviceCommand.h"
#include "corvane/device/LocalTransferMessages.h"
#include "corvane/device/LocalTransferRules.h"
#include "corvane/device/WindowLocal.h"
#include "corvane/device/WindowPINPUK.h"
#include "corvane/records/MainModule.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/EventPump.h"

#include <QCoreApplication>

using namespace MainModule;
namespace K = ModuleDynamicConstant;

namespace {

const QString CR(QChar(13));
const QString OK_CR = QStringLiteral("OK") + CR;

// How an opening can fail; each has its own message and decides whether the
// session is ended.
enum class Fail {
    Silently,
    Timeout,
    DeviceError,
    DeviceUnknown,
    WrongPassword,
    VersionFiveNeeded,
    VersionBelowFiveNeeded,
    DeviceOff,
    SimError,
    InvalidCapacity,
};

void Warn(const QString &text, QWidget *parent)
{
    LocalTransfer::ShowMessage(text, platform::MessageBox::OkOnly, platform::MessageBox::Warning, parent);
}

// Lets events run for 20 ms fifty times over: about a second between two
// console-open tries.
void PauseBeforeConsoleRetry()
{
    for (int i = 0; i < 50; ++i)
        platform::RunEvents(20);
}

} // namespace

bool WindowLocal::LocalConnection()
{
    // Every exit that reached the device without ending the session leaves
    // m_sessionOpen set; the run then ends what is left open.
    m_sessionOpen = true;
    m_withoutSim = false;

    auto fail = [this](Fail kind, int capacity = 0) {
        switch (kind) {
        case Fail::Silently: break;
        case Fail::Timeout:
            EndSession();
            platform::Beep();
            Warn(K::KErrorComTimeout(Language), this);
            break;
        case Fail::DeviceError:
            platform::Beep();
            Warn(LocalTransfer::DeviceErrorText(LastReply), this);
            EndSession();
            break;
        case Fail::DeviceUnknown:
            EndSession();
            platform::Beep();
            Warn(K::KErrorDeviceUnknown(Language), this);
            break;
        case Fail::WrongPassword:
            Warn(K::KErrorWrongPIN(Language), this);
            EndSession();
            break;
        case Fail::VersionFiveNeeded:
            platform::Beep();
            Warn(K::KErrorDeviceGE500Needed(Language), this);
            EndSession();
            break;
        case Fail::VersionBelowFiveNeeded:
            platform::Beep();
            Warn(K::KErrorDeviceLE500Needed(Language), this);
            EndSession();
            break;
        case Fail::DeviceOff:
            platform::Beep();
            Warn(K::KDeviceIsOff(Language), this);
            EndSession();
            break;
        case Fail::SimError:
            platform::Beep();
            Warn(QStringLiteral("SIM ERROR"), this);
            EndSession();
            break;
        case Fail::InvalidCapacity:
            platform::Beep();
            Warn(K::KErrorInvalidData(Language) + CR + K::KInfoSIMCapability(Language) + QLatin1Char(' ')
                     + QString::number(capacity),
                 this);
            EndSession();
            break;
        }
        return false;
    };
    // -1 (no port, an abort the user confirmed, a cancelled password
    // prompt): the exchange has said what there was to say.
    // A wrong console password that the device answers with an error line
    // gets the same plain warning as its "109:" answer.
    auto failByResult = [&fail](int result) {
        if (result == 1)
            return fail(Fail::Timeout);
        if (result == 2)
            return fail(LastReply == K::KErrorWrongPIN(Language) ? Fail::WrongPassword : Fail::DeviceError);
        return false;
    };

    TransferAbort = false;

    // Trace off.
    int result = SendDeviceCommand(QStringLiteral("at#troff") + CR, CR, 2000, 1, false);
    if (result != 0)
        return failByResult(result);
    platform::RunEvents(100);

    // Model check: the device must be one of the four models.
    result = SendDeviceCommand(QStringLiteral("at#dvc?") + CR, CR, 2000, 1, false);
    if (result != 0)
        return failByResult(result);
    QString typeText;
    if (!LocalTransfer::TypeTextOfModelAnswer(LastReply, &typeText))
        return fail(Fail::DeviceUnknown);
    LastReply = typeText;
    if (LocalTransfer::ModelOfTypeText(typeText).isEmpty())
        return fail(Fail::DeviceUnknown);

    // Console open, asked again while the device is busy or starting up.
    int pauses = 50;
    const QString consoleOpen = QStringLiteral("at#kopen=\"") + DevicePassword + QStringLiteral("\"") + CR;
    for (bool open = false; !open;) {
        result = SendDeviceCommand(consoleOpen, CR, 2000, 1, false);
        if (result != 0)
            return failByResult(result);
        switch (LocalTransfer::JudgeConsoleAnswer(LastReply)) {
        case LocalTransfer::ConsoleAnswer::Retry:
            if (pauses <= 0)
                return fail(Fail::Silently);
            --pauses;
            PauseBeforeConsoleRetry();
            break;
        case LocalTransfer::ConsoleAnswer::DeviceError: return fail(Fail::DeviceError);
        case LocalTransfer::ConsoleAnswer::PinWanted:
        case LocalTransfer::ConsoleAnswer::PukWanted: {
            PinPukRequest = LocalTransfer::JudgeConsoleAnswer(LastReply) == LocalTransfer::ConsoleAnswer::PinWanted
                ? QStringLiteral("1")
                : QStringLiteral("2");
            // The SIM code, asked again for as long as the SIM wants one.
            // Without it (the window cancelled, or the SIM command
            // unanswered or refused) the session goes on without the SIM:
            // the steps that do not need it still run, so that the model
            // and version are the device's, and the SIM pages are left out.
            for (bool accepted = false; !accepted && !m_withoutSim;) {
                platform::Beep();
                ShowWindowPINPUK(this);
                if (PinPukRequest.isEmpty()) {
                    m_withoutSim = true;
                    break;
                }
                result = SendDeviceCommand(PinPukRequest + CR, CR, 2000, 0, true);
                if (result == -1)
                    return failByResult(result);
                if (result != 0) {
                    // The exchange has shown its time-out message; an error
                    // line is the SIM's refusal.
                    m_withoutSim = true;
                    break;
                }
                switch (LocalTransfer::JudgeSimCodeAnswer(LastReply)) {
                case LocalTransfer::SimCodeAnswer::Accepted: accepted = true; break;
                case LocalTransfer::SimCodeAnswer::PinWanted: PinPukRequest = QStringLiteral("1"); break;
                case LocalTransfer::SimCodeAnswer::PukWanted: PinPukRequest = QStringLiteral("2"); break;
                case LocalTransfer::SimCodeAnswer::Other: return fail(Fail::DeviceError);
                }
            }
            if (m_withoutSim) {
                open = true;
                break;
            }
            platform::RunEvents(1000);
            pauses = 30;
            break;
        }
        case LocalTransfer::ConsoleAnswer::Open: open = true; break;
        case LocalTransfer::ConsoleAnswer::WrongPassword: return fail(Fail::WrongPassword);
        case LocalTransfer::ConsoleAnswer::Other: return fail(Fail::Silently);
        }
    }

    // The model, now that the console is open.
    ActivatedInLocalMode = false;
    result = SendDeviceCommand(QStringLiteral("at#dvc?") + CR, CR, 2000, 1, false);
    if (result != 0)
        return failByResult(result);
    if (!LocalTransfer::TypeTextOfModelAnswer(LastReply, &typeText))
        return fail(Fail::DeviceUnknown);
    LastReply = typeText;
    const QString model = LocalTransfer::ModelOfTypeText(typeText);
    if (model.isEmpty())
        return fail(Fail::DeviceUnknown);
    if (LocalTransfer::IsLocalRequest("Read"))
        DeviceModel = model;
    ConnectedModelName = LocalTransfer::ModelDisplayName(model);
    DeviceTypeReply = typeText;

    // Firmware version: a read takes the device's, a write needs a device of
    // the configuration's generation.
    result = SendDeviceCommand(QStringLiteral("at#ver?") + CR, CR, 1500, 2, true);
    if (result != 0)
        return failByResult(result);
    QString deviceVersion;
    if (!LocalTransfer::DeviceVersionOfAnswer(LastReply, &deviceVersion))
        return fail(Fail::Timeout);
    if (LocalTransfer::IsLocalRequest("Read")) {
        FirmwareVersion = deviceVersion;
    } else {
        switch (LocalTransfer::CompareGenerations(FirmwareVersion, deviceVersion)) {
        case LocalTransfer::GenerationCheck::Same: break;
        case LocalTransfer::GenerationCheck::DeviceBelowFive: return fail(Fail::VersionFiveNeeded);
        case LocalTransfer::GenerationCheck::DeviceFiveOrLater: return fail(Fail::VersionBelowFiveNeeded);
        }
    }

    // Power state, then the program's own version.
    platform::RunEvents(100);
    result = SendDeviceCommand(QStringLiteral("at+cfun?") + CR, OK_CR, 3000, 2, false);
    if (result == -1)
        return failByResult(result);
    if (result != 0 || LastReply.contains(QLatin1String("+CFUN: 0"), Qt::CaseInsensitive))
        return fail(Fail::DeviceOff);
    if (FirmwareAtLeast(5)) {
        result = SendDeviceCommand(QStringLiteral("at#tool=") + QCoreApplication::applicationVersion() + CR, CR, 1000,
                                   1, false);
        if (result == -1)
            return failByResult(result);
    }

    // SIM phone-book capacity, tried up to six times; a session without
    // the SIM has none.
    if (m_withoutSim) {
        SimPhonebookCapacity = 0;
        return true;
    }
    for (int attempt = 0; attempt < 6; ++attempt) {
        if (attempt > 0)
            platform::RunEvents(300);
        result = SendDeviceCommand(QStringLiteral("at+cpbs=\"SM\";+cpbs?") + CR, OK_CR, 3000, 0, false);
        if (result == -1)
            return failByResult(result);
        const LocalTransfer::SimCapacity capacity = LocalTransfer::ParseSimCapacity(LastReply);
        switch (capacity.outcome) {
        case LocalTransfer::SimCapacity::Found:
            SimPhonebookCapacity = capacity.value;
            return true;
        case LocalTransfer::SimCapacity::TryAgain: break;
        case LocalTransfer::SimCapacity::SimError: return fail(Fail::SimError);
        case LocalTransfer::SimCapacity::Invalid: return fail(Fail::InvalidCapacity, capacity.value);
        }
    }
    return fail(Fail::SimError);
}

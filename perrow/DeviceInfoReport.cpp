// The device information report: up to 22 numbered lines, asked one by one.
#include "perrow/ConsoleModule.h"
#include "perrow/ModuleDynamicConstants.h"
#include "perrow/ReplyText.h"
#include "perrow/WindowTerminal.h"

#include "platform/EventPump.h"

using namespace ConsoleModule;
namespace K = ModuleDynamicConstants;
using namespace ReplyText;

namespace {

// None, which is also used for a failed query, gives an empty string, so the report line shows its
// label alone.
QString registrationWord(Registration registration)
{
    switch (registration) {
    case Registration::NotRegistered: return K::K_InfoNetNoReg(Language);
    case Registration::Home: return K::K_InfoNetHome(Language);
    case Registration::Searching: return K::K_InfoNetSearch(Language);
    case Registration::Denied: return K::K_InfoNetDenied(Language);
    case Registration::Roaming: return K::K_InfoNetRoaming(Language);
    case Registration::Unknown: return K::K_InfoNetUnknown(Language);
    case Registration::None: break;
    }
    return QString();
}

// Unlike registrationWord(), this gives a text for every number: whatever is not rated falls
// through to "not detectable".
QString signalWord(int n)
{
    switch (SignalQualityOf(n)) {
    case SignalQuality::Bad: return K::K_InfoSigBad(Language);
    case SignalQuality::Poor: return K::K_InfoSigPoor(Language);
    case SignalQuality::Medium: return K::K_InfoSigMedium(Language);
    case SignalQuality::Good: return K::K_InfoSigGood(Language);
    case SignalQuality::Excellent: return K::K_InfoSigExcellent(Language);
    case SignalQuality::NotDetectable: break;
    }
    return K::K_InfoSigNotDetect(Language);
}

} // namespace

// Each report line follows one pattern: label() numbers it, ask() sends the query, value() prints
// what could be read, and a newline closes it. A query that fails leaves its value blank or dashed
// and the report goes on; a cancel ends it.
void WindowTerminal::GetDeviceInfo()
{
    const QString nl = QStringLiteral("\n");
    const QString okTail = QStringLiteral("OK") + LineEnd;
    // BeginOperation() has already warned the user or restored trace output where needed, so only
    // the flags are left to reset.
    if (!BeginOperation()) {
        EndOperation(true);
        return;
    }
    OperationRunning = true;
    const bool simReady = GetSIM();
    Display(QStringLiteral(">>>>> ") + K::K_TooltipTerminalInfo(Language) + nl + nl, White);

    int lineNumber = 0;
    bool registered = false;
    QString firmware;
    int result = 0;
    QString tail;
    // Counts the lines as they are printed, padded to two digits, so the third label starts with
    // "03 ". A line whose query is skipped still calls this and keeps its number.
    auto label = [&](const QString &text) {
        ++lineNumber;
        Display(QStringLiteral("%1 ").arg(lineNumber, 2, 10, QLatin1Char('0')) + text + QLatin1Char(' '), Yellow);
    };
    auto value = [&](const QString &text) {
        if (!text.isEmpty())
            Display(text, Yellow);
    };
    // Sends the item's query; false when the report is to stop.
    auto ask = [&](const char *command, const QString &expected, int timeout, int retries) {
        // Remembers the ending this query waits for, so that stripped() cuts the same one from the
        // reply.
        tail = expected;
        result = SendTerminalToDevice(QLatin1String(command) + LineEnd, expected, timeout, retries, false, false);
        // Only a cancel gives false. A timeout or an error stays in result, which the item has to
        // test before it relies on the reply.
        return !TransferAbort;
    };
    auto stripped = [&] { return StripReplyTail(LastReply, tail); };
    // Gives the event loop time between two queries, which is when a click on button 0 can get
    // through. A cancel arriving during this wait is noticed by the next ask() or pause(), not by
    // this call.
    auto pause = [&] {
        if (TransferAbort)
            return false;
        platform::RunEvents(100);
        return true;
    };
    // Gives the text after the prefix, or an empty string if the query failed or the reply starts
    // differently, so an unexpected answer is never printed as a value.
    auto prefixed = [&](const char *prefix) {
        const QString reply = stripped();
        const QString p = QLatin1String(prefix);
        return result == 0 && BeginsWith(reply, p) ? RestAfter(reply, p) : QString();
    };
    // Reads the raw LastReply and leaves result aside: the prefix alone decides, and a reply
    // without it is shown as "---".
    auto dashedAfter = [&](const char *prefix) {
        const QString p = QLatin1String(prefix);
        return BeginsWith(LastReply, p) ? RestAfter(LastReply, p) : QStringLiteral("---");
    };

    // Runs once. The loop exists so that a break at any item jumps to the closing steps below,
    // where trace output and the flags are restored.
    do {
        label(K::K_InfoAppVersion(Language));
        if (!ask("at#ver", LineEnd, 1500, 1))
            break;
        if (BeginsWith(LastReply, QStringLiteral("Software Version:"))) {
            const QString version = RestAfter(LastReply, QStringLiteral("Software Version:"));
            value(version);
            if (BeginsWith(version, QStringLiteral("VARNO")))
                firmware = version.right(5).trimmed();
        }
        Display(nl, Yellow);

        struct Dashed {
            QString (*key)(const QString &);
            const char *command;
            const char *prefix;
        };
        const Dashed dashed[] = {{K::K_InfoDevCode, "at#dvc", "#DVC:"},
                                 {K::K_InfoAppDOP, "at#dop", "#DOP:"},
                                 {K::K_InfoDevNote, "at#not", "#NOT:"}};
        // A break inside the tables' loops leaves just that loop; this flag carries the stop out
        // to the surrounding block.
        bool stopped = false;
        for (const Dashed &item : dashed) {
            if (!pause()) {
                stopped = true;
                break;
            }
            label(item.key(Language));
            if (!ask(item.command, LineEnd, 1500, 1)) {
                stopped = true;
                break;
            }
            value(dashedAfter(item.prefix));
            Display(nl, Yellow);
        }
        if (stopped)
            break;

        struct Module {
            QString (*key)(const QString &);
            const char *command;
            const char *prefix; // nullptr: the stripped reply, whole
            bool firstLine;
        };
        const Module module[] = {{K::K_InfoRevision, "ati3", nullptr, false},
                                 {K::K_InfoMVerSW, "at+wssw", nullptr, false},
                                 {K::K_InfoMVerHW, "at+whwv", "Hardware Version", true},
                                 {K::K_InfoMDOP, "at+wdop", "Production Date (W/Y):", false},
                                 {K::K_InfoIMEI, "at+wimei?", "+WIMEI:", false},
                                 {K::K_InfoMSN, "at+wmsn", "Serial Number", false}};
        for (const Module &item : module) {
            if (!pause()) {
                stopped = true;
                break;
            }
            label(item.key(Language));
            if (!ask(item.command, okTail, 1500, 1)) {
                stopped = true;
                break;
            }
            // Without a prefix nothing vouches for the reply, so result has to be tested here;
            // prefixed() makes that test for the other rows.
            if (!item.prefix)
                value(result == 0 ? stripped() : QString());
            else
                value(item.firstLine ? Trimmed(FirstLine(prefixed(item.prefix))) : prefixed(item.prefix));
            Display(nl, Yellow);
        }
        if (stopped)
            break;

        // 11 Web ID
        if (!pause())
            break;
        label(K::K_InfoWebID(Language));
        if (!ask("at#webid", LineEnd, 1500, 1))
            break;
        if (!BeginsWith(stripped(), QStringLiteral("ERROR")))
            value(prefixed("#WEBID:"));
        Display(nl, Yellow);

        // 12 GSM registration
        if (!pause())
            break;
        label(K::K_InfoNetGSM(Language));
        if (!ask("at+creg?", okTail, 2000, 1))
            break;
        {
            const Registration gsm = result == 0 ? RegistrationOf(stripped(), QStringLiteral("+CREG:")) : Registration::None;
            value(registrationWord(gsm));
            registered = IsRegistered(gsm);
        }
        Display(nl, Yellow);

        // 13 Signal
        if (!pause())
            break;
        label(K::K_InfoSignal(Language));
        if (registered) {
            if (!ask("at+csq", okTail, 1500, 1))
                break;
            int n = 0;
            // A negative number is shown as not detectable, without a bar.
            if (result == 0 && SignalValueOf(stripped(), &n)) {
                value(signalWord(n));
                // The bar has 33 marks, n + 1 light and 32 - n dark: 20 gives 21 and 12, 0 gives 1
                // and 32. The range check keeps both lengths positive; a value outside it, such as
                // 99, gets the word without a bar.
                if (n >= 0 && n <= 31) {
                    Display(QStringLiteral("  %1%   [").arg(SignalPercentage(n)), Yellow);
                    Display(QString(n + 1, QLatin1Char('#')), LightBlue);
                    Display(QString(32 - n, QLatin1Char('#')), DarkBlue);
                    Display(QStringLiteral("]"), Yellow);
                }
            }
        }
        Display(nl, Yellow);

        // 14 Operator
        if (!pause())
            break;
        label(K::K_InfoOperator(Language));
        if (registered) {
            if (!ask("at+cops?", okTail, 5000, 0))
                break;
            value(result == 0 ? OperatorOf(stripped()) : QString());
        }
        Display(nl, Yellow);

        // 15 GPRS registration
        if (!pause())
            break;
        label(K::K_InfoNetGPRS(Language));
        if (!ask("at+cgreg?", okTail, 2000, 0))
            break;
        value(registrationWord(result == 0 ? RegistrationOf(stripped(), QStringLiteral("+CGREG:")) : Registration::None));
        Display(nl, Yellow);

        // 16 Service centre
        if (!pause())
            break;
        label(K::K_InfoSCA(Language));
        if (simReady) {
            if (!ask("at+csca?", okTail, 1500, 1))
                break;
            value(result == 0 ? ServiceCentreOf(LastReply, stripped()) : QString());
        }
        Display(nl, Yellow);

        // 17 Phonebook capacity
        if (!pause())
            break;
        label(K::K_InfoSIMCapability(Language));
        if (simReady) {
            // Two commands in one line: the first selects the SIM phonebook, the second asks for
            // its figures. In the other order the answer could describe another storage.
            if (!ask("at+cpbs=\"SM\";+cpbs?", okTail, 2500, 1))
                break;
            // Dashes mean that the query failed with a SIM present; a missing SIM is named as such
            // in the other branch.
            value(result == 0 ? PhonebookCapacityOf(stripped()) : QStringLiteral("---"));
        } else {
            value(K::K_InfoSIMabsent(Language));
        }
        Display(nl, Yellow);

        // 18 IMSI
        if (!pause())
            break;
        label(K::K_InfoIMSI(Language));
        if (simReady) {
            if (!ask("at+cimi", okTail, 1500, 1))
                break;
            value(result == 0 ? stripped() : QString());
        }
        Display(nl, Yellow);

        // 19 CCID
        if (!pause())
            break;
        label(K::K_InfoCCID(Language));
        if (simReady) {
            if (!ask("at+ccid", okTail, 1500, 1))
                break;
            value(Unquoted(FirstLine(prefixed("+CCID:"))));
        }
        Display(nl, Yellow);

        // 20 Clock
        if (!pause())
            break;
        label(K::K_InfoClock(Language));
        if (!ask("at#clock=?", LineEnd, 1500, 1))
            break;
        {
            int weekday = 0;
            QString clock;
            if (result == 0 && ClockOf(stripped(), &weekday, &clock)) {
                // The day number comes from the device, so it is checked against the list before
                // at() is used. A number without a name, or outside 0 to 8, leaves the clock text
                // standing alone.
                if (weekday >= 0 && weekday < DayNames.size() && !DayNames.at(weekday).isEmpty())
                    value(DayNames.at(weekday) + QLatin1Char(' '));
                value(clock);
            }
        }
        Display(nl, Yellow);

        // 21 and 22 Supply and battery times
        if (TransferAbort)
            break;
        if (LeadingNumber(firmware) >= 4) {
            platform::RunEvents(100);
            label(K::K_InfoMainSupplyTime(Language));
            if (!ask("at#work", okTail, 1500, 1))
                break;
            if (result == 0) {
                // One reply serves two report lines: its first line is the main supply time, its
                // second the battery time. With fewer than two lines, neither value is shown.
                const QStringList lines = WorkLines(stripped());
                if (lines.size() >= 2) {
                    QString time;
                    if (AfterColon(lines.at(0), &time))
                        value(time);
                    if (AfterColon(lines.at(1), &time)) {
                        Display(nl, Yellow);
                        label(K::K_InfoBatteryTime(Language));
                        value(time);
                        Display(nl, Yellow);
                    }
                }
            }
            Display(nl, Yellow);
        }
        Display(nl, Green);
    } while (false);
    // Reached after the last item and after every break, so a cancelled report also leaves trace
    // output on. EndOperation() comes last because it clears the cancel flag.
    TraceOn(false);
    EndOperation(true);
}

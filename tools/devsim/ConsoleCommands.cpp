/*
 * Answers console commands for a simulated device through an extension that the constructor
 * registers, so command lines are offered here ahead of the device's built-in handling. A line is
 * looked up among the answers stored with setAnswer, then matched against the commands that work
 * on a locked console, and then, past the lock check, against the rest. Returning false passes the
 * line on. The lock, the model and the SIM codes live in DeviceSimulator, while the try counts,
 * clock, band and sounds are kept here.
 */
#include "tools/devsim/ConsoleCommands.h"

#include "tools/devsim/DeviceSimulator.h"

namespace devsim {

namespace {

// Latin-1 gives one byte per character, the same coding the device uses to turn received bytes
// into text.
QByteArray latin(const QString &text) { return text.toLatin1(); }

} // namespace

ConsoleCommands::ConsoleCommands(DeviceSimulator &device) : m_device(device)
{
    // The lambda holds this object's address, and DeviceSimulator offers no call to take an
    // extension out again, so this object has to stay in place for as long as the device answers
    // commands.
    device.addCommandExtension([this](const QString &command, QList<QByteArray> *lines) { return answer(command, lines); });
}

QString ConsoleCommands::ChallengeAnswer(const QString &challenge)
{
    // The console program's own rule for the two three-digit numbers of a
    // challenge, which it checks with the preference "DeviceCheck=rule".
    const qint64 first = challenge.left(3).toLongLong();
    // A part that is absent or not a number counts as 0, so a short challenge still gets six
    // digits.
    const qint64 second = challenge.mid(3, 3).toLongLong();
    // For "001002" the sum is 7919 + 12542 + 2 = 20463, padded to "020463"; for "123456" it is
    // 974037 + 2859576 + 56088 = 3889701, of which the last six digits, "889701", remain.
    const qint64 value = (first * 7919 + second * 6271 + first * second) % 1000000;
    return QStringLiteral("%1").arg(value, 6, 10, QLatin1Char('0'));
}

// Fills lines and returns true when the command belongs to this class. On false, lines is left as
// it was and the device goes on to its next extension or its built-in commands, which is how
// "at#kopen=1234" reaches the password check there while the bare "at#kopen" is answered here.
bool ConsoleCommands::answer(const QString &command, QList<QByteArray> *lines)
{
    // Matching uses this lower-case copy, but the argument is cut from the command as sent, so its
    // letters keep their case.
    const QString lower = command.toLower();
    const int equals = command.indexOf(QLatin1Char('='));
    const QString argument = equals >= 0 ? command.mid(equals + 1) : QString();
    const QByteArray ok("OK");

    // A stored answer comes before everything else, the console lock included, and the command
    // then has no effect: a replaced "at#clock=..." does not change the clock. The whole line must
    // match, argument and all.
    if (m_answers.contains(lower)) {
        *lines = m_answers.value(lower);
        return true;
    }
    if (lower == QLatin1String("at#kopen")) {
        *lines = {m_device.consoleOpen() ? QByteArray("Console access unlocked") : QByteArray("104: Console locked")};
        return true;
    }
    if (lower.startsWith(QLatin1String("at#hark="))) {
        const QString digits = ChallengeAnswer(argument.trimmed());
        switch (m_challenge) {
        case Challenge::Rule: *lines = {latin(QStringLiteral("#HARK: ") + digits)}; break;
        // One more than the rule's number, so the form is right but the value differs for any
        // challenge; the remainder keeps it at six digits, 999999 becoming 000000.
        case Challenge::FormOnly:
            *lines = {latin(QStringLiteral("#HARK: %1").arg((digits.toInt() + 1) % 1000000, 6, 10, QLatin1Char('0')))};
            break;
        case Challenge::Wrong: *lines = {QByteArray("#HARK: 0")}; break;
        }
        return true;
    }
    if (lower == QLatin1String("at#dvc")) {
        *lines = {latin(QStringLiteral("#DVC: ") + m_device.model())};
        return true;
    }
    if (lower == QLatin1String("at#ver")) {
        *lines = {latin(QStringLiteral("Software Version: VARNO ") + m_device.firmwareVersion())};
        return true;
    }
    // Everything below needs an open console.
    const bool consoleCommand = lower.startsWith(QLatin1String("at#")) || lower.startsWith(QLatin1String("ati"))
        || lower.startsWith(QLatin1String("at+w")) || lower.startsWith(QLatin1String("at+c"));
    // These are prefixes, so "at#clock" covers both the query and the setting. A command added to
    // the chain below needs a prefix here too, or it is turned away before the chain is reached.
    static const char *const owned[] = {"at#dop", "at#not", "ati3", "at+wssw", "at+whwv", "at+wdop", "at+wimei?",
                                        "at+wmsn", "at#webid", "at+creg?", "at+csq", "at+cops?", "at+cgreg?",
                                        "at+csca?", "at+cimi", "at+ccid", "at#clock", "at#work", "at#log", "at#status",
                                        "at#lista", "at#listu", "at#way", "at+cpin?", "at+cpinc", "at+clck?", "at#pin=",
                                        "at+cpin=", "at#melody", "at#tone", "at#beep1,", "at#beep2,", "at+wmbs"};
    bool mine = false;
    for (const char *prefix : owned)
        mine = mine || lower.startsWith(QLatin1String(prefix));
    if (!consoleCommand || !mine)
        return false;
    // The SIM state can be asked for while the console is locked; the other commands of the list
    // get the lock error and change nothing.
    if (!m_device.consoleOpen() && lower != QLatin1String("at+cpin?")) {
        *lines = {QByteArray("ERROR 110: CONSOLE LOCKED")};
        return true;
    }

    // In this chain "at#clock=?" has to be tested before the prefix "at#clock=", or the query
    // would be taken as a setting and store "1/?" as the clock.
    if (lower == QLatin1String("at#dop")) *lines = {"#DOP: 12/2023"};
    else if (lower == QLatin1String("at#not")) *lines = {"#NOT: bench unit"};
    else if (lower == QLatin1String("ati3")) *lines = {"R7.46.0", ok};
    else if (lower == QLatin1String("at+wssw")) *lines = {"R7.46.0.201", ok};
    else if (lower == QLatin1String("at+whwv")) *lines = {"Hardware Version 4.00", ok};
    else if (lower == QLatin1String("at+wdop")) *lines = {"Production Date (W/Y): 12/2023", ok};
    else if (lower == QLatin1String("at+wimei?")) *lines = {"+WIMEI: 351234567890123", ok};
    else if (lower == QLatin1String("at+wmsn")) *lines = {"Serial Number 2345678901", ok};
    else if (lower == QLatin1String("at#webid")) *lines = {"#WEBID: 123456789012345678901234567890"};
    else if (lower == QLatin1String("at+creg?")) *lines = {"+CREG: 0,1", ok};
    else if (lower == QLatin1String("at+csq")) *lines = {"+CSQ: 15,99", ok};
    else if (lower == QLatin1String("at+cops?")) *lines = {"+COPS: 0,0,\"Operator One\"", ok};
    else if (lower == QLatin1String("at+cgreg?")) *lines = {"+CGREG: 0,1", ok};
    else if (lower == QLatin1String("at+csca?")) *lines = {"+CSCA: \"+390000000000\",145", ok};
    else if (lower == QLatin1String("at+cimi")) *lines = {"222011234567890", ok};
    else if (lower == QLatin1String("at+ccid")) *lines = {"+CCID: \"8939010000000000000\"", ok};
    else if (lower == QLatin1String("at#clock=?")) *lines = {latin(QStringLiteral("#CLOCK: ") + m_clock)};
    else if (lower.startsWith(QLatin1String("at#clock="))) {
        // dd/MM/yy,hh:mm:ss; the weekday digit is the device's own.
        m_clock = QStringLiteral("1/") + argument;
        *lines = {"193: New clock setting accepted"};
    } else if (lower == QLatin1String("at#work")) *lines = {"Main: 10,04,33", "Battery: 0,02,15", ok};
    else if (lower == QLatin1String("at#log")) *lines = {"01 05/03/24 10:00 POWER ON", "02 05/03/24 10:05 INPUT 1 ON", ok};
    else if (lower == QLatin1String("at#status")) *lines = {"#STATUS: IN1=0 IN2=1 OUT1=0 BAT=4.10V", ok};
    else if (lower == QLatin1String("at#lista")) *lines = {"+390000000001 05/03/24 10:00", ok};
    else if (lower == QLatin1String("at#listu")) *lines = {"+390000000002 05/03/24 11:00", ok};
    else if (lower == QLatin1String("at#way")) *lines = {"#WAY: 45.4642,9.1900"};
    else if (lower == QLatin1String("at+cpin?")) {
        // The state is the device's own, so a SIM unlocked through the device's "at#cpin=" shows
        // as ready here too.
        switch (m_device.simState()) {
        case DeviceSimulator::SimState::Ready: *lines = {"+CPIN: READY"}; break;
        case DeviceSimulator::SimState::PinWanted: *lines = {"+CPIN: SIM PIN"}; break;
        case DeviceSimulator::SimState::PukWanted: *lines = {"+CPIN: SIM PUK"}; break;
        }
    } else if (lower == QLatin1String("at+cpinc")) {
        *lines = {latin(QStringLiteral("+CPINC: %1,3,%2,10").arg(m_pinLeft).arg(m_pukLeft)), ok};
    } else if (lower == QLatin1String("at+clck?")) {
        *lines = {m_simLock ? QByteArray("+CLCK: (\"SC\",1)") : QByteArray("+CLCK: (\"SC\",0)"), ok};
    } else if (lower.startsWith(QLatin1String("at+cpin="))) {
        // The argument is the PIN alone, or the PUK and a new PIN separated by a comma when the
        // PUK is wanted.
        const QStringList parts = argument.split(QLatin1Char(','));
        if (m_device.simState() == DeviceSimulator::SimState::PinWanted) {
            if (parts.value(0) == m_device.simPin()) {
                m_device.setSimState(DeviceSimulator::SimState::Ready);
                m_pinLeft = 3;
                *lines = {ok};
            } else if (--m_pinLeft <= 0) {
                // From a count of 3, two wrong PINs leave 1 and the third leaves 0, and from then
                // on the PUK is wanted. A right PIN before that restores the count to 3.
                m_device.setSimState(DeviceSimulator::SimState::PukWanted);
                *lines = {"+CME ERROR: 16"};
            } else {
                *lines = {"+CME ERROR: 16"};
            }
        } else if (m_device.simState() == DeviceSimulator::SimState::PukWanted) {
            // The order of the tests matters: a malformed argument, or a new PIN under four
            // characters, stops before the count and costs no try, while a well-formed one costs a
            // try whether the PUK is right or not. From a count of 10 the tenth try can still
            // succeed, as it leaves 0; the next gives -1 and fails even with the right PUK.
            if (parts.size() == 2 && parts.at(1).size() >= 4 && --m_pukLeft >= 0 && parts.at(0) == QLatin1String("12345678")) {
                // The new PIN comes second in the argument but first in setSimCodes.
                m_device.setSimCodes(parts.at(1), parts.at(0));
                m_device.setSimState(DeviceSimulator::SimState::Ready);
                *lines = {ok};
            } else {
                *lines = {"+CME ERROR: 16"};
            }
        } else {
            *lines = {ok};
        }
    } else if (lower.startsWith(QLatin1String("at#pin="))) {
        const QStringList parts = argument.split(QLatin1Char(','));
        // Takes the old PIN, a new one of four characters and the lock flag: "0000,4321,1"
        // replaces PIN 0000 by 4321 and turns the SIM lock on, while a flag other than 1 turns it
        // off. The SIM state is neither checked nor changed.
        if (parts.size() == 3 && parts.at(0) == m_device.simPin() && parts.at(1).size() == 4) {
            m_device.setSimCodes(parts.at(1), QStringLiteral("12345678"));
            m_simLock = parts.at(2) == QLatin1String("1");
            m_pinLeft = 3;
            *lines = {"005: New PIN accepted"};
        } else {
            --m_pinLeft;
            *lines = {"ERROR 006: PIN command error"};
        }
    } else if (lower.startsWith(QLatin1String("at#melody")) || lower.startsWith(QLatin1String("at#tone"))
               || lower.startsWith(QLatin1String("at#beep"))) {
        m_sounds.append(lower);
        // "at#melody" has nine characters, so "at#melody10,0" leaves "10,0".
        if (lower.startsWith(QLatin1String("at#melody")))
            m_melody = lower.mid(9);
        *lines = {ok};
    } else if (lower == QLatin1String("at+wmbs?")) {
        *lines = {latin(QStringLiteral("+WMBS: ") + m_band + QStringLiteral(",0")), ok};
    } else if (lower.startsWith(QLatin1String("at+wmbs="))) {
        // band digit 0 to 7, then the flag of a restart (0: at the next power-on)
        const QStringList parts = argument.trimmed().split(QLatin1Char(','));
        const QString band = parts.value(0);
        // "5,1" stores band 5; "8", "12" and "5,1,0" get the error and leave the band as it was.
        // The value of the restart flag is not looked at.
        if (band.size() == 1 && band.at(0) >= QLatin1Char('0') && band.at(0) <= QLatin1Char('7') && parts.size() <= 2) {
            m_band = band;
            *lines = {ok};
        } else {
            *lines = {"+CME ERROR: 3"};
        }
    } else {
        // Reached by a line that shares a listed prefix but is no known command, such as
        // "at#works"; lines has not been touched by then.
        return false;
    }
    return true;
}

} // namespace devsim

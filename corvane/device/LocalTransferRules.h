#pragma once

#include <QString>
#include <QStringList>

// The rules by which a local transfer session reads the device's answers and
// prepares what it sends. Nothing here touches a window or the serial port.
namespace LocalTransfer {

// Whether LocalRequest asks for that transfer ("Read" or "Write"; letter
// case ignored).
bool IsLocalRequest(const char *request);

// A device (console) password that may be sent: at least 4 characters, each
// a digit or a Latin letter. It travels between double quotes on the
// command line, so nothing else may be in it.
bool IsAcceptedDevicePassword(const QString &password);

// The model word ("Orvel", "Fenna", "Quenda", "Ilvar") whose name the
// device's type text contains, trying them in that order (letter case
// ignored); empty when it names none.
QString ModelOfTypeText(const QString &typeText);

// The display name of a model word: its template alias.
QString ModelDisplayName(const QString &model);

// The type text of an answer to "at#dvc?": the text after "#DVC:", trimmed.
// False when the answer does not begin with "#DVC:".
bool TypeTextOfModelAnswer(const QString &answer, QString *typeText);

// What the first line of the device's answer to "at#kopen=" means.
enum class ConsoleAnswer {
    Retry,         // busy, still starting up: ask again in a while
    DeviceError,   // "003:"
    PinWanted,     // "001:"
    PukWanted,     // "002:"
    Open,          // "103:"
    WrongPassword, // "109:"
    Other,         // anything else
};
ConsoleAnswer JudgeConsoleAnswer(const QString &answer);

// What the answer to a SIM PIN or PUK command means.
enum class SimCodeAnswer { Accepted, PinWanted, PukWanted, Other };
SimCodeAnswer JudgeSimCodeAnswer(const QString &answer);

// The device's version text from its answer to "at#ver?": the last five
// characters. False when the answer is not a "Software Version:" line.
bool DeviceVersionOfAnswer(const QString &answer, QString *version);

// Whether a configuration of the given firmware version may be written to a
// device of the given version: both must be of the same generation (below 5,
// or 5 and later; an empty configuration version counts as 5 and later).
enum class GenerationCheck { Same, DeviceBelowFive, DeviceFiveOrLater };
GenerationCheck CompareGenerations(const QString &configurationVersion, const QString &deviceVersion);

// The SIM phone-book capacity from an answer to the phone-book query
// ('+CPBS: "SM",<used>,<total>' followed by CR and "OK").
struct SimCapacity {
    enum Outcome {
        Found,      // value is the capacity, 1 to 999
        TryAgain,   // an answer of another form: ask again
        SimError,   // a phone book without a readable total
        Invalid,    // a total below 1; value holds it
    };
    Outcome outcome = TryAgain;
    int value = 0;
};
SimCapacity ParseSimCapacity(const QString &answer);

// One page's record lines out of the device's answer to a page read: the
// "#READ=" framing and the final "OK" removed. Every line of the result ends
// with CR, so the pages stay apart however the device closes its answer. An
// answer of "OK" alone gives the empty text.
QString RecordLinesOfPageAnswer(const QString &answer);

// The configuration text without the records a device of the given SIM
// phone-book capacity cannot take: with capacity 0 no S, U or R record; else
// only S records numbered 1 to capacity. Empty lines are dropped; every line
// that stays ends with CR.
QString WithoutSimOverflow(const QString &text, int capacity);

// The record lines of a configuration text, one per element, without CR and
// without the empty piece after the final CR.
QStringList LinesOfText(const QString &text);

// The text of a device failure: "ERROR!" and, when the reply is not empty, a
// line end and the reply between single quotes.
QString DeviceErrorText(const QString &reply);

} // namespace LocalTransfer

#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// Text rules of the console program's exchange with the device: reply
// tails, error lines, the preferences line it reads, and the decoding of the
// device information report. Free of widgets.
namespace ReplyText {

// Reply tests ignore letter case.
bool BeginsWith(const QString &text, const QString &prefix);
bool Contains(const QString &text, const QString &part);
// Removes spaces, tabs, CR and LF at both ends.
QString Trimmed(const QString &text);
// Removes CR and LF (only) at both ends: how an answer line is cut when its
// CR arrives. Blanks stay, so " ERROR" is no error line.
QString TrimLineEnds(const QString &text);
// The text after prefix, trimmed.
QString RestAfter(const QString &text, const QString &prefix);
// The part before the first CR standing at position 2 or later.
QString FirstLine(const QString &text);
QString Unquoted(const QString &text);
// The whole number the text begins with (0 when none), any fraction dropped;
// a number beyond the range of int gives the nearest end of that range.
int LeadingNumber(const QString &text);
// The number the firmware version text begins with ("4.05" gives 4.05).
double LeadingValue(const QString &text);

// reply without tail and the CR and LF then left at its end, when reply
// ends with tail (exactly); otherwise reply unchanged.
QString StripReplyTail(const QString &reply, const QString &tail);

// How a line of an answer is judged when its CR arrives.
enum class LineVerdict { None, Error, SendAgain };
LineVerdict JudgeLine(const QString &line);

// The "Language" value of the preferences file's text, or empty when the
// file gives none or one that is not in supported.
QString PreferencesLanguage(const QString &fileText, const QStringList &supported);
// The "FactoryDefaultPassword" value of the preferences file's text, or
// fallback when it gives none or one that is not 1 to 10 letters and digits.
QString PreferencesFactoryPassword(const QString &fileText, const QString &fallback);

// "at#clock=dd/MM/yy,hh:mm:ss" for the given local time.
QString ClockCommand(const QDateTime &when);

// How the answer to the genuineness challenge is judged; the preferences
// file chooses it ("DeviceCheck=form" or "DeviceCheck=rule").
//  Form: the device answers in the challenge's form, "#HARK: " and six
//        digits. The devices' own rule is not known here, so this is all a
//        real device can be checked for.
//  Rule: the six digits are the fixed answer of this program's own rule,
//        the one the device simulator answers by.
enum class DeviceCheck { Form, Rule };
// The "DeviceCheck" value of the preferences file's text; Form when the file
// names none or a value other than "rule" (letter case ignored).
DeviceCheck PreferencesDeviceCheck(const QString &fileText);
// Whether the reply to the challenge of the two three-digit numbers passes
// the check. The one place the challenge's answer is judged.
bool GenuineAnswerAccepted(DeviceCheck check, int first, int second, const QString &reply);

// "#" of the first "at#" turned into "+" (the module's own form).
QString ModuleForm(const QString &command);

// Counts of an "+CPINC:" reply (empty when it is none).
QStringList PinCounts(const QString &reply);

// Decoding of the information report's replies (stripped replies).
enum class Registration { None, NotRegistered, Home, Searching, Denied, Roaming, Unknown };
Registration RegistrationOf(const QString &stripped, const QString &prefix);
bool IsRegistered(Registration registration);
// The signal number of a "+CSQ:" reply; false when the reply gives none.
bool SignalValueOf(const QString &stripped, int *signal);
// The signal number, or -1 when the reply gives none (or a negative one).
int SignalOf(const QString &stripped);
int SignalPercentage(int signal);
// The word a signal number is shown with: 0 bad, 1-5 poor, 6-9 medium,
// 10-14 good, 15-31 excellent, any other value not detectable.
enum class SignalQuality { Bad, Poor, Medium, Good, Excellent, NotDetectable };
SignalQuality SignalQualityOf(int signal);
QString OperatorOf(const QString &stripped);
QString ServiceCentreOf(const QString &lastReply, const QString &stripped);
// The total of a '+CPBS: "SM",used,total' reply, or "---" when there is no
// number there.
QString PhonebookCapacityOf(const QString &stripped);
// Weekday digit and the date and time text of a "#CLOCK:" reply; false when none.
bool ClockOf(const QString &stripped, int *weekday, QString *text);
// The two times of an "at#work" reply: the lines, LF removed, split at CR.
QStringList WorkLines(const QString &stripped);
// The text after the first ":" at position 2 or later; false when none.
bool AfterColon(const QString &line, QString *value);

} // namespace ReplyText

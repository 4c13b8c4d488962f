/*
 * Judges the device's answers and prepares configuration text on its way in and out. The Judge
 * functions compare the start of an answer with fixed codes, ignoring letter case, and the parsers
 * cut a value out at fixed offsets once the prefix has matched. Nothing is stored between calls;
 * the only outside state is read from MainModule, such as the request, the model aliases and the
 * language. Configuration text is a run of lines ended by CR: RecordLinesOfPageAnswer brings a
 * page into that form, WithoutSimOverflow filters it and LinesOfText splits it.
 */
#include "corvane/device/LocalTransferRules.h"

#include "corvane/device/InputChecks.h"
#include "corvane/records/MainModule.h"
#include "corvane/records/RecordLines.h"
#include "corvane/texts/ModuleDynamicConstant.h"

#include <cmath>

namespace LocalTransfer {

namespace {

const QChar CR(13);

bool BeginsWith(const QString &text, const char *prefix)
{
    return text.startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
}

// The order decides when a type text holds two of these words: the first listed wins. A word added
// here also needs a branch in ModelDisplayName, which otherwise gives it an empty name.
const char *const ModelWords[] = {"Orvel", "Fenna", "Quenda", "Ilvar"};

} // namespace

bool IsLocalRequest(const char *request)
{
    return MainModule::LocalRequest.compare(QLatin1String(request), Qt::CaseInsensitive) == 0;
}

bool IsAcceptedDevicePassword(const QString &password)
{
    return password.size() >= 4 && MainModule::IsAlphanumeric(password);
}

QString ModelOfTypeText(const QString &typeText)
{
    for (const char *word : ModelWords) {
        if (typeText.contains(QLatin1String(word), Qt::CaseInsensitive))
            return QLatin1String(word);
    }
    return QString();
}

QString ModelDisplayName(const QString &model)
{
    if (model.compare(QLatin1String("Orvel"), Qt::CaseInsensitive) == 0)
        return MainModule::ModelAliasOrvel;
    if (model.compare(QLatin1String("Fenna"), Qt::CaseInsensitive) == 0)
        return MainModule::ModelAliasFenna;
    if (model.compare(QLatin1String("Quenda"), Qt::CaseInsensitive) == 0)
        return MainModule::ModelAliasQuenda;
    if (model.compare(QLatin1String("Ilvar"), Qt::CaseInsensitive) == 0)
        return MainModule::ModelAliasIlvar;
    return QString();
}

bool TypeTextOfModelAnswer(const QString &answer, QString *typeText)
{
    // On false, typeText is left untouched. The 5 skipped below is the length of "#DVC:".
    if (!BeginsWith(answer, "#DVC:"))
        return false;
    *typeText = answer.mid(5).trimmed();
    return true;
}

// Only the start of the answer counts, and no prefix tested here begins another, so the order of
// the tests does not affect the verdict. An empty answer matches none and gives Other.
ConsoleAnswer JudgeConsoleAnswer(const QString &answer)
{
    if (BeginsWith(answer, "102:"))
        return ConsoleAnswer::Retry;
    if (BeginsWith(answer, "003:"))
        return ConsoleAnswer::DeviceError;
    if (BeginsWith(answer, "001:"))
        return ConsoleAnswer::PinWanted;
    if (BeginsWith(answer, "002:"))
        return ConsoleAnswer::PukWanted;
    if (BeginsWith(answer, "103:"))
        return ConsoleAnswer::Open;
    // Lines a device prints while it starts up.
    for (const char *startUp :
         {"+WIND", "SIM", "Software", "Production Date", "IMEI", "Serial", "Firmware", "Hardware"}) {
        if (BeginsWith(answer, startUp))
            return ConsoleAnswer::Retry;
    }
    if (BeginsWith(answer, "106:"))
        return ConsoleAnswer::Retry;
    if (BeginsWith(answer, "109:"))
        return ConsoleAnswer::WrongPassword;
    return ConsoleAnswer::Other;
}

SimCodeAnswer JudgeSimCodeAnswer(const QString &answer)
{
    // "OK" with more text behind it is accepted too.
    if (BeginsWith(answer, "OK"))
        return SimCodeAnswer::Accepted;
    if (BeginsWith(answer, "001:"))
        return SimCodeAnswer::PinWanted;
    if (BeginsWith(answer, "002:"))
        return SimCodeAnswer::PukWanted;
    return SimCodeAnswer::Other;
}

bool DeviceVersionOfAnswer(const QString &answer, QString *version)
{
    // "Software Version: 04.20" gives "04.20". A trailing blank or CR would take one of the five
    // places, so the answer has to come without them.
    if (!BeginsWith(answer, "Software Version:"))
        return false;
    *version = answer.right(5);
    return true;
}

GenerationCheck CompareGenerations(const QString &configurationVersion, const QString &deviceVersion)
{
    // Only the configuration's version may be empty and still count as 5 or later. An empty one
    // against a device at 4.2 therefore gives DeviceBelowFive.
    const bool configurationFive =
        configurationVersion.isEmpty() || MainModule::FirmwareVersionValue(configurationVersion) >= 5;
    const bool deviceFive = MainModule::FirmwareVersionValue(deviceVersion) >= 5;
    if (configurationFive && !deviceFive)
        return GenerationCheck::DeviceBelowFive;
    if (!configurationFive && deviceFive)
        return GenerationCheck::DeviceFiveOrLater;
    return GenerationCheck::Same;
}

SimCapacity ParseSimCapacity(const QString &answer)
{
    SimCapacity result;
    // With '+CPBS: "SM",12,250', CR and "OK", the cuts leave 'SM",12,250...', then '12,250...',
    // then '250...', and the capacity is 250. Another phone book's name keeps the default outcome,
    // TryAgain.
    if (!BeginsWith(answer, "+CPBS:"))
        return result;
    // The phone book's name comes first, between double quotes.
    QString text = answer.mid(6).trimmed().mid(1);
    if (!BeginsWith(text, "SM"))
        return result;
    text = text.mid(4); // "SM", the closing quote and the comma
    const int comma = text.indexOf(QLatin1Char(','));
    if (comma < 0) {
        result.outcome = SimCapacity::SimError;
        return result;
    }
    text = text.mid(comma + 1);
    const int lineEnd = text.indexOf(CR);
    // Without a CR the total may be cut short, and with the CR in first place there is none; both
    // stay TryAgain.
    if (lineEnd <= 0)
        return result;
    bool number = false;
    const double total = text.left(lineEnd).trimmed().toDouble(&number);
    // "nan" and "inf" read as numbers to the conversion, but are none.
    if (!number || !std::isfinite(total)) {
        result.outcome = SimCapacity::SimError;
        return result;
    }
    // A total far below 1 is shown as it stands, within the range of int.
    result.value = total > 999 ? 999 : total < -1e9 ? -1000000000 : int(total);
    // Judged on the converted value: 0.9 becomes 0 and is Invalid, while 1200 has been cut to 999
    // and is Found. The limits apply before the conversion because a double outside the range of
    // int has no defined result.
    result.outcome = result.value < 1 ? SimCapacity::Invalid : SimCapacity::Found;
    return result;
}

QString RecordLinesOfPageAnswer(const QString &answer)
{
    if (answer.compare(QLatin1String("OK"), Qt::CaseInsensitive) == 0)
        return QString();
    QString text = answer;
    // '#READ="S001,a"' CR '#READ="S002,b"' CR 'OK' becomes 'S001,a' CR 'S002,b' CR. The chop takes
    // the CR before "OK" as well, which is why one is added again at the end.
    text.remove(QLatin1String("#READ=\""), Qt::CaseInsensitive);
    text.replace(QStringLiteral("\"\r"), QString(CR));
    const QString closing = QString(CR) + QLatin1String("OK");
    if (text.endsWith(closing, Qt::CaseSensitive))
        text.chop(closing.size());
    // The last record line of a page stays apart from the first of the next.
    if (!text.isEmpty() && !text.endsWith(CR))
        text += CR;
    return text;
}

QString WithoutSimOverflow(const QString &text, int capacity)
{
    QString kept;
    for (const QString &piece : text.split(CR)) {
        if (piece.isEmpty())
            continue;
        const QChar letter = piece.at(0).toUpper();
        bool passes = true;
        // A capacity above 0 limits S records alone; U and R records then pass unchecked.
        if (capacity == 0) {
            passes = letter != QLatin1Char('S') && letter != QLatin1Char('U') && letter != QLatin1Char('R');
        } else if (letter == QLatin1Char('S')) {
            bool number = false;
            // The three characters after the letter must form a number: at capacity 10, "S010"
            // stays, while "S011" and "S0x1" are dropped.
            const int position = piece.mid(1, 3).toInt(&number);
            passes = number && position > 0 && position <= capacity;
        }
        if (passes)
            kept += piece + CR;
    }
    return kept;
}

QStringList LinesOfText(const QString &text)
{
    QStringList lines = text.split(CR);
    // Splitting an empty text yields one empty piece, so this also turns empty text into an empty
    // list. Empty lines further inside are kept.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString DeviceErrorText(const QString &reply)
{
    QString text = ModuleDynamicConstant::KErrorComPort(MainModule::Language);
    if (!reply.isEmpty())
        text += CR + QStringLiteral("'") + reply + QStringLiteral("'");
    return text;
}

} // namespace LocalTransfer

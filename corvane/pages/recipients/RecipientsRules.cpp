/*
 * Translates between the stored tokens of special recipients and their display texts, builds the
 * record from the form, and decides which keys the form's fields take. One table drives the three
 * lookups: two narrow it to the rows the destination accepts, while the one used for building a
 * record searches every row. Nothing is kept between calls, so the language is passed in wherever
 * display texts are compared or returned.
 */
#include "corvane/pages/recipients/RecipientsRules.h"

#include "corvane/device/InputChecks.h"
#include "corvane/pages/common/KeyFilters.h"
#include "corvane/texts/ModuleDynamicConstant.h"

namespace RecipientsRules {

namespace {

namespace K = ModuleDynamicConstant;

struct Special {
    const char *token;
    QString (*display)(const QString &language);
    bool inCallFields;
};

const Special Specials[] = {
    {"##0", K::KTooltipEditRecipientTwitter, false},  {"##1", K::KTooltipEditRecipientLastCall, true},
    {"##2", K::KTooltipEditRecipientLastData, true},  {"##3", K::KTooltipEditRecipientLastSMS, true},
    {"##4", K::KTooltipEditRecipientDevice, false},   {"##5", K::KTooltipEditRecipientConsole, true},
};

// An SMS destination takes every row, a call destination only the flagged ones. "##0" with Call
// therefore matches nothing, and DisplayTextOfToken answers an empty text for it.
bool Applies(const Special &special, Destination destination)
{
    return destination == Destination::Sms || special.inCallFields;
}

// -1 means no key. It lies below every character code, so one comparison lets an empty key through
// the filters.
int CodeOf(const QString &key) { return key.isEmpty() ? -1 : key.at(0).unicode(); }

} // namespace

QString DisplayTextOfToken(const QString &cell, Destination destination, const QString &language)
{
    for (const Special &special : Specials) {
        if (Applies(special, destination) && cell == QLatin1String(special.token))
            return special.display(language);
    }
    return QString();
}

QString TokenOfText(const QString &text, const QString &language)
{
    for (const Special &special : Specials) {
        if (text == special.display(language))
            return QLatin1String(special.token);
    }
    return text;
}

bool IsAcceptedDisplayText(const QString &text, Destination destination, const QString &language)
{
    for (const Special &special : Specials) {
        if (Applies(special, destination) && text == special.display(language))
            return true;
    }
    return false;
}

QString EventCellText(int eventNumber)
{
    if (eventNumber < 0)
        return QString();
    // Two is the least width, not a limit: 7 gives "07", 12 stays "12". Event 0 gives "00", which
    // keeps it distinct from the empty cell.
    return QStringLiteral("%1").arg(eventNumber, 2, 10, QLatin1Char('0'));
}

int EventNumberOfCell(const QString &cell)
{
    bool number = false;
    // toInt reads base 10 by default, so the leading zero does no harm: "08" gives 8.
    const int value = cell.trimmed().toInt(&number);
    return number ? value : 0;
}

QStringList RecordOfForm(const QString &recordId, const FormValues &form, const QString &language)
{
    // A ticked box without an SMS text is stored as "0".
    const bool include = form.include && !form.smsText.isEmpty();
    return {recordId,
            MainModule::RemoveControlCharacters(form.name),
            EventCellText(form.eventNumber),
            TokenOfText(form.phone1, language),
            TokenOfText(form.phone2, language),
            TokenOfText(form.sms, language),
            TokenOfText(form.xsms, language),
            MainModule::RemoveControlCharacters(form.email),
            MainModule::RemoveControlCharacters(form.smsText),
            include ? QStringLiteral("1") : QStringLiteral("0")};
}

bool NameKeyRefused(const QString &key)
{
    const int code = CodeOf(key);
    return code >= 0 && KeyFilters::RefuseTextKey(code, u"\",");
}

bool EmailKeyRefused(const QString &key)
{
    const int code = CodeOf(key);
    // The editing keys must pass before the range test below, which would refuse those with codes
    // under 32.
    if (code < 0 || KeyFilters::IsEditingKey(code))
        return false;
    if (code == '"' || code == ',')
        return true;
    // Space (32) to "}" (125) pass; "~" (126) and "é" (233) are refused.
    return !(code >= 32 && code <= 125);
}

bool SmsTextKeyRefused(const QString &key)
{
    const int code = CodeOf(key);
    return code >= 0 && KeyFilters::RefuseSmsTextKey(code);
}

DestinationKey DestinationKeyOf(const QString &text, int selectionStart, int selectionLength, const QString &key,
                                bool numberEntry)
{
    const int code = CodeOf(key);
    if (code < 0 || KeyFilters::IsEditingKey(code))
        return {false, false};
    if (numberEntry)
        return {KeyFilters::RefuseSenderKey(text, selectionStart, selectionLength, key.at(0)), false};
    // The key alone decides; a key that types makes the field start over.
    const bool refused = KeyFilters::RefuseSenderKey(QString(), 0, 0, key.at(0));
    // Here the two flags are opposites: an accepted key gives {false, true}, a refused one {true,
    // false} and the field keeps its text.
    return {refused, !refused};
}

} // namespace RecipientsRules

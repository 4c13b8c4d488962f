#pragma once

#include <QString>
#include <QStringList>

// The rules of the Recipients page that need no widget: the special
// recipients and their texts, the record assembled from the form, and the
// key filters of the form's fields.
namespace RecipientsRules {

// A destination field (call, alternate call, SMS, extended SMS) may name a
// special recipient instead of a number: a token "##0" to "##5" in the
// record, shown in the form by its display text.
enum class Destination { Call, Sms };

// The token's display text in the language; empty for a text that is no
// token the destination shows as such ("##0" and "##4" are shown as they
// stand in the call fields).
QString DisplayTextOfToken(const QString &cell, Destination destination, const QString &language);

// The token whose display text in the language the text is; the text itself
// when it is none. All six display texts are recognised in every field.
QString TokenOfText(const QString &text, const QString &language);

// Whether the text is one of the display texts the destination accepts as
// it stands: four in the call fields (last voice, last data, last SMS,
// console), all six in the SMS fields.
bool IsAcceptedDisplayText(const QString &text, Destination destination, const QString &language);

// The event cell of a record: the event number with at least two digits,
// empty for none (a negative number).
QString EventCellText(int eventNumber);
// The event number a cell stands for: its integer value, 0 for a cell that
// is no number (an empty one included).
int EventNumberOfCell(const QString &cell);

// What the form holds, as the record writer reads it.
struct FormValues {
    QString name;
    int eventNumber = -1; // -1 no event chosen
    QString phone1;
    QString phone2;
    QString sms;
    QString xsms;
    QString email;
    QString smsText;
    bool include = false;
};

// The record's ten cells from the form: the record ID, the name, the event,
// the four destinations with display texts turned into tokens, the e-mail,
// the SMS text and the include flag ("1" only for a ticked box beside a
// text). Control characters, which would end a record line inside a field,
// are left out of the name, the e-mail and the SMS text.
QStringList RecordOfForm(const QString &recordId, const FormValues &form, const QString &language);

// The key filters, by the typed key as a one-character text; true refuses
// the key. The editing keys (clipboard, cursor, Tab, deletion) always pass.
// Name: no double quote, comma or "~", no other control character.
bool NameKeyRefused(const QString &key);
// E-mail: as the name, and nothing beyond ASCII.
bool EmailKeyRefused(const QString &key);
// SMS text: no double quote or "~", no other control character; a comma
// passes.
bool SmsTextKeyRefused(const QString &key);

// A destination field's key: only "0" to "9", "#", "*" and "+" type, and
// only when the text they make is a dial string. In number entry that is
// the field's text with the key in place of the selection (or at the caret);
// while the field shows a special recipient it is the key alone, which then
// replaces the field's text (startsOver).
struct DestinationKey {
    bool refused;
    bool startsOver;
};
DestinationKey DestinationKeyOf(const QString &text, int selectionStart, int selectionLength, const QString &key,
                                bool numberEntry);

} // namespace RecipientsRules

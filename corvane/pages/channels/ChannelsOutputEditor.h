#pragma once

#include <QString>
#include <QStringList>

// What the relay-output, battery and temperature editors decide without a
// widget.
namespace ChannelsOutputEditor {

// The key filter of the names and traces: true refuses the character code.
// Editing keys pass; the double quote, the comma, the tilde and the other
// control characters are refused.
bool RefuseTextKey(int code);

// The key filter of the battery and temperature thresholds: editing keys and
// digits pass; a "-" only on the temperature record (H013) and only as the
// first and single "-" of the text it leaves.
bool RefuseThresholdKey(const QString &recordId, const QString &text, int selectionStart, int selectionLength,
                        const QString &key);

// Whether a threshold's text, once cleaned, is accepted for the record:
// empty, or a whole number in 3200...4200 for H010 and -40...85 for H013.
bool ThresholdAccepted(const QString &recordId, const QString &cleaned);

} // namespace ChannelsOutputEditor

// The checks of the Channels forms before a record is written: names and
// traces free of double quotes and commas, thresholds whole numbers within
// their ranges and rewritten plainly. Each check stops at the first field
// it refuses (beep, whole text selected, focus on the field).
#include "corvane/pages/channels/ChannelsValidators.h"

#include "corvane/pages/channels/ChannelsEditorFamilies.h"
#include "corvane/pages/channels/ModuleChannels.h"
#include "corvane/pages/common/RecordRows.h"
#include "corvane/shell/WindowMain.h"
#include "platform/PagePanel.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <limits>

namespace ChannelsValidators {

bool WholeNumberPasses(const QString &text, long long lo, long long hi, bool ranged, QString *plain)
{
    if (text.isEmpty()) {
        if (plain)
            *plain = text;
        return true;
    }
    bool number = false;
    const long long value = text.toLongLong(&number);
    if (!number || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return false;
    if (ranged && (value < lo || value > hi))
        return false;
    if (plain)
        *plain = QString::number(value);
    return true;
}

void AnalogRange(bool ntc, bool fahrenheit, long long *lo, long long *hi)
{
    if (ntc && fahrenheit) {
        *lo = -40;
        *hi = 140;
    } else if (ntc) {
        *lo = -40;
        *hi = 60;
    } else {
        *lo = 0;
        *hi = 99999;
    }
}

bool BattTempRange(const QString &recordId, long long *lo, long long *hi)
{
    if (recordId == QLatin1String("H010")) {
        *lo = 3200;
        *hi = 4200;
        return true;
    }
    if (recordId == QLatin1String("H013")) {
        *lo = -40;
        *hi = 85;
        return true;
    }
    return false;
}

} // namespace ChannelsValidators

namespace ModuleChannels {

namespace {

// A refused field: beep, its text selected and the focus in it. The field
// that loses the focus to it is not refused in turn on leaving.
bool Refuse(QLineEdit *field)
{
    ChannelsEditor::RefuseOnLeaving(field);
    return false;
}

// A name or a trace: a field the model lacks (hidden) is not looked at.
bool TextPasses(QLineEdit *field)
{
    return field->isHidden() || pages::FreeOfQuoteAndComma(field->text()) || Refuse(field);
}

// A threshold is checked only while the record uses it: a field the model
// lacks (hidden) or the record's state has switched off (a disabled input or
// counter) keeps the value it was stored with, which the user cannot reach
// to change.
bool NumberPasses(QLineEdit *field, long long lo, long long hi, bool ranged = true)
{
    if (field->isHidden() || !field->isEnabledTo(WindowMainInstance()->PagePanelChannels()))
        return true;
    QString plain;
    if (!ChannelsValidators::WholeNumberPasses(field->text(), lo, hi, ranged, &plain))
        return Refuse(field);
    if (plain != field->text())
        field->setText(plain);
    return true;
}

bool AnalogThresholdPasses(QLineEdit *field)
{
    const WindowMain *w = WindowMainInstance();
    long long lo = 0;
    long long hi = 0;
    ChannelsValidators::AnalogRange(w->RBChannelsAnalogInputsEnable(2)->isChecked(),
                                    w->RBChannelsAnalogInputsNTC(1)->isChecked(), &lo, &hi);
    return NumberPasses(field, lo, hi);
}

bool BattTempThresholdPasses(QLineEdit *field)
{
    long long lo = 0;
    long long hi = 0;
    const bool ranged = ChannelsValidators::BattTempRange(WindowMainInstance()->LblChannelsIndex()->text(), &lo, &hi);
    return NumberPasses(field, lo, hi, ranged);
}

} // namespace

bool ValidateEditChannelsDigitalInputs()
{
    const WindowMain *w = WindowMainInstance();
    return TextPasses(w->TFChannelsDigitalInputsEditName()) && TextPasses(w->TFChannelsDigitalInputsUsersEditTrace());
}

bool ValidateEditChannelsAnalogInputs()
{
    const WindowMain *w = WindowMainInstance();
    if (!TextPasses(w->TFChannelsAnalogInputsEditName()) || !AnalogThresholdPasses(w->TFChannelsAnalogInputsEditThrB())
        || !AnalogThresholdPasses(w->TFChannelsAnalogInputsEditThrA()))
        return false;
    // An empty top value stands for the device's full scale of 10.
    if (w->TFChannelsAnalogInputsEditTop()->text().isEmpty())
        w->TFChannelsAnalogInputsEditTop()->setText(QStringLiteral("10"));
    return TextPasses(w->TFChannelsAnalogInputsEditTrace());
}

bool ValidateEditChannelsCounterInputs()
{
    const WindowMain *w = WindowMainInstance();
    return TextPasses(w->TFChannelsCounterInputsEditName()) && TextPasses(w->TFChannelsCounterInputsUsersEditTrace());
}

bool ValidateEditChannelsTimeCounters()
{
    const WindowMain *w = WindowMainInstance();
    return TextPasses(w->TFChannelsTimeCountersEditName()) && NumberPasses(w->TFChannelsTimeCountersEditThr(), 0, 999999)
        && TextPasses(w->TFChannelsTimeCountersEditTrace());
}

bool ValidateEditChannelsPulseCounters()
{
    const WindowMain *w = WindowMainInstance();
    return TextPasses(w->TFChannelsPulseCountersEditName()) && NumberPasses(w->TFChannelsPulseCountersEditThrB(), 0, 3000)
        && NumberPasses(w->TFChannelsPulseCountersEditThrA(), 0, 3000)
        && NumberPasses(w->TFChannelsPulseCountersEditThrT(), 0, 999999)
        && TextPasses(w->TFChannelsPulseCountersEditTrace());
}

bool ValidateEditChannelsDigitalOutputs()
{
    // The relay's trace goes to the device escaped like every field; only
    // the name is held to the rule.
    return TextPasses(WindowMainInstance()->TFChannelsDigitalOutputsEditName());
}

bool ValidateEditChannelsBattTemp()
{
    const WindowMain *w = WindowMainInstance();
    return TextPasses(w->TFChannelsBattTempEditName()) && BattTempThresholdPasses(w->TFChannelsBattTempEditThrB())
        && BattTempThresholdPasses(w->TFChannelsBattTempEditThrA())
        && TextPasses(w->TFChannelsBattTempUsersEditTrace());
}

} // namespace ModuleChannels

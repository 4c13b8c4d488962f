/*
 * Builds the rows of the local-control and audio-message popups from the keyed texts of a
 * language, with the device model deciding how many rows there are. The row builders take model
 * and language as arguments, while the two fill functions read both from MainModule and put the
 * result into the combo box. Model names are compared exactly, case included.
 */
#include "corvane/texts/ChoiceLists.h"

#include "corvane/records/MainModule.h"
#include "corvane/texts/ModuleDynamicConstant.h"

#include <QComboBox>

namespace {

bool HasShortAudioList(const QString &model)
{
    return model == QLatin1String("Fenna") || model == QLatin1String("Quenda") || model == QLatin1String("Ilvar");
}

bool HasFullLocalControl(const QString &model)
{
    return model == QLatin1String("Orvel") || model == QLatin1String("Quenda");
}

// Modes 0 to 8. The rows beyond them stand at the end of the list, so cutting them off leaves each
// remaining row index equal to its stored mode.
constexpr int kLocalControlRowsOfEveryModel = 9;

} // namespace

QString ReplaceCapacityPlaceholder(const QString &text, int capacity)
{
    static const QString placeholder = QStringLiteral("%capacity%");
    QString result = text;
    const int at = result.indexOf(placeholder);
    if (at >= 0)
        result.replace(at, placeholder.size(), QString::number(capacity));
    return result;
}

QString ReplaceOutputPlaceholder(const QString &text, const QString &outputNumber)
{
    QString result = text;
    return result.replace(QLatin1String("<x>"), outputNumber);
}

QStringList LocalControlModeTexts(const QString &language)
{
    using namespace ModuleDynamicConstant;
    return {
        KDisable(language),
        KDigitalOutputsLocalControl01(language),
        KDigitalOutputsLocalControl02(language),
        KDigitalOutputsLocalControl03(language),
        KDigitalOutputsLocalControl04(language),
        KDigitalOutputsLocalControl05(language),
        KDigitalOutputsLocalControl06(language),
        KDigitalOutputsLocalControl07(language),
        KDigitalOutputsLocalControl08(language),
        KDigitalOutputsLocalControl09(language),
        KDigitalOutputsLocalControl10(language),
        KDigitalOutputsLocalControl11(language),
        KDigitalOutputsLocalControl12(language),
        KDigitalOutputsLocalControl13(language),
        KDigitalOutputsLocalControl14(language),
    };
}

QStringList LocalControlModeRows(const QString &outputNumber, const QString &model, const QString &language)
{
    QStringList rows = LocalControlModeTexts(language);
    for (int i = 1; i < rows.size(); ++i)
        rows[i] = ReplaceOutputPlaceholder(rows.at(i), outputNumber);
    if (!HasFullLocalControl(model))
        rows = rows.mid(0, kLocalControlRowsOfEveryModel);
    return rows;
}

void FillLocalControlModeList(QComboBox *popup, const QString &outputNumber)
{
    popup->clear();
    popup->addItems(LocalControlModeRows(outputNumber, MainModule::DeviceModel, MainModule::Language));
}

QList<ChoiceRow> AudioMessageRows(const QString &model, const QString &language)
{
    using namespace ModuleDynamicConstant;
    QList<ChoiceRow> rows{{KAudioNone(language), QStringLiteral("0")}};
    if (!HasShortAudioList(model)) {
        const QString tone = KAudioTone(language);
        for (int n = 1; n <= 9; ++n)
            rows.append({tone + QLatin1Char(' ') + QString::number(n), QString::number(n)});
    }
    rows.append({KAudioVoice(language), QStringLiteral("V")});
    return rows;
}

void FillAudioMessageList(QComboBox *popup, const QString &storedTag)
{
    const QString &model = MainModule::DeviceModel;
    // These are the row counts of AudioMessageRows: none and voice make 2, and the nine tones
    // bring it to 11. They must change together with that function, or the popup would be cleared
    // and refilled on every call.
    const int wanted = HasShortAudioList(model) ? 2 : 11;
    if (popup->count() != wanted) {
        popup->clear();
        for (const ChoiceRow &row : AudioMessageRows(model, MainModule::Language))
            popup->addItem(row.text, row.tag);
    }
    // The row is found by tag because its index depends on the model: "V" is row 1 of the short
    // list and row 10 of the long one. A stored "3" has no row in the short list, so findData
    // gives -1 and row 0 is selected.
    const int found = popup->findData(storedTag);
    popup->setCurrentIndex(found >= 0 ? found : 0);
}

/*
 * Builds the factory records of the system, channel, command and policy pages and swaps them into
 * the page lists. Each loader makes its rows in memory, with labels in the current Language, and
 * replaces the list only when the model word is one of the four known ones; otherwise the list
 * stays as it was. Cells are placed by position with the record ID first, so adding or dropping
 * one shifts the meaning of those after it. Firmware level changes some system and policy records,
 * and the model selects the channels.
 */
#include "corvane/records/FactoryDefaults.h"

#include "corvane/records/ConfigurationText.h"
#include "corvane/records/DeviceTemplates.h"
#include "corvane/records/MainModule.h"
#include "corvane/records/RecordLines.h"
#include "corvane/records/PageListStore.h"
#include "corvane/records/ProgramFiles.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/ListBox.h"

#include <QStringList>

namespace MainModule {

namespace K = ModuleDynamicConstant;

namespace {

using Rows = QList<QStringList>;

// The model word as one of the four, compared without regard to case; empty
// for any other word.
QString KnownModel(const QString &model)
{
    // Returning the table's own spelling, "Orvel" for "orvel", lets the callers compare with a
    // plain, case-sensitive ==.
    for (const QString &word : ModelWords()) {
        if (model.compare(word, Qt::CaseInsensitive) == 0)
            return word;
    }
    return QString();
}

void ReplaceRows(platform::ListBox *list, const Rows &rows)
{
    list->DeleteAllRows();
    list->AddRows(rows, Qt::AlignCenter);
    // Leaves no row selected in the list; SelectedRows is not touched.
    list->SetListIndex(-1);
}

// Whether the minutes popup of the web link's maximum interval is enabled in
// itself (whatever its page's state); the Policy page sets it when it shows or
// edits a web link, so the default follows the form last shown.
bool PolicyWebMaxMinutesEnabled()
{
    ConfigurationWindow *window = ShownIn();
    // Without a window the answer is true, so the policy default then takes its minutes form.
    return !window || window->PolicyWebMaxMinutesEnabled();
}

QString ThreeDigitId(char letter, int number)
{
    return QLatin1Char(letter) + QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0'));
}

} // namespace

// A missing file, a missing key and an empty value all give an empty string, and nothing is shown
// to the user.
QString FactoryDevicePassword()
{
    QString text;
    if (!ReadProgramTextFile(BaseFolderPath + QStringLiteral("DeviceConfig") + PathSeparator +
                                 QStringLiteral("FactorySettings.txt"),
                             &text))
        return QString();
    // Line ends are made uniform first, so splitting at CR alone is enough.
    const QStringList lines = NormalizeLineEnds(text).split(QChar(13));
    const QLatin1String key("DevicePassword=");
    for (const QString &line : lines) {
        const QString text = line.trimmed();
        // The first line with the key wins, even if its value is empty. Spaces around the line and
        // the value are dropped, but a space before the equals sign keeps the line from matching.
        if (text.startsWith(key, Qt::CaseInsensitive))
            return text.mid(key.size()).trimmed();
    }
    return QString();
}

void LoadDefaultSystem(const QString &model)
{
    const QString l = Language;
    const QStringList y001 = {"Y001", K::KDefaultSystemDevice(l), "", "", "0", "", FactoryDevicePassword(), ""};
    const QStringList y002 = {"Y002", K::KDefaultSystemAPN(l), "", "", ""};
    const QStringList y003 = {"Y003", K::KDefaultSystemSMTP(l), "", "25", "", ""};
    const QStringList y004 = {"Y004", K::KDefaultSystemPOP3(l), "", "110", "", "", "0"};
    const QStringList y005 = {"Y005", K::KDefaultSystemRemoteTrace(l), "0"};
    const QStringList y006 = {"Y006", K::KDefaultSystemTwitter(l), "", "", ""};
    // From firmware 5 the record has one cell more, six instead of five, and no preset trigger
    // address.
    const QStringList y007 = FirmwareAtLeast(5)
                                 ? QStringList{"Y007", K::KDefaultSystemIFTTT(l), "", "", "", ""}
                                 : QStringList{"Y007", K::KDefaultSystemIFTTT(l), "", IftttTriggerAddress, ""};

    const QString word = KnownModel(model);
    if (word.isEmpty())
        return;
    Rows rows = {y001, y002};
    // Rows are added in ascending ID order with gaps. Orvel on firmware 5 gets Y001, Y002, Y005,
    // Y006 and Y007; Fenna on older firmware gets Y001 to Y005 and Y007.
    if (!FirmwareAtLeast(5))
        rows << y003 << y004;
    rows << y005;
    if (word == QLatin1String("Orvel"))
        rows << y006;
    rows << y007;
    ReplaceRows(PageListbox(3), rows);
}

void LoadDefaultCommands(const QString &model)
{
    const QString l = Language;
    // Some cells contain commas, which are also the field separator of a record line;
    // SerializePage passes them through EscapeRecordField when the text is built.
    Rows rows = {
        {"C001", K::KDefaultCommandsStatus(l), "D", "0", "STATUS REQUEST", "status"},
        {"C002", K::KDefaultCommandsOut1On(l), "S1", "1", "OUT 1 ON REQUEST", "out1=1,"},
        {"C003", K::KDefaultCommandsOut2On(l), "S2", "2", "OUT 2 ON REQUEST", "out2=1,"},
        {"C004", K::KDefaultCommandsOut1Off(l), "R1", "4", "OUT 1 OFF REQUEST", "out1=0"},
        {"C005", K::KDefaultCommandsOut2Off(l), "R2", "5", "OUT 2 OFF REQUEST", "out2=0"},
        {"C006", K::KDefaultCommandsOut1Pulse(l), "P1", "3", "OUT 1 PULSE REQUEST", "out1=1,000003"},
        {"C007", K::KDefaultCommandsOut2Pulse(l), "P2", "6", "OUT 2 PULSE REQUEST", "out2=1,000003"},
    };
    if (KnownModel(model).isEmpty())
        return;
    // C008 to C020 hold only their ID, thirteen empty slots that bring the page to twenty records.
    for (int number = 8; number <= 20; ++number)
        rows.append({ThreeDigitId('C', number)});
    ReplaceRows(PageListbox(5), rows);
}

void LoadDefaultChannels(const QString &model)
{
    const QString l = Language;
    // Digital inputs, the power-supply monitor and the counter inputs.
    auto input = [](const char *id, const QString &label, const char *name) {
        // The name goes in twice, as the fourth cell and as the last; the other channel helpers do
        // the same with different cells between.
        return QStringList{id, label, "1", name, "3", "0", "0", name};
    };
    // The battery, the analog inputs and the internal temperature.
    auto analog = [](const char *id, const QString &label, const char *name, const char *low, const char *high,
                     const char *hysteresis, const char *top, const QString &unit) {
        // Fourteen cells in all. The battery gets low 3200, high 4200, hysteresis 10 and top 4200,
        // with the unit just before the closing name.
        return QStringList{id, label, "1", name, "3", "0", "0", low, high, hysteresis, "0", top, unit, name};
    };
    auto timeCounter = [](const char *id, const QString &label, const char *name) {
        return QStringList{id, label, "0", name, "3", "0", "0", "0", name};
    };
    auto pulseCounter = [](const char *id, const QString &label, const char *name) {
        return QStringList{id, label, "0", name, "0", "0", "0", "0", "0", "0", "100", "1", "0", "CNT", name};
    };
    auto output = [](const char *id, const QString &label, const char *name) {
        return QStringList{id, label, "1", name, "0", "0", "0", "1", "0", name};
    };
    // The literal is split because a hex escape takes in every hex digit that follows, and the
    // letter C is one. The two bytes are the degree sign in UTF-8.
    const QString degreesCelsius = QString::fromUtf8("\xC2\xB0" "C");
    // Entry n - 1 must hold record n, because the rows are picked by number below. A record
    // inserted or moved here would shift what every model gets.
    const QStringList records[24] = {
        input("H001", K::KDefaultChannelI1(l), "I1"),
        input("H002", K::KDefaultChannelI2(l), "I2"),
        input("H003", K::KDefaultChannelI3(l), "I3"),
        input("H004", K::KDefaultChannelI4(l), "I4"),
        input("H005", K::KDefaultChannelI5(l), "I5"),
        input("H006", K::KDefaultChannelI6(l), "I6"),
        input("H007", K::KDefaultChannelI7(l), "I7"),
        input("H008", K::KDefaultChannelI8(l), "I8"),
        input("H009", K::KDefaultChannelMain(l), "MAIN"),
        analog("H010", K::KDefaultChannelBatt(l), "BATT", "3200", "4200", "10", "4200", QStringLiteral("mV")),
        analog("H011", K::KDefaultChannelA1(l), "A1", "0", "10", "3", "10", QStringLiteral("V")),
        analog("H012", K::KDefaultChannelA2(l), "A2", "0", "10", "3", "10", QStringLiteral("V")),
        analog("H013", K::KDefaultChannelTemp(l), "TEMP", "-40", "85", "3", "85", degreesCelsius),
        input("H014", K::KDefaultChannelC1(l), "C1"),
        input("H015", K::KDefaultChannelC2(l), "C2"),
        timeCounter("H016", K::KDefaultChannelT1(l), "T1"),
        timeCounter("H017", K::KDefaultChannelT2(l), "T2"),
        pulseCounter("H018", K::KDefaultChannelP1(l), "P1"),
        pulseCounter("H019", K::KDefaultChannelP2(l), "P2"),
        {"H020", K::KDefaultChannelGeofence(l), "0", "0", "0", "0", "GEOFENCE", "0", ""},
        output("H021", K::KDefaultChannelO1(l), "O1"),
        output("H022", K::KDefaultChannelO2(l), "O2"),
        output("H023", K::KDefaultChannelO3(l), "O3"),
        output("H024", K::KDefaultChannelO4(l), "O4"),
    };

    // The record numbers that each model carries.
    QList<int> numbers;
    // Both ends are included, so range(1, 4) adds four numbers.
    auto range = [&numbers](int first, int last) {
        for (int n = first; n <= last; ++n)
            numbers.append(n);
    };
    const QString word = KnownModel(model);
    if (word == QLatin1String("Orvel")) {
        range(1, 22);
    } else if (word == QLatin1String("Fenna")) {
        // Nine records, from H009 to H022 with gaps.
        numbers = {9, 10, 13, 14, 16, 18, 20, 21, 22};
    } else if (word == QLatin1String("Quenda")) {
        range(9, 22);
    } else if (word == QLatin1String("Ilvar")) {
        // Twenty records: H001 to H004, then H009 to H024. Only this model gets H023 and H024.
        range(1, 4);
        range(9, 24);
    } else {
        return;
    }
    Rows rows;
    for (const int n : numbers)
        rows.append(records[n - 1]);
    ReplaceRows(PageListbox(4), rows);
}

void LoadDefaultPolicy(const QString &model)
{
    const QString l = Language;
    // Enabled on all seven weekdays, from 00:00 to 23:59.
    auto timeWindow = [](const char *id, const QString &label) {
        // Makes the twelve cells shared by the first three policy records: ID, label, "1", seven
        // day flags and two times. Each caller appends its own closing cells.
        QStringList cells = {id, label, "1"};
        for (int day = 0; day < 7; ++day)
            cells.append(QStringLiteral("1"));
        cells << QStringLiteral("0000") << QStringLiteral("2359");
        return cells;
    };
    Rows rows = {
        timeWindow("P001", K::KDefaultPolicyUsers1(l)) << "0" << "USERS 1",
        timeWindow("P002", K::KDefaultPolicyUsers2(l)) << "0" << "USERS 2",
        timeWindow("P003", K::KDefaultPolicyRecipients(l)) << "RECIPIENTS",
        {"P004", K::KDefaultPolicyIncomingCalls(l), "1", "3", "", "", "15", "0", "CALL FROM"},
        {"P005", K::KDefaultPolicyOriginatedCalls(l), "0", "15", "0", "CALL TO"},
        {"P006", K::KDefaultPolicyIncomingSms(l), "0", "SMS FROM"},
        {"P007", K::KDefaultPolicyOriginatedSms(l), "0", "0", "SMS TO"},
    };
    if (FirmwareAtLeast(5)) {
        // The default depends on the state of the shown window, not only on the arguments. 2880 is
        // 48 times 60, so the two texts differ by the factor between hours and minutes.
        const QString maximum = PolicyWebMaxMinutesEnabled() ? QStringLiteral("02880") : QStringLiteral("48");
        rows.append({"P008", K::KDefaultPolicyWebServices(l), "1", maximum, ""});
    } else {
        rows.append({"P008", K::KDefaultPolicyWebServices(l), "1", "60", "WEB LINK"});
    }
    // The IDs start at P011, so P009 and P010 are not created: n = 1 gives "P011" with a label
    // ending in 1, n = 10 gives "P020".
    for (int n = 1; n <= 10; ++n)
        rows.append({ThreeDigitId('P', 10 + n), K::KDefaultPolicyTamsel(l) + QLatin1Char(' ') + QString::number(n),
                     "", "", ""});

    // The model only decides whether the list is replaced; all four known models get the same
    // eighteen rows.
    if (KnownModel(model).isEmpty())
        return;
    ReplaceRows(PageListbox(6), rows);
}

} // namespace MainModule

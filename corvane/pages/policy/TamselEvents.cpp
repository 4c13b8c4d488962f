/*
 * Decides which events can trigger a Tamsel rule and offers them in the three popups of the rule
 * form. FillTamselEventLists asks TamselEventNumbers for the numbers that the open model and
 * firmware have, turns each into a row text through TamselEventText and the Events table, and
 * copies the finished rows of the first popup to the other two. The event number travels as the
 * item data of its row, so the lists can have gaps and an order of their own.
 */
#include "corvane/pages/policy/TamselEvents.h"

#include "corvane/records/MainModule.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"

#include <QComboBox>

#include <algorithm>
#include <iterator>

namespace TamselEvents {

namespace {

namespace K = ModuleDynamicConstant;

struct Event {
    int number;
    QString (*text)(const QString &language);
};

// The numbers have gaps (there is no 9, 19 or 20), so an entry is found by its number and not by
// its position: 10 stands at index 9. A number that TamselEventNumbers returns needs an entry
// here, or its popup row would have an empty text.
const Event Events[] = {
    {0, K::KEvent00},  {1, K::KEvent01},  {2, K::KEvent02},  {3, K::KEvent03},  {4, K::KEvent04},
    {5, K::KEvent05},  {6, K::KEvent06},  {7, K::KEvent07},  {8, K::KEvent08},  {10, K::KEvent10},
    {11, K::KEvent11}, {12, K::KEvent12}, {13, K::KEvent13}, {14, K::KEvent14}, {15, K::KEvent15},
    {16, K::KEvent16}, {17, K::KEvent17}, {18, K::KEvent18}, {21, K::KEvent21}, {22, K::KEvent22},
    {23, K::KEvent23}, {24, K::KEvent24}, {31, K::KEvent31}, {32, K::KEvent32}, {33, K::KEvent33},
    {34, K::KEvent34}, {35, K::KEvent35}, {36, K::KEvent36}, {37, K::Kevent37}, {38, K::Kevent38},
    {40, K::KEvent40}, {41, K::KEvent41}, {42, K::KEvent42}, {43, K::KEvent43}, {50, K::KEvent50},
    {51, K::KEvent51}, {52, K::KEvent52}, {53, K::KEvent53}, {70, K::KEvent70}, {71, K::KEvent71},
    {72, K::KEvent72}, {73, K::KEvent73}, {75, K::KEvent75}, {80, K::KEvent80}, {81, K::KEvent81},
    {82, K::KEvent82}, {83, K::KEvent83}, {84, K::KEvent84}, {85, K::KEvent85}, {87, K::KEvent87},
    {88, K::KEvent88}, {90, K::KEvent90}, {91, K::KEvent91}, {92, K::KEvent92}, {93, K::KEvent93},
    {94, K::KEvent94}, {95, K::KEvent95}, {96, K::KEvent96},
};

bool Is(const QString &model, const char *name) { return model.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; }

} // namespace

QList<int> TamselEventNumbers(const QString &model, const QString &firmwareVersion)
{
    // The order written in these lists is the order of the popup rows; it need not ascend, as the
    // Ilvar list puts 84 and 85 before 82 and 83.
    QList<int> events;
    if (Is(model, "Fenna"))
        events = {0, 10, 21, 23, 31, 33, 35, 37, 40, 43, 50, 53, 70, 71, 72, 73, 75, 80, 81, 82, 83};
    else if (Is(model, "Quenda"))
        events = {0,  10, 21, 22, 23, 24, 31, 32, 33, 34, 35, 36, 37, 38, 40, 41,
                  42, 43, 50, 51, 52, 53, 70, 71, 72, 73, 75, 80, 81, 82, 83};
    else if (Is(model, "Ilvar"))
        events = {0,  1,  2,  3,  4,  10, 11, 12, 13, 14, 21, 22, 23, 24, 31, 32, 33, 34, 35, 36, 37, 38,
                  40, 41, 42, 43, 50, 51, 52, 53, 70, 71, 72, 73, 75, 80, 81, 84, 85, 82, 83, 87, 88};
    else
        events = {0,  1,  2,  3,  4,  5,  6,  7,  8,  10, 11, 12, 13, 14, 15, 16, 17, 18, 21, 22, 23, 24, 31, 32,
                  33, 34, 35, 36, 37, 38, 40, 41, 42, 43, 50, 51, 52, 53, 70, 71, 72, 73, 75, 80, 81, 82, 83};
    // An empty version is let through before it would reach FirmwareVersionValue. The seven events
    // are appended, so they come last whatever the model.
    if (firmwareVersion.isEmpty() || MainModule::FirmwareVersionValue(firmwareVersion) >= 4.05)
        events << 90 << 91 << 92 << 93 << 94 << 95 << 96;
    return events;
}

QString TamselEventText(int event, const QString &language)
{
    const auto found =
        std::find_if(std::begin(Events), std::end(Events), [event](const Event &e) { return e.number == event; });
    return found == std::end(Events) ? QString() : found->text(language);
}

} // namespace TamselEvents

namespace ModulePolicy {

void FillTamselEventLists()
{
    using namespace MainModule;
    WindowMain *w = WindowMainInstance();
    QComboBox *first = w->ComboPolicyTamselEditEvents();
    QComboBox *others[] = {w->ComboPolicyTamselEditEvents1(), w->ComboPolicyTamselEditEvents2()};
    first->clear();
    for (QComboBox *popup : others)
        popup->clear();
    // The tag -1 keeps this row apart from event 0, which is a real event in each model's list.
    first->addItem(ModuleDynamicConstant::KNone(Language), -1);
    for (int event : TamselEvents::TamselEventNumbers(DeviceModel, FirmwareVersion))
        first->addItem(TamselEvents::TamselEventText(event, Language), event);
    // Copying the rows by index keeps the popups aligned: the same row stands for the same event
    // in all three.
    for (int row = 0; row < first->count(); ++row) {
        for (QComboBox *popup : others)
            popup->addItem(first->itemText(row), first->itemData(row));
    }
    first->setCurrentIndex(0);
    for (QComboBox *popup : others)
        popup->setCurrentIndex(0);
}

} // namespace ModulePolicy

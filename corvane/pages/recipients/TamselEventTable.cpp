/*
 * Selects event numbers by model and firmware, then pairs each with the getter of its text. The
 * per-model lists decide what is offered and in which order; the full table only resolves a number
 * to its getter. EventsOffered builds on EventNumbersOffered, so both give the same numbers in the
 * same sequence. All tables are constant and each call returns a fresh vector.
 */
#include "corvane/pages/recipients/TamselEventTable.h"

#include "corvane/records/MainModule.h"
#include "corvane/texts/ModuleDynamicConstant.h"

#include <initializer_list>

namespace TamselEventTable {

namespace {

namespace K = ModuleDynamicConstant;

// The lookup goes by the number field, not by position, as the numbers have gaps (8 is followed by
// 10). A number added to one of the lists below needs a row here too, or its event is returned
// with a null getter.
const Event AllEvents[] = {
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

using Numbers = std::initializer_list<int>;

// The models' own events, in list order.
const Numbers OrvelEvents = {0,  1,  2,  3,  4,  5,  6,  7,  8,  10, 11, 12, 13, 14, 15, 16,
                             17, 18, 21, 22, 23, 24, 31, 32, 33, 34, 35, 36, 37, 38, 40, 41,
                             42, 43, 50, 51, 52, 53, 70, 71, 72, 73, 75, 80, 81, 82, 83};
// These 21 numbers all occur in Quenda's list as well; with the firmware tail the model offers 28.
const Numbers FennaEvents = {0, 10, 21, 23, 31, 33, 35, 37, 40, 43, 50, 53, 70, 71, 72, 73, 75, 80, 81, 82, 83};
// Orvel's list without 1 to 8 and 11 to 18.
const Numbers QuendaEvents = {0,  10, 21, 22, 23, 24, 31, 32, 33, 34, 35, 36, 37, 38, 40, 41,
                              42, 43, 50, 51, 52, 53, 70, 71, 72, 73, 75, 80, 81, 82, 83};
// Ilvar's four outputs: the sets of outputs 1 to 4, then their resets.
const Numbers IlvarEvents = {0,  1,  2,  3,  4,  10, 11, 12, 13, 14, 21, 22, 23, 24, 31,
                             32, 33, 34, 35, 36, 37, 38, 40, 41, 42, 43, 50, 51, 52, 53,
                             70, 71, 72, 73, 75, 80, 81, 84, 85, 82, 83, 87, 88};
// The firmware tail, from firmware 4.05 on.
const Numbers FirmwareEvents = {90, 91, 92, 93, 94, 95, 96};

// The model name must match exactly, case included; "fenna" falls through to Orvel's list. The
// reference stays valid because the lists live as long as the program.
const Numbers &ModelEvents(const QString &model)
{
    if (model == QLatin1String("Fenna"))
        return FennaEvents;
    if (model == QLatin1String("Quenda"))
        return QuendaEvents;
    if (model == QLatin1String("Ilvar"))
        return IlvarEvents;
    return OrvelEvents;
}

bool OffersFirmwareEvents(const QString &firmwareVersion)
{
    // An empty version is accepted before any conversion, so an unknown firmware gets the full
    // offer.
    return firmwareVersion.isEmpty() || MainModule::FirmwareVersionValue(firmwareVersion) >= 4.05;
}

} // namespace

// A function that takes a number and returns a pointer to a getter. Callers with a number from
// elsewhere must test for nullptr before calling the result.
QString (*EventText(int number))(const QString &language)
{
    for (const Event &event : AllEvents) {
        if (event.number == number)
            return event.text;
    }
    return nullptr;
}

std::vector<int> EventNumbersOffered(const QString &model, const QString &firmwareVersion)
{
    // A copy of the model's list, so appending the tail leaves the shared list unchanged.
    std::vector<int> numbers(ModelEvents(model));
    if (OffersFirmwareEvents(firmwareVersion))
        numbers.insert(numbers.end(), FirmwareEvents.begin(), FirmwareEvents.end());
    return numbers;
}

std::vector<Event> EventsOffered(const QString &model, const QString &firmwareVersion)
{
    std::vector<Event> events;
    for (int number : EventNumbersOffered(model, firmwareVersion))
        events.push_back({number, EventText(number)});
    return events;
}

} // namespace TamselEventTable

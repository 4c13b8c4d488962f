/*
 * Builds record texts for filling a simulated device. Numbered list records are generated from a
 * counter, while the fixed records come from the program's own factory loaders, which fill the
 * main window's page lists and are serialized back to text. Assemble joins both in page order.
 * That detour goes through shared program state, so a call needs a running application and wipes
 * ConfigText and the page lists.
 */
#include "FullConfiguration.h"

#include "corvane/records/ConfigurationText.h"
#include "corvane/records/FactoryDefaults.h"
#include "corvane/records/MainModule.h"
#include "corvane/records/RecordLines.h"
#include "corvane/shell/WindowMain.h"
#include "platform/ListBox.h"

namespace {

// Pads the number to three digits, so Id('S', 7) gives S007 and Id('T', 100) gives T100.
QString Id(char letter, int number)
{
    return QStringLiteral("%1%2").arg(QLatin1Char(letter)).arg(number, 3, 10, QLatin1Char('0'));
}

// A count of zero skips its loop, which lets Assemble call this twice and put the fixed records
// between the two halves.
QString Numbered(int users, int members, int recipients, int texts, int rules, int actions)
{
    QString text;
    const QChar cr(13);
    for (int i = 1; i <= users; ++i)
        text += Id('S', i) +
                QStringLiteral(",User %1,+3933310%2").arg(i, 3, 10, QLatin1Char('0')).arg(i, 5, 10, QLatin1Char('0')) +
                cr;
    // Each arg call fills all places of its marker: for i = 7, %1 becomes 007 in the name and the
    // address, and %2 makes the number +393471000007.
    for (int i = 1; i <= members; ++i)
        text += Id('U', i)
            + QStringLiteral(",Member %1,+3934710%2,10,1,2401010800,1,2412312000,2,member%1@example.com,member%1")
                  .arg(i, 3, 10, QLatin1Char('0'))
                  .arg(i, 5, 10, QLatin1Char('0'))
            + cr;
    for (int i = 1; i <= recipients; ++i)
        text +=
            Id('R', i) +
            QStringLiteral(",Recipient %1,01,+3935510%2,+3935520%2,+3935530%2,##0,rcp%1@example.com,Alarm at site %1,1")
                .arg(i, 3, 10, QLatin1Char('0'))
                .arg(i, 5, 10, QLatin1Char('0')) +
            cr;
    for (int i = 1; i <= texts; ++i)
        text += Id('M', i) + QStringLiteral(",Interactive text number %1").arg(i) + cr;
    for (int i = 1; i <= rules; ++i)
        text += Id('F', i) +
                QStringLiteral(",R%1,+3936610%2,O,alarm,fire,door,gate,power")
                    .arg(i, 3, 10, QLatin1Char('0'))
                    .arg(i, 5, 10, QLatin1Char('0')) +
                cr;
    for (int i = 1; i <= actions; ++i)
        text += Id('T', i) + QStringLiteral(",Timer %1,2401010800,0,1,AT#OUT1=1").arg(i, 3, 10, QLatin1Char('0')) + cr;
    return text;
}

// The factory records of the fixed-record pages, as record lines.
QString FixedRecords(const QString &model)
{
    using namespace MainModule;
    // The caller's version is put back before returning; the records are built as for 5.00
    // whatever it was.
    const QString versionBefore = FirmwareVersion;
    FirmwareVersion = QStringLiteral("5.00");
    LoadDefaultSystem(model);
    LoadDefaultChannels(model);
    LoadDefaultCommands(model);
    LoadDefaultPolicy(model);
    ConfigText.clear();
    WindowMain *window = WindowMainInstance();
    // Pages 3 to 6 hold Y, H, C and P, and their text gathers in ConfigText.
    for (int page = 3; page <= 6; ++page)
        SerializePage(window->PageListbox(page), false);
    const QString text = ConfigText;
    ConfigText.clear();
    // The text is already copied, so the lists can go. This empties the other pages too, including
    // rows the caller had loaded.
    for (int page = 0; page < PageCount; ++page)
        window->PageListbox(page)->DeleteAllRows();
    FirmwareVersion = versionBefore;
    return text;
}

// Pages in page order: the numbered lists S, U, R, then Y, H, C, P, then M,
// F, T.
QString Assemble(const QString &model, int users, int members, int recipients, int texts, int rules, int actions)
{
    const QString fixed = FixedRecords(model);
    return Numbered(users, members, recipients, 0, 0, 0) + fixed + Numbered(0, 0, 0, texts, rules, actions);
}

} // namespace

// The numbered lists alone come to 869 records.
QString FullConfigurationText(const QString &model) { return Assemble(model, 250, 400, 100, 9, 10, 100); }

QString SmallConfigurationText(const QString &model) { return Assemble(model, 5, 3, 2, 2, 1, 2); }

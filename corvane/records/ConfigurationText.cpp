#include "corvane/records/ConfigurationText.h"

#include "corvane/pages/channels/ModuleChannels.h"
#include "corvane/pages/commands/ModuleCommands.h"
#include "corvane/pages/forwarding/ModuleForwarding.h"
#include "corvane/pages/interactivesms/ModuleInteractiveSms.h"
#include "corvane/pages/meusers/ModuleMEUsers.h"
#include "corvane/pages/policy/ModulePolicy.h"
#include "corvane/pages/recipients/ModuleRecipients.h"
#include "corvane/pages/schedule/ModuleSchedule.h"
#include "corvane/pages/smusers/ModuleSMUsers.h"
#include "corvane/pages/system/ModuleSystem.h"
#include "corvane/records/DeviceTemplates.h"
#include "corvane/records/FileMessages.h"
#include "corvane/records/MainModule.h"
#include "corvane/records/PageButtonStates.h"
#include "corvane/records/RecordLines.h"
#include "corvane/shell/PageButtons.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"

#include <QSaveFile>

#include <algorithm>

namespace MainModule {

namespace {

const QChar CR(QChar(13));
const QChar Comma(QLatin1Char(','));

// The selected row of each page module, in page order.
int &SelectedRowOfPage(int page)
{
    switch (page) {
    case 0: return ModuleSMUsers::SelectedRow;
    case 1: return ModuleMEUsers::SelectedRow;
    case 2: return ModuleRecipients::SelectedRow;
    case 3: return ModuleSystem::SelectedRow;
    case 4: return ModuleChannels::SelectedRow;
    case 5: return ModuleCommands::SelectedRow;
    case 6: return ModulePolicy::SelectedRow;
    case 7: return ModuleInteractiveSms::SelectedRow;
    case 8: return ModuleForwarding::SelectedRow;
    default: return ModuleSchedule::SelectedRow;
    }
}

// The compaction bit of a page, 0 for the pages that are never compacted.
quint8 CompactionBitOfPage(int page)
{
    switch (page) {
    case 0: return CompactSMUsers;
    case 1: return CompactMEUsers;
    case 2: return CompactRecipients;
    case 9: return CompactSchedule;
    default: return 0;
    }
}

void CentreCell(platform::ListBox *list, int row)
{
    if (QTableWidgetItem *cell = list->item(row, 0))
        cell->setTextAlignment(Qt::AlignCenter);
}

void SelectFirstRows()
{
    WindowMain *window = WindowMainInstance();
    for (int page = 0; page < PageCount; ++page) {
        platform::ListBox *list = window->PageListbox(page);
        if (list->RowCount() == 0)
            continue;
        list->SetListIndex(0);
        SelectedRowOfPage(page) = 0;
    }
}

QString ThreeDigits(int number) { return QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0')); }

void AppendLine(const QString &line)
{
    ConfigText += TrimRecordLine(line);
    ConfigText += CR;
}

} // namespace

QString RecordLineOfRow(const platform::ListBox *list, int row)
{
    QString line = list->Cell(row, 0);
    const int count = RecordFieldCount(line);
    for (int column = 1; column < count; ++column)
        line += Comma + EscapeRecordField(list->Cell(row, column));
    return line;
}

void CentreRecordIdColumn(platform::ListBox *list)
{
    for (int row = 0; row < list->RowCount(); ++row)
        CentreCell(list, row);
}

void LoadConfigurationText()
{
    ConfigText = NormalizeLineEnds(ConfigText);
    WindowMain *window = WindowMainInstance();
    for (int page = 0; page < PageCount; ++page)
        window->PageListbox(page)->DeleteAllRows();
    if (ConfigText.isEmpty())
        return;

    // The rows of each page go into its list at once, in the order of
    // their lines.
    QList<QStringList> rowsOfPage[PageCount];
    const QStringList lines = RecordLinesOfText(ConfigText);
    for (const QString &line : lines) {
        QStringList cells = RecordLineCells(line);
        if (!cells.isEmpty())
            rowsOfPage[PageIndexOfLetter(line.at(0))].append(std::move(cells));
    }
    for (int page = 0; page < PageCount; ++page)
        window->PageListbox(page)->AddRows(rowsOfPage[page], Qt::AlignCenter);

    SelectFirstRows();
    const QString templateFile = TemplateFileOfModel(DeviceModel);
    if (!templateFile.isEmpty())
        ApplyDeviceTemplate(templateFile);
    ArrangePageButtons();
    RowEditPending = false;
    SelectFirstRows();
}

void LoadRecordLine(const QString &line)
{
    if (line.isEmpty())
        return;
    const QStringList cells = RecordLineCells(line);
    if (cells.isEmpty())
        return;
    platform::ListBox *list = WindowMainInstance()->PageListbox(PageIndexOfLetter(line.at(0)));
    const int row = list->AddRow(cells);
    CentreCell(list, row);
}

void SerializePage(platform::ListBox *list, bool compact)
{
    if (list->RowCount() == 0)
        return;
    // The rows of records the model has (a four-character ID), in record ID
    // order; rows with equal IDs keep their order.
    QList<int> rows;
    rows.reserve(list->RowCount());
    for (int row = 0; row < list->RowCount(); ++row) {
        if (list->Cell(row, 0).size() == 4)
            rows.append(row);
    }
    if (rows.isEmpty())
        return;
    QStringList ids;
    ids.reserve(list->RowCount());
    for (int row = 0; row < list->RowCount(); ++row)
        ids.append(list->Cell(row, 0));
    std::stable_sort(rows.begin(), rows.end(), [&ids](int a, int b) { return ids.at(a) < ids.at(b); });
    const int columns = list->ColumnCount();
    const QString letter = ids.at(rows.first()).left(1);

    if (!compact) {
        for (const int row : rows) {
            QString line = ids.at(row);
            for (int column = 1; column < columns; ++column)
                line += Comma + EscapeRecordField(list->Cell(row, column));
            AppendLine(line);
        }
        return;
    }

    int counter = 0;
    for (const int row : rows) {
        if (list->Cell(row, 1).isEmpty())
            continue;
        ++counter;
        QString line = letter + ThreeDigits(counter) + Comma;
        for (int column = 1; column < columns; ++column)
            line += EscapeRecordField(list->Cell(row, column)) + Comma;
        AppendLine(line);
    }
    for (int number = counter + 1; number <= rows.size(); ++number)
        AppendLine(letter + ThreeDigits(number) + QString(columns - 1, Comma));
}

void BuildConfigurationText()
{
    ConfigText.clear();
    WindowMain *window = WindowMainInstance();
    for (int page = 0; page < PageCount; ++page) {
        if (PageButtonEnabled(page))
            SerializePage(window->PageListbox(page), false);
    }
}

bool WriteConfigurationFile(const QString &path, quint8 compactionMask)
{
    ConfigText.clear();
    WindowMain *window = WindowMainInstance();
    for (int page = 0; page < PageCount; ++page) {
        if (PageButtonVisible(page))
            SerializePage(window->PageListbox(page), (compactionMask & CompactionBitOfPage(page)) != 0);
    }

    // The file is replaced only once the whole text is on disk. Unbuffered,
    // a write cut short (a full disk) shows in the count written.
    QSaveFile file(path);
    const QByteArray bytes = ConfigText.toUtf8();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(bytes) != bytes.size() ||
        !file.commit()) {
        platform::Beep();
        platform::MessageBox::Show(FileNotSavedMessage(path, file.errorString()), platform::MessageBox::OkOnly,
                                   AppTitle, platform::MessageBox::Critical, window);
        return false;
    }
    if (ConnectionMode != 3)
        SetConfigurationModified(false);
    return true;
}

quint8 CheckEmptyPositions()
{
    struct NumberedPage {
        int (*firstEmptyRow)();
        platform::ListBox *list;
        quint8 bit;
    };
    WindowMain *window = WindowMainInstance();
    const NumberedPage pages[] = {
        {ModuleSMUsers::FirstEmptySMUsersRow, window->SMUsersListbox(), CompactSMUsers},
        {ModuleMEUsers::FirstEmptyMEUsersRow, window->MEUsersListbox(), CompactMEUsers},
        {ModuleRecipients::FirstEmptyRecipientsRow, window->RecipientsListbox(), CompactRecipients},
        {ModuleSchedule::FirstEmptyScheduleRow, window->ScheduleListbox(), CompactSchedule},
    };
    quint8 mask = 0;
    for (const NumberedPage &page : pages) {
        const int first = page.firstEmptyRow();
        const int rows = page.list->RowCount();
        if (first < 0 || first >= rows - 1)
            continue;
        for (int row = first; row < rows; ++row) {
            if (!page.list->Cell(row, 1).isEmpty()) {
                mask |= page.bit;
                break;
            }
        }
    }
    if (mask == 0)
        return 0;

    platform::Beep();
    const auto answer = platform::MessageBox::Show(ModuleDynamicConstant::KUsersCompress(QString()),
                                                   platform::MessageBox::YesNo, AppTitle,
                                                   platform::MessageBox::Question, window);
    return answer == platform::MessageBox::Yes ? mask : 0;
}

} // namespace MainModule

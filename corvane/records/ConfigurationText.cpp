#include "corvane/records/ConfigurationText.h"

#include "corvane/records/DeviceTemplates.h"
#include "corvane/records/FileMessages.h"
#include "corvane/records/MainModule.h"
#include "corvane/records/PageButtonStates.h"
#include "corvane/records/PageListStore.h"
#include "corvane/records/ProgramFiles.h"
#include "corvane/records/RecordLines.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "platform/RegularFiles.h"

#include <algorithm>

namespace MainModule {

namespace {

const QChar CR(QChar(13));
const QChar Comma(QLatin1Char(','));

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
    for (int page = 0; page < PageCount; ++page) {
        platform::ListBox *list = PageListbox(page);
        if (list->RowCount() == 0)
            continue;
        list->SetListIndex(0);
        SelectedRows[page] = 0;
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
    // A text of nothing but LF characters is an empty text.
    if (ConfigText.startsWith(QChar(10)) && ConfigText.count(QChar(10)) == ConfigText.size())
        ConfigText.clear();
    ConfigText = NormalizeLineEnds(ConfigText);
    if (ConfigText.isEmpty()) {
        for (int page = 0; page < PageCount; ++page)
            PageListbox(page)->DeleteAllRows();
        return;
    }

    // The rows of each page go into its list at once, in the order of
    // their lines. The list keeps its items, and each row's cells are made
    // as it takes them, so the memory of the texts they replace serves again.
    QList<QStringView> linesOfPage[PageCount];
    ForEachRecordLine(ConfigText, [&linesOfPage](QStringView line) {
        linesOfPage[PageIndexOfLetter(line.at(0))].append(line);
        return true;
    });
    for (int page = 0; page < PageCount; ++page) {
        const QList<QStringView> &lines = linesOfPage[page];
        PageListbox(page)->ReplaceRows(
            int(lines.size()), [&lines](int row) { return RecordLineCells(lines.at(row)); }, Qt::AlignCenter);
    }

    SelectFirstRows();
    const QString templateFile = TemplateFileOfModel(DeviceModel);
    if (!templateFile.isEmpty())
        ApplyDeviceTemplate(templateFile);
    if (ConfigurationWindow *window = ShownIn())
        window->PageButtonsChanged();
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
    platform::ListBox *list = PageListbox(PageIndexOfLetter(line.at(0)));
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
    for (int page = 0; page < PageCount; ++page) {
        if (PageButtonEnabled(page))
            SerializePage(PageListbox(page), false);
    }
}

bool WriteConfigurationFile(const QString &path, quint8 compactionMask)
{
    ConfigText.clear();
    for (int page = 0; page < PageCount; ++page) {
        if (PageButtonVisible(page))
            SerializePage(PageListbox(page), (compactionMask & CompactionBitOfPage(page)) != 0);
    }

    // The file is replaced only once the whole text is on disk, and only a
    // regular file (or a new name) is: a name that leads to a folder, a pipe
    // or a device is refused and left as it is.
    const platform::FileWrite written = platform::WriteRegularFile(path, ConfigText.toUtf8());
    if (written.result != platform::FileWriting::Written) {
        platform::Beep();
        platform::MessageBox::Show(FileNotSavedMessage(path, FileRefusalReason(written)), platform::MessageBox::OkOnly,
                                   AppTitle, platform::MessageBox::Critical, DialogParent());
        return false;
    }
    if (ConnectionMode != 3)
        SetConfigurationModified(false);
    return true;
}

quint8 CheckEmptyPositions()
{
    struct NumberedPage {
        platform::ListBox *list;
        quint8 bit;
    };
    const NumberedPage pages[] = {
        {PageListbox(0), CompactSMUsers},
        {PageListbox(1), CompactMEUsers},
        {PageListbox(2), CompactRecipients},
        {PageListbox(9), CompactSchedule},
    };
    // Every row takes part, also the rows of records the model lacks: a gap
    // is judged on the names alone, as the list holds them.
    quint8 mask = 0;
    for (const NumberedPage &page : pages) {
        const int first = FirstRowWithEmptyName(page.list);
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
                                                   platform::MessageBox::Question, DialogParent());
    return answer == platform::MessageBox::Yes ? mask : 0;
}

} // namespace MainModule

/*
 * Fills a numbered-list page with empty record slots. The row count decides both the number of
 * slots and, when it is 0, that the page is left alone.
 */
#include "corvane/records/DefaultPageLists.h"

#include "corvane/records/ConfigurationText.h"
#include "corvane/records/DeviceTemplates.h"
#include "corvane/records/RecordLines.h"
#include "corvane/records/PageListStore.h"
#include "platform/ListBox.h"

#include <QStringList>

namespace MainModule {

int DefaultRowCountOfPage(int page)
{
    switch (page) {
    case 0: return 999; // S
    case 1: return 400; // U
    case 2: return 100; // R
    case 7: return 9;   // M
    case 8: return 10;  // F
    case 9: return 100; // T
    default: return 0;
    }
}

void LoadDefaultNumberedList(int page, const QString &model)
{
    const int count = DefaultRowCountOfPage(page);
    // An out-of-range page also counts 0 and returns here, before PageLetters is indexed with it.
    if (count == 0 || !ModelWords().contains(model, Qt::CaseInsensitive))
        return;
    platform::ListBox *list = PageListbox(page);
    const QChar letter = QLatin1Char(PageLetters[page]);
    QList<QStringList> rows;
    rows.reserve(count);
    // Number 7 on page 0 gives "S007". Three digits keep the ID at the four characters
    // SerializePage requires, so 999 is the highest usable number.
    for (int number = 1; number <= count; ++number)
        rows.append({letter + QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0'))});
    list->DeleteAllRows();
    list->AddRows(rows, Qt::AlignCenter);
    list->SetListIndex(-1);
}

} // namespace MainModule

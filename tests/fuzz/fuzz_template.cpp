// Fuzzes the model template reader: cleaning its lines and applying them to
// page lists that hold records.
#include "tests/fuzz/FuzzSupport.h"

#include "corvane/records/RecordLines.h"
#include "corvane/records/TemplateLines.h"
#include "platform/ListBox.h"

#include <cstddef>
#include <cstdint>
#include <memory>

using namespace MainModule;

namespace {

// Kept from one input to the next, so each list is built once and only its rows are renewed.
std::unique_ptr<platform::ListBox> Lists[PageCount];

void FillLists()
{
    for (int page = 0; page < PageCount; ++page) {
        if (!Lists[page])
            Lists[page] = std::make_unique<platform::ListBox>(PageColumnCounts[page]);
        platform::ListBox *list = Lists[page].get();
        list->DeleteAllRows();
        // Each page starts with three records, the number padded to three digits: page letter "S"
        // and n = 2 give "S002".
        for (int n = 1; n <= 3; ++n)
            list->AddRow({QString("%1%2").arg(QLatin1Char(PageLetters[page])).arg(n, 3, 10, QLatin1Char('0'))});
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QStringList lines = TemplateLinesOfText(text);
    for (const QString &line : lines) {
        FUZZ_CHECK(!line.isEmpty());
        FUZZ_CHECK(!line.contains(QLatin1Char('\t')) && !line.contains(QLatin1Char(';')));
        // Cleaning must be stable: a line that is already clean comes back unchanged.
        FUZZ_CHECK(CleanTemplateLine(line) == line);
    }
    FirstTemplateAlias(lines);

    FillLists();
    bool pagesOff[PageCount] = {};
    ApplyTemplateLines(
        lines, [](int page) { return Lists[page].get(); }, [&pagesOff](int page) { pagesOff[page] = true; });

    // Marks are only ever "z": an absent record carries one "z" before its ID.
    for (int page = 0; page < PageCount; ++page) {
        const platform::ListBox *list = Lists[page].get();
        // Applying a template may mark rows but must neither add nor remove them, whatever the
        // input says.
        FUZZ_CHECK(list->RowCount() == 3);
        for (int row = 0; row < list->RowCount(); ++row) {
            const QString id = list->Cell(row, 0);
            const bool absent = list->RowTag(row).toString() == QLatin1String("z");
            FUZZ_CHECK(absent || list->RowTag(row).isNull());
            // An ID is one letter and three digits, so a marked one has exactly five characters. A
            // template that names the same record twice must not put a second "z" before it.
            FUZZ_CHECK(id.size() == (absent ? 5 : 4));
            FUZZ_CHECK(list->CellTag(row, 0).isNull() && list->CellTag(row, 1).isNull());
        }
    }
    return 0;
}

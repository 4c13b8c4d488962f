// Fuzzes the configuration text reader: splitting a text into record lines,
// counting and unescaping their cells, trimming them and writing them back.
#include "tests/fuzz/FuzzSupport.h"

#include "corvane/records/MainModule.h"
#include "corvane/records/RecordLines.h"

#include <cstddef>
#include <cstdint>

using namespace MainModule;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    FirmwareVersion = FirmwareVersionOfText(text);
    const QStringList lines = RecordLinesOfText(text);
    FUZZ_CHECK(!NormalizeLineEnds(text).contains(QChar(10)));
    for (const QString &line : lines) {
        FUZZ_CHECK(IsValidRecordLine(line));
        const int count = RecordFieldCount(line);
        FUZZ_CHECK(count >= 2 && count <= 15);
        const QStringList cells = RecordLineCells(line);
        FUZZ_CHECK(cells.size() == count);
        FUZZ_CHECK(cells.first() == line.left(4));

        // Trimming drops only empty fields beyond the count.
        const QString trimmed = TrimRecordLine(line);
        FUZZ_CHECK(line.startsWith(trimmed));
        FUZZ_CHECK(RecordLineCells(trimmed) == cells);

        // Written back with escapes, the cells read back unchanged.
        QString written = cells.first();
        for (int i = 1; i < cells.size(); ++i) {
            FUZZ_CHECK(UnescapeRecordField(EscapeRecordField(cells.at(i))) == cells.at(i));
            written += QLatin1Char(',') + EscapeRecordField(cells.at(i));
        }
        FUZZ_CHECK(IsValidRecordLine(written));
        FUZZ_CHECK(RecordLineCells(TrimRecordLine(written)) == cells);
    }
    for (const char *version : {"", "3.9", "4.99"}) {
        FirmwareVersion = QString::fromLatin1(version);
        for (const QString &line : lines)
            FUZZ_CHECK(RecordLineCells(line).size() == RecordFieldCount(line));
    }
    return 0;
}

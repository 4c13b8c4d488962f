// Fuzzes the readers of the "DeviceConfig" text files: the command catalog
// and the branding file.
#include "tests/fuzz/FuzzSupport.h"

#include "corvane/shell/Branding.h"
#include "corvane/shell/CommandCatalog.h"

#include <cstddef>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = FuzzInputFile(data, size);
    const qsizetype lineEnds = QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)).count('\n') +
                               QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)).count('\r');

    // One entry at most per line; no entry carries a line end or blanks
    // at its ends, and a label holds no "|".
    QList<CatalogEntry> entries;
    if (ReadCommandCatalog(path, &entries)) {
        FUZZ_CHECK(entries.size() <= lineEnds + 1);
        for (const CatalogEntry &entry : entries) {
            for (const QString &part : {entry.text, entry.tag})
                FUZZ_CHECK(!part.contains(QChar(10)) && !part.contains(QChar(13)));
            FUZZ_CHECK(entry.text == entry.text.trimmed() && entry.tag == entry.tag.trimmed());
            FUZZ_CHECK(entry.tag.isEmpty() || !entry.text.contains(QLatin1Char('|')));
        }
    }

    // The title is one line's; each foreign address is one line's.
    const Branding branding = ReadBranding(path);
    FUZZ_CHECK(!branding.title.contains(QChar(10)) && !branding.title.contains(QChar(13)));
    FUZZ_CHECK(branding.foreignUrlLines >= 0 && branding.foreignUrlLines <= lineEnds + 1);
    return 0;
}

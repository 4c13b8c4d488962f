// Fuzzes the QR page's escaping: whatever the device number, password and
// record line, the marker text stays inside the page script's string and
// reads back as what was given.
#include "tests/fuzz/FuzzSupport.h"

#include "corvane/windows/QRCodePage.h"

#include <QByteArray>
#include <cstddef>

namespace {

// The text a "%" and two hex digits stand for; the other characters as
// they are.
QString Unescaped(const QString &text)
{
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('%') && i + 2 < text.size()) {
            bool ok = false;
            const int code = text.mid(i + 1, 2).toInt(&ok, 16);
            FUZZ_CHECK(ok);
            out.append(QChar(code));
            i += 2;
        } else {
            out.append(text.at(i));
        }
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList parts = FuzzInputParts(data, size, 3);
    const QString number = parts.at(0), password = parts.at(1), record = parts.at(2);

    const QString escaped = QRCodeEscaped(record);
    for (const char c : {'"', '\'', '\\', '<', '\r', '\n', '|'})
        FUZZ_CHECK(!escaped.contains(QLatin1Char(c)));
    FUZZ_CHECK(Unescaped(escaped) == record);

    const QString marker = QRCodeMarkerText(number, password, record);
    FUZZ_CHECK(Unescaped(marker) == number + QLatin1Char(':') + QRCodeCommandText(password, record));

    // The page gains the marker text and nothing else: no script ends early.
    const QString page = QRCodePageText(marker);
    const QString &pageTemplate = QRCodePageTemplate();
    FUZZ_CHECK(page.size() == pageTemplate.size() - 3 + marker.size());
    FUZZ_CHECK(page.count(QLatin1String("</script"), Qt::CaseInsensitive) ==
               pageTemplate.count(QLatin1String("</script"), Qt::CaseInsensitive));
    return 0;
}

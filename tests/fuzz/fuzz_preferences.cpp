// Fuzzes the readers of the preferences file: the configuration program's
// settings lines and the console program's language and password lines.
#include "tests/fuzz/FuzzSupport.h"

#include "corvane/shell/Preferences.h"
#include "perrow/ReplyText.h"

#include <QRegularExpression>
#include <climits>
#include <cstddef>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = FuzzInputText(data, size);

    // Every setting read from the file is one line's: its key trimmed and
    // free of "=", its value without a line end.
    const QList<Preferences::Setting> settings = Preferences::ReadSettings(FuzzInputFile(data, size));
    for (const Preferences::Setting &setting : settings) {
        FUZZ_CHECK(setting.key == setting.key.trimmed());
        FUZZ_CHECK(!setting.key.contains(QLatin1Char('=')));
        FUZZ_CHECK(!setting.value.contains(QChar(10)) && !setting.value.contains(QChar(13)));
        Preferences::LeadingNumber(setting.value);
    }
    Preferences::Setting setting;
    if (Preferences::ParseLine(text, &setting))
        FUZZ_CHECK(text.endsWith(setting.value));

    // A leading number is read from the digits alone, whatever follows.
    const int number = Preferences::LeadingNumber(text);
    static const QRegularExpression leading(QStringLiteral("^\\s*([+-]?\\d+)"));
    const QRegularExpressionMatch match = leading.match(text);
    if (!match.hasMatch())
        FUZZ_CHECK(number == 0);
    else if (match.captured(1).size() < 9)
        FUZZ_CHECK(number == match.captured(1).toInt());

    // The console program takes only a language it offers and only a
    // password of one to ten letters and digits.
    const QStringList supported{QStringLiteral("EN"), QStringLiteral("IT")};
    const QString language = ReplyText::PreferencesLanguage(text, supported);
    FUZZ_CHECK(language.isEmpty() || supported.contains(language, Qt::CaseInsensitive));
    const QString fallback = QStringLiteral("fallback");
    const QString password = ReplyText::PreferencesFactoryPassword(text, fallback);
    static const QRegularExpression valid(QStringLiteral("^[A-Za-z0-9]{1,10}$"));
    FUZZ_CHECK(password == fallback || valid.match(password).hasMatch());
    ReplyText::PreferencesDeviceCheck(text);
    return 0;
}

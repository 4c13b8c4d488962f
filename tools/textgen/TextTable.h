#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// Reader of the keyed-text table (corvane/texts/ModuleDynamicConstant.texts)
// and writer of Qt's id-based translation sources. Shared by the build-time
// generator and by the tests, so both read the table the same way.
namespace textgen {

struct KeyedText {
    QString key;     // "KAreYouSure"
    QString english; // line breaks as CR, exactly as the program returns it
    int line = 0;    // where the entry starts in the table, for messages
};

struct TextTable {
    QList<KeyedText> texts; // in table order
    QStringList errors;     // "line N: ..."; empty when the table is sound
};

// The module prefix of every full key.
inline QString FullKeyPrefix() { return QStringLiteral("ModuleDynamicConstant."); }

TextTable ParseTextTable(const QString &content);
TextTable ReadTextTable(const QString &path); // a missing file is an error

struct Translation {
    QString text;
    bool unfinished = false;
};

// An id-based .ts file: one message per key, its id the full key and its
// source the English text. Translations come from the map (key to
// translation); a key without one gets an empty, unfinished translation.
QString WriteTranslationSource(const QList<KeyedText> &texts, const QString &language,
                               const QHash<QString, Translation> &translations = {});

// One message of a translation source, as read back.
struct TranslationEntry {
    QString id;
    QString source;
    QString translation;
    bool unfinished = false;
};

struct TranslationSource {
    QString language;               // the TS element's language attribute
    QList<TranslationEntry> entries; // in file order
    QString error;                   // empty when the file was read whole
};

TranslationSource ReadTranslationSource(const QString &path);

// The translations of an existing .ts file brought to the table: a key whose
// English source changed keeps its old translation, marked unfinished for
// review; keys no longer in the table are dropped.
QHash<QString, Translation> TranslationsForTable(const QList<KeyedText> &texts, const TranslationSource &source);

} // namespace textgen

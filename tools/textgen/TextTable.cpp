/*
 * Turns a table of keyed English texts into a list, and writes and reads the Qt translation
 * sources that belong to it. ReadTextTable loads a file and hands it to ParseTextTable, which
 * collects errors instead of stopping at the first, so a caller has to look at the errors before
 * relying on the texts. To bring a translation up to date, ReadTranslationSource loads the old
 * file, TranslationsForTable matches its entries to the table by full key, and
 * WriteTranslationSource writes the result.
 */
#include "TextTable.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

namespace textgen {

namespace {

// A line's text, with the closing "|" that guards trailing blanks removed.
bool LineText(const QString &raw, QString *text)
{
    if (!raw.isEmpty() && raw.back().isSpace())
        return false; // trailing blanks must be closed with "|"
    // The closing bar is dropped only after a blank: "Yes |" becomes "Yes " with its blank kept,
    // while "a|b|" and a lone "|" stay as they are.
    QString t = raw;
    if (t.size() >= 2 && t.endsWith(QLatin1Char('|')) && t.at(t.size() - 2).isSpace())
        t.chop(1);
    *text = t;
    return true;
}

// CR and LF are written as numeric references because an XML reader turns a raw CR into LF. The
// source text would then no longer equal the table's English, and TranslationsForTable would mark
// the entry unfinished.
QString Escape(const QString &text)
{
    QString out;
    out.reserve(text.size() + 16);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        case '\r': out += QLatin1String("&#xd;"); break;
        case '\n': out += QLatin1String("&#xa;"); break;
        default: out += c;
        }
    }
    return out;
}

} // namespace

TextTable ParseTextTable(const QString &content)
{
    static const QRegularExpression keyPattern(QStringLiteral("^K[A-Za-z0-9]+$"));
    TextTable table;
    QSet<QString> seen;
    QString normalized = content;
    // A CR left at the end of a line would count as a trailing blank and make LineText reject it.
    normalized.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    const QStringList lines = normalized.split(QLatin1Char('\n'));
    // The entry that continuation lines extend, or null when there is none. It points into
    // table.texts, so it must be set again after every append, which may move the elements.
    KeyedText *current = nullptr;
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        const int number = i + 1;
        auto fail = [&](const QString &what) {
            table.errors << QStringLiteral("line %1: %2").arg(number).arg(what);
        };
        // An empty line or a comment also ends the entry, so a continuation line after it is an
        // error.
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) {
            current = nullptr;
            continue;
        }
        QString text;
        if (line.startsWith(QLatin1Char('|'))) {
            if (!current) {
                fail(QStringLiteral("a continuation line without a key before it"));
                continue;
            }
            if (!LineText(line.mid(1), &text)) {
                fail(QStringLiteral("trailing blanks must be closed with \"|\""));
                continue;
            }
            // "KA|one" followed by "|two" gives "one", CR, "two"; a bare "|" adds an empty line.
            current->english += QLatin1Char('\r') + text;
            continue;
        }
        // Only the first bar separates, so "KA|x|y" has the text "x|y".
        const int bar = line.indexOf(QLatin1Char('|'));
        const QString key = bar < 0 ? line : line.left(bar);
        if (bar < 0 || !keyPattern.match(key).hasMatch()) {
            fail(QStringLiteral("expected Key|text, got \"%1\"").arg(line));
            // Without this, continuation lines of the rejected entry would be added to the entry
            // before it; now they are reported too.
            current = nullptr;
            continue;
        }
        if (seen.contains(key)) {
            fail(QStringLiteral("key %1 is listed twice").arg(key));
            current = nullptr;
            continue;
        }
        if (!LineText(line.mid(bar + 1), &text)) {
            fail(QStringLiteral("trailing blanks must be closed with \"|\""));
            current = nullptr;
            continue;
        }
        // Only accepted keys are remembered, so an entry rejected for its blanks does not make a
        // later one a duplicate.
        seen.insert(key);
        table.texts.append(KeyedText{key, text, number});
        current = &table.texts.last();
    }
    // Checked after the loop because an entry may start empty and get its text from continuation
    // lines. These errors therefore come after all the others, whatever their line.
    for (const KeyedText &t : table.texts) {
        if (t.english.isEmpty())
            table.errors << QStringLiteral("line %1: %2 has an empty text").arg(t.line).arg(t.key);
    }
    return table;
}

TextTable ReadTextTable(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        TextTable table;
        table.errors << QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return table;
    }
    return ParseTextTable(QString::fromUtf8(file.readAll()));
}

QString WriteTranslationSource(const QList<KeyedText> &texts, const QString &language,
                               const QHash<QString, Translation> &translations)
{
    QString out;
    out += QLatin1String("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n");
    out += QStringLiteral("<TS version=\"2.1\" language=\"%1\" sourcelanguage=\"en\">\n").arg(language);
    out += QLatin1String("<context>\n    <name></name>\n");
    for (const KeyedText &t : texts) {
        out += QStringLiteral("    <message id=\"%1\">\n").arg(Escape(FullKeyPrefix() + t.key));
        out += QStringLiteral("        <source>%1</source>\n").arg(Escape(t.english));
        // The map is searched by the short key, although the id written above is the full one. An
        // empty translation counts as missing.
        const auto found = translations.constFind(t.key);
        if (found == translations.constEnd() || found->text.isEmpty())
            out += QLatin1String("        <translation type=\"unfinished\"></translation>\n");
        else if (found->unfinished)
            out += QStringLiteral("        <translation type=\"unfinished\">%1</translation>\n").arg(Escape(found->text));
        else
            out += QStringLiteral("        <translation>%1</translation>\n").arg(Escape(found->text));
        out += QLatin1String("    </message>\n");
    }
    out += QLatin1String("</context>\n</TS>\n");
    return out;
}

TranslationSource ReadTranslationSource(const QString &path)
{
    TranslationSource result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return result;
    }
    QXmlStreamReader xml(&file);
    // Points to the newest entry and is set again after each append. While it is null, source and
    // translation elements are passed over.
    TranslationEntry *current = nullptr;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            result.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("message")) {
            result.entries.append(TranslationEntry{xml.attributes().value(QLatin1String("id")).toString(), {}, {}, false});
            current = &result.entries.last();
        } else if (name == QLatin1String("source") && current) {
            current->source = xml.readElementText();
        } else if (name == QLatin1String("translation") && current) {
            // The attributes have to be read first, since readElementText moves the reader on to
            // the closing tag.
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            current->unfinished = type == QLatin1String("unfinished");
            current->translation = xml.readElementText();
        }
    }
    // Entries read before the error stay in the result, so a caller must check the error to know
    // whether the list is complete.
    if (xml.hasError())
        result.error = QStringLiteral("%1:%2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
    return result;
}

QHash<QString, Translation> TranslationsForTable(const QList<KeyedText> &texts, const TranslationSource &source)
{
    // Holds pointers into source.entries, which stays unchanged during the call. If an id occurs
    // twice, the later entry wins.
    QHash<QString, const TranslationEntry *> byId;
    for (const TranslationEntry &e : source.entries)
        byId.insert(e.id, &e);
    QHash<QString, Translation> result;
    for (const KeyedText &t : texts) {
        const TranslationEntry *e = byId.value(FullKeyPrefix() + t.key);
        // An entry already unfinished stays so even when its source matches. Keys with an empty
        // translation are left out, and WriteTranslationSource then writes them as unfinished.
        if (e && !e->translation.isEmpty())
            result.insert(t.key, Translation{e->translation, e->unfinished || e->source != t.english});
    }
    return result;
}

} // namespace textgen

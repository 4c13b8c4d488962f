/*
 * Keeps a configuration as text lines, grouped into pages by the first letter of the record id and
 * sorted by id within a page. loadText() cuts the text at carriage returns and passes each piece
 * to setRecord(), which drops lines without a valid id. In the other direction, lines() walks the
 * pages in PageOrder() and text() ends each line with a carriage return. Ids are matched in either
 * case, while the stored line keeps its own spelling.
 */
#include "tools/devsim/Configuration.h"

namespace devsim {

// Serves both as the output order and as the set of valid first letters.
QString Configuration::PageOrder() { return QStringLiteral("SURYHCPMFT"); }

bool Configuration::IsRecordId(const QString &id)
{
    if (id.size() != 4 || !PageOrder().contains(id.at(0).toUpper()))
        return false;
    for (int i = 1; i < 4; ++i) {
        if (id.at(i) < QLatin1Char('0') || id.at(i) > QLatin1Char('9'))
            return false;
    }
    // The number 000 is refused, so S001 is the lowest id of its page.
    return id.mid(1).toInt() > 0;
}

QString Configuration::RecordIdOf(const QString &line)
{
    const QString id = line.left(4);
    if (!IsRecordId(id))
        return QString();
    // The id must fill the whole first field: "S0011,Ann" is refused.
    if (line.size() > 4 && line.at(4) != QLatin1Char(','))
        return QString();
    return id.toUpper();
}

void Configuration::clear() { m_pages.clear(); }

void Configuration::loadText(const QString &text)
{
    clear();
    QString normalised = text;
    normalised.remove(QLatin1Char('\n'));
    const QStringList pieces = normalised.split(QLatin1Char('\r'));
    // The empty piece after the final carriage return has no id and is dropped.
    for (const QString &piece : pieces)
        setRecord(piece.trimmed());
}

QString Configuration::text() const
{
    QString out;
    for (const QString &line : lines())
        out += line + QLatin1Char('\r');
    return out;
}

QStringList Configuration::page(QChar letter) const { return m_pages.value(letter.toUpper()); }

QStringList Configuration::lines() const
{
    QStringList out;
    for (QChar letter : PageOrder())
        out += m_pages.value(letter);
    return out;
}

QString Configuration::record(const QString &id) const
{
    const QString key = id.toUpper();
    if (!IsRecordId(key))
        return QString();
    for (const QString &line : m_pages.value(key.at(0))) {
        if (RecordIdOf(line) == key)
            return line;
    }
    return QString();
}

bool Configuration::setRecord(const QString &line)
{
    const QString id = RecordIdOf(line);
    if (id.isEmpty())
        return false;
    QStringList &page = m_pages[id.at(0)];
    for (int i = 0; i < page.size(); ++i) {
        const QString other = RecordIdOf(page.at(i));
        if (other == id) {
            page[i] = line;
            return true;
        }
        // Ids have a fixed width, so text order is number order: S002 goes in before S003.
        if (other > id) {
            page.insert(i, line);
            return true;
        }
    }
    page.append(line);
    return true;
}

bool Configuration::removeRecord(const QString &id)
{
    const QString key = id.toUpper();
    if (!IsRecordId(key))
        return false;
    QStringList &page = m_pages[key.at(0)];
    for (int i = 0; i < page.size(); ++i) {
        if (RecordIdOf(page.at(i)) == key) {
            page.removeAt(i);
            return true;
        }
    }
    return false;
}

int Configuration::clearPage(QChar letter)
{
    const int count = m_pages.value(letter.toUpper()).size();
    m_pages.remove(letter.toUpper());
    return count;
}

int Configuration::size() const
{
    int count = 0;
    for (const QStringList &page : m_pages)
        count += page.size();
    return count;
}

} // namespace devsim

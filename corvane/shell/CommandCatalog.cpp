/*
 * Builds the path of a command catalog and turns the file's lines into label and command pairs,
 * with ReadCommandCatalog passing each line through ParseCatalogLine.
 */
#include "corvane/shell/CommandCatalog.h"

#include "corvane/records/MainModule.h"
#include "corvane/shell/TextFiles.h"

QString CommandCatalogPath(const QString &languageWord)
{
    return MainModule::BaseFolderPath + QStringLiteral("DeviceConfig") + MainModule::PathSeparator +
           QStringLiteral("Commands.") + languageWord;
}

bool ParseCatalogLine(const QString &line, CatalogEntry *entry)
{
    const QString trimmed = line.trimmed();
    if (trimmed.startsWith(QLatin1Char(';')))
        return false;
    // A "|" in first place names no label: the whole line is the text.
    const qsizetype bar = trimmed.indexOf(QLatin1Char('|'));
    // Only the first bar splits: "Signal | AT+CSQ" gives the text "Signal" and the tag "AT+CSQ".
    if (bar >= 1) {
        entry->text = trimmed.left(bar).trimmed();
        entry->tag = trimmed.mid(bar + 1).trimmed();
    } else {
        entry->text = trimmed;
        entry->tag.clear();
    }
    return true;
}

bool ReadCommandCatalog(const QString &path, QList<CatalogEntry> *entries)
{
    // Cleared before reading, so a failed read leaves an empty list and no old entries.
    entries->clear();
    QStringList lines;
    if (!ReadTextFileLines(path, &lines))
        return false;
    for (const QString &line : lines) {
        CatalogEntry entry;
        if (ParseCatalogLine(line, &entry))
            entries->append(entry);
    }
    return true;
}

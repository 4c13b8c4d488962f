#pragma once

#include <QList>
#include <QString>

// The catalog of ready-made AT commands in "DeviceConfig", named "Commands."
// followed by the language word of the keyed texts ("Commands.EN"): one
// entry per line, a label, "|" and the AT command; ";" begins a comment line.
struct CatalogEntry {
    QString text; // what the popup shows
    QString tag;  // the AT command; empty when the line has none
};

QString CommandCatalogPath(const QString &languageWord);

// The entries of the catalog file in file order; false when the file does
// not exist or cannot be read.
bool ReadCommandCatalog(const QString &path, QList<CatalogEntry> *entries);

// One line of the catalog, trimmed; false for a comment line.
bool ParseCatalogLine(const QString &line, CatalogEntry *entry);

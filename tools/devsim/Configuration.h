#pragma once

#include <QChar>
#include <QMap>
#include <QString>
#include <QStringList>

namespace devsim {

// The configuration a simulated device holds: record lines kept per page
// letter, each page in record-ID order. A record line is its record ID (a
// page letter and three digits of a non-zero number) followed by its fields,
// separated by ",".
class Configuration {
public:
    // The page letters in the order the device reads its pages.
    static QString PageOrder();
    // Whether id is a record ID such as "S001" (letters in either case).
    static bool IsRecordId(const QString &id);
    // The record ID of a record line, upper-case, or empty when it has none.
    static QString RecordIdOf(const QString &line);

    void clear();
    // Replaces the whole configuration with the record lines of text (lines
    // end with CR; LF is dropped). Lines without a record ID are skipped.
    void loadText(const QString &text);
    // Every page in page order, each line ended by CR.
    QString text() const;

    QStringList page(QChar letter) const;
    QStringList lines() const;
    // The record line with the given ID, or empty.
    QString record(const QString &id) const;
    // Stores a record line, replacing the one with the same ID; false (and
    // nothing stored) when the line has no record ID.
    bool setRecord(const QString &line);
    bool removeRecord(const QString &id);
    // Empties one page; returns how many records it held.
    int clearPage(QChar letter);
    int size() const;
    bool isEmpty() const { return size() == 0; }

private:
    QMap<QChar, QStringList> m_pages;
};

} // namespace devsim

#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTest>

#include <sys/stat.h>
#include <sys/types.h>

// What stands at a name on disk, looked at without following a link: tests
// of the file writers check that a pipe, a folder or a link is left as it
// was.
namespace testsupport {

// The name's type and permission bits; 0 when nothing has that name.
inline mode_t ModeOf(const QString &path)
{
    struct stat state {};
    return ::lstat(QFile::encodeName(path).constData(), &state) == 0 ? state.st_mode : 0;
}

inline bool IsPipe(const QString &path) { return S_ISFIFO(ModeOf(path)); }

// Every entry of a folder, hidden ones too, by name: a temporary file left
// beside a target shows here.
inline QStringList EntriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Everything under a folder, by path relative to it: a file's bytes, a
// link's target after "-> ", a folder as "/". Links are not followed, so a
// removal that went through one shows here.
inline QMap<QString, QByteArray> TreeOf(const QString &folder)
{
    QMap<QString, QByteArray> tree;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir base(folder);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        QByteArray what;
        if (info.isSymLink()) {
            what = "-> " + QFile::encodeName(info.symLinkTarget());
        } else if (info.isDir()) {
            what = "/";
        } else {
            QFile file(path);
            what = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
        }
        tree.insert(base.relativeFilePath(path), what);
    }
    return tree;
}

// A folder of a user's own at path, with a file of the QR page's name, another
// file and a subfolder holding one; returns what it holds, as TreeOf tells it.
inline QMap<QString, QByteArray> MakeUsersFolder(const QString &path)
{
    for (const char *name : {"QR.html", "notes.txt", "sub/deeper.txt"}) {
        const QString file = path + QLatin1Char('/') + QLatin1String(name);
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile out(file);
        if (out.open(QIODevice::WriteOnly))
            out.write(QByteArray("the user's ") + name);
    }
    return TreeOf(path);
}

// A pipe ("pipe") or a folder holding "inside" ("folder") at thing, and the
// name a writer is given: thing itself, or link when one is named, made a
// link to it. kept() tells whether both still stand as they were made.
class NotRegularFile {
public:
    NotRegularFile(const QString &kind, const QString &thing, const QString &link = QString())
        : m_kind(kind), m_thing(thing), m_link(link)
    {
        m_made = kind == QLatin1String("pipe") ? ::mkfifo(QFile::encodeName(thing).constData(), 0600) == 0
                                               : QDir().mkpath(thing + QStringLiteral("/inside"));
        if (m_made && !link.isEmpty())
            m_made = QFile::link(thing, link);
        m_mode = ModeOf(thing);
    }

    bool made() const { return m_made; }
    QString name() const { return m_link.isEmpty() ? m_thing : m_link; }
    bool kept() const
    {
        return ModeOf(m_thing) == m_mode &&
               (m_kind != QLatin1String("folder") || EntriesOf(m_thing) == QStringList({QStringLiteral("inside")})) &&
               (m_link.isEmpty() || S_ISLNK(ModeOf(m_link)));
    }

private:
    QString m_kind;
    QString m_thing;
    QString m_link;
    bool m_made = false;
    mode_t m_mode = 0;
};

// The rows of a writer's refusal table: columns "kind" ("pipe" or
// "folder") and "behindLink", each kind on its own and behind a link.
inline void AddNotRegularFileRows()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("behindLink");
    for (const char *kind : {"pipe", "folder"}) {
        QTest::newRow(kind) << QString::fromLatin1(kind) << false;
        QTest::newRow(qPrintable(QString::fromLatin1(kind) + QStringLiteral(" behind a link")))
            << QString::fromLatin1(kind) << true;
    }
}

} // namespace testsupport

#include "platform/RegularFiles.h"
#include "tests/support/FileProbes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

using platform::FileWriting;
using platform::FileAccess;
using testsupport::EntriesOf;
using testsupport::ModeOf;

namespace {

QByteArray Contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool Put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// The one writer of whole files: regular files and new names only, after
// following links; pipes and folders, also behind a link, stay as they are.
class TestRegularFiles : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_folder;
    QString Path(const QString &name) const { return m_folder.path() + "/" + name; }

private slots:
    void init()
    {
        QDir(m_folder.path()).removeRecursively();
        QDir().mkpath(m_folder.path());
    }

    void newAndRegularFilesAreWritten()
    {
        // A new name.
        QCOMPARE(int(platform::WriteRegularFile(Path("new"), "one").result), int(FileWriting::Written));
        QCOMPARE(Contents(Path("new")), QByteArray("one"));
        // A regular file is replaced whole, shorter or empty, and keeps its
        // permissions.
        QVERIFY(Put(Path("old"), "a longer text than the new one"));
        QVERIFY(QFile::setPermissions(Path("old"), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                       QFileDevice::ReadGroup));
        QCOMPARE(int(platform::WriteRegularFile(Path("old"), "two").result), int(FileWriting::Written));
        QCOMPARE(Contents(Path("old")), QByteArray("two"));
        QCOMPARE(ModeOf(Path("old")) & 07777, mode_t(0640));
        QCOMPARE(int(platform::WriteRegularFile(Path("old"), QByteArray()).result), int(FileWriting::Written));
        QCOMPARE(Contents(Path("old")), QByteArray());
        // Owner-only for a file that asks for it, new or replaced.
        QCOMPARE(int(platform::WriteRegularFile(Path("private"), "p", FileAccess::OwnerOnly).result),
                 int(FileWriting::Written));
        QCOMPARE(ModeOf(Path("private")) & 07777, mode_t(0600));
        QCOMPARE(int(platform::WriteRegularFile(Path("old"), "q", FileAccess::OwnerOnly).result),
                 int(FileWriting::Written));
        QCOMPARE(ModeOf(Path("old")) & 07777, mode_t(0600));
        QCOMPARE(EntriesOf(m_folder.path()), QStringList({"new", "old", "private"}));
    }

    // A link to a regular file writes that file and stays a link; so does
    // a chain of links, a relative one and one to a name not there yet.
    void linksAreFollowed()
    {
        QDir().mkpath(Path("elsewhere"));
        QVERIFY(Put(Path("elsewhere/target"), "old"));
        QVERIFY(QFile::link(Path("elsewhere/target"), Path("link")));
        QVERIFY(QFile::link("link", Path("chain")));
        QVERIFY(QFile::link("elsewhere/later", Path("dangling")));

        QCOMPARE(int(platform::WriteRegularFile(Path("link"), "first").result), int(FileWriting::Written));
        QCOMPARE(Contents(Path("elsewhere/target")), QByteArray("first"));
        QCOMPARE(int(platform::WriteRegularFile(Path("chain"), "second").result), int(FileWriting::Written));
        QCOMPARE(Contents(Path("elsewhere/target")), QByteArray("second"));
        QCOMPARE(int(platform::WriteRegularFile(Path("dangling"), "third").result), int(FileWriting::Written));
        QCOMPARE(Contents(Path("elsewhere/later")), QByteArray("third"));
        for (const char *name : {"link", "chain", "dangling"})
            QVERIFY2(QFileInfo(Path(name)).isSymLink(), name);
        QCOMPARE(EntriesOf(Path("elsewhere")), QStringList({"later", "target"}));
        QCOMPARE(EntriesOf(m_folder.path()), QStringList({"chain", "dangling", "elsewhere", "link"}));
    }

    // A relative link is read from its own folder, also at the end of a
    // link from elsewhere: "a/up" naming "../b/file" writes "b/file", and a
    // link to it from the top folder does the same.
    void relativeLinksLeadFromTheirOwnFolder()
    {
        QDir().mkpath(Path("a"));
        QDir().mkpath(Path("b"));
        QVERIFY(Put(Path("b/file"), "old"));
        QVERIFY(QFile::link("../b/file", Path("a/up")));
        QVERIFY(QFile::link("a/up", Path("top")));
        QCOMPARE(int(platform::WriteRegularFile(Path("a/up"), "first").result), int(FileWriting::Written));
        QCOMPARE(Contents(Path("b/file")), QByteArray("first"));
        QCOMPARE(int(platform::WriteRegularFile(Path("top"), "second").result), int(FileWriting::Written));
        QCOMPARE(Contents(Path("b/file")), QByteArray("second"));
        QVERIFY(QFileInfo(Path("a/up")).isSymLink() && QFileInfo(Path("top")).isSymLink());
        QCOMPARE(EntriesOf(Path("a")), QStringList({"up"}));
        QCOMPARE(EntriesOf(Path("b")), QStringList({"file"}));
        QCOMPARE(EntriesOf(m_folder.path()), QStringList({"a", "b", "top"}));
    }

    void othersAreRefusedAndKept_data() { testsupport::AddNotRegularFileRows(); }
    void othersAreRefusedAndKept()
    {
        QFETCH(QString, kind);
        QFETCH(bool, behindLink);
        const testsupport::NotRegularFile thing(kind, Path("thing"), behindLink ? Path("name") : QString());
        QVERIFY(thing.made());

        const platform::FileWrite written = platform::WriteRegularFile(thing.name(), "text");
        QCOMPARE(int(written.result), int(FileWriting::NotRegular));
        QVERIFY(thing.kept());
        QCOMPARE(EntriesOf(m_folder.path()), behindLink ? QStringList({"name", "thing"}) : QStringList({"thing"}));
    }

    // What the system refuses comes back with its reason, and the old file,
    // if any, is whole.
    void failuresGiveTheReason()
    {
        QVERIFY(Put(Path("plain"), "x"));
        QVERIFY(QFile::link("loop-b", Path("loop-a")));
        QVERIFY(QFile::link("loop-a", Path("loop-b")));
        for (const QString &name : {Path("missing/folder/file"), Path("plain/under"), Path("loop-a"), QString()}) {
            const platform::FileWrite written = platform::WriteRegularFile(name, "text");
            QCOMPARE(int(written.result), int(FileWriting::Failed));
            QVERIFY2(!written.reason.isEmpty(), qPrintable(name));
        }
        QCOMPARE(Contents(Path("plain")), QByteArray("x"));
        QCOMPARE(EntriesOf(m_folder.path()), QStringList({"loop-a", "loop-b", "plain"}));
    }

    // A replaced file keeps its owner and group, and with them its special
    // permission bits (only the superuser can give a file to another user).
    void replacedFileKeepsItsOwner()
    {
        if (::geteuid() != 0)
            QSKIP("only the superuser can give a file to another user");
        QVERIFY(Put(Path("theirs"), "old"));
        QVERIFY(::chown(QFile::encodeName(Path("theirs")).constData(), 65534, 65534) == 0);
        QVERIFY(::chmod(QFile::encodeName(Path("theirs")).constData(), 02640) == 0);
        QCOMPARE(int(platform::WriteRegularFile(Path("theirs"), "new").result), int(FileWriting::Written));
        QCOMPARE(Contents(Path("theirs")), QByteArray("new"));
        struct stat state {};
        QVERIFY(::lstat(QFile::encodeName(Path("theirs")).constData(), &state) == 0);
        QCOMPARE(state.st_uid, uid_t(65534));
        QCOMPARE(state.st_gid, gid_t(65534));
        QCOMPARE(state.st_mode & 07777, mode_t(02640));
        QCOMPARE(EntriesOf(m_folder.path()), QStringList({"theirs"}));
    }

    // A file the user may not write is refused and kept whole, though its
    // folder would let a new file take its place (for the superuser every
    // file is writable).
    void readOnlyFileIsKept()
    {
        if (::geteuid() == 0)
            QSKIP("every file is writable for the superuser");
        QVERIFY(Put(Path("locked"), "kept"));
        QVERIFY(QFile::setPermissions(Path("locked"), QFileDevice::ReadOwner));
        QVERIFY(QFile::link("locked", Path("link")));
        for (const char *name : {"locked", "link"}) {
            const platform::FileWrite written = platform::WriteRegularFile(Path(name), "text");
            QCOMPARE(int(written.result), int(FileWriting::Failed));
            QVERIFY2(!written.reason.isEmpty(), name);
        }
        QCOMPARE(Contents(Path("locked")), QByteArray("kept"));
        QCOMPARE(ModeOf(Path("locked")) & 07777, mode_t(0400));
        QCOMPARE(EntriesOf(m_folder.path()), QStringList({"link", "locked"}));
    }
};

QTEST_GUILESS_MAIN(TestRegularFiles)
#include "tst_regularfiles.moc"

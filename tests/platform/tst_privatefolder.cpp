#include "platform/PrivateFolder.h"
#include "tests/support/FileProbes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using platform::FileWriting;
using platform::PrivateFolder;
using testsupport::EntriesOf;
using testsupport::ModeOf;
using testsupport::TreeOf;

namespace {

bool Put(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray Contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

// A folder of the program's own in a shared folder, held open from its
// making: its files are written and removed in that very folder, and what
// has since taken its name (a link, another folder) is never written into
// or emptied.
class TestPrivateFolder : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_folder;
    QString Path(const QString &name) const { return m_folder.path() + "/" + name; }

    QMap<QString, QByteArray> MakeUsersFolder() const { return testsupport::MakeUsersFolder(Path("user")); }

private slots:
    void init()
    {
        QDir(m_folder.path()).removeRecursively();
        QDir().mkpath(Path("shared"));
    }

    // Made for the current user alone under the shared folder, named by its
    // prefix and six letters or digits; a second one gets a name of its own.
    void madeForTheUserAlone()
    {
        PrivateFolder folder(Path("shared"), "run-");
        QVERIFY(folder.IsValid());
        QVERIFY(folder.IsAtItsPath());
        QCOMPARE(QFileInfo(folder.Path()).absolutePath(), QFileInfo(Path("shared")).absoluteFilePath());
        QVERIFY2(QRegularExpression("^run-[A-Za-z0-9]{6}$").match(QFileInfo(folder.Path()).fileName()).hasMatch(),
                 qPrintable(folder.Path()));
        QVERIFY(S_ISDIR(ModeOf(folder.Path())));
        QCOMPARE(ModeOf(folder.Path()) & 07777, mode_t(0700));
        QCOMPARE(folder.FilePath("QR.html"), folder.Path() + "/QR.html");

        PrivateFolder other(Path("shared"), "run-");
        QVERIFY(other.IsValid());
        QVERIFY(other.Path() != folder.Path());
        QCOMPARE(EntriesOf(Path("shared")).size(), 2);
    }

    void noFolderWhereNoneCanBeMade()
    {
        PrivateFolder folder(Path("missing"), "run-");
        QVERIFY(!folder.IsValid());
        QVERIFY(!folder.IsAtItsPath());
        QVERIFY(!folder.FailureReason().isEmpty());
        QCOMPARE(int(folder.WriteFile("QR.html", "x").result), int(FileWriting::Failed));
        folder.Remove({"QR.html"});
        QVERIFY(!QFileInfo::exists(Path("missing")));
    }

    // Written for the owner alone, replaced whole; the removal takes the
    // named file and then the empty folder.
    void writesAndRemovesItsOwnFile()
    {
        PrivateFolder folder(Path("shared"), "run-");
        QVERIFY(folder.IsValid());
        QCOMPARE(int(folder.WriteFile("QR.html", "a longer first text").result), int(FileWriting::Written));
        QCOMPARE(int(folder.WriteFile("QR.html", "second").result), int(FileWriting::Written));
        QCOMPARE(Contents(folder.FilePath("QR.html")), QByteArray("second"));
        QCOMPARE(ModeOf(folder.FilePath("QR.html")) & 07777, mode_t(0600));
        QCOMPARE(EntriesOf(folder.Path()), QStringList({"QR.html"}));

        folder.Remove({"QR.html"});
        QVERIFY(!QFileInfo::exists(folder.Path()));
        QCOMPARE(EntriesOf(Path("shared")), QStringList());
        QVERIFY(!folder.IsValid());
    }

    // Nothing is removed recursively, nor anything it was not told to
    // remove: another file, a subfolder, and a link or folder of the named
    // file's name stay, and so does the folder that still holds them.
    void removesOnlyTheNamedRegularFiles_data()
    {
        QTest::addColumn<QString>("other");
        QTest::newRow("another file") << "file";
        QTest::newRow("a subfolder") << "folder";
        QTest::newRow("a link of the page's name") << "link";
        QTest::newRow("a folder of the page's name") << "page folder";
    }
    void removesOnlyTheNamedRegularFiles()
    {
        QFETCH(QString, other);
        const QMap<QString, QByteArray> users = MakeUsersFolder();
        PrivateFolder folder(Path("shared"), "run-");
        QVERIFY(folder.IsValid());
        const bool pageStays = other == "link" || other == "page folder";
        if (!pageStays)
            QCOMPARE(int(folder.WriteFile("QR.html", "page").result), int(FileWriting::Written));
        if (other == "file")
            QVERIFY(Put(folder.FilePath("other.txt"), "other"));
        else if (other == "folder")
            QVERIFY(Put(folder.FilePath("sub/inner.txt"), "inner"));
        else if (other == "link")
            QVERIFY(QFile::link(Path("user/QR.html"), folder.FilePath("QR.html")));
        else
            QVERIFY(Put(folder.FilePath("QR.html/inner.txt"), "inner"));
        QMap<QString, QByteArray> left = TreeOf(folder.Path());
        if (!pageStays)
            left.remove("QR.html");

        folder.Remove({"QR.html"});
        QVERIFY(QFileInfo(folder.Path()).isDir());
        QCOMPARE(TreeOf(folder.Path()), left);
        QCOMPARE(TreeOf(Path("user")), users);
    }

    // The folder removed while it was held (a cleaner of the shared folder)
    // and something put at its name: nothing is written there, and its
    // removal removes nothing there.
    void whatTookItsNameIsLeftAlone_data()
    {
        QTest::addColumn<QString>("taken");
        QTest::newRow("nothing") << "";
        QTest::newRow("a link to the user's folder") << "link";
        QTest::newRow("an empty folder of the user's") << "empty folder";
        QTest::newRow("a folder of the user's with the page's name in it") << "folder";
        QTest::newRow("a file") << "file";
    }
    void whatTookItsNameIsLeftAlone()
    {
        QFETCH(QString, taken);
        const QMap<QString, QByteArray> users = MakeUsersFolder();
        PrivateFolder folder(Path("shared"), "run-");
        QVERIFY(folder.IsValid());
        QCOMPARE(int(folder.WriteFile("QR.html", "page").result), int(FileWriting::Written));
        QVERIFY(QDir(folder.Path()).removeRecursively());
        if (taken == "link")
            QVERIFY(QFile::link(Path("user"), folder.Path()));
        else if (taken == "empty folder")
            QVERIFY(QDir().mkdir(folder.Path()));
        else if (taken == "folder")
            QVERIFY(Put(folder.FilePath("QR.html"), "the user's own"));
        else if (taken == "file")
            QVERIFY(Put(folder.Path(), "a file"));
        const QMap<QString, QByteArray> shared = TreeOf(Path("shared"));
        QVERIFY(!folder.IsAtItsPath());

        QCOMPARE(int(folder.WriteFile("QR.html", "new page").result), int(FileWriting::Failed));
        QCOMPARE(TreeOf(Path("shared")), shared);
        folder.Remove({"QR.html"});
        QCOMPARE(TreeOf(Path("shared")), shared);
        QCOMPARE(TreeOf(Path("user")), users);
        if (taken == "link")
            QCOMPARE(QFileInfo(folder.Path()).symLinkTarget(), Path("user"));
    }

    // Between a look at its name and the act, the folder is moved away and
    // a link put at its name: the write and the removal still happen in the
    // very folder, where it now is, and never through the link.
    void aLinkSwappedInCannotRedirect()
    {
        const QMap<QString, QByteArray> users = MakeUsersFolder();
        PrivateFolder folder(Path("shared"), "run-");
        QVERIFY(folder.IsValid());
        QVERIFY(folder.IsAtItsPath());
        QVERIFY(QFile::rename(folder.Path(), Path("moved")));
        QVERIFY(QFile::link(Path("user"), folder.Path()));

        QCOMPARE(int(folder.WriteFile("QR.html", "page").result), int(FileWriting::Written));
        QCOMPARE(Contents(Path("moved/QR.html")), QByteArray("page"));
        QCOMPARE(TreeOf(Path("user")), users);

        folder.Remove({"QR.html"});
        QCOMPARE(EntriesOf(Path("moved")), QStringList());
        QVERIFY(QFileInfo(folder.Path()).isSymLink());
        QCOMPARE(TreeOf(Path("user")), users);
    }

    // The writer within a held folder: a bare name only, and a link of that
    // name, also to a regular file, is refused and kept.
    void writeInAFolderNeitherFollowsLinksNorLeavesIt()
    {
        QVERIFY(Put(Path("user/QR.html"), "the user's page"));
        QDir().mkpath(Path("held"));
        QVERIFY(QFile::link(Path("user/QR.html"), Path("held/link.html")));
        const int fd = ::open(QFile::encodeName(Path("held")).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(fd >= 0);

        QCOMPARE(int(platform::WriteRegularFileIn(fd, "link.html", "x").result), int(FileWriting::NotRegular));
        QCOMPARE(Contents(Path("user/QR.html")), QByteArray("the user's page"));
        QVERIFY(QFileInfo(Path("held/link.html")).isSymLink());
        for (const char *name : {"../user/QR.html", "sub/QR.html", "", ".", ".."}) {
            QCOMPARE(int(platform::WriteRegularFileIn(fd, name, "x").result), int(FileWriting::Failed));
        }
        QCOMPARE(int(platform::WriteRegularFileIn(-1, "QR.html", "x").result), int(FileWriting::Failed));
        QCOMPARE(int(platform::WriteRegularFileIn(fd, "QR.html", "new").result), int(FileWriting::Written));
        QCOMPARE(Contents(Path("held/QR.html")), QByteArray("new"));
        QCOMPARE(EntriesOf(Path("held")), QStringList({"QR.html", "link.html"}));
        QCOMPARE(Contents(Path("user/QR.html")), QByteArray("the user's page"));
        ::close(fd);
    }
};

QTEST_GUILESS_MAIN(TestPrivateFolder)
#include "tst_privatefolder.moc"

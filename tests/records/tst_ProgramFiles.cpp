#include "tests/records/RecordsTestSupport.h"

#include "corvane/records/ConfigurationFiles.h"
#include "corvane/records/DeviceTemplates.h"
#include "corvane/records/MainModule.h"
#include "corvane/shell/Branding.h"
#include "corvane/shell/CommandCatalog.h"
#include "corvane/shell/Preferences.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "platform/RegularFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <sys/types.h>

using namespace MainModule;
using platform::FileReading;
using platform::MessageBox;

namespace {

// What stands at a file's place instead of a file the program can read. A
// device is stood for by a link to a pipe: no test links to a real device,
// since the suite may run as root.
enum Hostile { Pipe, Folder, LinkedPipe, TooLarge };

// Puts the hostile thing at path; false when this machine cannot make it.
bool Make(Hostile kind, const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    switch (kind) {
    case Pipe: return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case Folder: return QDir().mkpath(path);
    case LinkedPipe: {
        const QString pipe = path + QStringLiteral(".pipe");
        return ::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0 && QFile::link(pipe, path);
    }
    case TooLarge: {
        // Sparse: nothing of it is written to the disk.
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.resize(platform::TextFileSizeLimit + 1);
    }
    }
    return false;
}

void AddHostileRows()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("pipe") << int(Pipe) << "It is not a regular file";
    QTest::newRow("folder") << int(Folder) << "It is not a regular file";
    QTest::newRow("pipe behind a link") << int(LinkedPipe) << "It is not a regular file";
    QTest::newRow("above 16 MiB") << int(TooLarge) << "It is larger than 16 MiB.";
}

} // namespace

// Files that are not files: pipes (which would hang the window), also behind
// a link as a device would stand, folders and files above the size limit,
// in the place of the configuration file and of each file of the program's
// own.
class TestProgramFiles : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_folder;

    QString Path(const QString &name) const { return m_folder.path() + "/" + name; }

    void VerifyOneMessage(const QString &path, const QString &reason)
    {
        QCOMPARE(MessageBox::shownTexts().size(), 1);
        const QString message = MessageBox::lastShownText();
        QVERIFY2(message.contains(path), qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));
    }

private slots:
    void init()
    {
        recordstest::ResetRecordsState();
        QDir(m_folder.path()).removeRecursively();
        QDir().mkpath(m_folder.path());
        BaseFolderPath = m_folder.path() + "/";
        PathSeparator = "/";
    }

    // The reader's own limits: a file of exactly the limit is read, one byte
    // more is refused; an empty file is read; a missing one says so.
    void readerLimits()
    {
        recordstest::WriteFile(Path("ten"), "0123456789");
        platform::FileContents read = platform::ReadRegularFile(Path("ten"), 10);
        QCOMPARE(int(read.result), int(FileReading::Read));
        QCOMPARE(read.bytes, QByteArray("0123456789"));
        QCOMPARE(int(platform::ReadRegularFile(Path("ten"), 9).result), int(FileReading::TooLarge));
        recordstest::WriteFile(Path("empty"), "");
        read = platform::ReadRegularFile(Path("empty"));
        QCOMPARE(int(read.result), int(FileReading::Read));
        QVERIFY(read.bytes.isEmpty());
        read = platform::ReadRegularFile(Path("none"));
        QCOMPARE(int(read.result), int(FileReading::Missing));
        QVERIFY(!read.reason.isEmpty());
        QCOMPARE(int(platform::ReadRegularFile(Path("none/inside")).result), int(FileReading::Missing));
        QCOMPARE(int(platform::ReadRegularFile(QString()).result), int(FileReading::Missing));
        // NUL bytes and a long line come back whole.
        const QByteArray odd = QByteArray("S001,a\0b,", 9) + QByteArray(200000, 'x');
        recordstest::WriteFile(Path("odd"), odd);
        QCOMPARE(platform::ReadRegularFile(Path("odd")).bytes, odd);
    }

    void decoding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("latin1");
        QTest::newRow("ASCII") << QByteArray("abc") << "abc" << false;
        QTest::newRow("UTF-8") << QByteArray("\xC3\xA9") << QStringLiteral("\u00E9") << false;
        QTest::newRow("byte-order mark dropped") << QByteArray("\xEF\xBB\xBFS001") << "S001" << false;
        QTest::newRow("ISO-8859-1") << QByteArray("\xE9t\xE9") << QStringLiteral("\u00E9t\u00E9") << true;
        QTest::newRow("cut at the end") << QByteArray("a\xC3") << QStringLiteral("a\u00C3") << true;
        QTest::newRow("overlong form") << QByteArray("\xC0\xAF") << QStringLiteral("\u00C0\u00AF") << true;
        QTest::newRow("empty") << QByteArray() << "" << false;
    }
    void decoding()
    {
        QFETCH(QByteArray, bytes);
        bool latin1 = false;
        QTEST(platform::DecodeFileText(bytes, &latin1), "text");
        QTEST(latin1, "latin1");
        // Into a text that held something longer, or shorter, before.
        for (const QString &before : {QString(300, QLatin1Char('x')), QString("y")}) {
            QString text = before;
            latin1 = !latin1;
            platform::DecodeFileTextInto(bytes, &text, &latin1);
            QTEST(text, "text");
            QTEST(latin1, "latin1");
        }
    }

    void configurationFile_data() { AddHostileRows(); }
    void configurationFile()
    {
        QFETCH(int, kind);
        QFETCH(QString, reason);
        const QString path = Path("site.dzq");
        if (!Make(Hostile(kind), path))
            QSKIP("this machine cannot make it");
        ConfigText = "S001,a";
        DeviceModel = "Orvel";
        LastFolder = "/tmp/last.dzo";
        platform::FileDialog::setNextFileName(path);
        QVERIFY(!OpenConfigurationFile());
        QCOMPARE(ConfigText, QString("S001,a"));
        QCOMPARE(DeviceModel, QString("Orvel"));
        QCOMPARE(LastFolder, QString("/tmp/last.dzo"));
        VerifyOneMessage(path, reason);
    }

    // The model templates, the command catalog, the preferences and the
    // branding file: each refused one counts as missing, with a message.
    void filesOfTheProgram_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("file");
        const QString notRegular = "It is not a regular file";
        const QString tooLarge = "It is larger than 16 MiB.";
        for (const char *file : {"template", "catalog", "preferences", "branding"}) {
            QTest::addRow("%s, pipe", file) << int(Pipe) << notRegular << file;
            QTest::addRow("%s, folder", file) << int(Folder) << notRegular << file;
            QTest::addRow("%s, pipe behind a link", file) << int(LinkedPipe) << notRegular << file;
            QTest::addRow("%s, above 16 MiB", file) << int(TooLarge) << tooLarge << file;
        }
    }
    void filesOfTheProgram()
    {
        QFETCH(int, kind);
        QFETCH(QString, reason);
        QFETCH(QString, file);
        QString path;
        if (file == "template")
            path = TemplateFilePath("o.viewer");
        else if (file == "catalog")
            path = CommandCatalogPath("EN");
        else if (file == "preferences")
            path = Preferences::FilePath();
        else
            path = BrandingFilePath();
        if (!Make(Hostile(kind), path))
            QSKIP("this machine cannot make it");

        if (file == "template") {
            QCOMPARE(ReadTemplateAlias("o.viewer"), QString());
        } else if (file == "catalog") {
            QList<CatalogEntry> entries{CatalogEntry{}};
            QVERIFY(!ReadCommandCatalog(path, &entries));
            QVERIFY(entries.isEmpty());
        } else if (file == "preferences") {
            QVERIFY(Preferences::ReadSettings(path).isEmpty());
        } else {
            QVERIFY(!ReadBranding(path).found);
        }
        VerifyOneMessage(path, reason);
    }

    // A file read many times a run is reported once while it stays refused;
    // after it has read again, or gone, a new refusal is reported again.
    void refusedFileReportedOnceUntilItReads()
    {
        const QString path = TemplateFilePath("o.viewer");
        QVERIFY(Make(Folder, path));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(ReadTemplateAlias("o.viewer"), QString());
        QVERIFY(Preferences::ReadSettings(Preferences::FilePath()).isEmpty());
        VerifyOneMessage(path, "It is not a regular file");

        QVERIFY(QDir(path).removeRecursively());
        recordstest::WriteFile(path, "ALIAS=Orvel one\n");
        QCOMPARE(ReadTemplateAlias("o.viewer"), QString("Orvel one"));
        QVERIFY(QFile::remove(path));
        QVERIFY(Make(Pipe, path));
        QCOMPARE(ReadTemplateAlias("o.viewer"), QString());
        QCOMPARE(MessageBox::shownTexts().size(), 2);

        QVERIFY(QFile::remove(path));
        QCOMPARE(ReadTemplateAlias("o.viewer"), QString());
        QVERIFY(Make(Pipe, path));
        QCOMPARE(ReadTemplateAlias("o.viewer"), QString());
        QCOMPARE(MessageBox::shownTexts().size(), 3);
    }

    // A missing file of the program is no fault: nothing is said.
    void missingFilesOfTheProgramSayNothing()
    {
        QCOMPARE(ReadTemplateAlias("o.viewer"), QString());
        QList<CatalogEntry> entries;
        QVERIFY(!ReadCommandCatalog(CommandCatalogPath("EN"), &entries));
        QVERIFY(Preferences::ReadSettings(Preferences::FilePath()).isEmpty());
        QVERIFY(!ReadBranding(BrandingFilePath()).found);
        QCOMPARE(MessageBox::shownTexts().size(), 0);
    }

    // Files of the program written in ISO-8859-1 keep their characters.
    void filesOfTheProgramInLatin1()
    {
        recordstest::WriteFile(TemplateFilePath("o.viewer"), "ALIAS=Unit\xE9\n");
        QCOMPARE(ReadTemplateAlias("o.viewer"), QStringLiteral("Unit\u00E9"));
        recordstest::WriteFile(BrandingFilePath(), "TITLE=Soci\xE9t\xE9\n");
        QCOMPARE(ReadBranding(BrandingFilePath()).title, QStringLiteral("Soci\u00E9t\u00E9"));
        QCOMPARE(MessageBox::shownTexts().size(), 0);
    }
};

RECORDS_TEST(TestProgramFiles)
#include "tst_ProgramFiles.moc"

// Image getters: one picture object per image, named and filed as the
// buttons and icons expect, loaded only when asked for and retried while the
// file is missing.

#include "platform/PictureCache.h"
#include "tests/support/FileProbes.h"

#ifdef IMAGES_OF_PERROW
#include "perrow/Images.h"
#define IMAGE_TABLE PERROW_IMAGES
// A getter left uncalled until its file has been taken away, and two images
// given the same pixels.
#define MISSING_GETTER Band_N
#define TWIN_A FileCancel_N
#define TWIN_B Confirm_N
#else
#include "corvane/shell/Images.h"
#define IMAGE_TABLE CORVANE_IMAGES
#define MISSING_GETTER NewFenna_N
#define TWIN_A R_edit_O
#define TWIN_B R_lastvoice_O
#endif

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

namespace {

struct Getter {
    const char *name;
    QString file;
    const QPixmap *(*get)();
};

#define IMAGE_ENTRY(name, file) Getter{#name, QStringLiteral(file), &name},
const QList<Getter> &getters()
{
    static const QList<Getter> all = {IMAGE_TABLE(IMAGE_ENTRY)};
    return all;
}
#undef IMAGE_ENTRY

const Getter &entryOf(const QPixmap *(*get)())
{
    for (const Getter &g : getters())
        if (g.get == get)
            return g;
    qFatal("getter not in the table");
}

// File name -> square size, as the manifest asks the build to draw them.
QHash<QString, int> manifestFiles()
{
    QHash<QString, int> files;
    QFile manifest(QStringLiteral(IMAGES_MANIFEST));
    if (!manifest.open(QIODevice::ReadOnly | QIODevice::Text))
        return files;
    QTextStream in(&manifest);
    while (!in.atEnd()) {
        const QStringList words = in.readLine()
                                      .section(QLatin1Char('#'), 0, 0)
                                      .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        for (int i = 2; i < words.size(); ++i) {
            QString file = words.at(i);
            if (file.endsWith(QLatin1String(":N")))
                file.chop(2);
            files.insert(file, words.at(1).toInt());
        }
    }
    return files;
}

// The getter's name for a file: the file's stem, "^" written "Icon".
QString getterNameFor(const QString &file)
{
    QString stem = file.section(QLatin1Char('.'), 0, 0);
    if (stem.startsWith(QLatin1Char('^')))
        stem = QStringLiteral("Icon") + stem.mid(1);
    return stem;
}

} // namespace

class TestImages : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;

private slots:
    // The pictures are read from a copy of the program folder's images, so
    // a test can take a file away or change its pixels.
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        const QDir built(QStringLiteral(IMAGES_FOLDER));
        for (const QString &file : built.entryList(QDir::Files))
            QVERIFY(QFile::copy(built.filePath(file), m_folder.filePath(file)));
        QVERIFY(QFile::remove(m_folder.filePath(entryOf(&MISSING_GETTER).file)));
        const QString twinB = m_folder.filePath(entryOf(&TWIN_B).file);
        QVERIFY(QFile::remove(twinB));
        QVERIFY(QFile::copy(m_folder.filePath(entryOf(&TWIN_A).file), twinB));
        platform::PictureCache::SetFolder(m_folder.path());
    }

    // Runs first: nothing is loaded in advance.
    void noGetterLoadsBeforeItIsCalled()
    {
        for (const Getter &g : getters()) {
            QVERIFY2(!platform::PictureCache::IsLoaded(g.file), g.name);
            QCOMPARE(platform::PictureCache::LoadAttempts(g.file), 0);
        }
    }

    void manifestAndGettersNameTheSameFiles()
    {
        const QHash<QString, int> drawn = manifestFiles();
        QVERIFY(!drawn.isEmpty());
        QSet<QString> named;
        for (const Getter &g : getters()) {
            QVERIFY2(!named.contains(g.file), qPrintable(g.file));
            named.insert(g.file);
            QCOMPARE(QString::fromLatin1(g.name), getterNameFor(g.file));
        }
        const QList<QString> drawnFiles = drawn.keys();
        QCOMPARE(named, QSet<QString>(drawnFiles.begin(), drawnFiles.end()));
    }

    void everyFileIsInTheProgramFolder_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("size");
        const QHash<QString, int> drawn = manifestFiles();
        for (auto it = drawn.cbegin(); it != drawn.cend(); ++it)
            QTest::newRow(qPrintable(it.key())) << it.key() << it.value();
    }

    void everyFileIsInTheProgramFolder()
    {
        QFETCH(QString, file);
        QFETCH(int, size);
        const QDir built(QStringLiteral(IMAGES_FOLDER));
        // Listed under exactly this name, case included.
        QVERIFY(built.entryList(QDir::Files).contains(file));
        const QImage image(built.filePath(file));
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), QSize(size, size));
    }

    void missingFileGivesNothingAndIsTriedAgain()
    {
        const Getter &g = entryOf(&MISSING_GETTER);
        const QString source = QDir(QStringLiteral(IMAGES_FOLDER)).filePath(g.file);
        // The tests after this one read the picture: it is in place however
        // this one ends.
        const auto putBack = qScopeGuard([&] { QFile::copy(source, m_folder.filePath(g.file)); });
        QVERIFY(!MISSING_GETTER());
        QVERIFY(!MISSING_GETTER());
        QCOMPARE(platform::PictureCache::LoadAttempts(g.file), 2);

        // The same name in another case is not the file.
        QVERIFY(QFile::copy(source, m_folder.filePath(g.file.toLower())));
        QVERIFY(!MISSING_GETTER());

        QVERIFY(QFile::copy(source, m_folder.filePath(g.file)));
        const QPixmap *picture = MISSING_GETTER();
        QVERIFY(picture);
        QCOMPARE(MISSING_GETTER(), picture);
        QCOMPARE(platform::PictureCache::LoadAttempts(g.file), 4);
    }

    // A pipe or a folder standing where a picture should be, itself or
    // behind a link, gives no picture at once: nothing waits on it. A
    // picture behind a link is read.
    void onlyRegularFilesAreReadAsPictures_data() { testsupport::AddNotRegularFileRows(); }
    void onlyRegularFilesAreReadAsPictures()
    {
        QFETCH(QString, kind);
        QFETCH(bool, behindLink);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const testsupport::NotRegularFile thing(kind, folder.filePath(QStringLiteral("thing.png")),
                                                behindLink ? folder.filePath(QStringLiteral("link.png")) : QString());
        QVERIFY(thing.made());
        QPixmap picture;
        QVERIFY(!platform::LoadPicture(&picture, thing.name()));
        QVERIFY(picture.isNull());
        QVERIFY(thing.kept());

        const QDir built(QStringLiteral(IMAGES_FOLDER));
        const QString file = built.entryList({QStringLiteral("*.png")}, QDir::Files).value(0);
        QVERIFY(!file.isEmpty());
        QVERIFY(QFile::link(built.filePath(file), folder.filePath(QStringLiteral("real.png"))));
        QVERIFY(platform::LoadPicture(&picture, folder.filePath(QStringLiteral("real.png"))));
        QCOMPARE(picture.size(), QImage(built.filePath(file)).size());
    }

    void everyGetterKeepsItsPicture_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < getters().size(); ++i)
            QTest::newRow(getters().at(i).name) << i;
    }

    void everyGetterKeepsItsPicture()
    {
        QFETCH(int, row);
        const Getter &g = getters().at(row);
        const QPixmap *picture = g.get();
        QVERIFY(picture);
        QVERIFY(!picture->isNull());
        const int attempts = platform::PictureCache::LoadAttempts(g.file);
        QCOMPARE(g.get(), picture);
        QCOMPARE(g.get(), picture);
        // Later calls no longer touch the folder.
        QCOMPARE(platform::PictureCache::LoadAttempts(g.file), attempts);
    }

    void distinctImagesAreDistinctObjects()
    {
        QSet<const QPixmap *> seen;
        for (const Getter &g : getters()) {
            const QPixmap *picture = g.get();
            QVERIFY2(picture, g.name);
            QVERIFY2(!seen.contains(picture), g.name);
            seen.insert(picture);
        }
        // Same pixels, still two pictures: a face test for one never matches
        // the other.
        QCOMPARE(TWIN_A()->toImage(), TWIN_B()->toImage());
        QVERIFY(TWIN_A() != TWIN_B());
    }
};

QTEST_MAIN(TestImages)
#include "tst_images.moc"

// A QR code page that cannot be written is told as what it is: the page,
// where it was to be written and why not; nothing is shown in its place.
#include "corvane/records/MainModule.h"
#include "corvane/shell/App.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "corvane/windows/QRCodePage.h"
#include "corvane/windows/WindowBrowser.h"
#include "corvane/windows/WindowQRCodeConfirm.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "platform/PagePanel.h"
#include "tests/support/FileProbes.h"
#include "tests/windows/WindowsFixture.h"
#include "tests/windows/WindowsTests.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QUrl>

namespace K = ModuleDynamicConstant;
using platform::MessageBox;

// Takes what the program hands to the system's own application.
class PageOpener : public QObject {
    Q_OBJECT
public:
    PageOpener() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openUrl"); }
    ~PageOpener() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> opened;
public slots:
    void openUrl(const QUrl &url) { opened << url; }
};

class TestQRPageRefusal : public QObject {
    Q_OBJECT

    // The Orvel System page with its Y001 record selected: the device's
    // number +39555, its password 4321.
    static void loadSystemPage(const WindowsFixture &fixture)
    {
        fixture.load(QStringLiteral("Orvel"), QStringLiteral("Y001,DEVICE,,+39555,0,,4321,\r"));
        fixture.window()->PagePanelGroups()->SetValue(3);
        fixture.window()->SystemListbox()->SetListIndex(0);
    }

    // A confirm in the QR code window.
    static void confirm()
    {
        QPointer<WindowQRCodeConfirm> window = WindowQRCodeConfirmInstance();
        QTest::keyClick(window->TextFieldKOpen(), Qt::Key_Return);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static QString readPage(const QString &path)
    {
        QFile page(path);
        return page.open(QIODevice::ReadOnly) ? QString::fromUtf8(page.readAll()) : QString();
    }

    // The program's page folders in the temporary folder, by name.
    static QStringList pageFolders()
    {
        return QDir(QDir::tempPath())
            .entryList({QStringLiteral("corvane-qr-*")}, QDir::AllEntries | QDir::System | QDir::Hidden, QDir::Name);
    }

private slots:
    void cleanup() { RemoveQRCodePage(); }

    // A pipe or a folder of the page's name, also behind a link, is kept;
    // the message names the QR code page, its path and the reason, and
    // nothing of a configuration.
    void unwritablePageIsToldAsThePage_data() { testsupport::AddNotRegularFileRows(); }
    void unwritablePageIsToldAsThePage()
    {
        QFETCH(QString, kind);
        QFETCH(bool, behindLink);
        WindowsFixture fixture;
        PageOpener opener;
        fixture.load(QStringLiteral("Orvel"), QStringLiteral("Y001,DEVICE,,+39555,0,,4321,\r"));
        fixture.window()->PagePanelGroups()->SetValue(3);
        fixture.window()->SystemListbox()->SetListIndex(0);
        MainModule::LastDeviceNumber = QStringLiteral("0039");

        const QString path = QRCodePagePath();
        QVERIFY(!path.isEmpty());
        const testsupport::NotRegularFile thing(kind, behindLink ? fixture.folder() + QStringLiteral("/thing") : path,
                                                behindLink ? path : QString());
        QVERIFY(thing.made());
        MessageBox::clearRecord();
        const int beeps = platform::BeepCount();

        QPointer<WindowQRCodeConfirm> window = WindowQRCodeConfirmInstance();
        QTest::keyClick(window->TextFieldKOpen(), Qt::Key_Return);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QCOMPARE(MessageBox::shownTexts().size(), 1);
        const QString message = MessageBox::lastShownText();
        QCOMPARE(message, K::KErrorQRPageNotWritten(QString()) + QStringLiteral("\n\n") + path + QLatin1Char('\n')
                              + K::KErrorFileNotRegular(QString()));
        QVERIFY(!message.contains(K::KErrorFileNotSaved(QString())));
        QCOMPARE(platform::BeepCount() - beeps, 1);
        QVERIFY(thing.kept());
        QVERIFY(opener.opened.isEmpty());
        QVERIFY(!HasWindowBrowser() || !WindowBrowserInstance()->isVisible());
        QCOMPARE(MainModule::LastDeviceNumber, QStringLiteral("0039"));
    }

    // The page's folder removed while the program runs (a cleaner of the
    // temporary folder): the next page is written into a new folder of its
    // own, and the one after that too; whatever took the old folder's name
    // is left as it is.
    void pageFolderRemovedWhileRunning_data()
    {
        QTest::addColumn<bool>("nameTaken");
        QTest::newRow("folder gone") << false;
        QTest::newRow("a file took its name") << true;
    }
    void pageFolderRemovedWhileRunning()
    {
        QFETCH(bool, nameTaken);
        WindowsFixture fixture;
        PageOpener opener;
        fixture.load(QStringLiteral("Orvel"), QStringLiteral("Y001,DEVICE,,+39555,0,,4321,\r"));
        fixture.window()->PagePanelGroups()->SetValue(3);
        fixture.window()->SystemListbox()->SetListIndex(0);
        auto confirm = [] {
            QPointer<WindowQRCodeConfirm> window = WindowQRCodeConfirmInstance();
            QTest::keyClick(window->TextFieldKOpen(), Qt::Key_Return);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        };

        confirm();
        const QString first = QRCodePagePath();
        QVERIFY(QFileInfo::exists(first));
        const QString oldFolder = QFileInfo(first).absolutePath();
        QVERIFY(QDir(oldFolder).removeRecursively());
        if (nameTaken) {
            QFile taken(oldFolder);
            QVERIFY(taken.open(QIODevice::WriteOnly));
            taken.write("not the program's");
        }
        const auto cleanupTaken = qScopeGuard([&] { QFile::remove(oldFolder); });
        MessageBox::clearRecord();
        opener.opened.clear();

        for (int press = 0; press < 2; ++press) {
            confirm();
            QVERIFY2(MessageBox::shownTexts().isEmpty(), qPrintable(MessageBox::shownTexts().join('|')));
            const QString path = QRCodePagePath();
            QVERIFY(IsQRCodePagePath(path));
            QVERIFY(QFileInfo(path).absolutePath() != oldFolder);
            QFile page(path);
            QVERIFY(page.open(QIODevice::ReadOnly));
            QVERIFY(page.readAll().contains("+39555:4321 WRITE="));
            QCOMPARE(opener.opened.size(), press + 1);
            QCOMPARE(opener.opened.last(), QUrl::fromLocalFile(path));
        }
        if (nameTaken) {
            QFile taken(oldFolder);
            QVERIFY(taken.open(QIODevice::ReadOnly));
            QCOMPARE(taken.readAll(), QByteArray("not the program's"));
        }
    }

    // A link put at the page folder's name once the folder has gone (in the
    // shared temporary folder anyone may put one there once the name is
    // free) leads nothing away: at the program's end, and on another press
    // and at the end after it, the folder it leads to keeps every file, its
    // own "QR.html" and a subfolder's files included, and the link stays.
    void linkAtTheFolderNameLeadsNothingAway_data()
    {
        QTest::addColumn<bool>("pressAgain");
        QTest::newRow("the program ends") << false;
        QTest::newRow("another press, then the program ends") << true;
    }
    void linkAtTheFolderNameLeadsNothingAway()
    {
        QFETCH(bool, pressAgain);
        WindowsFixture fixture;
        PageOpener opener;
        loadSystemPage(fixture);
        const QStringList foldersBefore = pageFolders();

        confirm();
        const QString first = QRCodePagePath();
        QVERIFY(QFileInfo::exists(first));
        const QString oldFolder = QFileInfo(first).absolutePath();
        const QString users = fixture.folder() + QStringLiteral("/users");
        const QMap<QString, QByteArray> usersFiles = testsupport::MakeUsersFolder(users);
        QVERIFY(QDir(oldFolder).removeRecursively());
        QVERIFY(QFile::link(users, oldFolder));
        const auto removeLink = qScopeGuard([&] { QFile::remove(oldFolder); });
        MessageBox::clearRecord();

        QString second;
        if (pressAgain) {
            confirm();
            QVERIFY2(MessageBox::shownTexts().isEmpty(), qPrintable(MessageBox::shownTexts().join('|')));
            second = QRCodePagePath();
            QVERIFY(QFileInfo(second).absolutePath() != oldFolder);
            QVERIFY(readPage(second).contains(QStringLiteral("+39555:4321 WRITE=")));
            QCOMPARE(opener.opened.last(), QUrl::fromLocalFile(second));
            QCOMPARE(testsupport::TreeOf(users), usersFiles);
        }
        // What the program's main does last, however it came to end: a quit,
        // the last window's close or a termination signal.
        TheApp()->Event_Close();

        QCOMPARE(testsupport::TreeOf(users), usersFiles);
        QVERIFY(QFileInfo(oldFolder).isSymLink());
        QCOMPARE(QFileInfo(oldFolder).symLinkTarget(), users);
        QVERIFY(MessageBox::shownTexts().isEmpty());
        // The program's own folders are gone; the link is not the program's.
        QStringList left = pageFolders();
        left.removeOne(QFileInfo(oldFolder).fileName());
        QCOMPARE(left, foldersBefore);
    }

    // The page holds the device password: once the program has ended,
    // neither the page nor its folder is left in the temporary folder.
    void programEndLeavesNoPageFolder()
    {
        WindowsFixture fixture;
        PageOpener opener;
        loadSystemPage(fixture);
        const QStringList foldersBefore = pageFolders();
        confirm();
        const QString path = QRCodePagePath();
        QVERIFY(readPage(path).contains(QStringLiteral("+39555:4321 WRITE=")));
        QCOMPARE(pageFolders().size(), foldersBefore.size() + 1);

        TheApp()->Event_Close();
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(!QFileInfo::exists(QFileInfo(path).absolutePath()));
        QCOMPARE(pageFolders(), foldersBefore);
    }

    // Without an HTML view and with no application of the system's to hand
    // the page to, the user is told that it could not be shown and where it
    // was written; the page stays there for the user to open.
    void pageNothingShowsIsToldWithItsPath()
    {
        WindowsFixture fixture;
        fixture.load(QStringLiteral("Orvel"), QStringLiteral("Y001,DEVICE,,+39555,0,,4321,\r"));
        fixture.window()->PagePanelGroups()->SetValue(3);
        fixture.window()->SystemListbox()->SetListIndex(0);
        MainModule::LastDeviceNumber.clear();
        MessageBox::clearRecord();
        const int beeps = platform::BeepCount();

        // No handler is set for files, and the headless platform has no
        // application of its own: the hand-over fails.
        QPointer<WindowQRCodeConfirm> window = WindowQRCodeConfirmInstance();
        QTest::keyClick(window->TextFieldKOpen(), Qt::Key_Return);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        const QString path = QRCodePagePath();
        QCOMPARE(MessageBox::shownTexts(), QStringList{K::KErrorQRPageNotShown(QString()) + QStringLiteral("\n\n") + path});
        QCOMPARE(platform::BeepCount() - beeps, 1);
        QFile page(path);
        QVERIFY(page.open(QIODevice::ReadOnly));
        QVERIFY(page.readAll().contains("+39555:4321 WRITE="));
        QCOMPARE(MainModule::LastDeviceNumber, QStringLiteral("+39555"));
    }
};

WINDOWS_TEST(TestQRPageRefusal)
#include "tst_qrrefusal.moc"

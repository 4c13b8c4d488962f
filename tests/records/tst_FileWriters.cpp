#include "tests/records/RecordsTestSupport.h"

#include "corvane/records/ConfigurationFiles.h"
#include "corvane/records/ConfigurationText.h"
#include "corvane/records/MainModule.h"
#include "corvane/records/PageButtonStates.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/windows/QRCodePage.h"
#include "platform/FileDialog.h"
#include "platform/ImageCanvas.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "tests/support/FileProbes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>


using namespace MainModule;
using platform::FileDialog;
using platform::MessageBox;
using testsupport::EntriesOf;

namespace {

WindowMain *Window() { return WindowMainInstance(); }

} // namespace

// The configuration save writes only onto a regular file or a new name,
// after following links, and the QR page only onto a regular file or a new
// name in its own folder; the name of a save gets the model's
// extension unless it ends in one.
class TestFileWriters : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_folder;

    QString Path(const QString &name) const { return m_folder.path() + "/" + name; }

private slots:
    void init()
    {
        recordstest::ResetRecordsState();
        QDir(m_folder.path()).removeRecursively();
        QDir().mkpath(m_folder.path());
        Window()->setWindowTitle("Corvane");
        BaseFolderPath = m_folder.path() + "/";
        PathSeparator = "/";
        FirmwareVersion = "5.00";
        for (const char *file : {"o.viewer", "f.viewer", "q.viewer", "i.viewer"})
            recordstest::WriteFile(Path("DeviceConfig/") + file, "ALIAS=Model\n");
        ConnectionMode = 1;
        DeviceModel = "Orvel";
        Window()->SMUsersListbox()->AddRow({"S001", "Anna", "1"});
        PageButton(0)->setVisible(true);
    }

    // A pipe or a folder, also behind a link, given to the configuration
    // save or to the QR page: refused with the readers' reason and left as
    // it was, and no temporary file stays beside it.
    void writersRefuseWhatIsNoRegularFile_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("behindLink");
        for (const char *writer : {"save", "QR page"}) {
            for (const char *kind : {"pipe", "folder"}) {
                QTest::addRow("%s, %s", writer, kind) << QString(writer) << QString(kind) << false;
                QTest::addRow("%s, %s behind a link", writer, kind) << QString(writer) << QString(kind) << true;
            }
        }
    }
    void writersRefuseWhatIsNoRegularFile()
    {
        QFETCH(QString, writer);
        QFETCH(QString, kind);
        QFETCH(bool, behindLink);
        // The QR page's refusal is of its own name in its own folder.
        const bool qrPage = writer == "QR page";
        const QString page = QRCodePagePath();
        QVERIFY(!page.isEmpty());
        const QString qrFolder = QFileInfo(page).absolutePath();
        const auto removeQRFolder = qScopeGuard([&] {
            RemoveQRCodePage();
            QDir(qrFolder).removeRecursively();
        });
        const QString nameTaken = qrPage ? page : Path("name.dzo");
        const testsupport::NotRegularFile thing(kind, qrPage && !behindLink ? nameTaken : Path("thing.dzo"),
                                                behindLink ? nameTaken : QString());
        QVERIFY(thing.made());
        const QString name = thing.name();

        QString reason;
        if (writer == "save") {
            SetConfigurationModified(true);
            FileDialog::setNextFileName(name);
            QCOMPARE(SaveConfigurationFile(), -1);
            QCOMPARE(MessageBox::shownTexts().size(), 1);
            reason = MessageBox::lastShownText();
            QVERIFY2(reason.contains(name), qPrintable(reason));
            QVERIFY(ConfigurationModified);
        } else {
            QString path;
            QVERIFY(!WriteQRCodePage("<html></html>", &path, &reason));
            QCOMPARE(path, name);
            QCOMPARE(EntriesOf(qrFolder), QStringList({"QR.html"}));
        }
        QVERIFY2(reason.contains("It is not a regular file"), qPrintable(reason));

        QVERIFY(thing.kept());
        QStringList entries{"DeviceConfig"};
        if (behindLink && !qrPage)
            entries << "name.dzo";
        if (behindLink || !qrPage)
            entries << "thing.dzo";
        QCOMPARE(EntriesOf(m_folder.path()), entries);
    }

    // Through a link the file it names is written, and the link stays.
    void saveThroughALinkWritesItsFile()
    {
        recordstest::WriteFile(Path("store/site.dzo"), "old text");
        QVERIFY(QFile::link(Path("store/site.dzo"), Path("site.dzo")));
        FileDialog::setNextFileName(Path("site.dzo"));
        QCOMPARE(SaveConfigurationFile(), 0);
        QVERIFY(QFileInfo(Path("site.dzo")).isSymLink());
        QCOMPARE(recordstest::ReadFile(Path("store/site.dzo")), QByteArray("S001,Anna,1\r"));
        QCOMPARE(EntriesOf(Path("store")), QStringList({"site.dzo"}));
    }

    // A name with a dot saved with the open model's extension opens again
    // as that model.
    void nameWithADotOpensAgain()
    {
        DeviceModel = "Quenda";
        FileDialog::setNextFileName(Path("Office 1.5"));
        QCOMPARE(SaveConfigurationFile(), 0);
        QCOMPARE(LastFolder, Path("Office 1.5.dzq"));
        DeviceModel.clear();
        FileDialog::setNextFileName(Path("Office 1.5.dzq"));
        QVERIFY(OpenConfigurationFile());
        QCOMPARE(DeviceModel, QString("Quenda"));
        QCOMPARE(MessageBox::shownTexts().size(), 0);
    }

    // The dialog asked about the name as typed: a file of the name with the
    // extension is replaced only when the user says so; No shows the dialog
    // again.
    void extendedNameIsReplacedOnlyWhenTheUserSaysSo()
    {
        DeviceModel = "Quenda";
        recordstest::WriteFile(Path("Office 1.5.dzq"), "keep me");
        FileDialog::setNextFileName(Path("Office 1.5"));
        MessageBox::setNextAnswer(MessageBox::No);
        // Then the dialog is cancelled.
        QCOMPARE(SaveConfigurationFile(), -1);
        QCOMPARE(FileDialog::shownCount(), 2);
        QCOMPARE(MessageBox::shownTexts().size(), 1);
        QVERIFY2(MessageBox::lastShownText().contains("Office 1.5.dzq"), qPrintable(MessageBox::lastShownText()));
        QCOMPARE(recordstest::ReadFile(Path("Office 1.5.dzq")), QByteArray("keep me"));

        FileDialog::setNextFileName(Path("Office 1.5"));
        MessageBox::setNextAnswer(MessageBox::Yes);
        QCOMPARE(SaveConfigurationFile(), 0);
        QCOMPARE(recordstest::ReadFile(Path("Office 1.5.dzq")), QByteArray("S001,Anna,1\r"));
        // A name typed with its extension was asked about by the dialog.
        FileDialog::setNextFileName(Path("Office 1.5.dzq"));
        QCOMPARE(SaveConfigurationFile(), 0);
        QCOMPARE(MessageBox::shownTexts().size(), 2);
    }
};

RECORDS_TEST(TestFileWriters)
#include "tst_FileWriters.moc"

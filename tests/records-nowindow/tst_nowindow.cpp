#include "corvane/records/ConfigurationFiles.h"
#include "corvane/records/ConfigurationText.h"
#include "corvane/records/FactoryDefaults.h"
#include "corvane/records/MainModule.h"
#include "corvane/records/PageButtonStates.h"
#include "corvane/records/PageListStore.h"
#include "corvane/shell/WindowMain.h"
#include "platform/FileDialog.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "tests/support/Headless.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace MainModule;

namespace {

void WriteFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The text a file of the model holds: out of order, one field escaped, an
// ID the template marks absent.
const QByteArray FileText = "Y001,Box\\2C \\22one\\22,,,0,,1234,\r\n"
                            "S002,Bob,+392\r\n"
                            "S001,Ann,+391\r\n"
                            "U001,Carl,+393,,,,,,,,\r\n"
                            "H023,O3,1,O3,0,0,0,1,0,O3\r\n";

} // namespace

// The configuration layer on its own: nothing here makes a main window, and
// nothing the layer does makes one.
class TestNoWindow : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_folder;

    QString Path(const QString &name) const { return m_folder.path() + "/" + name; }

private slots:
    void initTestCase()
    {
        testsupport::EnterHeadlessTestMode();
        BaseFolderPath = m_folder.path() + "/";
        PathSeparator = "/";
        WriteFile(Path("DeviceConfig/o.viewer"), "ALIAS=Orvel\nH023\nT\n");
    }

    void init()
    {
        testsupport::ResetScriptedDialogs();
        ResetPageListsForTests();
        ConnectionMode = 1;
        FirmwareVersion = "5.00";
    }

    void cleanup() { QVERIFY(!HasWindowMain()); }

    // A file opened, loaded, built back and saved: the lists hold the
    // records sorted and unescaped, the first row of each page is selected,
    // the page the template turns off is left out, and the saved file holds
    // the text with its escapes.
    void fileOpenedLoadedAndSaved()
    {
        WriteFile(Path("in.dzo"), FileText);
        platform::FileDialog::setNextFileName(Path("in.dzo"));
        QVERIFY(OpenConfigurationFile());
        QCOMPARE(DeviceModel, QString("Orvel"));
        LoadConfigurationText();

        platform::ListBox *users = PageListbox(0);
        QCOMPARE(users->RowCount(), 2);
        QCOMPARE(users->Cell(0, 0), QString("S001"));
        QCOMPARE(users->Cell(1, 1), QString("Bob"));
        QCOMPARE(users->ListIndex(), 0);
        QCOMPARE(SelectedRows[0], 0);
        QCOMPARE(PageListbox(3)->Cell(0, 1), QString("Box, \"one\""));
        QCOMPARE(PageListbox(4)->Cell(0, 0), QString("zH023"));
        QVERIFY(PageButtonEnabled(0));
        QVERIFY(!PageButtonEnabled(9));
        QVERIFY(!PageButtonVisible(9));
        QCOMPARE(PageButton(0), nullptr);

        BuildConfigurationText();
        QCOMPARE(ConfigText, QString("S001,Ann,+391\rS002,Bob,+392\rU001,Carl,+393,,,,,,,,\r"
                                     "Y001,Box\\2C \\22one\\22,,,0,,1234,\r"));

        SetConfigurationModified(true);
        platform::FileDialog::setNextFileName(Path("out.dzo"));
        QCOMPARE(SaveConfigurationFile(), 0);
        QVERIFY(!ConfigurationModified);
        QCOMPARE(ReadFile(Path("out.dzo")), QByteArray(ConfigText.toUtf8()));
        QCOMPARE(LastFolder, Path("out.dzo"));
    }

    // The factory records of a fixed-record page and the save question's
    // empty positions, with no window: the web link's maximum interval takes
    // the default of a Policy page not built.
    void factoryRecordsAndEmptyPositions()
    {
        LoadDefaultPolicy("Orvel");
        platform::ListBox *policy = PageListbox(6);
        QCOMPARE(policy->RowCount(), 18);
        QCOMPARE(policy->Cell(7, 0), QString("P008"));
        QCOMPARE(policy->Cell(7, 3), QString("02880"));

        platform::ListBox *users = PageListbox(0);
        users->DeleteAllRows();
        users->AddRows({{"S001"}, {"S002", "Bob", "+392"}});
        platform::MessageBox::setNextAnswer(platform::MessageBox::Yes);
        QCOMPARE(CheckEmptyPositions(), quint8(CompactSMUsers));
    }
};

QTEST_MAIN(TestNoWindow)
#include "tst_nowindow.moc"

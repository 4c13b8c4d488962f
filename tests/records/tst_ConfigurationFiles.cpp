/*
 * Exercises opening and saving a configuration file from the file dialog down to the bytes on
 * disk, and the question asked about unsaved changes. A test first queues a file name or an
 * answer, then calls the function, and afterwards checks its result against the MainModule
 * globals, the page lists, the window title, the shown messages and the file. Those globals and
 * the one main window are shared by the tests, so init() puts them back before each run. Opening
 * fills ConfigText and settles the model, loading turns that text into list rows, and saving goes
 * back from the rows to a file.
 */
#include "tests/records/RecordsTestSupport.h"

#include "corvane/records/ConfigurationFiles.h"
#include "corvane/records/ConfigurationText.h"
#include "corvane/records/MainModule.h"
#include "corvane/records/PageButtonStates.h"
#include "corvane/records/RecordLines.h"
#include "corvane/shell/WindowMain.h"
#include "platform/FileDialog.h"
#include "platform/ImageCanvas.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"

#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

using namespace MainModule;
using platform::FileDialog;
using platform::MessageBox;

namespace {

WindowMain *Window() { return WindowMainInstance(); }

// What the file window does with an opened file: load it into the pages.
bool OpenAndLoad(const QString &path)
{
    // The name has to be queued before the open, which takes it as the user's choice in the
    // dialog.
    FileDialog::setNextFileName(path);
    if (!OpenConfigurationFile())
        return false;
    // Works on the ConfigText that the open has just filled, so it must not run after a refused or
    // cancelled open.
    LoadConfigurationText();
    // A save writes the pages whose button is visible. The load sets the buttons itself, so they
    // are shown after it; shown earlier, a page could be hidden again and its records would not
    // reach the saved file.
    for (int page = 0; page < PageCount; ++page)
        PageButton(page)->setVisible(true);
    return true;
}

} // namespace

// The open and save dialogs, the save question and files on disk.
class TestConfigurationFiles : public QObject {
    Q_OBJECT
private:
    // One folder serves every test of the class and is removed with the object. Files from an
    // earlier test or data row are therefore still there unless a test removes them.
    QTemporaryDir m_folder;

    QString Path(const QString &name) const { return m_folder.path() + "/" + name; }

    // Writes one template for each model. A null array leaves that model's file out, while an
    // empty but non-null one would still create a file, so callers pass QByteArray() to mean "no
    // template".
    void WriteTemplates(const QByteArray &orvel, const QByteArray &fenna, const QByteArray &quenda,
                        const QByteArray &ilvar)
    {
        // Cleared first, since a template from the previous call would otherwise survive when its
        // argument is now null.
        QDir(Path("DeviceConfig")).removeRecursively();
        const QPair<const char *, QByteArray> files[] = {
            {"o.viewer", orvel}, {"f.viewer", fenna}, {"q.viewer", quenda}, {"i.viewer", ilvar}};
        for (const auto &file : files) {
            if (!file.second.isNull())
                recordstest::WriteFile(Path("DeviceConfig/") + file.first, file.second);
        }
    }

private slots:
    // Qt Test calls this before each test function and again before each data row, so a row starts
    // from firmware 5.00 and four templates with plain alias names, whatever the row before it
    // changed.
    void init()
    {
        recordstest::ResetRecordsState();
        // The window's open sequence sets the program folder: the test's
        // folder is set after it.
        Window()->setWindowTitle("Corvane");
        // Ends in a slash and points at the folder where WriteTemplates() puts DeviceConfig, so
        // the code under test finds these templates.
        BaseFolderPath = m_folder.path() + "/";
        PathSeparator = "/";
        FirmwareVersion = "5.00";
        WriteTemplates("ALIAS=Orvel\n", "ALIAS=Fenna\n", "ALIAS=Quenda\n", "ALIAS=Ilvar\n");
    }

    // The current model decides which type comes first, in any letter case. The last file's
    // extension counts only when the model is empty or unknown, and with neither the Orvel type
    // leads.
    void fileTypes_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("lastFile");
        QTest::addColumn<QString>("order");
        QTest::newRow("Orvel open") << "Orvel" << "" << "dzo dzf dzq dzi";
        QTest::newRow("Fenna open") << "fenna" << "" << "dzf dzo dzq dzi";
        QTest::newRow("Quenda open") << "Quenda" << "" << "dzq dzo dzf dzi";
        // The model wins over the last file here: x.dzq does not bring dzq to the front. The
        // remaining types are also in another order than for the other models, with dzq before
        // dzf.
        QTest::newRow("Ilvar open") << "Ilvar" << "x.dzq" << "dzi dzo dzq dzf";
        QTest::newRow("none, last file Quenda") << "" << "/tmp/x.DZQ" << "dzq dzo dzf dzi";
        QTest::newRow("none, last file Ilvar") << "" << "/tmp/x.dzi" << "dzi dzo dzq dzf";
        QTest::newRow("none, last file Fenna") << "other" << "/tmp/x.dzf" << "dzf dzo dzq dzi";
        QTest::newRow("none, no last file") << "" << "" << "dzo dzf dzq dzi";
    }
    void fileTypes()
    {
        QFETCH(QString, model);
        QFETCH(QString, lastFile);
        QFETCH(QString, order);
        DeviceModel = model;
        LastFolder = lastFile;
        QStringList extensions;
        // Cuts the bare extension out of the filter text: "Orvel Files (*.dzo)" gives "dzo)" after
        // the opening part, and dropping the last character leaves "dzo".
        for (const QString &type : ConfigurationFileTypes())
            extensions.append(type.section("(*.", 1).chopped(1));
        QCOMPARE(extensions.join(' '), order);
    }

    void fileTypesNameTheModelsAndSkipThoseWithoutName()
    {
        // Covers three ways to have no name: no template file, a template without an ALIAS line,
        // and an empty first ALIAS. In the last case the later "ALIAS=Late" is not taken instead,
        // so just the first model is offered.
        WriteTemplates("ALIAS=Unit O\n", QByteArray(), "S001\n", "ALIAS=\nALIAS=Late\n");
        QCOMPARE(ConfigurationFileTypes(), QStringList{"Unit O Files (*.dzo)"});
        WriteTemplates(QByteArray(), QByteArray(), QByteArray(), QByteArray());
        QCOMPARE(ConfigurationFileTypes(), QStringList{});
    }

    void cancelledOpenChangesNothing()
    {
        ConfigText = "S001,a";
        LastFolder = "/tmp/b.dzo";
        DeviceModel = "Orvel";
        // No name is queued, which the dialog reports as cancelled. The text, last file and model
        // set above must all survive that.
        QVERIFY(!OpenConfigurationFile());
        QCOMPARE(ConfigText, QString("S001,a"));
        QCOMPARE(LastFolder, QString("/tmp/b.dzo"));
        QCOMPARE(DeviceModel, QString("Orvel"));
    }

    void openSetsModelFromTheExtension_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("model");
        QTest::newRow("capital extension") << "site.DZQ" << "Quenda";
        QTest::newRow("Fenna") << "site.dzf" << "Fenna";
        QTest::newRow("Ilvar") << "site.dzi" << "Ilvar";
    }
    // The model is Orvel beforehand and each row opens another model's file, so a model left
    // unchanged would show. The CR LF in the file is already a bare CR in ConfigText after the
    // open, before any load.
    void openSetsModelFromTheExtension()
    {
        QFETCH(QString, name);
        DeviceModel = "Orvel";
        recordstest::WriteFile(Path(name), "S001,Anna,1\r\n");
        FileDialog::setNextFileName(Path(name));
        QVERIFY(OpenConfigurationFile());
        QTEST(DeviceModel, "model");
        QCOMPARE(LastFolder, Path(name));
        QCOMPARE(ConfigText, QString("S001,Anna,1\r"));
    }

    // The IFTTT record has six cells from firmware 5 on and five below it. Each row starts with
    // the other version set: if the cells were counted before the file's own version is settled,
    // the 5 file would lose its "4" and the 4.99 file would keep it.
    void openSettlesTheFirmwareBeforeTheCellsAreCounted_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("ifttt");
        const QByteArray v500 = "Y001,DEVICE\rY007,IFTTT,1,2,3,4\r";
        const QByteArray v499 = "Y003,SMTP\rY007,IFTTT,1,2,3,4\r";
        QTest::newRow("5 after a 4.99 file") << "4.99" << v500 << "5" << "Y007|IFTTT|1|2|3|4";
        QTest::newRow("4.99 after a 5 file") << "5" << v499 << "4.99" << "Y007|IFTTT|1|2|3";
    }
    void openSettlesTheFirmwareBeforeTheCellsAreCounted()
    {
        QFETCH(QString, before);
        QFETCH(QByteArray, text);
        FirmwareVersion = before;
        recordstest::WriteFile(Path("fw.dzo"), text);
        QVERIFY(OpenAndLoad(Path("fw.dzo")));
        QTEST(FirmwareVersion, "version");
        // Y007 is the second of the two records in the file, so it is the last row of the System
        // page.
        QTEST(recordstest::RowsOf(Window()->SystemListbox()).last(), "ifttt");
    }

    // The model, last file and text may change only after a successful read. The row for a file
    // that does not exist has an empty reason, which any message contains, so it checks just the
    // message's opening words and path.
    void unreadableFileIsReportedAndChangesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing file") << "missing.dzf" << "";
        QTest::newRow("folder of that name") << "folder.dzf" << "It is not a regular file (a folder, a pipe or a device).";
    }
    void unreadableFileIsReportedAndChangesNothing()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        // The folder named like a configuration file is made in a directory of its own, so it does
        // not stay behind in the folder that the other tests share.
        QTemporaryDir folder;
        const QString path = name.startsWith("folder") ? folder.filePath(name) : Path(name);
        if (name.startsWith("folder"))
            QVERIFY(QDir().mkpath(path));
        ConfigText = "S001,a";
        DeviceModel = "Orvel";
        LastFolder = "/tmp/a.dzo";
        FileDialog::setNextFileName(path);
        QVERIFY(!OpenConfigurationFile());
        QCOMPARE(ConfigText, QString("S001,a"));
        QCOMPARE(DeviceModel, QString("Orvel"));
        QCOMPARE(LastFolder, QString("/tmp/a.dzo"));
        // Told as a file that was not read, not as one that was not saved.
        QCOMPARE(MessageBox::shownTexts().size(), 1);
        QVERIFY(MessageBox::lastShownText().startsWith("The configuration file could not be read.\n\n" + path));
        QVERIFY(MessageBox::lastShownText().contains(reason));
    }

    // The model comes from the extension: a file without one of the four is
    // refused before it is read, with the extensions that open.
    void openRefusesAFileOfNoModel_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("other extension") << "site.txt";
        QTest::newRow("no extension") << "test1";
        QTest::newRow("extension inside the name") << "site.dzo.bak";
    }
    void openRefusesAFileOfNoModel()
    {
        QFETCH(QString, name);
        ConfigText = "S001,a";
        DeviceModel = "Ilvar";
        LastFolder = "/tmp/b.dzi";
        // The file exists and can be read, so the refusal can come from its name alone. In
        // "site.dzo.bak" a model's extension occurs, but not at the end, and that is not enough.
        recordstest::WriteFile(Path(name), "S001,Anna,1\r");
        FileDialog::setNextFileName(Path(name));
        QVERIFY(!OpenConfigurationFile());
        QCOMPARE(ConfigText, QString("S001,a"));
        QCOMPARE(DeviceModel, QString("Ilvar"));
        QCOMPARE(LastFolder, QString("/tmp/b.dzi"));
        QCOMPARE(MessageBox::shownTexts().size(), 1);
        QVERIFY(MessageBox::lastShownText().contains(Path(name)));
        QVERIFY(MessageBox::lastShownText().contains(".dzo, .dzf, .dzq, .dzi"));
    }

    // A file written in ISO-8859-1 by another tool keeps every byte through
    // an open and a save (written back as UTF-8), and the open tells how it
    // was read; a UTF-8 file is read as UTF-8.
    void encodingOfTheFile_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("saved");
        QTest::addColumn<bool>("latin1");
        QTest::newRow("ISO-8859-1") << QByteArray("S001,J\xF6rg M\xFCller \xB0\xFF,1\r")
                                    << QByteArray("S001,J\xC3\xB6rg M\xC3\xBCller \xC2\xB0\xC3\xBF,1\r") << true;
        QTest::newRow("UTF-8") << QByteArray("S001,J\xC3\xB6rg,1\r") << QByteArray("S001,J\xC3\xB6rg,1\r") << false;
        // C3 opens a two-byte UTF-8 character, but a comma follows, so the file is not valid UTF-8
        // and is read as ISO-8859-1 throughout. The byte becomes U+00C3, which is written back as
        // C3 83.
        QTest::newRow("UTF-8 cut in a character") << QByteArray("S001,J\xC3,1\r") << QByteArray("S001,J\xC3\x83,1\r")
                                                  << true;
    }
    void encodingOfTheFile()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, latin1);
        ConnectionMode = 1;
        recordstest::WriteFile(Path("enc.dzo"), file);
        QVERIFY(OpenAndLoad(Path("enc.dzo")));
        QCOMPARE(ConfigFileReadAsLatin1, latin1);
        FileDialog::setNextFileName(Path("enc-out.dzo"));
        QCOMPARE(SaveConfigurationFile(), 0);
        QTEST(recordstest::ReadFile(Path("enc-out.dzo")), "saved");
        // The flag tells how the file was opened, so a save, which writes UTF-8, must leave it as
        // it was.
        QCOMPARE(ConfigFileReadAsLatin1, latin1);
    }

    void roundTrip_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("saved");
        // Each record already has its full number of fields and a CR end, so a load and a save
        // must give back the same bytes. "\\2C" and "\\22" are an escaped comma and quote. The
        // degree sign's literal is split before "C" because C is a hex digit and would be read as
        // part of the "\xB0" escape.
        const QByteArray full = "S001,Anna \\2C Bob,+39 111\rS002,,\r"
                                "U001,Carl,222,010,3,1507131100,0,3112141800,2,c@x.example,\r"
                                "R001,Ops,,,,,,,,\r"
                                "Y001,DEVICE,Unit \\22A\\22,333,0,,5827,\r"
                                "Y005,REMOTE TRACE,1\r"
                                "H013,TEMP,1,TEMP,3,0,0,-40,85,3,0,85,\xC2\xB0" "C,TEMP\r"
                                "C001,STATUS,D,0,STATUS,status\r"
                                "C008,,,,,\r"
                                "P008,WEB,1,02880,\r"
                                "M001,back\\slash\r"
                                "F001,,,,,,,,\r"
                                "T001,job,1507131100,0,1,at\r";
        QTest::newRow("every page, escapes, absent records") << full << full;
        QByteArray crlf = full;
        crlf.replace("\r", "\r\n");
        QTest::newRow("CR LF ends saved as CR") << crlf << full;
        QByteArray lf = full;
        lf.replace("\r", "\n");
        QTest::newRow("LF ends saved as CR") << lf << full;
        // Three corrections in one file: the records are sorted by ID, the surplus fourth field of
        // S001 is dropped on load, and short lines are filled up, so "S002,Bob" becomes
        // "S002,Bob," and "Y005" becomes "Y005,,".
        QTest::newRow("out of order and short lines")
            << QByteArray("S002,Bob\rS001,Anna,1,surplus\rY005\r") << QByteArray("S001,Anna,1\rS002,Bob,\rY005,,\r");
    }
    void roundTrip()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, saved);
        // In mode 1 the window title and LastFolder follow the saved file. In mode 2 the title
        // stays as it was, as saveKeepsTheWebIdOutOfTheFile() shows.
        ConnectionMode = 1;
        recordstest::WriteFile(Path("in.dzo"), file);
        QVERIFY(OpenAndLoad(Path("in.dzo")));
        FileDialog::setNextFileName(Path("out.dzo"));
        QCOMPARE(SaveConfigurationFile(), 0);
        QCOMPARE(recordstest::ReadFile(Path("out.dzo")), saved);
        QCOMPARE(Window()->windowTitle(), "Corvane   " + Path("out.dzo"));
        QCOMPARE(LastFolder, Path("out.dzo"));
    }

    // The Web ID never reaches the file, whatever the letter case of the
    // record's ID, and stays in the list.
    void saveKeepsTheWebIdOutOfTheFile_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("Y001") << "Y001";
        QTest::newRow("y001") << "y001";
    }
    void saveKeepsTheWebIdOutOfTheFile()
    {
        QFETCH(QString, id);
        ConnectionMode = 2;
        Window()->setWindowTitle("Corvane   /dev/ttyUSB0");
        // The Web ID is the eighth cell, index 7. The saved line keeps that field but leaves it
        // empty, which is why the expected text ends in a comma after 1234.
        Window()->SystemListbox()->AddRow({id, "DEVICE", "", "", "0", "", "1234", "WEBID-123"});
        // These rows are added by hand and never loaded, so the test itself has to enable and show
        // the pages for the save to take them.
        for (int page = 0; page < PageCount; ++page) {
            SetPageButtonEnabled(page, true);
            PageButton(page)->setVisible(true);
        }
        FileDialog::setNextFileName(Path("webid.dzo"));
        QCOMPARE(SaveConfigurationFile(), 0);
        QCOMPARE(recordstest::ReadFile(Path("webid.dzo")), (id + ",DEVICE,,,0,,1234,\r").toLatin1());
        QCOMPARE(Window()->SystemListbox()->Cell(0, 7), QString("WEBID-123"));
        QCOMPARE(Window()->windowTitle(), QString("Corvane   /dev/ttyUSB0"));
    }

    // A hand-edited file with a lower-case "y001" row: opened and saved, its
    // Web ID is gone from the new file.
    void lowerCaseWebIdRecordOfAFileIsBlankedOnSave()
    {
        ConnectionMode = 1;
        recordstest::WriteFile(Path("hand.dzo"), "y001,DEVICE,,,0,,1234,WEBID-XYZ\r");
        QVERIFY(OpenAndLoad(Path("hand.dzo")));
        FileDialog::setNextFileName(Path("hand-out.dzo"));
        QCOMPARE(SaveConfigurationFile(), 0);
        QVERIFY(!recordstest::ReadFile(Path("hand-out.dzo")).contains("WEBID-XYZ"));
    }

    // A name that does not end in a model's extension gets the open
    // model's, also one with a dot of its own; one that ends in any model's
    // extension, in any letter case, is kept as typed.
    void saveAddsTheModelsExtension_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("Quenda, no extension") << "Quenda" << "test1" << "test1.dzq";
        QTest::newRow("Orvel, no extension") << "Orvel" << "test1" << "test1.dzo";
        QTest::newRow("trailing dot") << "Ilvar" << "test1." << "test1.dzi";
        QTest::newRow("own extension kept") << "Fenna" << "test1.dzf" << "test1.dzf";
        QTest::newRow("own extension in capitals kept") << "Quenda" << "Office 1.DZQ" << "Office 1.DZQ";
        QTest::newRow("other model's extension kept") << "Quenda" << "test1.dzo" << "test1.dzo";
        QTest::newRow("name with a dot") << "Quenda" << "Office 1.5" << "Office 1.5.dzq";
        QTest::newRow("other extension") << "Fenna" << "test1.txt" << "test1.txt.dzf";
        QTest::newRow("extension without its dot") << "Orvel" << "test1dzo" << "test1dzo.dzo";
        QTest::newRow("no model: as typed") << "" << "test1" << "test1";
    }
    void saveAddsTheModelsExtension()
    {
        QFETCH(QString, model);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        ConnectionMode = 1;
        DeviceModel = model;
        Window()->SMUsersListbox()->AddRow({"S001", "Anna", "1"});
        PageButton(0)->setVisible(true);
        // Several rows share names such as test1.dzo. A file left by an earlier row would let the
        // content check pass without a write, or make the typed name seem to have been written.
        QFile::remove(Path(typed));
        QFile::remove(Path(written));
        FileDialog::setNextFileName(Path(typed));
        QCOMPARE(SaveConfigurationFile(), 0);
        QCOMPARE(LastFolder, Path(written));
        QCOMPARE(recordstest::ReadFile(Path(written)), QByteArray("S001,Anna,1\r"));
        if (written != typed)
            QVERIFY(!QFile::exists(Path(typed)));
    }

    // The folder "gone" does not exist, so the write fails. A failed save must also restore the
    // Web ID in the list, or the user's data would be lost without a file to show for it. The flag
    // and the title's asterisk stay, as the changes are still unsaved.
    void failedSaveReturnsStopAndPutsTheWebIdBack()
    {
        ConnectionMode = 1;
        Window()->SystemListbox()->AddRow({"Y001", "DEVICE", "", "", "0", "", "1234", "WEBID-123"});
        SetConfigurationModified(true);
        FileDialog::setNextFileName(Path("gone/x.dzo"));
        QCOMPARE(SaveConfigurationFile(), -1);
        QCOMPARE(Window()->SystemListbox()->Cell(0, 7), QString("WEBID-123"));
        QCOMPARE(Window()->windowTitle(), QString("Corvane*"));
        QVERIFY(ConfigurationModified);
    }

    // An empty S001 before a used S002 is a gap, so the compaction question comes first and the
    // file dialog second. Agreeing to compact must not move rows in the list: after the cancelled
    // dialog Bob is still in the second row.
    void cancelledSaveAfterTheCompactionQuestionWritesNothing()
    {
        Window()->SMUsersListbox()->AddRow({"S001", ""});
        Window()->SMUsersListbox()->AddRow({"S002", "Bob"});
        MessageBox::setNextAnswer(MessageBox::Yes);
        QCOMPARE(SaveConfigurationFile(), -1);
        QCOMPARE(MessageBox::shownTexts().size(), 1);
        QCOMPARE(FileDialog::shownCount(), 1);
        QCOMPARE(Window()->SMUsersListbox()->Cell(1, 1), QString("Bob"));
    }

    // The result tells the caller how to go on: 0 after a save, 1 to go on without saving, -1 to
    // stop. "Don't Save" clears the modified flag, while a cancel or a failed save keeps it. When
    // the file cannot be written, the second message is the report of that failure.
    void askSaveChanges_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<int>("questions");
        const QList<int> none;
        QTest::newRow("Remote mode goes on unasked") << 3 << none << "" << 1 << true << 0;
        QTest::newRow("Save") << 1 << QList<int>{MessageBox::Yes} << "ask.dzo" << 0 << false << 1;
        QTest::newRow("Save, dialog cancelled") << 1 << QList<int>{MessageBox::Yes} << "" << -1 << true << 1;
        QTest::newRow("Save, file not written") << 2 << QList<int>{MessageBox::Yes} << "gone/x.dzo" << -1 << true << 2;
        QTest::newRow("Don't Save") << 1 << QList<int>{MessageBox::No} << "" << 1 << false << 1;
        QTest::newRow("Cancel") << 1 << QList<int>{MessageBox::Cancel} << "" << -1 << true << 1;
    }
    void askSaveChanges()
    {
        QFETCH(int, mode);
        QFETCH(QList<int>, answers);
        QFETCH(QString, file);
        ConnectionMode = mode;
        SetConfigurationModified(true);
        for (const int answer : answers)
            MessageBox::setNextAnswer(MessageBox::Answer(answer));
        // An empty name queues nothing, so a dialog that does open counts as cancelled.
        if (!file.isEmpty())
            FileDialog::setNextFileName(Path(file));
        QTEST(AskSaveChanges(), "result");
        QTEST(ConfigurationModified, "modified");
        QTEST(int(MessageBox::shownTexts().size()), "questions");
        if (!answers.isEmpty())
            QCOMPARE(MessageBox::shownTexts().first(), QString("Do you want to save changes to this document?"));
    }
};

// The class has Q_OBJECT but is declared in a source file, so the moc output must be included
// after it or the slots would not link.
RECORDS_TEST(TestConfigurationFiles)
#include "tst_ConfigurationFiles.moc"

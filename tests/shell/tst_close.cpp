/*
 * Drives the main window through opening and closing and checks what is left behind: popup items,
 * shown messages, files in the program folder and commands received by a simulated device. A case
 * builds a ShellFixture, writes the files the opening is to read, opens the window, and then sets
 * the MainModule state that the closing looks at. Dialog answers are queued before the close,
 * because the close asks its questions while it runs. LocalSession supplies the serial device for
 * the Local mode cases.
 */
#include "tests/shell/tst_close.h"

#include "corvane/records/MainModule.h"
#include "corvane/shell/WindowMain.h"
#include "platform/FileDialog.h"
#include "platform/ImageCanvas.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "platform/SerialPorts.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/FileProbes.h"
#include "tests/support/LocalDevice.h"
#include "tools/devsim/DeviceSimulator.h"

#include "platform/RegularFiles.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <memory>

using platform::MessageBox;

namespace {

// Puts an item's label and data into one string with a bar between them, so a single list
// comparison checks both. An item without data ends in the bar, as in "Heading|".
QStringList itemsOf(const QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i) + QLatin1Char('|') + combo->itemData(i).toString();
    return items;
}

// The order is fixed: the address test stores widths by position in this list and compares them by
// the same position later.
QList<QComboBox *> catalogCombos(WindowMain *window)
{
    return {window->ComboScheduleCommandAT(), window->ComboCommandCommandAT(), window->ComboPolicyCommandAT()};
}

QList<platform::ImageCanvas *> helpButtons(WindowMain *window)
{
    return {window->CanvasScheduleHelp(), window->CanvasCommandsHelp(), window->CanvasPolicyHelp()};
}

} // namespace

void TestShellOpenClose::openModelNames()
{
    ShellFixture fixture;
    fixture.writeFile(QStringLiteral("DeviceConfig/o.viewer"), "; Orvel\n\tALIAS=Unit O ; the name\nS\n");
    fixture.writeFile(QStringLiteral("DeviceConfig/f.viewer"), "U001\nY007,3\n");
    fixture.writeFile(QStringLiteral("DeviceConfig/q.viewer"), "alias=Q-line\n");
    fixture.openWindow();
    // The tab before the key, the blank after the name and the text from the semicolon on are
    // dropped, so "ALIAS=Unit O ; the name" gives "Unit O".
    QCOMPARE(MainModule::ModelAliasOrvel, QStringLiteral("Unit O"));
    // A template without a name, or no template, leaves the model's own name.
    QCOMPARE(MainModule::ModelAliasFenna, QStringLiteral("Fenna"));
    // The key is found in small letters too.
    QCOMPARE(MainModule::ModelAliasQuenda, QStringLiteral("Q-line"));
    QCOMPARE(MainModule::ModelAliasIlvar, QStringLiteral("Ilvar"));
}

void TestShellOpenClose::openCommandCatalog()
{
    ShellFixture fixture;
    fixture.writeFile(QStringLiteral("DeviceConfig/Commands.EN"),
                      "; catalog\nStatus | at#sta?\n\nReboot|at#rst\nHeading\n");
    WindowMain *window = fixture.openWindow();
    // The five lines of the file give four items: the comment is skipped, the blank line becomes
    // an empty item, and Heading, which has no bar, gets no command. The blanks around the bar
    // after Status are gone.
    const QStringList expected = {"Status|at#sta?", "|", "Reboot|at#rst", "Heading|"};
    for (QComboBox *combo : catalogCombos(window))
        QCOMPARE(itemsOf(combo), expected);
    QCOMPARE(window->ComboScheduleCommandAT()->currentIndex(), 0);
    QCOMPARE(window->ComboCommandCommandAT()->currentIndex(), 0);
}

void TestShellOpenClose::openCatalogMissingOrEmpty()
{
    // Filled from a first window and compared with a second one. The block around the first
    // fixture ends its window and folder before the next fixture is built.
    QList<QStringList> layoutItems;
    {
        ShellFixture fixture;
        WindowMain *window = fixture.openWindow();
        for (QComboBox *combo : catalogCombos(window))
            layoutItems << itemsOf(combo);
    }
    {
        // No catalog: the popups keep their layout items.
        ShellFixture fixture;
        fixture.openApp();
        WindowMain *window = WindowMainInstance();
        QList<QStringList> items;
        for (QComboBox *combo : catalogCombos(window))
            items << itemsOf(combo);
        QCOMPARE(items, layoutItems);
    }
    {
        // A catalog of comments only offers nothing, and the window opens.
        ShellFixture fixture;
        fixture.writeFile(QStringLiteral("DeviceConfig/Commands.EN"), "; nothing yet\n");
        WindowMain *window = fixture.openWindow();
        for (QComboBox *combo : catalogCombos(window))
            QCOMPARE(combo->count(), 0);
        QCOMPARE(window->windowTitle(), QStringLiteral("Corvane"));
    }
}

void TestShellOpenClose::openForeignAddressHidesCommandHelp()
{
    // Popup widths while the help buttons are showing, the base for the widths measured in the
    // second block.
    QList<int> widths;
    {
        ShellFixture fixture;
        fixture.writeFile(QStringLiteral("DeviceConfig/CompanyInfo.txt"),
                          "TITLE=Corvane\nURL=https://www.Dravinor.example\n");
        WindowMain *window = fixture.openWindow();
        for (platform::ImageCanvas *help : helpButtons(window))
            QVERIFY(!help->isHidden());
        for (QComboBox *combo : catalogCombos(window))
            widths << combo->width();
    }
    {
        // Each address without the maker's word widens the popups again.
        ShellFixture fixture;
        fixture.writeFile(QStringLiteral("DeviceConfig/CompanyInfo.txt"), "URL=https://acme.example\nURL=\n");
        WindowMain *window = fixture.openWindow();
        for (platform::ImageCanvas *help : helpButtons(window))
            QVERIFY(help->isHidden());
        const QList<QComboBox *> combos = catalogCombos(window);
        // The file has two URL lines without the maker's word, the empty one included, so the 52
        // is the widening of both lines together.
        for (int i = 0; i < combos.size(); ++i)
            QCOMPARE(combos.at(i)->width(), widths.at(i) + 52);
    }
}

void TestShellOpenClose::closeSaveQuestion_data()
{
    QTest::addColumn<int>("mode");
    // The answers are queued in list order, one for each message box expected during the close.
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<bool>("chooseFile");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("closes");

    const int save = MessageBox::Yes;
    const int dontSave = MessageBox::No;
    const int cancel = MessageBox::Cancel;
    QTest::newRow("file, cancel") << 1 << QList<int>{cancel} << false << true << false;
    // The save question is answered with Yes but no file name is queued, so the file dialog counts
    // as cancelled, and that must stop the close as Cancel does.
    QTest::newRow("file, save, dialog cancelled") << 1 << QList<int>{save} << false << true << false;
    QTest::newRow("file, save") << 1 << QList<int>{save} << true << true << true;
    QTest::newRow("file, don't save") << 1 << QList<int>{dontSave} << false << true << true;
    QTest::newRow("remote, cancel") << 3 << QList<int>{cancel} << false << true << false;
    QTest::newRow("remote, don't save") << 3 << QList<int>{dontSave} << false << true << true;
    // The configuration is marked as modified in this row too; it is mode 2 that keeps the
    // question away, so no answer is queued.
    QTest::newRow("local asks nothing") << 2 << QList<int>{} << false << false << true;
}

void TestShellOpenClose::closeSaveQuestion()
{
    QFETCH(int, mode);
    QFETCH(QList<int>, answers);
    QFETCH(bool, chooseFile);
    ShellFixture fixture;
    WindowMain *window = fixture.openWindow();
    MainModule::ConnectionMode = mode;
    MainModule::DeviceModel = QStringLiteral("Orvel");
    MainModule::ConfigurationModified = true;
    window->SMUsersListbox()->AddRow({QStringLiteral("S001"), QStringLiteral("Anna"), QStringLiteral("+391234")});
    for (int answer : answers)
        MessageBox::setNextAnswer(MessageBox::Answer(answer));
    const QString saved = QDir(fixture.folder()).filePath(QStringLiteral("saved.dzo"));
    if (chooseFile)
        platform::FileDialog::setNextFileName(saved);

    // The closing runs its questions inside this call, so answers and file name have to be queued
    // by now.
    const bool closed = window->close();
    QTEST(closed, "closes");
    QTEST(!MessageBox::shownTexts().isEmpty(), "asked");
    // A window that closed must no longer be reported as open, and a refused one must still be
    // there.
    QCOMPARE(HasWindowMain(), !closed);
    QCOMPARE(fixture.exists(QStringLiteral("saved.dzo")), chooseFile);
    // A refused close leaves everything as it was.
    if (!closed) {
        QVERIFY(MainModule::ConfigurationModified);
        // The preferences are written by a close that goes through, so after a refused one the
        // file must not exist.
        QVERIFY(!fixture.exists(QStringLiteral("preferences.vqr")));
    }
    // In the refused rows the window is still open at this point. The result is ignored because
    // the row's outcome has been checked above.
    ShellFixture::closeWindow();
}

void TestShellOpenClose::closeDiscardQuestionComesFirst()
{
    ShellFixture fixture;
    WindowMain *window = fixture.openWindow();
    MainModule::ConnectionMode = 1;
    MainModule::ConfigurationModified = true;
    MainModule::RowEditPending = true;
    // The queue follows the order of the questions: Yes gives up the pending row edit, then Cancel
    // stops at the save question. In the other order the first question would end the close and
    // one text would be shown, not two.
    MessageBox::setNextAnswer(MessageBox::Yes);
    MessageBox::setNextAnswer(MessageBox::Cancel);
    QVERIFY(!window->close());
    const QStringList shown = MessageBox::shownTexts();
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.first(), QStringLiteral("Do you want to leave without saving?"));
    // The first answer keeps its effect although the second one refused the close.
    QVERIFY(!MainModule::RowEditPending);
    // The window is still open and is left to the fixture's destructor, so the mark that leads to
    // the save question is taken away first.
    MainModule::ConfigurationModified = false;
}

namespace {

// A Local session with the simulated device on its port.
struct LocalSession {
    devsim::DeviceSimulator device;
    bool started = false;

    // Must be built after the fixture, whose constructor resets MainModule and would wipe the mode
    // and port set here.
    LocalSession()
    {
        started = device.start();
        // Has to be set before SerialPortNames() is called below: the simulated port is looked up
        // in that list, and indexOf gives -1 for a name that is not in it.
        qputenv("EXTRA_SERIAL_PORTS", device.portPath().toUtf8());
        MainModule::ConnectionMode = 2;
        MainModule::CurrentComPort = device.portPath();
        MainModule::CurrentSerialIndex = int(platform::SerialPortNames().indexOf(device.portPath()));
        device.setConsoleOpen(true);
    }
    // The variable belongs to the whole process, so without this later cases would still be
    // offered the port of a device that is gone.
    ~LocalSession() { qunsetenv("EXTRA_SERIAL_PORTS"); }
};

} // namespace

void TestShellOpenClose::closeLocalCommands_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QString>("apn");
    QTest::addColumn<bool>("battery");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("cpofFails");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<bool>("failureShown");

    const int yes = MessageBox::Yes;
    const int no = MessageBox::No;
    const QString cala = QStringLiteral("at+cala=\"\",1");
    // With firmware 5 or above and an access point name, at#tcpush=0 goes first. Declining the
    // switch-off then leaves the two closing commands, at#tron and at#kend.
    QTest::newRow("switch-off declined") << "5.12" << "web.apn" << true << no << false
                                         << QStringList{"at#tcpush=0", "at#tron", "at#kend"} << false;
    // 4.99 and the 5.00 used further down sit on the two sides of the limit for at#tcpush=0.
    QTest::newRow("firmware below 5") << "4.99" << "web.apn" << true << no << false
                                      << QStringList{"at#tron", "at#kend"} << false;
    QTest::newRow("empty firmware counts as newest") << "" << "web.apn" << false << no << false
                                                     << QStringList{"at#tcpush=0", "at#tron", "at#kend"} << false;
    QTest::newRow("no access point name") << "5.00" << "" << true << no << false
                                          << QStringList{"at#tron", "at#kend"} << false;
    // After a successful at+cpof the device is asked at+cfun?, and at#tron and at#kend are not
    // sent.
    QTest::newRow("switched off") << "5.00" << "web.apn" << true << yes << false
                                  << QStringList{"at#tcpush=0", cala, "at+cpof", "at+cfun?"} << false;
    // The error answer to at+cpof makes the close fall back to at#tron and at#kend, and the
    // failure is shown to the user.
    QTest::newRow("switch-off fails") << "5.00" << "web.apn" << true << yes << true
                                      << QStringList{"at#tcpush=0", cala, "at+cpof", "at#tron", "at#kend"} << true;
    // Yes is queued, yet without the battery record the question is not put, so the commands are
    // those of a device that stays on.
    QTest::newRow("no battery record, no question") << "5.00" << "web.apn" << false << yes << false
                                                    << QStringList{"at#tcpush=0", "at#tron", "at#kend"} << false;
}

void TestShellOpenClose::closeLocalCommands()
{
    QFETCH(QString, firmware);
    QFETCH(QString, apn);
    QFETCH(bool, battery);
    QFETCH(int, answer);
    QFETCH(bool, cpofFails);
    QFETCH(bool, failureShown);
    ShellFixture fixture;
    WindowMain *window = fixture.openWindow();
    LocalSession session;
    QVERIFY(session.started);
    MainModule::FirmwareVersion = firmware;
    window->SystemListbox()->AddRow({QStringLiteral("Y001"), QStringLiteral("Device")});
    // The access point name is the third cell of the Y002 record; an empty one stands for a device
    // without a name set.
    window->SystemListbox()->AddRow({QStringLiteral("Y002"), QStringLiteral("APN"), apn});
    if (battery)
        window->ChannelsListbox()->AddRow({QStringLiteral("H010"), QStringLiteral("Battery")});
    if (cpofFails)
        session.device.addFault({devsim::Fault::ErrorLine, QStringLiteral("at+cpof"), 1, "+CME ERROR: 3"});
    // Queued for rows that ask nothing as well. An answer left over does no harm to the next row,
    // whose fixture resets the scripted dialogs.
    MessageBox::setNextAnswer(MessageBox::Answer(answer));

    QVERIFY(ShellFixture::closeWindow());
    QTEST(session.device.receivedCommands(), "commands");
    QCOMPARE(MessageBox::shownTexts().contains(QStringLiteral("Turning off the device fails")), failureShown);
    // The line breaks on both sides make this match a whole line, so a longer port name that
    // merely begins with this one does not pass. ComPort is not the first line of the file, so a
    // break comes before it.
    QVERIFY(fixture.readFile(QStringLiteral("preferences.vqr"))
                .contains(("\nComPort=" + session.device.portPath() + "\n").toUtf8()));
}

void TestShellOpenClose::closeLocalWithoutUsablePort_data()
{
    QTest::addColumn<QString>("failure");
    QTest::newRow("no port named") << "no port";
    QTest::newRow("port no longer listed") << "not listed";
    QTest::newRow("adapter unplugged") << "unplugged";
}

void TestShellOpenClose::closeLocalWithoutUsablePort()
{
    QFETCH(QString, failure);
    ShellFixture fixture;
    WindowMain *window = fixture.openWindow();
    LocalSession session;
    QVERIFY(session.started);
    // This record and the battery one below would lead to commands and a question if the port were
    // usable, so the silence checked at the end is due to the port alone.
    window->SystemListbox()->AddRow({QStringLiteral("Y002"), QStringLiteral("APN"), QStringLiteral("web.apn")});
    window->ChannelsListbox()->AddRow({QStringLiteral("H010"), QStringLiteral("Battery")});
    if (failure == QLatin1String("no port"))
        MainModule::CurrentComPort.clear();
    else if (failure == QLatin1String("not listed"))
        MainModule::CurrentSerialIndex = int(platform::SerialPortNames().size());
    else
        testsupport::UnplugSessionPort();

    QVERIFY(ShellFixture::closeWindow());
    // A port that cannot be used must not hold up the close: nothing is sent, nothing is shown,
    // and the preferences are still written.
    QVERIFY(session.device.receivedCommands().isEmpty());
    QVERIFY(MessageBox::shownTexts().isEmpty());
    QVERIFY(fixture.exists(QStringLiteral("preferences.vqr")));
}

namespace {

const QString NotSaved = QStringLiteral("The program's settings are not saved in this file.");

} // namespace

void TestShellOpenClose::closeLeavesRefusedPreferences_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("pipe") << "pipe";
    QTest::newRow("folder behind a link") << "folder";
    QTest::newRow("above 16 MiB, with the console's lines") << "large";
}

// A preferences file refused at start is never written over: the start says
// once why it was refused and that the settings are not saved, and the close
// says nothing more.
void TestShellOpenClose::closeLeavesRefusedPreferences()
{
    QFETCH(QString, kind);
    ShellFixture fixture;
    const QString path = QDir(fixture.folder()).filePath(QStringLiteral("preferences.vqr"));
    const QByteArray consoleLines("DeviceCheck=rule\nFactoryDefaultPassword=9999\n");
    // Stays null for the large file, which is a regular one; the checks below use that to tell the
    // cases apart.
    std::unique_ptr<testsupport::NotRegularFile> thing;
    if (kind == QLatin1String("pipe")) {
        thing = std::make_unique<testsupport::NotRegularFile>(kind, path);
    } else if (kind == QLatin1String("folder")) {
        // The folder is made under another name and the preferences path is a link to it, so the
        // refusal has to look at what the link leads to.
        thing = std::make_unique<testsupport::NotRegularFile>(
            kind, QDir(fixture.folder()).filePath(QStringLiteral("elsewhere")), path);
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Written before the file is enlarged, so these lines stay at its start and can be
        // compared after the close.
        QCOMPARE(file.write(consoleLines), qint64(consoleLines.size()));
        // Sparse: nothing of the rest is written to the disk.
        QVERIFY(file.resize(platform::TextFileSizeLimit + 1));
    }
    QVERIFY(!thing || thing->made());

    fixture.openWindow();
    // The refusal is told of during the opening; the same count after the close shows that the
    // close added nothing.
    QCOMPARE(MessageBox::shownTexts().size(), 1);
    const QString message = MessageBox::lastShownText();
    QVERIFY2(message.contains(path) && message.contains(NotSaved), qPrintable(message));
    QVERIFY2(message.contains(kind == QLatin1String("large") ? QStringLiteral("It is larger than 16 MiB.")
                                                               : QStringLiteral("It is not a regular file")),
             qPrintable(message));

    QVERIFY(ShellFixture::closeWindow());
    QCOMPARE(MessageBox::shownTexts().size(), 1);
    if (thing) {
        QVERIFY(thing->kept());
    } else {
        // Size and first bytes are enough to show the file was left alone, without reading 16 MiB
        // back.
        QCOMPARE(QFileInfo(path).size(), platform::TextFileSizeLimit + 1);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(consoleLines.size()), consoleLines);
    }
    // No temporary file may be left beside the preferences. Names that begin with a dot are listed
    // by entryList when QDir::Hidden is given, so without it this check would pass whatever lay
    // there.
    QCOMPARE(QDir(fixture.folder()).entryList({QStringLiteral(".preferences*")}, QDir::AllEntries | QDir::Hidden),
             QStringList());
}

// A preferences file that cannot be written at close is told of once, with
// the file and the reason, and the close goes on; a later close of the same
// run is not told again.
void TestShellOpenClose::closeTellsOfUnwritablePreferences()
{
    ShellFixture fixture;
    const QString path = QDir(fixture.folder()).filePath(QStringLiteral("preferences.vqr"));
    // A link into a folder that is not there: nothing to read, and nowhere
    // to write.
    QVERIFY(QFile::link(QDir(fixture.folder()).filePath(QStringLiteral("gone/preferences.vqr")), path));
    fixture.openWindow();
    // A link to a missing file counts as having no preferences yet, so the opening is silent,
    // unlike with the refused files above.
    QVERIFY(MessageBox::shownTexts().isEmpty());

    QVERIFY(ShellFixture::closeWindow());
    QCOMPARE(MessageBox::shownTexts().size(), 1);
    const QString message = MessageBox::lastShownText();
    QVERIFY2(message.startsWith(NotSaved), qPrintable(message));
    QVERIFY2(message.contains(path), qPrintable(message));
    // The reason is taken from the C library, so the expected text is the one the system itself
    // gives for a missing folder.
    QVERIFY2(message.contains(QString::fromLocal8Bit(std::strerror(ENOENT))), qPrintable(message));
    // The failed write must not put a regular file in the link's place.
    QVERIFY(QFileInfo(path).isSymLink());

    // A second window of the run, closed in turn, says nothing more.
    fixture.openWindow();
    // The same fixture is kept for the second window, because a new one would reset the list of
    // shown texts and the count would prove nothing.
    QVERIFY(ShellFixture::closeWindow());
    QCOMPARE(MessageBox::shownTexts().size(), 1);
}

/*
 * Gives each page test a freshly reset program with its own temporary folder and an open main
 * window, and takes it down afterwards. Tests fill it with record lines, or attach a simulated
 * device, and then drive the widgets with made-up pointer events. Nearly all the state touched is
 * process-wide, so two fixtures must not live at once. Loading sets ConnectionMode to 1 and
 * starting the device sets it to 2, so a test that wants both loads first.
 */
#include "tests/groups/GroupsFixture.h"

#include "corvane/pages/channels/ModuleChannels.h"
#include "corvane/pages/commands/ModuleCommands.h"
#include "corvane/pages/forwarding/ModuleForwarding.h"
#include "corvane/pages/interactivesms/ModuleInteractiveSms.h"
#include "corvane/pages/meusers/ModuleMEUsers.h"
#include "corvane/pages/policy/ModulePolicy.h"
#include "corvane/pages/recipients/ModuleRecipients.h"
#include "corvane/pages/schedule/ModuleSchedule.h"
#include "corvane/pages/smusers/ModuleSMUsers.h"
#include "corvane/pages/system/ModuleSystem.h"
#include "corvane/device/DeviceWindows.h"
#include "corvane/records/ConfigurationText.h"
#include "corvane/records/MainModule.h"
#include "corvane/shell/App.h"
#include "corvane/shell/WindowMain.h"
#include "platform/ImageCanvas.h"
#include "platform/ListBox.h"
#include "platform/Network.h"
#include "platform/MessageBox.h"
#include "platform/PagePanel.h"
#include "platform/PictureCache.h"
#include "platform/ProgramFolder.h"
#include "platform/SerialPorts.h"
#include "tests/support/Headless.h"
#include "tests/support/corvane/MainWindowLeftOpen.h"
#include "tools/devsim/DeviceSimulator.h"

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QSerialPort>
#include <QTest>

namespace groupstest {

namespace {

// This state outlives any fixture, so a module left out here would carry its values into the next
// test.
void ResetModules()
{
    MainModule::resetForTests();
    ModuleSMUsers::resetForTests();
    ModuleMEUsers::resetForTests();
    ModuleRecipients::resetForTests();
    ModuleSystem::resetForTests();
    ModuleChannels::resetForTests();
    ModuleCommands::resetForTests();
    ModulePolicy::resetForTests();
    ModuleInteractiveSms::resetForTests();
    ModuleForwarding::resetForTests();
    ModuleSchedule::resetForTests();
}

} // namespace

GroupsFixture::GroupsFixture()
{
    testsupport::CloseMainWindowLeftOpen();
    ResetModules();
    MainModule::ResetDeviceWindows();
    testsupport::ResetScriptedDialogs();
    platform::ResetBeepCount();
    platform::SetNetworkAnswerForTests(-1);
    // The folder and its templates are in place before Event_Open, so start-up already finds them.
    platform::SetProgramFolderForTests(m_dir.path());
    platform::PictureCache::SetFolder(QStringLiteral(IMAGES_FOLDER));
    const QDir shipped(QStringLiteral(SHIPPED_DEVICECONFIG));
    QDir(m_dir.path()).mkpath(QStringLiteral("DeviceConfig"));
    for (const QString &name : shipped.entryList({QStringLiteral("*.viewer")}, QDir::Files))
        QFile::copy(shipped.filePath(name), QDir(m_dir.path()).filePath(QStringLiteral("DeviceConfig/") + name));
    TheApp()->Event_Open();
    WindowMainInstance();
}

GroupsFixture::~GroupsFixture()
{
    // The port is closed while the simulator behind it still exists; m_device is reset only
    // further down.
    if (HasWindowMain())
        WindowMainInstance()->SerialMain()->close();
    testsupport::CloseMainWindowLeftOpen();
    m_device.reset();
    // The environment belongs to the whole process; left set, it would name a port that has gone.
    qunsetenv("EXTRA_SERIAL_PORTS");
    MainModule::ResetDeviceWindows();
    platform::SetProgramFolderForTests(QString());
}

WindowMain *GroupsFixture::window() const { return WindowMainInstance(); }

void GroupsFixture::load(const QString &model, const QStringList &lines)
{
    // LoadConfigurationText takes no arguments, so text, model and version must be set before it
    // runs. Lines are parted by a bare carriage return, with none after the last.
    MainModule::ConfigText = lines.join(QChar(13));
    MainModule::DeviceModel = model;
    MainModule::FirmwareVersion = QStringLiteral("5");
    MainModule::LoadConfigurationText();
    MainModule::ConnectionMode = 1;
}

void GroupsFixture::loadSample(const QString &model)
{
    QStringList lines = {
        "S001,Anna,+391111", "S002,Bruno,+392222", "S003,,", "S004,Carla,+393333", "S005,Anselmo,+394444",
        "U001,Dario", "U002,Anna Maria", "U003,",
        "R001,Elena", "R002,Franco", "R003,",
        "Y001,My device,,,0,,1234,", "Y002,My APN,web,,", "Y005,My trace,0", "Y006,My Twitter,,,",
        "Y007,My IFTTT,,,,",
        "C001,Status,D,0,STATUS REQUEST,status", "C002,Out,S1,1,OUT 1,out1=1,",
        "P001,Users 1", "P002,Users 2",
        "M001,Hello", "M002,",
        "F001,Rule", "F002,",
        "T001,Morning", "T002,Evening", "T003,",
    };
    // Only the ID is padded: number 7 gives "H007,Channel 7".
    for (int number = 1; number <= 24; ++number)
        lines << QStringLiteral("H%1,Channel %2").arg(number, 3, 10, QLatin1Char('0')).arg(number);
    load(model, lines);
}

void GroupsFixture::clickPageButton(int page, Qt::KeyboardModifiers modifiers) const
{
    Click(window()->CanvasToolbarGroups(page), modifiers);
}

// Returns null when the simulator does not start or its port is not among the listed names. The
// fixture keeps ownership, so the pointer is good until the fixture ends or this is called again.
devsim::DeviceSimulator *GroupsFixture::startDevice()
{
    m_device = std::make_unique<devsim::DeviceSimulator>();
    if (!m_device->start())
        return nullptr;
    m_device->setConsoleOpen(true);
    // Set before the port names are asked for below, because a path missing from that list gives
    // index -1.
    qputenv("EXTRA_SERIAL_PORTS", m_device->portPath().toLocal8Bit());
    MainModule::CurrentComPort = m_device->portPath();
    MainModule::CurrentSerialIndex = int(platform::SerialPortNames().indexOf(m_device->portPath()));
    MainModule::ConnectionMode = 2;
    MainModule::SimPhonebookCapacity = 50;
    return MainModule::CurrentSerialIndex >= 0 ? m_device.get() : nullptr;
}

void Enter(QWidget *control)
{
    // Local, scene and global positions are all (5, 5), so the global one does not tell where the
    // control really is.
    QEnterEvent event(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(control, &event);
}

void Leave(QWidget *control)
{
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(control, &event);
}

void Click(QWidget *control, Qt::KeyboardModifiers modifiers, QPoint at)
{
    QTest::mouseClick(control, Qt::LeftButton, modifiers, at);
}

// The point is in viewport coordinates, so an event meant for it goes to the list's viewport, not
// to the list.
QPoint RowCentre(const platform::ListBox *list, int row)
{
    return list->visualRect(list->model()->index(row, 0)).center();
}

// A record "S001" named Anna gives "S001|Anna", and one without a name gives "S003|".
QStringList IdsAndNames(const platform::ListBox *list)
{
    QStringList rows;
    for (int row = 0; row < list->RowCount(); ++row)
        rows << list->Cell(row, 0) + QLatin1Char('|') + list->Cell(row, 1);
    return rows;
}

} // namespace groupstest

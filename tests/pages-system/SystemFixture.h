#pragma once

#include "corvane/pages/system/ModuleSystem.h"
#include "corvane/records/MainModule.h"
#include "corvane/shell/WindowMain.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "platform/PagePanel.h"
#include "platform/PictureCache.h"
#include "tests/support/Headless.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The main window shown with the System page, a program folder of its own
// (factory settings, relay settings) and a File-mode configuration whose
// System list the tests fill.
namespace systemtest {

inline WindowMain *Window() { return WindowMainInstance(); }
inline platform::ListBox *List() { return Window()->SystemListbox(); }

inline QTemporaryDir &Folder()
{
    static QTemporaryDir dir;
    return dir;
}

// The relay settings point at the loopback ports given.
inline void WriteFolder(quint16 relayPort1 = 1, quint16 relayPort2 = 2)
{
    QDir(Folder().path()).mkpath(QStringLiteral("DeviceConfig"));
    QFile factory(Folder().filePath(QStringLiteral("DeviceConfig/FactorySettings.txt")));
    if (factory.open(QIODevice::WriteOnly))
        factory.write("DevicePassword=5827\n");
    QFile remote(Folder().filePath(QStringLiteral("DeviceConfig/RemoteService.txt")));
    if (remote.open(QIODevice::WriteOnly))
        remote.write(QStringLiteral("RelayHost=127.0.0.1\nRelayPorts=%1,%2\n").arg(relayPort1).arg(relayPort2).toUtf8());
}

inline void OpenWindow()
{
    testsupport::EnterHeadlessTestMode();
    platform::PictureCache::SetFolder(QStringLiteral(IMAGES_FOLDER));
    WindowMain *w = Window();
    w->PagePanelGroups()->show();
    w->PagePanelGroups()->SetValue(3);
    w->show();
}

inline void Reset()
{
    MainModule::resetForTests();
    ModuleSystem::resetForTests();
    MainModule::PathSeparator = QStringLiteral("/");
    MainModule::BaseFolderPath = Folder().path() + QLatin1Char('/');
    MainModule::AppTitle = QStringLiteral("Corvane");
    MainModule::ConnectionMode = 1;
    MainModule::DeviceModel = QStringLiteral("Orvel");
    MainModule::FirmwareVersion = QStringLiteral("5");
    for (int page = 0; page < 10; ++page)
        Window()->PageListbox(page)->DeleteAllRows();
    Window()->PagePanelGroups()->SetValue(3);
    Window()->PagePanelGroups()->setEnabled(true);
    Window()->PagePanelSystem()->SetValue(0);
    testsupport::ResetScriptedDialogs();
    platform::ResetBeepCount();
}

// One row per record line (cells separated by ",").
inline void AddRows(const QStringList &lines)
{
    for (const QString &line : lines)
        List()->AddRow(line.split(QLatin1Char(',')));
}

inline int RowOf(const QString &id)
{
    for (int row = 0; row < List()->RowCount(); ++row) {
        if (List()->Cell(row, 0) == id)
            return row;
    }
    return -1;
}

// Shows the row in the form as the list does.
inline void Show(const QString &id)
{
    ModuleSystem::SelectedRow = RowOf(id);
    List()->SetListIndex(ModuleSystem::SelectedRow);
    ModuleSystem::ShowSystemRecord();
}

inline QStringList Cells(const QString &id, int count)
{
    QStringList cells;
    for (int column = 0; column < count; ++column)
        cells << List()->Cell(RowOf(id), column);
    return cells;
}

inline QStringList Shown() { return platform::MessageBox::shownTexts(); }

// The configuration of a firmware-5 device with every record.
inline QStringList Records5()
{
    return {"Y001,DEVICE,Site 20,+391,1,a@b.it,9999," + QString(30, QLatin1Char('1')), "Y002,APN,web.it,u,p",
            "Y003,SMTP,smtp.it,587,su,sp", "Y004,POP3,pop.it,995,pu,pp,1445", "Y005,REMOTE TRACE,1",
            "Y006,TWITTER,acc,,40404", "Y007,IFTTT,+392,tag,s@b.it,cc@b.it"};
}

} // namespace systemtest

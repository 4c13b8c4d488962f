#pragma once

#include "corvane/device/DeviceWindows.h"
#include "corvane/records/MainModule.h"
#include "corvane/shell/WindowMain.h"
#include "platform/EventPump.h"
#include "platform/MessageBox.h"
#include "platform/SerialPorts.h"
#include "tests/support/Headless.h"
#include "tools/devsim/DeviceSimulator.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSerialPort>
#include <QTest>

#include <memory>

// A simulated device on its own pseudo-terminal, chosen as the program's
// port, with a scripted console-password prompt.
class DeviceFixture {
public:
    std::unique_ptr<devsim::DeviceSimulator> device;
    QStringList passwordsToType; // what the prompt "types", one per showing
    int promptsShown = 0;
    bool cursorNormalDuringPrompt = true;

    bool setUp()
    {
        resetSharedState();
        MainModule::resetForTests();
        MainModule::ResetDeviceWindows();
        testsupport::ResetScriptedDialogs();
        platform::ResetBeepCount();
        QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0"));
        passwordsToType.clear();
        promptsShown = 0;
        cursorNormalDuringPrompt = true;

        device = std::make_unique<devsim::DeviceSimulator>();
        if (!device->start())
            return false;
        device->setConsoleOpen(true);
        qputenv("EXTRA_SERIAL_PORTS", device->portPath().toLocal8Bit());
        MainModule::CurrentComPort = device->portPath();
        MainModule::CurrentSerialIndex = int(platform::SerialPortNames().indexOf(device->portPath()));
        MainModule::DeviceWindows().showConsolePasswordPrompt = [this] {
            ++promptsShown;
            cursorNormalDuringPrompt = cursorNormalDuringPrompt && QGuiApplication::overrideCursor() == nullptr;
            MainModule::ConsolePassword = passwordsToType.isEmpty() ? QString() : passwordsToType.takeFirst();
        };
        WindowMainInstance();
        return MainModule::CurrentSerialIndex >= 0;
    }

    // Whatever a test left behind, also when it failed half-way: the
    // program no longer ending, no cancel pending, the boxes' scripts and
    // records cleared, the normal cursor, the port list without the device.
    void tearDown()
    {
        if (HasWindowMain())
            WindowMainInstance()->SerialMain()->close();
        device.reset();
        MainModule::ResetDeviceWindows();
        resetSharedState();
        qunsetenv("EXTRA_SERIAL_PORTS");
    }

    static void resetSharedState()
    {
        platform::SetProgramEnding(false);
        MainModule::TransferAbort = false;
        testsupport::ResetScriptedDialogs();
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }

    static devsim::Fault fault(devsim::Fault::Kind kind, const QString &command = QString(), int times = 1,
                               const QByteArray &text = QByteArray())
    {
        devsim::Fault f;
        f.kind = kind;
        f.command = command;
        f.times = times;
        f.text = text;
        return f;
    }

    static bool portOpen() { return WindowMainInstance()->SerialMain()->isOpen(); }
};

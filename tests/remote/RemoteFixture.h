#pragma once

#include "corvane/shell/App.h"
#include "tests/support/FakeRelay.h"
#include "tests/support/FakeWebService.h"

#include <QTemporaryDir>
#include <functional>
#include <memory>

class WindowMain;
class WindowRemote;

// The main of a test program of one test class that uses the fixture: the
// fixture runs the open event of the program's own App.
#define REMOTE_FIXTURE_TEST_MAIN(TestClass)                                                                           \
    int main(int argc, char **argv)                                                                                   \
    {                                                                                                                 \
        App app(argc, argv);                                                                                          \
        TestClass test;                                                                                               \
        return QTest::qExec(&test, argc, argv);                                                                       \
    }

// A program folder of its own with the shipped DeviceConfig files and a
// RemoteService.txt that points at the loopback fakes; the module-wide state
// starts afresh and the main window is open.
class RemoteFixture {
public:
    RemoteFixture();
    ~RemoteFixture();

    WindowMain *window() const;
    testsupport::FakeWebService web;
    testsupport::FakeRelay relay;

    // Opens the configuration text in File mode for the model.
    void openInFileMode(const QString &model, const QString &text) const;

    // Once the remote opening window is up: type the Web ID and the
    // password into it and press Return (or Escape when cancel is set).
    static void answerRemoteWindow(const QString &webId, const QString &password, bool cancel = false);
    // Runs action on the remote opening window once it stands open. An
    // action still waiting when the fixture goes is dropped.
    static void whenRemoteWindowShown(std::function<void(WindowRemote *)> action);

    // Lets events run until done() or the time is out.
    static bool waitFor(const std::function<bool()> &done, int ms);

private:
    QTemporaryDir m_dir;
};

// A configuration page as the remote side sends it.
QByteArray ConfigurationPage(const QString &model, int smUsers, bool withY003);

#pragma once

// The main window as a test left it, closed for the next test to open anew.
// Header only: for the test programs that link corvane_core.

#include "corvane/records/MainModule.h"
#include "corvane/shell/WindowMain.h"
#include "platform/PagePanel.h"

#include <QApplication>

namespace testsupport {

// Closes the main window whatever a test that failed half-way left set:
// nothing is left to ask about or to send (no mode, no edit or change
// pending, the page area enabled as the end of a run leaves it), so that
// the close goes through at once, and the next window is a new one. A web
// request still in flight goes with the window's sockets.
inline void CloseMainWindowLeftOpen()
{
    if (!HasWindowMain())
        return;
    MainModule::ConnectionMode = 0;
    MainModule::RowEditPending = false;
    MainModule::ConfigurationModified = false;
    WindowMainInstance()->PagePanelGroups()->setEnabled(true);
    WindowMainInstance()->close();
    // The close sequence leaves the wait pointer for the program's end.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace testsupport

#pragma once

#include "corvane/device/DeviceWindows.h"
#include "corvane/device/WindowKopen.h"
#include "corvane/device/WindowLocal.h"
#include "corvane/device/WindowPINPUK.h"
#include "corvane/records/MainModule.h"
#include "corvane/shell/WindowMain.h"
#include "platform/ImageCanvas.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "tests/support/Headless.h"
#include "tools/devsim/DeviceSimulator.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// A simulated device on its own pseudo-terminal, offered as the preferred
// serial port, and the program's state as the main window leaves it after
// its opening: shipped templates and factory settings, empty pages.
class LocalFixture {
public:
    std::unique_ptr<devsim::DeviceSimulator> device;
    int consolePrompts = 0;

    bool setUp(const QString &model = QStringLiteral("Orvel"));
    void tearDown();

    // Sets LocalRequest and shows a new local transfer window.
    WindowLocal *open(const QString &request);
    // A press and a release of the left mouse button on a control.
    static void click(QWidget *control);
    static void enter(QWidget *control);
    static void leave(QWidget *control);
    // Confirms in the window and returns when the run has ended.
    static void confirm(WindowLocal *window) { click(window->CanvasLocal(1)); }

    // A read run: a new window for "Read", confirmed. True when the program
    // is in Local mode afterwards.
    bool runRead();
    // A write run of what the pages hold, the question before it answered
    // Yes. True when the window closed.
    bool runWrite();
    // Gives the device the fault once it has received a command line that
    // begins with prefix.
    void faultAfter(const QString &prefix, const devsim::Fault &fault);
    static devsim::Fault fault(devsim::Fault::Kind kind, const QString &command = QString(), int times = 1,
                               const QByteArray &text = QByteArray());
    // Loads a configuration text into the pages as a file of the model does.
    static void loadPages(const QString &model, const QString &text, const QString &version = QStringLiteral("5"));

    // What the user does in each of the next SIM PIN/PUK windows, in order:
    // the action gets the window once it shows.
    void whenPinWindowShows(std::function<void(WindowPINPUK *)> action);
    int pinWindowsShown() const { return m_pinWindowsShown; }
    // Types the codes and confirms; an empty PUK leaves the PUK field alone.
    static void enterCodes(WindowPINPUK *window, const QString &puk, const QString &pin);

    // The record IDs of a page list, in row order.
    static QStringList idsOf(int page);
    // The record lines the device holds, in page order, CR-ended.
    QString deviceText() const;
    // How many lines the device got that begin with prefix.
    int sent(const QString &prefix) const { return device->receivedCount(prefix); }
    bool sessionEnded() const { return sent(QStringLiteral("at#tron")) > 0 && sent(QStringLiteral("at#kend")) > 0; }

    // The texts of the message boxes shown, with their line breaks written
    // as the keyed texts write them (CR).
    static QStringList messages();

private:
    QList<std::function<void(WindowPINPUK *)>> m_pinActions;
    QPointer<WindowPINPUK> m_lastPinWindow;
    QTimer *m_pinWatch = nullptr;
    int m_pinWindowsShown = 0;
};

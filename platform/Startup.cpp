#include "platform/Startup.h"

#include "platform/EventPump.h"
#include "platform/HtmlView.h"
#include "platform/PictureCache.h"
#include "platform/ProgramFolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QPixmap>
#include <QProxyStyle>
#include <QSocketNotifier>
#include <QStyleOption>
#include <QTimer>

#include <array>
#include <QWidget>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <sys/socket.h>
#include <unistd.h>

namespace platform {

namespace {

// The application's style, with the arrows of the menu and tool bars'
// extension buttons read as the PNG images they are. The style's own icon
// leaves the reader to find the format, which loads every image-format
// plugin there is; every menu bar asks for that icon when it is made.
class ProgramStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const override
    {
        const bool rtl = (option ? option->direction : QGuiApplication::layoutDirection()) == Qt::RightToLeft;
        const char *name = nullptr;
        std::array<int, 3> sizes{};
        if (icon == SP_ToolBarHorizontalExtensionButton) {
            name = rtl ? "toolbar-ext-h-rtl-%1.png" : "toolbar-ext-h-%1.png";
            sizes = {8, 16, 32};
        } else if (icon == SP_ToolBarVerticalExtensionButton) {
            name = "toolbar-ext-v-%1.png";
            sizes = {5, 10, 20};
        }
        if (name) {
            QIcon extension;
            for (int size : sizes) {
                const QString path =
                    QStringLiteral(":/qt-project.org/styles/commonstyle/images/") + QString::fromLatin1(name).arg(size);
                QPixmap picture;
                if (!QFile::exists(path) || !LoadPicture(&picture, path))
                    return QProxyStyle::standardIcon(icon, option, widget);
                extension.addPixmap(picture);
            }
            return extension;
        }
        return QProxyStyle::standardIcon(icon, option, widget);
    }

    // A popup menu's text takes its whole width but a narrow arrow at the
    // right: the pages' popups are laid out for their longest item, with
    // little room for the style's own margins.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                         const QWidget *widget) const override
    {
        if (control == CC_ComboBox && (part == SC_ComboBoxEditField || part == SC_ComboBoxArrow)) {
            const auto *combo = qstyleoption_cast<const QStyleOptionComboBox *>(option);
            if (combo && !combo->editable) {
                const QRect frame = option->rect.adjusted(1, 1, -1, -1);
                const int arrow = qMin(ComboArrowWidth, frame.width() / 2);
                if (part == SC_ComboBoxArrow)
                    return visualRect(option->direction, option->rect,
                                      QRect(frame.right() - arrow + 1, frame.top(), arrow, frame.height()));
                return visualRect(option->direction, option->rect,
                                  QRect(frame.left() + 1, frame.top(), frame.width() - arrow - 1, frame.height()));
            }
        }
        return QProxyStyle::subControlRect(control, option, part, widget);
    }

private:
    static constexpr int ComboArrowWidth = 12;
};

// The termination signals, handed from the signal handler to the event loop
// through a socket pair: the handler only writes the signal's number.
int signalSocket[2] = {-1, -1};
volatile std::sig_atomic_t signalArrived = 0;

void TakeTerminationSignal(int number)
{
    if (signalArrived)
        _exit(128 + number); // the program is ending already, or cannot take the first one
    signalArrived = number;
    const int saved = errno;
    const char byte = char(number);
    if (::write(signalSocket[0], &byte, 1) < 0) {
        // Nothing better can be done from here.
    }
    errno = saved;
}

} // namespace

void PrepareProgram(QApplication &app, const char *imagesSubfolder)
{
    PictureCache::SetFolder(QDir(ProgramFolder()).filePath(QString::fromLatin1(imagesSubfolder)));
    app.setStyle(NewProgramStyle());
}

QStyle *NewProgramStyle() { return new ProgramStyle; }

void QuitAfterDelayForSmokeTest(const char *environmentVariable)
{
    bool ok = false;
    const int delay = qEnvironmentVariableIntValue(environmentVariable, &ok);
    if (!ok)
        return;
    QTimer::singleShot(delay, qApp, [] { QApplication::closeAllWindows(); });
}

void KeepClosedWindowsAtQuit(QApplication &app)
{
    // Emitted when the event loop has ended, before the windows deleted on
    // close are deleted.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &app, [] {
        // The HTML engine wants its views gone before it shuts down.
        if (HtmlEngineLoaded())
            return;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (!window->isVisible())
                QCoreApplication::removePostedEvents(window, QEvent::DeferredDelete);
        }
    });
}

int EndProgram(int exitCode)
{
    if (HtmlEngineLoaded())
        return exitCode;
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

} // namespace platform

namespace platform {

void EndOnTerminationSignals(std::function<void()> beforeEnd)
{
    static QSocketNotifier *notifier = nullptr;
    static std::function<void()> handler;
    handler = std::move(beforeEnd);
    if (notifier)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalSocket) != 0)
        return;
    notifier = new QSocketNotifier(signalSocket[1], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char byte = 0;
        if (::read(signalSocket[1], &byte, 1) != 1)
            return;
        SetProgramEnding(true);
        if (handler)
            handler();
        QCoreApplication::exit(128 + int(byte));
    });
    struct sigaction action = {};
    action.sa_handler = TakeTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : {SIGTERM, SIGINT, SIGHUP})
        sigaction(number, &action, nullptr);
}

} // namespace platform

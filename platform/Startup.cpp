#include "platform/Startup.h"

#include "platform/HtmlView.h"
#include "platform/PictureCache.h"
#include "platform/ProgramFolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTimer>

#include <array>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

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

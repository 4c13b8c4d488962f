#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

class QPixmap;
class WindowMain;

namespace platform {
class ImageCanvas;
}

// A program folder of its own for each test, holding a copy of the shipped
// DeviceConfig files; the module-wide state starts afresh, the network is
// there unless a test says otherwise, and the main window is open.
class ToolbarFixture {
public:
    ToolbarFixture();
    ~ToolbarFixture();

    WindowMain *window = nullptr;

    QString folder() const { return m_dir.path(); }
    QString path(const QString &relativePath) const;
    void writeFile(const QString &relativePath, const QByteArray &content) const;
    void removeFile(const QString &relativePath) const;

    platform::ImageCanvas *modeButton(int index) const;
    platform::ImageCanvas *toolButton(int index) const;

    // A pointer passage over a mode button: entry, or a press and its
    // release (the release is handled only when the press was taken; true
    // when it was), or leaving.
    void enter(int button) const;
    bool click(int button) const;
    void leave(int button) const;
    void enterTool(int button) const;
    bool clickTool(int button) const;
    void leaveTool(int button) const;

    // What the file window or the local transfer window leaves behind when it
    // has opened a configuration of the model: pages filled (with an access
    // point name and the battery record), page buttons laid out, the title,
    // and the connection mode.
    static void loadConfiguration(int mode, const QString &model = QStringLiteral("Orvel"));
    // A configuration open in the mode, with the toolbar at that mode's
    // resting faces, as after the cell that began the mode.
    void openInMode(int mode, const QString &model = QStringLiteral("Orvel")) const;

private:
    QTemporaryDir m_dir;
};

// The name of the image getter whose picture is shown, for messages.
QString FaceName(const QPixmap *face);
// The picture of an image getter by its name.
const QPixmap *Face(const QString &name);

// A keyed text as a message box shows it: line breaks as LF.
QString Shown(QString text);

// Prepares the process: one virtual screen of 1280 by 900 pixels, the
// application object, the translations, headless dialogs and the built
// images. Then runs the test objects in turn; 0 when all passed.
int RunToolbarTests(int argc, char *argv[], const std::function<QList<QObject *>()> &makeTests);

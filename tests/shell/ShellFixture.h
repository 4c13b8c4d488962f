#pragma once

#include <QString>
#include <QTemporaryDir>

class WindowMain;

// A program folder of its own for each test: the preferences file and the
// DeviceConfig files are written there, and the module-wide state starts
// afresh.
class ShellFixture {
public:
    ShellFixture();
    ~ShellFixture();

    QString folder() const;
    // Writes a file below the program folder ("DeviceConfig/CompanyInfo.txt").
    void writeFile(const QString &relativePath, const QByteArray &content) const;
    QByteArray readFile(const QString &relativePath) const;
    bool exists(const QString &relativePath) const;

    // The application object's open event, as at start-up.
    void openApp() const;
    // The main window, opened through WindowMainInstance.
    WindowMain *openWindow() const;
    // Closes the main window when one is open; true when it closed.
    static bool closeWindow();

private:
    QTemporaryDir m_dir;
};

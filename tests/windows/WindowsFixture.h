#pragma once

#include <QString>
#include <QTemporaryDir>

class WindowMain;

// A program folder of its own with the shipped DeviceConfig files, the
// module-wide state afresh and the main window open.
class WindowsFixture {
public:
    WindowsFixture();
    ~WindowsFixture();

    WindowMain *window() const;
    QString folder() const { return m_dir.path(); }

    // Loads the configuration text of the model into the pages (File mode).
    void load(const QString &model, const QString &text) const;

private:
    QTemporaryDir m_dir;
};

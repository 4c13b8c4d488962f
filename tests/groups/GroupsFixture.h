#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

class QWidget;
class WindowMain;

namespace devsim {
class DeviceSimulator;
}
namespace platform {
class ListBox;
}

namespace groupstest {

// Every test class of this program registers itself; main runs them all.
bool RegisterTest(const char *name, std::function<QObject *()> factory);

// A program folder of its own with the shipped model templates, the
// module-wide state of the main module and the page modules afresh, and the
// main window opened in its closed frame.
class GroupsFixture {
public:
    GroupsFixture();
    ~GroupsFixture();

    WindowMain *window() const;

    // Loads the record lines as a configuration of the model, in File mode.
    void load(const QString &model, const QStringList &lines);
    // A small configuration of every page for the model.
    void loadSample(const QString &model = QStringLiteral("Orvel"));

    // A click on the page button, as the user makes it.
    void clickPageButton(int page, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const;

    // A simulated device with the console open, chosen as the Local
    // session's port; Local mode with a known phone-book capacity.
    devsim::DeviceSimulator *startDevice();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<devsim::DeviceSimulator> m_device;
};

// Pointer events as the toolkit delivers them.
void Enter(QWidget *control);
void Leave(QWidget *control);
void Click(QWidget *control, Qt::KeyboardModifiers modifiers = Qt::NoModifier, QPoint at = QPoint(5, 5));

// The centre of a row's first cell in the list's viewport.
QPoint RowCentre(const platform::ListBox *list, int row);

// Each row's column-0 and column-1 cells, "ID|name".
QStringList IdsAndNames(const platform::ListBox *list);

} // namespace groupstest

#define GROUPS_TEST(Class)                                                                                            \
    static const bool Class##Registered = groupstest::RegisterTest(#Class, [] { return new Class; });

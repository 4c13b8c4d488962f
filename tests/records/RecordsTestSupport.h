#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

namespace platform {
class ListBox;
}

namespace recordstest {

// Every test class of this program registers itself; main runs them all.
using TestFactory = std::function<QObject *()>;
bool RegisterTest(const char *name, TestFactory factory);

// Puts the module-wide state of the main module and the page modules back to
// its start values and empties the main window's page lists.
void ResetRecordsState();

// The rows of a page list, each as its cells joined by "|" (the cells beyond
// the last non-empty one left out).
QStringList RowsOf(const platform::ListBox *list);

// Writes a file of the given bytes, creating its folder.
void WriteFile(const QString &path, const QByteArray &bytes);
QByteArray ReadFile(const QString &path);

} // namespace recordstest

#define RECORDS_TEST(Class)                                                                                           \
    static const bool Class##Registered = recordstest::RegisterTest(#Class, [] { return new Class; });

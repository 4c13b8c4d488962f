/*
 * Collects test factories during static initialization and later runs each one's object in turn
 * under a single QApplication, adding up the failures for the exit code. The other functions are
 * helpers for those tests: they reset shared state, turn list rows into comparable text, and write
 * and read files.
 */
#include "tests/records/RecordsTestSupport.h"

#include "corvane/pages/channels/ModuleChannels.h"
#include "corvane/pages/commands/ModuleCommands.h"
#include "corvane/pages/forwarding/ModuleForwarding.h"
#include "corvane/pages/interactivesms/ModuleInteractiveSms.h"
#include "corvane/pages/meusers/ModuleMEUsers.h"
#include "corvane/pages/policy/ModulePolicy.h"
#include "corvane/pages/recipients/ModuleRecipients.h"
#include "corvane/pages/schedule/ModuleSchedule.h"
#include "corvane/pages/smusers/ModuleSMUsers.h"
#include "corvane/pages/system/ModuleSystem.h"
#include "corvane/records/MainModule.h"
#include "corvane/shell/WindowMain.h"
#include "platform/ListBox.h"
#include "tests/support/Headless.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>
#include <memory>

namespace recordstest {

namespace {

QList<QPair<QByteArray, TestFactory>> &Registry()
{
    // Built on first call, so registrations from static initializers in other source files find it
    // ready, whatever order those files are initialized in.
    static QList<QPair<QByteArray, TestFactory>> tests;
    return tests;
}

} // namespace

bool RegisterTest(const char *name, TestFactory factory)
{
    Registry().append({name, std::move(factory)});
    // The constant result gives RECORDS_TEST a value to initialize its static with, which is what
    // makes the call run before main.
    return true;
}

void ResetRecordsState()
{
    MainModule::resetForTests();
    ModuleSMUsers::resetForTests();
    ModuleMEUsers::resetForTests();
    ModuleRecipients::resetForTests();
    ModuleSystem::resetForTests();
    ModuleChannels::resetForTests();
    ModuleCommands::resetForTests();
    ModulePolicy::resetForTests();
    ModuleInteractiveSms::resetForTests();
    ModuleForwarding::resetForTests();
    ModuleSchedule::resetForTests();
    // Asked first, so that a reset without a main window skips its lists.
    if (HasWindowMain()) {
        for (int page = 0; page < 10; ++page)
            WindowMainInstance()->PageListbox(page)->DeleteAllRows();
    }
    testsupport::ResetScriptedDialogs();
}

QStringList RowsOf(const platform::ListBox *list)
{
    QStringList rows;
    for (int row = 0; row < list->RowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < list->ColumnCount(); ++column)
            cells.append(list->Cell(row, column));
        // Only trailing blanks go: "S001", "", "x", "" becomes "S001||x", and an all-empty row
        // still yields an empty string, keeping indexes aligned with the list.
        while (!cells.isEmpty() && cells.last().isEmpty())
            cells.removeLast();
        rows.append(cells.join(QLatin1Char('|')));
    }
    return rows;
}

void WriteFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // On failure this returns from the helper only; the calling test runs on, already marked
    // failed.
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(bytes);
}

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

} // namespace recordstest

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    testsupport::EnterHeadlessTestMode();
    int failures = 0;
    for (const auto &entry : recordstest::Registry()) {
        // Created only now, with the application in place, and destroyed before the next test
        // starts.
        std::unique_ptr<QObject> test(entry.second());
        failures += QTest::qExec(test.get(), argc, argv);
    }
    return failures;
}

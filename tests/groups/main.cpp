/*
 * Runs the registered test classes one after another in a single process and exits with 1 if their
 * failures add up to anything but 0.
 */
#include "corvane/shell/App.h"
#include "corvane/texts/Translations.h"
#include "tests/groups/GroupsFixture.h"
#include "tests/support/Headless.h"
#include "tests/support/VirtualScreen.h"

#include <QTest>
#include <memory>

namespace groupstest {

namespace {

QList<QPair<QByteArray, std::function<QObject *()>>> &Registry()
{
    // Built on first use, so classes can register from static initialisers in other files,
    // whatever order those run in.
    static QList<QPair<QByteArray, std::function<QObject *()>>> tests;
    return tests;
}

} // namespace

bool RegisterTest(const char *name, std::function<QObject *()> factory)
{
    Registry().append({name, std::move(factory)});
    return true;
}

} // namespace groupstest

int main(int argc, char *argv[])
{
    testsupport::UseVirtualScreen();
    App app(argc, argv);
    RegisterTranslationTables();
    testsupport::EnterHeadlessTestMode();
    int failures = 0;
    for (const auto &[name, factory] : groupstest::Registry()) {
        std::unique_ptr<QObject> test(factory());
        failures += QTest::qExec(test.get(), argc, argv);
    }
    return failures == 0 ? 0 : 1;
}

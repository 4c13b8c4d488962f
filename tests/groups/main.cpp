#include "corvane/shell/App.h"
#include "corvane/texts/Translations.h"
#include "tests/groups/GroupsFixture.h"
#include "tests/support/Headless.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <memory>

namespace groupstest {

namespace {

QList<QPair<QByteArray, std::function<QObject *()>>> &Registry()
{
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
    // One virtual screen of 1280 by 900 pixels, so the window bounds are
    // known.
    if (qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("offscreen")).startsWith(QLatin1String("offscreen"))) {
        const QString config = QDir::temp().filePath(QStringLiteral("tst_groups_screen.json"));
        QFile file(config);
        if (file.open(QIODevice::WriteOnly))
            file.write(R"({"screens":[{"name":"test","x":0,"y":0,"width":1280,"height":900,)"
                       R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
        file.close();
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
    }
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

// Linked into every test program (add_qt_test adds it): before main runs,
// the program gets a program folder of its own under a temporary directory
// and works in it, so that nothing a test writes (the preferences, a page,
// a file named without a folder) lands in the checkout or the build tree;
// the program's temporary files and the toolkit's user settings go there
// too, and so does the toolkit's runtime folder. The folder goes when the
// program ends.
#include "platform/ProgramFolder.h"
#include "tests/support/LeftOpen.h"
#include "tests/support/TestFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unistd.h>

namespace {

struct TestProgramFolder {
    TestProgramFolder()
    {
        // Tests that start a program folder of their own set it themselves;
        // this is the folder every other path falls back to.
        folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/corvane-test-XXXXXX"));
        if (!folder->isValid()) {
            std::fprintf(stderr, "no temporary program folder: %s\n", qPrintable(folder->errorString()));
            std::exit(1);
        }
        // One level down, so that the folder above it (where Perrow looks
        // for Corvane's preferences) is the test's own too.
        const QString program = folder->filePath(QStringLiteral("Corvane"));
        QDir().mkpath(program);
        platform::SetDefaultProgramFolderForTests(program);
        // Temporary files and folders of the tests, and of any program they
        // start, go into the folder too, and so do the settings, data and
        // caches the toolkit keeps for a user (the file dialog's last folder
        // and places, say): two runs side by side never meet there, and no
        // run finds what an earlier one left.
        const struct {
            const char *variable;
            const char *name;
        } homes[] = {{"TMPDIR", "tmp"}, {"XDG_CONFIG_HOME", "config"}, {"XDG_DATA_HOME", "data"},
                     {"XDG_CACHE_HOME", "cache"}, {"XDG_RUNTIME_DIR", "runtime"}};
        for (const auto &home : homes) {
            const QString path = folder->filePath(QLatin1String(home.name));
            QDir().mkpath(path);
            // The runtime folder must be the user's alone.
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            qputenv(home.variable, QFile::encodeName(path));
        }
        if (::chdir(QFile::encodeName(program).constData()) != 0) {
            std::perror("chdir into the temporary program folder");
            std::exit(1);
        }
    }
    std::unique_ptr<QTemporaryDir> folder;
};

const TestProgramFolder programFolder;

// A popup menu or modal window that waits for an answer that never comes
// is ended (LeftOpen.h).
void WatchModalWaitsFromTheStart() { testsupport::WatchModalWaits(); }

} // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchModalWaitsFromTheStart)

QString testsupport::TestFolder() { return programFolder.folder->path(); }

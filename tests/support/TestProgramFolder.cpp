// Linked into every test program (add_qt_test adds it): before main runs,
// the program gets a program folder of its own under a temporary directory
// and works in it, so that nothing a test writes (the preferences, a page,
// a file named without a folder) lands in the checkout or the build tree.
// The folder goes when the program ends.
#include "platform/ProgramFolder.h"

#include <QDir>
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
        platform::SetDefaultProgramFolderForTests(folder->path());
        if (::chdir(QFile::encodeName(folder->path()).constData()) != 0) {
            std::perror("chdir into the temporary program folder");
            std::exit(1);
        }
    }
    std::unique_ptr<QTemporaryDir> folder;
};

const TestProgramFolder programFolder;

} // namespace

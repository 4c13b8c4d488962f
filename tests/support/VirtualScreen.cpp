/*
 * Points Qt's offscreen platform at a JSON screen description through QT_QPA_PLATFORM, which Qt
 * reads when the application object is constructed.
 */
#include "tests/support/VirtualScreen.h"

#include "tests/support/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace testsupport {

void UseVirtualScreen()
{
    // An unset variable counts as offscreen; a value naming another platform returns before the
    // file or the environment is touched.
    if (!qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("offscreen")).startsWith(QLatin1String("offscreen")))
        return;
    const QString config = QDir(TestFolder()).filePath(QStringLiteral("screen.json"));
    QFile file(config);
    const QByteArray description(R"({"screens":[{"name":"test","x":0,"y":0,"width":1280,"height":900,)"
                                 R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
    // flush() brings a failed write to light here, since write() may only have filled QFile's
    // buffer.
    if (!file.open(QIODevice::WriteOnly) || file.write(description) != description.size() || !file.flush()) {
        std::fprintf(stderr, "the virtual screen's description cannot be written: %s\n", qPrintable(config));
        std::exit(1);
    }
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
}

} // namespace testsupport

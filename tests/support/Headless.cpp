/*
 * Switches the platform layer's dialogs to scripted answers and fills a program folder for tests.
 * Entering the test mode also clears both dialog records, so the first test starts with nothing
 * left over.
 */
#include "tests/support/Headless.h"

#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QString>

namespace testsupport {

void EnterHeadlessTestMode()
{
    platform::MessageBox::setTestMode(true);
    platform::FileDialog::setTestMode(true);
    ResetScriptedDialogs();
}

void ResetScriptedDialogs()
{
    platform::MessageBox::clearRecord();
    platform::FileDialog::clearRecord();
}

QString ProgramFolderWithDeviceConfig(const QString &shippedDeviceConfig)
{
    const QDir folder(platform::ProgramFolder());
    const QDir shipped(shippedDeviceConfig);
    folder.mkpath(QStringLiteral("DeviceConfig"));
    for (const QString &name : shipped.entryList(QDir::Files)) {
        const QString copy = folder.filePath(QStringLiteral("DeviceConfig/") + name);
        // A copy already there is kept, so later calls add just the missing names and leave a
        // test's changes to its copy in place.
        if (!QFile::exists(copy))
            QFile::copy(shipped.filePath(name), copy);
    }
    return folder.absolutePath() + QLatin1Char('/');
}

} // namespace testsupport

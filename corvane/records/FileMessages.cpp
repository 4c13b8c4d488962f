#include "corvane/records/FileMessages.h"

#include "corvane/records/MainModule.h"
#include "platform/LocalizedText.h"

namespace MainModule {

namespace {

QString WithPathAndReason(const QString &text, const QString &path, const QString &reason)
{
    QString message = text + QStringLiteral("\n\n") + path;
    if (!reason.isEmpty())
        message += QLatin1Char('\n') + reason;
    return message;
}

} // namespace

QString FileNotSavedMessage(const QString &path, const QString &reason)
{
    return WithPathAndReason(platform::LocalizedText("ModuleDynamicConstant.KErrorFileNotSaved",
                                                     QStringLiteral("The configuration could not be saved. The file "
                                                                    "is unchanged and your changes are kept."),
                                                     Language),
                             path, reason);
}

QString FileNotOpenedMessage(const QString &path, const QString &reason)
{
    return WithPathAndReason(platform::LocalizedText("ModuleDynamicConstant.KErrorFileNotOpened",
                                                     QStringLiteral("The configuration file could not be read."),
                                                     Language),
                             path, reason);
}

} // namespace MainModule

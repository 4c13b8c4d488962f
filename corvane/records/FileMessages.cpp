#include "corvane/records/FileMessages.h"

#include "corvane/records/MainModule.h"
#include "corvane/texts/ModuleDynamicConstant.h"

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
    return WithPathAndReason(ModuleDynamicConstant::KErrorFileNotSaved(Language),
                             path, reason);
}

QString FileNotOpenedMessage(const QString &path, const QString &reason)
{
    return WithPathAndReason(ModuleDynamicConstant::KErrorFileNotOpened(Language),
                             path, reason);
}

} // namespace MainModule

/*
 * Builds the texts shown when a file cannot be read, written or displayed. Each public function
 * fetches one text in the current Language and hands it to WithPathAndReason, which appends the
 * path and, where there is one, the reason. Language is read at each call, so a message follows a
 * change of language. The functions only return the text; showing it is up to the caller.
 */
#include "corvane/records/FileMessages.h"

#include "corvane/records/DeviceTemplates.h"
#include "corvane/records/MainModule.h"
#include "corvane/texts/ModuleDynamicConstant.h"

namespace MainModule {

namespace {

QString WithPathAndReason(const QString &text, const QString &path, const QString &reason)
{
    QString message = text + QStringLiteral("\n\n") + path;
    // An empty reason adds nothing, so the message then ends at the path without a trailing line
    // end.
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

QString ProgramFileNotReadMessage(const QString &path, const QString &reason)
{
    return WithPathAndReason(ModuleDynamicConstant::KErrorProgramFileNotRead(Language), path, reason);
}

QString PreferencesNotSavedMessage(const QString &path, const QString &reason)
{
    return WithPathAndReason(ModuleDynamicConstant::KErrorPreferencesNotSaved(Language), path, reason);
}

QString QRCodePageNotWrittenMessage(const QString &path, const QString &reason)
{
    return WithPathAndReason(ModuleDynamicConstant::KErrorQRPageNotWritten(Language), path, reason);
}

QString QRCodePageNotShownMessage(const QString &path)
{
    return WithPathAndReason(ModuleDynamicConstant::KErrorQRPageNotShown(Language), path, QString());
}

QString UnknownFileTypeMessage(const QString &path)
{
    QStringList extensions;
    for (const QString &model : ModelWords())
        extensions.append(FileExtensionOfModel(model));
    QString text = ModuleDynamicConstant::KErrorFileUnknownType(Language);
    const QLatin1String placeholder("%extensions%");
    const qsizetype at = text.indexOf(placeholder);
    // The text in the current language decides where the list of extensions goes. A text without
    // the placeholder is used unchanged, and the -1 that indexOf gives for it is not passed on as
    // a position.
    if (at >= 0)
        text.replace(at, placeholder.size(), extensions.join(QStringLiteral(", ")));
    return WithPathAndReason(text, path, QString());
}

} // namespace MainModule

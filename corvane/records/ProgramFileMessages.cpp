/*
 * Turns the outcome of a file read or write into a reason for the user and shows it as a warning
 * with a beep. The report functions take the reason from FileRefusalReason and the text from the
 * message builders. They do not check whether a file was reported before; the caller has to, as
 * ReadProgramTextFile does with ProgramFilesReportedUnread.
 */
#include "corvane/records/FileMessages.h"
#include "corvane/records/MainModule.h"
#include "corvane/records/ProgramFiles.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/MessageBox.h"
#include "platform/RegularFiles.h"

namespace MainModule {

QString FileRefusalReason(const platform::FileContents &contents)
{
    switch (contents.result) {
    case platform::FileReading::NotRegular: return ModuleDynamicConstant::KErrorFileNotRegular(Language);
    case platform::FileReading::TooLarge: return ModuleDynamicConstant::KErrorFileTooLarge(Language);
    // These two outcomes carry their own reason in the result, while the refusals above get a text
    // in the program's language.
    case platform::FileReading::Missing:
    case platform::FileReading::Failed: return contents.reason;
    case platform::FileReading::Read: break;
    }
    return QString();
}

QString FileRefusalReason(const platform::FileWrite &written)
{
    switch (written.result) {
    case platform::FileWriting::NotRegular: return ModuleDynamicConstant::KErrorFileNotRegular(Language);
    case platform::FileWriting::Failed: return written.reason;
    case platform::FileWriting::Written: break;
    }
    return QString();
}

void ReportProgramFileNotRead(const QString &path, const platform::FileContents &contents)
{
    platform::Beep();
    QString message = ProgramFileNotReadMessage(path, FileRefusalReason(contents));
    // A settings file that could not be read gets a second paragraph, because the settings will
    // not be saved in it either. This works only if MarkSettingsFile was called with the same path
    // text before the read.
    if (IsSettingsFile(path))
        message += QStringLiteral("\n\n") + ModuleDynamicConstant::KErrorPreferencesNotSaved(Language);
    platform::MessageBox::Show(message, platform::MessageBox::OkOnly, AppTitle, platform::MessageBox::Warning);
}

void ReportSettingsNotSaved(const QString &path, const platform::FileWrite &written)
{
    platform::Beep();
    platform::MessageBox::Show(PreferencesNotSavedMessage(path, FileRefusalReason(written)),
                               platform::MessageBox::OkOnly, AppTitle, platform::MessageBox::Warning);
}

} // namespace MainModule

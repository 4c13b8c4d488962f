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
    const QString note = RefusalNote(path);
    if (!note.isEmpty())
        message += QStringLiteral("\n\n") + note;
    platform::MessageBox::Show(message, platform::MessageBox::OkOnly, AppTitle, platform::MessageBox::Warning);
}

} // namespace MainModule

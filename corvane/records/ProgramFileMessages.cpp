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

void ReportProgramFileNotRead(const QString &path, const platform::FileContents &contents)
{
    platform::Beep();
    platform::MessageBox::Show(ProgramFileNotReadMessage(path, FileRefusalReason(contents)),
                               platform::MessageBox::OkOnly, AppTitle, platform::MessageBox::Warning);
}

} // namespace MainModule

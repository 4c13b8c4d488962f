#include "corvane/records/ProgramFiles.h"

#include "platform/RegularFiles.h"

namespace MainModule {

bool ReadProgramTextFile(const QString &path, QString *text)
{
    text->clear();
    const platform::FileContents contents = platform::ReadRegularFile(path);
    if (contents.result == platform::FileReading::Read) {
        *text = platform::DecodeFileText(contents.bytes);
        return true;
    }
    if (contents.result != platform::FileReading::Missing)
        ReportProgramFileNotRead(path, contents);
    return false;
}

} // namespace MainModule

#include "corvane/records/MainModule.h"

namespace MainModule {

QString Language;
QStringList SupportedLanguages;
QString BaseFolderPath;
QString PathSeparator = QStringLiteral("\\");

void resetForTests()
{
    Language.clear();
    SupportedLanguages.clear();
    BaseFolderPath.clear();
    PathSeparator = QStringLiteral("\\");
}

} // namespace MainModule

#include "corvane/shell/TextFiles.h"

#include "corvane/records/FileMessages.h"
#include "corvane/records/MainModule.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/MessageBox.h"
#include "platform/RegularFiles.h"

#include <QRegularExpression>

QString FileRefusalReason(const platform::FileContents &contents)
{
    const QString &language = MainModule::Language;
    switch (contents.result) {
    case platform::FileReading::NotRegular: return ModuleDynamicConstant::KErrorFileNotRegular(language);
    case platform::FileReading::TooLarge: return ModuleDynamicConstant::KErrorFileTooLarge(language);
    case platform::FileReading::Missing:
    case platform::FileReading::Failed: return contents.reason;
    case platform::FileReading::Read: break;
    }
    return QString();
}

bool ReadProgramTextFile(const QString &path, QString *text)
{
    text->clear();
    const platform::FileContents contents = platform::ReadRegularFile(path);
    if (contents.result == platform::FileReading::Read) {
        *text = platform::DecodeFileText(contents.bytes);
        return true;
    }
    if (contents.result != platform::FileReading::Missing) {
        platform::Beep();
        platform::MessageBox::Show(MainModule::ProgramFileNotReadMessage(path, FileRefusalReason(contents)),
                                   platform::MessageBox::OkOnly, MainModule::AppTitle, platform::MessageBox::Warning);
    }
    return false;
}

bool ReadTextFileLines(const QString &path, QStringList *lines)
{
    lines->clear();
    QString text;
    if (!ReadProgramTextFile(path, &text))
        return false;
    if (text.isEmpty())
        return true;
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
    *lines = text.split(lineEnd);
    // A final line end closes the last line; it does not begin another.
    if (lines->last().isEmpty())
        lines->removeLast();
    return true;
}

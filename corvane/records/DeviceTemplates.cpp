/*
 * Ties each model word to its file extension and template file through one table, and reads or
 * applies those templates. Lookups by word share FilesOfModel, while a path is matched by its
 * ending. Applying a template resets the page buttons, lets the template's lines switch pages off
 * and then sorts the lists, so the lists have to be filled beforehand.
 */
#include "corvane/records/DeviceTemplates.h"

#include "corvane/records/MainModule.h"
#include "corvane/records/PageButtonStates.h"
#include "corvane/records/PageListStore.h"
#include "corvane/records/RecordLines.h"
#include "corvane/records/TemplateLines.h"
#include "corvane/records/ProgramFiles.h"

#include <QStringList>

namespace MainModule {

namespace {

struct ModelFiles {
    const char *word;
    const char *extension;
    const char *templateFile;
};

const ModelFiles Models[] = {
    {"Orvel", ".dzo", "o.viewer"},
    {"Fenna", ".dzf", "f.viewer"},
    {"Quenda", ".dzq", "q.viewer"},
    {"Ilvar", ".dzi", "i.viewer"},
};

// Returns a pointer into the static table, or null for an unknown word, which the callers turn
// into an empty string.
const ModelFiles *FilesOfModel(const QString &model)
{
    for (const ModelFiles &files : Models) {
        if (model.compare(QLatin1String(files.word), Qt::CaseInsensitive) == 0)
            return &files;
    }
    return nullptr;
}

} // namespace

// Templates are read as the program's other text files are.
bool ReadTemplateLines(const QString &fileName, QStringList *lines)
{
    QString text;
    if (!ReadProgramTextFile(TemplateFilePath(fileName), &text))
        return false;
    *lines = TemplateLinesOfText(text);
    return true;
}

QStringList ModelWords()
{
    QStringList words;
    for (const ModelFiles &model : Models)
        words.append(QLatin1String(model.word));
    return words;
}

QString FileExtensionOfModel(const QString &model)
{
    const ModelFiles *files = FilesOfModel(model);
    return files ? QString(QLatin1String(files->extension)) : QString();
}

QString ModelOfFileName(const QString &path)
{
    // Works only while every extension in the table is four characters long with its dot: a path
    // ending in ".DZQ" gives "Quenda".
    const QString ending = path.right(4);
    for (const ModelFiles &model : Models) {
        if (ending.compare(QLatin1String(model.extension), Qt::CaseInsensitive) == 0)
            return QLatin1String(model.word);
    }
    return QString();
}

QString TemplateFileOfModel(const QString &model)
{
    const ModelFiles *files = FilesOfModel(model);
    return files ? QString(QLatin1String(files->templateFile)) : QString();
}

QString TemplateFilePath(const QString &fileName)
{
    // No separator is put after BaseFolderPath, so it has to end in one itself.
    return BaseFolderPath + QStringLiteral("DeviceConfig") + PathSeparator + fileName;
}

QString ApplyDeviceTemplate(const QString &fileName)
{
    QString alias;
    // Pages that an earlier template switched off come back here, since a template's lines can
    // only disable.
    for (int page = 0; page < PageCount; ++page)
        SetPageButtonEnabled(page, true);

    QStringList lines;
    if (ReadTemplateLines(fileName, &lines)) {
        alias = ApplyTemplateLines(
            lines, [](int page) { return PageListbox(page); }, [](int page) { SetPageButtonEnabled(page, false); });
    }
    // Runs even when the template could not be read; all pages then stay enabled and the alias is
    // empty.
    SortPageLists();
    return alias;
}

QString ReadTemplateAlias(const QString &fileName)
{
    QStringList lines;
    if (!ReadTemplateLines(fileName, &lines))
        return QString();
    return FirstTemplateAlias(lines);
}

void SortPageLists()
{
    for (int page = 0; page < PageCount; ++page)
        SortAndSelectFirstRow(PageListbox(page));
}

} // namespace MainModule

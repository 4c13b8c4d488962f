#include "corvane/records/ConfigurationFiles.h"

#include "corvane/records/ConfigurationText.h"
#include "corvane/records/DeviceTemplates.h"
#include "corvane/records/FileMessages.h"
#include "corvane/records/MainModule.h"
#include "corvane/records/RecordLines.h"
#include "corvane/records/PageListStore.h"
#include "corvane/records/ProgramFiles.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/FileDialog.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "platform/RegularFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace MainModule {

namespace {

// Column 7 of the Y001 record holds the device's Web ID.
constexpr int WebIdColumn = 7;

// The model whose file type is offered first: the open model, else the model
// of the file last used, else Orvel.
QString LeadingModel()
{
    if (!FileExtensionOfModel(DeviceModel).isEmpty())
        return DeviceModel;
    const QString model = ModelOfFileName(LastFolder);
    return model.isEmpty() ? QStringLiteral("Orvel") : model;
}

// Where a dialog starts: the file last used, or the user's home folder when
// there is none or its folder is gone.
QString DialogStart()
{
    if (LastFolder.isEmpty())
        return QDir::homePath();
    const QFileInfo last(LastFolder);
    if (last.dir().exists())
        return last.absoluteFilePath();
    return QDir::homePath() + QLatin1Char('/') + last.fileName();
}

QString DialogFilter() { return ConfigurationFileTypes().join(QStringLiteral(";;")); }

} // namespace

QStringList ConfigurationFileTypes()
{
    static const char *const orders[][4] = {
        {"Orvel", "Fenna", "Quenda", "Ilvar"},
        {"Fenna", "Orvel", "Quenda", "Ilvar"},
        {"Quenda", "Orvel", "Fenna", "Ilvar"},
        {"Ilvar", "Orvel", "Quenda", "Fenna"},
    };
    const QString leading = LeadingModel();
    const char *const *order = orders[0];
    for (const auto &candidate : orders) {
        if (leading.compare(QLatin1String(candidate[0]), Qt::CaseInsensitive) == 0)
            order = candidate;
    }
    QStringList types;
    for (int i = 0; i < 4; ++i) {
        const QString model = QLatin1String(order[i]);
        const QString name = ReadTemplateAlias(TemplateFileOfModel(model));
        if (!name.isEmpty())
            types.append(QStringLiteral("%1 Files (*%2)").arg(name, FileExtensionOfModel(model)));
    }
    return types;
}

bool OpenConfigurationFile()
{
    QWidget *window = DialogParent();
    const QString path = platform::FileDialog::GetOpenFileName(AppTitle, DialogStart(), DialogFilter(), window);
    if (path.isEmpty())
        return false;

    // The model comes from the extension: a file without a model's
    // extension would open as a configuration without pages.
    const QString model = ModelOfFileName(path);
    if (model.isEmpty()) {
        platform::Beep();
        platform::MessageBox::Show(UnknownFileTypeMessage(path), platform::MessageBox::OkOnly, AppTitle,
                                   platform::MessageBox::Critical, window);
        return false;
    }

    const platform::FileContents contents = platform::ReadRegularFile(path);
    if (contents.result != platform::FileReading::Read) {
        platform::Beep();
        platform::MessageBox::Show(FileNotOpenedMessage(path, FileRefusalReason(contents)),
                                   platform::MessageBox::OkOnly, AppTitle, platform::MessageBox::Critical, window);
        return false;
    }
    LastFolder = path;
    // A file written by another tool in the devices' own encoding keeps
    // every byte as its character; saving writes it back as UTF-8.
    platform::DecodeFileTextInto(contents.bytes, &ConfigText, &ConfigFileReadAsLatin1);
    ConfigText = NormalizeLineEnds(ConfigText);
    DeviceModel = model;
    // The cells of R and Y007 records are counted by the version of this
    // text, not by the one of the configuration before it.
    FirmwareVersion = FirmwareVersionOfText(ConfigText);
    return true;
}

QString WithModelExtension(const QString &path, const QString &model)
{
    // A name that ends in a model's extension keeps it; any other, also one
    // with a dot of its own ("Office 1.5"), gets the open model's.
    const QString extension = FileExtensionOfModel(model);
    if (path.isEmpty() || extension.isEmpty() || !ModelOfFileName(path).isEmpty())
        return path;
    QString named = path;
    if (named.endsWith(QLatin1Char('.')))
        named.chop(1);
    return named + extension;
}

int SaveConfigurationFile()
{
    const quint8 mask = CheckEmptyPositions();
    QWidget *window = DialogParent();
    QString path;
    for (;;) {
        const QString chosen = platform::FileDialog::GetSaveFileName(AppTitle, DialogStart(), DialogFilter(), window,
                                                                     FileExtensionOfModel(DeviceModel).mid(1));
        path = WithModelExtension(chosen, DeviceModel);
        if (path.isEmpty())
            return -1;
        // The dialog asked about the name it was given; a file of the name
        // with the extension is not replaced without the same question.
        if (path == chosen || !(QFileInfo::exists(path) || QFileInfo(path).isSymLink()))
            break;
        platform::Beep();
        const QString question = QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
                                     .arg(QFileInfo(path).fileName());
        if (platform::MessageBox::Show(question, platform::MessageBox::YesNo, AppTitle, platform::MessageBox::Warning,
                                       window, 1) == platform::MessageBox::Yes)
            break;
    }
    LastFolder = path;

    // A configuration file never carries the Web ID; record IDs are
    // compared without regard to case.
    platform::ListBox *system = PageListbox(3);
    QList<QPair<int, QString>> webIds;
    for (int row = 0; row < system->RowCount(); ++row) {
        if (system->Cell(row, 0).compare(QLatin1String("Y001"), Qt::CaseInsensitive) != 0)
            continue;
        const QString webId = system->Cell(row, WebIdColumn);
        if (!webId.isEmpty()) {
            webIds.append({row, webId});
            system->SetCell(row, WebIdColumn, QString());
        }
    }
    const bool written = WriteConfigurationFile(path, mask);
    for (const auto &webId : webIds)
        system->SetCell(webId.first, WebIdColumn, webId.second);
    if (!written)
        return -1;

    if (ConfigurationWindow *shown = ShownIn())
        shown->ConfigurationFileSaved();
    return 0;
}

int AskSaveChanges()
{
    if (ConnectionMode == 3)
        return 1;
    return AskSaveChangesInAnyMode();
}

int AskSaveChangesInAnyMode()
{
    platform::Beep();
    const auto answer = platform::MessageBox::Show(
        ModuleDynamicConstant::KDialogPromptSave(Language), platform::MessageBox::YesNoCancel, AppTitle,
        platform::MessageBox::Warning, DialogParent(), 0,
        {ModuleDynamicConstant::KDialogSave(Language), ModuleDynamicConstant::KDialogDontSave(Language),
         ModuleDynamicConstant::KDialogCancel(Language)});
    switch (answer) {
    case platform::MessageBox::Yes: {
        const int saved = SaveConfigurationFile();
        if (saved == 0)
            SetConfigurationModified(false);
        return saved;
    }
    case platform::MessageBox::No:
        SetConfigurationModified(false);
        return 1;
    default:
        return -1;
    }
}

} // namespace MainModule

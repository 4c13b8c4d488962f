/*
 * Runs the modal dialog by which a configuration is opened or begun: image buttons for cancel,
 * open and one new file per model, with a prompt line under them. A press noted on MouseDown lets
 * the matching MouseUp act: it disables the buttons, runs OpenFile or NewFile, and closes the
 * window whatever came of it. Both fill MainModule's page list boxes, set its shared state, such
 * as DeviceModel and LastFolder, and refresh the main window. WindowFileInstance hands out one
 * window at a time, and closeEvent refuses a close that does not come from CloseItself.
 */
#include "corvane/windows/WindowFile.h"

#include "corvane/records/ConfigurationFiles.h"
#include "corvane/records/ConfigurationText.h"
#include "corvane/records/DefaultPageLists.h"
#include "corvane/records/DeviceTemplates.h"
#include "corvane/records/FactoryDefaults.h"
#include "corvane/records/MainModule.h"
#include "corvane/records/PageButtonStates.h"
#include "corvane/records/PageListStore.h"
#include "corvane/records/RecordLines.h"
#include "corvane/records/TemplateLines.h"
#include "corvane/shell/App.h"
#include "corvane/shell/Images.h"
#include "corvane/shell/PageButtons.h"
#include "corvane/shell/PageLists.h"
#include "corvane/shell/Preferences.h"
#include "corvane/shell/TextFiles.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/DialogPlacement.h"
#include "platform/EventPump.h"
#include "platform/Fonts.h"
#include "platform/ListBox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>

namespace K = ModuleDynamicConstant;

namespace {

// The numbers index both FileButtons and m_canvasFiles, so the table's order must follow them.
// Taking FirstNewButton from a button's index gives its place in ModelWords: 4 gives 2.
enum { CancelButton = 0, OpenButton = 1, FirstNewButton = 2, ButtonCount = 6 };

// The pictures are held as functions and called when needed, because the table is set up before
// main runs, and a QPixmap can be made only once the application object exists.
struct FileButton {
    int left;
    const QPixmap *(*normal)();
    const QPixmap *(*over)();
};

// In index order; the "new" buttons 2 to 5 follow the model words' order
// Orvel, Fenna, Quenda, Ilvar.
const FileButton FileButtons[ButtonCount] = {
    {280, FileCancel_N, FileCancel_O}, {10, Open_N, Open_O},         {70, NewOrvel_N, NewOrvel_O},
    {120, NewFenna_N, NewFenna_O},     {170, NewQuenda_N, NewQuenda_O}, {220, NewIlvar_N, NewIlvar_O},
};

QPointer<WindowFile> &fileWindow()
{
    static QPointer<WindowFile> window;
    return window;
}

// The display name of a model word, empty for any other word.
QString ModelAlias(const QString &model)
{
    // The aliases stand in the order of ModelWords and need an entry for each word. Pointers are
    // kept so that the present value is read at the call.
    const QString *aliases[] = {&MainModule::ModelAliasOrvel, &MainModule::ModelAliasFenna,
                                &MainModule::ModelAliasQuenda, &MainModule::ModelAliasIlvar};
    const QStringList words = MainModule::ModelWords();
    for (int i = 0; i < words.size(); ++i) {
        if (model.compare(words.at(i), Qt::CaseInsensitive) == 0)
            return *aliases[i];
    }
    return QString();
}

// Button 3 gives word 1. The cancel and open buttons fall outside the list and give an empty word.
QString ModelOfButton(int index) { return MainModule::ModelWords().value(index - FirstNewButton); }

QString PromptOfButton(int index)
{
    const QString &language = MainModule::Language;
    switch (index) {
    case CancelButton: return K::KTooltipCancel(language);
    case OpenButton: return K::KTooltipOpenFile(language);
    default:
        return K::KTooltipNewFile(language) + QStringLiteral(" [") + ModelAlias(ModelOfButton(index)) +
               QLatin1Char(']');
    }
}

// The open dialog starts at the file that the preferences name as the one
// last opened, when it is still there. Only the first "LastFileOpen" line
// counts; a line that holds more than one "=" is not one.
void RecallLastFileOpen()
{
    QStringList lines;
    if (!ReadTextFileLines(Preferences::FilePath(), &lines))
        return;
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1Char(';')))
            continue;
        // The key is trimmed and matched in any letter case; the path is taken as it stands. The
        // first matching line ends the search even when its file is gone, and LastFolder then
        // keeps its value.
        const QStringList parts = line.split(QLatin1Char('='));
        if (parts.size() != 2 || parts.at(0).trimmed().compare(QLatin1String("LastFileOpen"), Qt::CaseInsensitive) != 0)
            continue;
        const QString &path = parts.at(1);
        if (!path.isEmpty() && QFileInfo(path).isFile())
            MainModule::LastFolder = path;
        return;
    }
}

// Pages 3 to 6 have loaders of their own in MainModule; the others go through the window's methods
// to LoadDefaultNumberedList. A number outside 0 to 9 loads nothing.
void LoadDefaultPage(WindowFile *window, int page, const QString &model)
{
    switch (page) {
    case 0: window->LoadDefaultSMUsers(model); break;
    case 1: window->LoadDefaultMEUsers(model); break;
    case 2: window->LoadDefaultRecipients(model); break;
    case 3: MainModule::LoadDefaultSystem(model); break;
    case 4: MainModule::LoadDefaultChannels(model); break;
    case 5: MainModule::LoadDefaultCommands(model); break;
    case 6: MainModule::LoadDefaultPolicy(model); break;
    case 7: window->LoadDefaultInteractiveSMS(model); break;
    case 8: window->LoadDefaultForwarding(model); break;
    case 9: window->LoadDefaultSchedule(model); break;
    default: break;
    }
}

} // namespace

CanvasFiles::CanvasFiles(QWidget *parent) : CanvasFiles(parent, 0) { SetBackdrop(FileCancel_N()); }

CanvasFiles::CanvasFiles(QWidget *parent, int index) : platform::ImageCanvas(parent, index) {}

WindowFile::WindowFile(QWidget *parent) : QDialog(parent)
{
    Layout();
    CreateControls();
    LabelFilesPrompt_Open(m_labelFilesPrompt);
}

WindowFile::~WindowFile()
{
    if (fileWindow() == this)
        fileWindow() = nullptr;
}

void WindowFile::Layout()
{
    setObjectName(QStringLiteral("WindowFile"));
    // Over the main window, below its menu bar and toolbar.
    platform::PlaceOverOwnerWhenShown(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowModality(Qt::WindowModal);
    setAttribute(Qt::WA_DeleteOnClose);
    // The last button ends at 280 + 45 = 325 and the prompt at 65 + 20 = 85, which leaves a margin
    // of 10 at the right and at the bottom.
    setFixedSize(335, 95);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
    setPalette(colours);
}

void WindowFile::CreateControls() { _CreateControls0(); }

void WindowFile::_CreateControls0()
{
    for (int i = 0; i < ButtonCount; ++i) {
        auto *element = new ::CanvasFiles(this, i);
        element->setObjectName(QStringLiteral("CanvasFiles"));
        element->setGeometry(FileButtons[i].left, 10, 45, 45);
        element->setFocusPolicy(Qt::NoFocus);
        element->SetBackdrop(FileButtons[i].normal());
        m_canvasFiles[i] = element;
        // Each button keeps its own press flag, so a release counts only after a press on the same
        // button while it was enabled. The flag is cleared before the action runs, because the
        // action handles events while it works.
        connect(element, &platform::ImageCanvas::MouseDown, this,
                [this, element, i](int, int x, int y) { m_pressTaken[i] = CanvasFiles_MouseDown(element, x, y); });
        connect(element, &platform::ImageCanvas::MouseUp, this, [this, element, i](int, int x, int y) {
            if (!m_pressTaken[i])
                return;
            m_pressTaken[i] = false;
            CanvasFiles_MouseUp(element, x, y);
        });
        connect(element, &platform::ImageCanvas::MouseEnter, this,
                [this, element](int) { CanvasFiles_MouseEnter(element); });
        connect(element, &platform::ImageCanvas::MouseExit, this,
                [this, element](int) { CanvasFiles_MouseExit(element); });
    }

    m_labelFilesPrompt = new QLabel(QStringLiteral("Prompt"), this);
    m_labelFilesPrompt->setObjectName(QStringLiteral("LabelFilesPrompt"));
    m_labelFilesPrompt->setGeometry(10, 65, 315, 20);
    m_labelFilesPrompt->setFont(platform::NamedFont(QStringLiteral("Verdana"), 12));
    m_labelFilesPrompt->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette text = m_labelFilesPrompt->palette();
    text.setColor(QPalette::WindowText, QColor(0x33, 0x33, 0x33));
    m_labelFilesPrompt->setPalette(text);
}

::CanvasFiles *WindowFile::CanvasFiles(int index) const
{
    return index >= 0 && index < ButtonCount ? m_canvasFiles[index] : nullptr;
}

void WindowFile::Event_Open()
{
    setWindowTitle(K::KTooltipMainFile(MainModule::Language));
    const App *app = TheApp();
    QPalette colours = palette();
    colours.setColor(QPalette::Window, app ? app->MutexColor : QColor(0xF0, 0xF0, 0xF0));
    setPalette(colours);
}

void WindowFile::LabelFilesPrompt_Open(QLabel *label) { label->setText(QString()); }

bool WindowFile::CanvasFiles_MouseDown(::CanvasFiles *element, int, int) { return element->isEnabled(); }

void WindowFile::CanvasFiles_MouseEnter(::CanvasFiles *element)
{
    // While an action runs the buttons are disabled; leaving early here and in
    // CanvasFiles_MouseExit keeps the wait cursor that WindowFilesEnable has set.
    if (!element->isEnabled())
        return;
    const int index = element->Index();
    element->setCursor(Qt::PointingHandCursor);
    element->SetBackdrop(FileButtons[index].over());
    m_labelFilesPrompt->setText(PromptOfButton(index));
}

void WindowFile::CanvasFiles_MouseExit(::CanvasFiles *element)
{
    if (!element->isEnabled())
        return;
    m_labelFilesPrompt->setText(QString());
    element->unsetCursor();
    element->SetBackdrop(FileButtons[element->Index()].normal());
}

void WindowFile::CanvasFiles_MouseUp(::CanvasFiles *element, int, int)
{
    const int index = element->Index();
    // The buttons go off before events are handled, so that a further press during RunEvents is
    // not taken. RunEvents also gives the window a chance to draw that state before the work holds
    // up the event loop.
    WindowFilesEnable(false);
    platform::RunEvents(20);
    // Nudging the window makes it draw its disabled buttons at once.
    move(x(), y() - 1);
    move(x(), y() + 1);

    if (index == CancelButton)
        element->SetBackdrop(FileCancel_O());
    else if (index == OpenButton)
        OpenFile();
    else if (index < ButtonCount)
        NewFile(index);

    WindowFilesEnable(true);
    CloseItself();
}

void WindowFile::WindowFilesEnable(bool enabled)
{
    for (::CanvasFiles *element : m_canvasFiles)
        element->setEnabled(enabled);
    // A widget with a cursor of its own does not take its parent's, and the button under the
    // pointer has the hand cursor, so each one is set. Unsetting also takes that hand away.
    QWidget *const pointed[] = {this, m_canvasFiles[0], m_canvasFiles[1], m_canvasFiles[2],
                                m_canvasFiles[3], m_canvasFiles[4], m_canvasFiles[5], m_labelFilesPrompt};
    for (QWidget *widget : pointed) {
        if (enabled)
            widget->unsetCursor();
        else
            widget->setCursor(Qt::WaitCursor);
    }
}

void WindowFile::LoadDefaultAllListbox(const QString &model)
{
    for (int page = 0; page < MainModule::PageCount; ++page)
        LoadDefaultPage(this, page, model);
}

void WindowFile::LoadDefaultSMUsers(const QString &model) { MainModule::LoadDefaultNumberedList(0, model); }
void WindowFile::LoadDefaultMEUsers(const QString &model) { MainModule::LoadDefaultNumberedList(1, model); }
void WindowFile::LoadDefaultRecipients(const QString &model) { MainModule::LoadDefaultNumberedList(2, model); }
void WindowFile::LoadDefaultInteractiveSMS(const QString &model) { MainModule::LoadDefaultNumberedList(7, model); }
void WindowFile::LoadDefaultForwarding(const QString &model) { MainModule::LoadDefaultNumberedList(8, model); }
void WindowFile::LoadDefaultSchedule(const QString &model) { MainModule::LoadDefaultNumberedList(9, model); }

// The order carries the work: text and rows first, then version and model, then default rows for
// pages left empty, and after them the unmodified mark, so a freshly opened file counts as
// unchanged even when default rows were added.
void WindowFile::OpenFile()
{
    using namespace MainModule;
    m_canvasFiles[OpenButton]->SetBackdrop(Open_O());
    RecallLastFileOpen();
    if (!OpenConfigurationFile()) {
        ConnectionMode = 0;
        DeviceModel.clear();
        return;
    }

    // Paired with restoreOverrideCursor at the end; a return added in between would leave the wait
    // cursor on the whole application.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (!LastFolder.isEmpty())
        LastFileOpen = LastFolder;
    LoadConfigurationText();
    // An empty file loads no template either; the model's page set still
    // decides which pages get default rows.
    const QString templateFile = TemplateFileOfModel(DeviceModel);
    if (ConfigText.isEmpty() && !templateFile.isEmpty())
        ApplyDeviceTemplate(templateFile);

    WindowMain *window = WindowMainInstance();
    // The version is read off the rows of page 3: one whose first column contains "Y003", in any
    // letter case, makes it "4.99"; with none it stays "5".
    FirmwareVersion = QStringLiteral("5");
    platform::ListBox *system = MainModule::PageListbox(3);
    for (int row = 0; row < system->RowCount(); ++row) {
        if (system->Cell(row, 0).contains(QLatin1String("Y003"), Qt::CaseInsensitive)) {
            FirmwareVersion = QStringLiteral("4.99");
            break;
        }
    }
    // The buttons are arranged before FillEmptyPages asks PageButtonEnabled, and again below only
    // when default rows came in.
    ArrangePageButtons();
    window->setWindowTitle(AppTitle + QStringLiteral("   ") + LastFolder);
    // A model recognised from the file's name replaces the one set so far, and does so before
    // FillEmptyPages loads that model's defaults. With none recognised, DeviceModel and the label
    // stay.
    const QString model = ModelOfFileName(LastFolder);
    if (!model.isEmpty()) {
        window->LabelMainDeviceType()->setText(ModelAlias(model));
        DeviceModel = model;
    }

    const bool defaultsAdded = FillEmptyPages();
    SetConfigurationModified(false);
    if (defaultsAdded)
        ArrangePageButtons();
    RowEditPending = false;
    ConnectionMode = 1;
    // A file that was not UTF-8 says so on the prompt line, which keeps the
    // note when the pointer leaves the buttons.
    if (ConfigFileReadAsLatin1) {
        DefaultPromptText = K::KPromptFileReadAsLatin1(Language);
        window->LabelMainPrompt()->setText(DefaultPromptText);
    }
    QApplication::restoreOverrideCursor();
}

// Gives default rows to each page that is empty and has its button enabled, and tells whether it
// filled one. If the file brought rows for page 0 but none for an enabled page 5, page 5 gets
// defaults and its list box goes to ApplyTemplateLines, while page 0 is answered with nullptr, so
// the file's own rows are not marked a second time.
bool WindowFile::FillEmptyPages()
{
    using namespace MainModule;
    bool defaultsAdded = false;
    bool filled[PageCount] = {};
    for (int page = 0; page < PageCount; ++page) {
        if (MainModule::PageListbox(page)->RowCount() == 0 && PageButtonEnabled(page)) {
            LoadDefaultPage(this, page, DeviceModel);
            filled[page] = true;
            defaultsAdded = true;
        }
    }
    // The template has marked the file's rows already; the default rows get
    // the same marks as in a new configuration.
    const QString templateFile = TemplateFileOfModel(DeviceModel);
    QStringList lines;
    if (defaultsAdded && !templateFile.isEmpty() && ReadTemplateLines(templateFile, &lines)) {
        ApplyTemplateLines(
            lines, [&filled](int page) { return filled[page] ? MainModule::PageListbox(page) : nullptr; },
            [](int) {});
        for (int page = 0; page < PageCount; ++page) {
            if (filled[page])
                SortAndSelectFirstRow(MainModule::PageListbox(page));
        }
    }
    return defaultsAdded;
}

void WindowFile::NewFile(int index)
{
    using namespace MainModule;
    m_canvasFiles[index]->SetBackdrop(FileButtons[index].over());
    const QString model = ModelOfButton(index);
    // The default rows come first, since the template marks rows that are already there.
    // LastFolder and ConfigText are emptied below because a new configuration has neither a file
    // nor a text yet.
    DeviceModel = model;
    LoadDefaultAllListbox(model);
    const QString alias = ApplyDeviceTemplate(TemplateFileOfModel(model));
    ArrangePageButtons();
    ConnectionMode = 1;
    WindowMain *window = WindowMainInstance();
    window->setWindowTitle(AppTitle + QStringLiteral("   ") + K::KNewFileNoName(Language) +
                           FileExtensionOfModel(model));
    window->LabelMainDeviceType()->setText(alias);
    LastFolder.clear();
    ConfigText.clear();
    SetConfigurationModified(false);
    RowEditPending = false;
}

void WindowFile::CloseItself()
{
    // The flag lets closeEvent accept this close. The pointer is cleared at once because the
    // window is deleted only later; until then WindowFileInstance would return one that is
    // closing.
    m_closingItself = true;
    if (fileWindow() == this)
        fileWindow() = nullptr;
    close();
}

void WindowFile::keyPressEvent(QKeyEvent *event)
{
    // The window has no way out but its buttons.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void WindowFile::closeEvent(QCloseEvent *event)
{
    // Close requests from the window system end here, as only CloseItself sets the flag.
    if (!m_closingItself) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

WindowFile *WindowFileInstance()
{
    if (!fileWindow()) {
        auto *window = new WindowFile(WindowMainInstance());
        fileWindow() = window;
        window->Event_Open();
    }
    return fileWindow();
}

// exec() returns once CloseItself has closed the window; WA_DeleteOnClose then has it deleted, so
// no pointer to it may be kept.
void ShowWindowFile() { WindowFileInstance()->exec(); }

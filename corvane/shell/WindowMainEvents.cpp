// The main window's own events: its open and close sequences, the start-mode
// label and the label text fitting.
#include "corvane/shell/WindowMain.h"

#include "corvane/device/DeviceCommand.h"
#include "corvane/device/WindowLocal.h"
#include "corvane/pages/common/RecordExchange.h"
#include "corvane/records/MainModule.h"
#include "corvane/records/PageListStore.h"
#include "corvane/records/ConfigurationFiles.h"
#include "corvane/records/DeviceTemplates.h"
#include "corvane/remote/RelayClient.h"
#include "corvane/remote/RelayCommand.h"
#include "corvane/shell/App.h"
#include "corvane/shell/Branding.h"
#include "corvane/shell/CommandCatalog.h"
#include "corvane/shell/GroupSearch.h"
#include "corvane/shell/PageButtons.h"
#include "corvane/shell/Preferences.h"
#include "corvane/shell/TransferBusy.h"
#include "corvane/shell/WindowDebug.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "corvane/windows/WindowBrowser.h"
#include "platform/ImageCanvas.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "platform/PagePanel.h"
#include "platform/ProgramFolder.h"
#include "platform/SerialPorts.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScreen>
#include <QSerialPort>

namespace {

// The width the start-mode label has in the layout.
constexpr int StartLabelLayoutWidth = 95;

// Lets pending events run for the given time.
void processEventsFor(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    } while (clock.elapsed() < milliseconds);
}

bool firmwareAtLeastFive()
{
    const QString &version = MainModule::FirmwareVersion;
    return version.isEmpty() || Preferences::LeadingNumber(version) >= 5;
}

} // namespace

// ---------------------------------------------------------------------------
// Open sequence

void WindowMain::Event_Open()
{
    using namespace MainModule;

    FirmwareVersion = QStringLiteral("5.00");
    CanvasToolbarMainTools(0)->move(170, CanvasToolbarMainTools(0)->y());
    CanvasToolbarMainTools(1)->move(220, CanvasToolbarMainTools(1)->y());
    CarriageReturn = QString(QChar(13));
    BaseFolderPath = QDir(platform::ProgramFolder()).absolutePath();
    if (!BaseFolderPath.endsWith(PathSeparator))
        BaseFolderPath += PathSeparator;

    int top = 0;
    int left = 0;
    QString startMode = QStringLiteral("ADVANCED");
    for (const Preferences::Setting &setting : Preferences::ReadSettings(Preferences::FilePath())) {
        if (Preferences::IsKey(setting, "Top"))
            top = Preferences::LeadingNumber(setting.value);
        else if (Preferences::IsKey(setting, "Left"))
            left = Preferences::LeadingNumber(setting.value);
        else if (Preferences::IsKey(setting, "Height"))
            ExpandedHeight = Preferences::LeadingNumber(setting.value);
        else if (Preferences::IsKey(setting, "Width"))
            PreferredWidth = Preferences::LeadingNumber(setting.value);
        else if (Preferences::IsKey(setting, "ComPort"))
            PreferredComPort = setting.value;
        else if (Preferences::IsKey(setting, "StartMode"))
            startMode = setting.value;
        else if (Preferences::IsKey(setting, "LastFileOpen"))
            LastFileOpen = setting.value;
    }

    // Window bounds on the first screen.
    QScreen *screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const int screenWidth = available.width();
    const int screenHeight = available.height();
    if (top < 50)
        top = 50;
    if (left < 10)
        left = 10;
    if (screenWidth - ContentWidth() < left) {
        left = screenWidth - ContentWidth() - 10;
        if (left < 0)
            left = 10;
    }
    if (ExpandedHeight < ContentHeight())
        ExpandedHeight = ContentHeight();
    if (screenHeight < ExpandedHeight)
        ExpandedHeight = ContentHeight();
    if (PreferredWidth < ContentWidth())
        PreferredWidth = ContentWidth();
    if (screenWidth < PreferredWidth)
        PreferredWidth = ContentWidth();

    setStartMode(startMode.toUpper() == QLatin1String("ADVANCED"));
    LabelMainPrompt()->resize(LabelMainStartAs()->x() - 14, LabelMainPrompt()->height());
    // Places are those of the content area, as everywhere in the layout.
    setGeometry(QRect(QPoint(left, top), size()));

    ArrangePageButtons();

    const Branding branding = ReadBranding(BrandingFilePath());
    if (!branding.title.isEmpty())
        AppTitle = branding.title;
    // Without the maker's site its on-line command help has nowhere to go:
    // each such address hides the help buttons and widens their popups
    // (settleCommandHelp, once the catalog is read below).
    m_foreignUrlLines = branding.foreignUrlLines;

    const App *app = TheApp();
    if (app && (app->StageCode == 2 || app->NonReleaseVersion != 0))
        AppTitle += QStringLiteral(" BETA");
    setWindowTitle(AppTitle);
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, app ? app->MutexColor : QColor(0xF0, 0xF0, 0xF0));
    setPalette(windowPalette);

    const std::pair<const char *, QString *> models[] = {
        {"o.viewer", &ModelAliasOrvel},
        {"f.viewer", &ModelAliasFenna},
        {"q.viewer", &ModelAliasQuenda},
        {"i.viewer", &ModelAliasIlvar},
    };
    for (const auto &[templateName, alias] : models) {
        const QString name = MainModule::ReadTemplateAlias(QLatin1String(templateName));
        if (!name.isEmpty())
            *alias = name;
    }

    RowEditPending = false;

    ProgressBarGroups()->move(PagePanelGroups()->x(), CanvasGroupSearch()->y());
    ProgressBarGroups()->setCursor(Qt::WaitCursor);

    LoadCommandsToCombo();

    SetMinimumWidth(ContentWidth());
    SetMaximumHeight(ContentHeight() <= 95 ? 95 : 2000);
    GroupTFSearch()->hide();
    CanvasGroupSearch()->hide();
}

void WindowMain::LoadCommandsToCombo()
{
    m_commandCatalogRead =
        ReadCommandCatalog(CommandCatalogPath(ModuleDynamicConstant::KLanguage(MainModule::Language)), &m_commandCatalog);
    m_commandHelpReady = true;
    // A page not built yet gets the same when it is built.
    for (int page : CommandHelpPages) {
        if (IsPageBuilt(page))
            settleCommandHelp(page);
    }
}

WindowMain::CommandHelp WindowMain::commandHelpOf(int page) const
{
    switch (page) {
    case SchedulePageIndex: return {CanvasScheduleHelp(), ComboScheduleCommandAT()};
    case CommandsPageIndex: return {CanvasCommandsHelp(), ComboCommandCommandAT()};
    default: return {CanvasPolicyHelp(), ComboPolicyCommandAT()};
    }
}

void WindowMain::settleCommandHelp(int page)
{
    const CommandHelp help = commandHelpOf(page);
    for (int i = 0; i < m_foreignUrlLines; ++i) {
        help.button->hide();
        help.combo->resize(help.combo->width() + 26, help.combo->height());
    }
    if (!m_commandCatalogRead)
        return;
    help.combo->clear();
    for (const CatalogEntry &entry : m_commandCatalog)
        help.combo->addItem(entry.text, entry.tag);
    if (page != PolicyPageIndex)
        help.combo->setCurrentIndex(0);
}

void WindowMain::Event_Moved()
{
    const QPoint place = geometry().topLeft();
    if (place.y() > 0)
        MainModule::WindowTop = place.y();
    if (place.x() > 0)
        MainModule::WindowLeft = place.x();
}

void WindowMain::Event_Activate()
{
    if (MainModule::ConnectionMode == 2)
        MainModule::ActivatedInLocalMode = true;
}

bool WindowMain::Event_KeyDown(const QString &key)
{
    if (key == QString(QChar(202)))
        FindInCurrentPage();
    return false;
}

void WindowMain::Event_Resizing() {}

void WindowMain::Event_Resized() {}

// ---------------------------------------------------------------------------
// Close sequence

bool WindowMain::Event_CancelClose(bool)
{
    using namespace MainModule;

    // The page area is disabled while a transfer runs; a page read says
    // why between its exchanges too.
    if (!PagePanelGroups()->isEnabled()) {
        if (RecordExchange::PageReadUnderWay()) {
            platform::Beep();
            SayDeviceStillAnswering();
        }
        return true;
    }
    // A record write through the relay waits for its answer with the page
    // area enabled, and a local transfer runs inside its own window over
    // the enabled page area: the close sequence would run inside that wait
    // or under that run, between its exchanges too.
    if (RelayCommandUnderWay() || LocalRunUnderWay()) {
        platform::Beep();
        SayDeviceStillAnswering();
        return true;
    }
    if (!ConfirmDiscardChanges())
        return true;
    // Remote mode asks too: below firmware 5 an edit changes only the rows,
    // so what was not uploaded would be lost without a word.
    if ((ConnectionMode == 1 || ConnectionMode == 3) && ConfigurationModified && AskSaveChangesInAnyMode() == -1)
        return true;
    return false;
}

void WindowMain::SayDeviceStillAnswering(Refused what)
{
    const QString text = what == Refused::Close
        ? ModuleDynamicConstant::KInfoDeviceStillAnswering(MainModule::Language)
        : ModuleDynamicConstant::KInfoDeviceStillAnsweringTryLater(MainModule::Language);
    // The local transfer window covers the bottom line while its run goes on.
    if (LocalRunUnderWay()) {
        WindowLocalInstance()->SayDeviceStillAnswering(text);
        return;
    }
    if (!m_refusalNote)
        m_refusalNote = std::make_unique<RefusalNote>(LabelMainPrompt(), ProgressBarGroups());
    m_refusalNote->Say(text);
}

void WindowMain::DeviceExchangeEnded()
{
    if (m_refusalNote)
        m_refusalNote->End();
}

void WindowMain::Event_Close()
{
    using namespace MainModule;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    RelayClose();

    if (ConnectionMode == 2 && !CurrentComPort.isEmpty())
        sendClosingCommands();

    Preferences::Values values;
    values.top = WindowTop;
    values.left = WindowLeft;
    values.height = ExpandedHeight;
    values.width = PreferredWidth;
    values.advanced = LabelMainStartAs()->text() == ModuleDynamicConstant::KToolTipStartAsAdvanced(Language);
    values.comPort = CurrentComPort;
    values.language = Language;
    values.lastFileOpen = LastFileOpen;
    Preferences::Write(Preferences::FilePath(), values);

    // The log and help windows go with the program; one that was never
    // opened is not made just to be closed.
    if (HasWindowDebug())
        WindowDebugInstance()->hide();
    if (HasWindowBrowser())
        WindowBrowserInstance()->close();
    if (HasWindowDebug())
        WindowDebugInstance()->close();

    RowEditPending = false;
    QCoreApplication::quit();
}

void WindowMain::sendClosingCommands()
{
    using namespace MainModule;
    const QString cr(QChar(13));

    // A port that is no longer in the system's list, or that does not open,
    // leaves the device as it is. The command engine opens the port itself
    // for every exchange, so the check does not keep it open.
    const QStringList ports = platform::SerialPortNames();
    if (CurrentSerialIndex < 0 || CurrentSerialIndex >= ports.size())
        return;
    if (!platform::OpenDevicePort(*SerialMain(), ports.at(CurrentSerialIndex)))
        return;
    SerialMain()->close();

    if (firmwareAtLeastFive()) {
        platform::ListBox *system = MainModule::PageListbox(3);
        for (int row = 0; row < system->RowCount(); ++row) {
            if (system->Cell(row, 0) == QLatin1String("Y002") && !system->Cell(row, 2).isEmpty()) {
                SendDeviceCommand(QStringLiteral("at#tcpush=0") + cr, cr, 1000, 0, false);
                processEventsFor(300);
            }
        }
    }

    const int switchedOff = AskIfSendCPOF();
    if (switchedOff == 1)
        return;
    if (switchedOff != 0) {
        platform::Beep();
        platform::MessageBox::Show(ModuleDynamicConstant::KVarnoSwitchOffFail(Language), platform::MessageBox::OkOnly,
                                   AppTitle, platform::MessageBox::Warning, this);
    }
    SendDeviceCommand(QStringLiteral("at#tron") + cr, cr, 800, 0, false);
    processEventsFor(50);
    SendDeviceCommand(QStringLiteral("at#kend") + cr, cr, 800, 0, false);
}

// ---------------------------------------------------------------------------
// Start-mode label

void WindowMain::setStartMode(bool advanced)
{
    using namespace ModuleDynamicConstant;
    const QString &language = MainModule::Language;
    if (advanced) {
        LabelMainStartAs()->setText(KToolTipStartAsAdvanced(language));
        LabelMainStartAs()->setToolTip(KToolTipStartAsAdvancedHelpTag(language));
    } else {
        LabelMainStartAs()->setText(KToolTipStartAsBase(language));
        LabelMainStartAs()->setToolTip(KToolTipStartAsBaseHelpTag(language));
    }
    fitStartModeLabel();
}

void WindowMain::fitStartModeLabel()
{
    QLabel *label = LabelMainStartAs();
    const double textWidth = GetStringWidth(label);
    if (textWidth + 2 < StartLabelLayoutWidth)
        label->resize(int(textWidth + 2), label->height());
    label->move(width() - label->width() - 10, label->y());
}

void WindowMain::LabelMainStartAs_Open(QLabel *label)
{
    using namespace ModuleDynamicConstant;
    label->setText(KToolTipStartAsAdvanced(MainModule::Language));
    label->setToolTip(KToolTipStartAsAdvancedHelpTag(MainModule::Language));
    label->move(label->x(), LabelMainDeviceType()->y());
    label->move(width() - label->width() - 10, label->y());
}

void WindowMain::LabelMainStartAs_MouseEnter(QLabel *label) { label->setCursor(Qt::PointingHandCursor); }

void WindowMain::LabelMainStartAs_MouseExit(QLabel *label) { label->unsetCursor(); }

bool WindowMain::LabelMainStartAs_MouseDown(QLabel *label, int, int)
{
    const bool basicShown = label->text() == ModuleDynamicConstant::KToolTipStartAsBase(MainModule::Language);
    setStartMode(basicShown);
    return false;
}

// ---------------------------------------------------------------------------
// Label text fitting

namespace {

// The label's text size and font name, and its bold flag when asked for;
// italic and underline never count.
QFont measuringFont(const QLabel *label, bool withBold)
{
    const QFont &source = label->font();
    QFont font(source.family());
    if (source.pixelSize() > 0)
        font.setPixelSize(source.pixelSize());
    else
        font.setPointSizeF(source.pointSizeF());
    font.setBold(withBold && source.bold());
    return font;
}

} // namespace

double WindowMain::GetStringWidth(QLabel *label)
{
    const double width = QFontMetricsF(measuringFont(label, true)).horizontalAdvance(label->text());
    label->resize(int(width), label->height());
    return width;
}

QString WindowMain::GetStringUnitWidth(QLabel *label, const QString &text, const QString &suffix)
{
    const QFontMetricsF metrics(measuringFont(label, false));
    const double room = label->width();
    QString shown = text;
    QString end = suffix;
    if (room < metrics.horizontalAdvance(shown + end)) {
        end = QStringLiteral("...") + suffix;
        // Characters, not bytes, go from the end; an empty text ends the cut
        // even when "..." and the suffix alone are still too wide.
        do {
            shown.chop(shown.size() > 1 && shown.at(shown.size() - 1).isLowSurrogate() ? 2 : 1);
        } while (!shown.isEmpty() && room < metrics.horizontalAdvance(shown + end));
    }
    return shown + end;
}

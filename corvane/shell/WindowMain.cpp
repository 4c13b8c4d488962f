/*
 * Builds the main window's frame, wires its controls to their handlers and keeps the layout in
 * step with the window size. WindowMainInstance creates the window on first use: the constructor
 * lays out and creates the frame controls, Event_Open runs off screen, and then the window is
 * shown. The ten page forms are only prepared at first and are built when needed, at the latest
 * when their panel is shown. Size changes go through SetSize, and the resize event then moves or
 * stretches the controls registered with SetLocks. Closing runs Event_Close once and frees the
 * place for a new window.
 */
#include "corvane/shell/WindowMain.h"

#include "corvane/device/DeviceCommand.h"
#include "corvane/records/MainModule.h"
#include "corvane/records/PageListStore.h"
#include "corvane/shell/Images.h"
#include "corvane/shell/PageLists.h"
#include "platform/Fonts.h"
#include "platform/ImageCanvas.h"
#include "platform/ListBox.h"
#include "platform/PagePanel.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QSerialPort>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <iterator>
#include <memory>

namespace {

// Holds the one current main window. The constructor sets it, and closeEvent or the destructor
// clears it.
WindowMain *&mainWindow()
{
    static WindowMain *window = nullptr;
    return window;
}

// The design size of the window's content, to which all coordinates of the
// layout refer.
constexpr int DesignWidth = 785;
// Layout gives the window this size at first and also uses it as the starting point from which
// applyLocks measures changes.
constexpr int DesignHeight = 565;

const QColor LabelTextColor(0x33, 0x33, 0x33);

// The settings that every member of a frame control set shares; the members
// differ only in their index, place, tab order and picture.
struct SetDefaults {
    const char *name;
    int left;
    int top;
    int width;
    int height;
    bool visible;
    bool enabled;
};

constexpr SetDefaults CanvasToolbarMainDefaults{"CanvasToolbarMain", 10, 10, 45, 45, true, true};
constexpr SetDefaults CanvasToolbarMainToolsDefaults{"CanvasToolbarMainTools", 680, 10, 45, 45, true, true};
constexpr SetDefaults CanvasToolbarGroupsDefaults{"CanvasToolbarGroups", 170, 10, 45, 45, false, false};
constexpr SetDefaults RectangleGroupsDefaults{"RectangleGroups", 170, 57, 45, 5, false, true};

// The left edge is passed separately because the members of a set stand side by side, 50 pixels
// apart, and share everything else here.
void applyDefaults(QWidget *control, const SetDefaults &defaults, int left)
{
    control->setObjectName(QLatin1String(defaults.name));
    control->setGeometry(left, defaults.top, defaults.width, defaults.height);
    // Visibility is set explicitly either way, so a control hidden here stays hidden when its
    // parent is shown.
    control->setVisible(defaults.visible);
    control->setEnabled(defaults.enabled);
}

// Image buttons never take the keyboard focus and show only their picture.
template<typename Picture>
platform::ImageCanvas *makeImageButton(QWidget *parent, const SetDefaults &defaults, int index, int left,
                                       Picture picture)
{
    auto *canvas = new platform::ImageCanvas(parent, index);
    applyDefaults(canvas, defaults, left);
    canvas->setFocusPolicy(Qt::NoFocus);
    // The picture's type is a template parameter so that a loaded pixmap and a function that
    // supplies one both reach SetBackdrop as they are. The page buttons pass functions; the mode
    // and tool buttons pass pixmaps.
    canvas->SetBackdrop(picture);
    return canvas;
}

QLabel *makeFrameLabel(QWidget *parent, const char *name, const QRect &geometry, Qt::Alignment alignment,
                       const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setFont(platform::NamedFont(QStringLiteral("Verdana"), 12));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, LabelTextColor);
    label->setPalette(palette);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setWordWrap(false);
    return label;
}

// Draws a horizontal line as a filled widget one pixel high. It starts hidden.
QFrame *makeLine(QWidget *parent, const char *name, int x1, int x2, int y)
{
    auto *line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(QFrame::NoFrame);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    line->setPalette(palette);
    // Both end points belong to the line, hence the added 1: from 10 to 314 the width is 305.
    line->setGeometry(x1, y, x2 - x1 + 1, 1);
    line->hide();
    return line;
}

} // namespace

WindowMain::WindowMain()
{
    // The window counts as the main window from the moment it exists, so
    // the open handlers of its controls reach it through WindowMainInstance.
    mainWindow() = this;
    m_pageLists = std::make_unique<WindowPageLists>(this);
    // Qt deletes the window after an accepted close, so it must be created with new, as
    // WindowMainInstance does.
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
    // The window opens before it is put on screen, but sizes and places must
    // take effect at once while it opens, as they do on screen: until its
    // open sequence has run it is shown off screen only.
    setAttribute(Qt::WA_DontShowOnScreen);
    show();
    // The open handlers run last, when every frame control exists and the window counts as shown.
    // Event_Open is not run here but by WindowMainInstance.
    openControls();
}

WindowMain::~WindowMain()
{
    // After a close, a new window may already have taken the place before this one is deleted; the
    // check keeps that one registered.
    if (mainWindow() == this)
        mainWindow() = nullptr;
}

void WindowMain::Layout()
{
    setWindowTitle(QString());
    setCentralWidget(new QWidget(this));
    // The limits must be set before SetSize, which holds every size to them.
    m_sizeLimits = {QSize(275, 95), QSize(2000, 2000)};
    SetSize(DesignWidth, DesignHeight);
    // All controls are placed in design coordinates, so the first call of applyLocks must measure
    // its change from the design size.
    m_lockedSize = QSize(DesignWidth, DesignHeight);
    // Changing the window flags hides a window that is already shown, so this belongs before the
    // first show. The list has no maximize button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
    setPalette(palette);
}

// The order matters: the page builds need the panels that _CreateControls1 appends. The position
// in m_pageBuilds, the panel index, the case numbers in createPageControls and the page button
// index all have to name the same page.
void WindowMain::CreateControls()
{
    _CreateControls0();
    _CreateControls1();
    // Each page builds its controls, in its own order of creation, when it is
    // first needed; until a configuration is loaded the page area is hidden.
    m_pageBuilds = {&SMUsersPageBuild, &MEUsersPageBuild,  &RecipientsPageBuild,     &SystemPageBuild,
                    &ChannelsPageBuild, &CommandsPageBuild, &PolicyPageBuild,         &InteractiveSmsPageBuild,
                    &ForwardingPageBuild, &SchedulePageBuild};
    for (int page = 0; page < 10; ++page) {
        m_pageBuilds[page]->Prepare([this, page] { buildPage(page); });
        // The filter lets eventFilter see the panel's show event and build the page just in time.
        m_pagePanelGroups->widget(page)->installEventFilter(this);
    }
    _CreateControls18();
}

// Creates the controls of one page and then runs their open handlers, which need the controls to
// exist. The default branch serves page 9, the last one.
void WindowMain::createPageControls(int page, QWidget *panel)
{
    switch (page) {
    case 0: CreateSMUsersPageControls(panel); OpenSMUsersPageControls(); break;
    case 1: CreateMEUsersPageControls(panel); OpenMEUsersPageControls(); break;
    case 2: CreateRecipientsPageControls(panel); OpenRecipientsPageControls(); break;
    case 3: CreateSystemPageControls(panel); OpenSystemPageControls(); break;
    case 4: CreateChannelsPageControls(panel); OpenChannelsPageControls(); break;
    case 5: CreateCommandsPageControls(panel); OpenCommandsPageControls(); break;
    case 6: CreatePolicyPageControls(panel); OpenPolicyPageControls(); break;
    case 7: CreateInteractiveSmsPageControls(panel); OpenInteractiveSmsPageControls(); break;
    case 8: CreateForwardingPageControls(panel); OpenForwardingPageControls(); break;
    default: CreateSchedulePageControls(panel); OpenSchedulePageControls(); break;
    }
}

// Builds one page's form on its panel, on demand. It can run long after the window opened, even
// while the panel is on screen, so it protects the pending edit flag, catches up on the command
// help and shows the new controls itself.
void WindowMain::buildPage(int page)
{
    QWidget *panel = m_pagePanelGroups->widget(page);
    // The open events put the controls in their starting state, as when the
    // window opened; the text changes they raise are no edit of a row.
    const bool rowEditPending = MainModule::RowEditPending;
    createPageControls(page, panel);
    MainModule::RowEditPending = rowEditPending;
    // A page built after the command help became ready has to settle its help now; this is done
    // only for the pages listed in CommandHelpPages.
    if (m_commandHelpReady && std::find(std::begin(CommandHelpPages), std::end(CommandHelpPages), page) !=
                                  std::end(CommandHelpPages))
        settleCommandHelp(page);
    // Controls added to a panel already on screen show only when told to.
    if (panel->isVisible()) {
        // Only controls with no explicit visibility are shown. One that its own code has hidden or
        // shown carries the attribute and is left as it is, and child windows such as dialogs are
        // skipped.
        for (QObject *child : panel->children()) {
            auto *control = qobject_cast<QWidget *>(child);
            if (control && !control->isWindow() && !control->testAttribute(Qt::WA_WState_ExplicitShowHide))
                control->show();
        }
    }
}

void WindowMain::BuildAllPages()
{
    for (pages::DeferredBuild *build : m_pageBuilds)
        build->Ensure();
}

// The range is tested first, so an index outside 0 to 9 gives false and never reaches the array.
bool WindowMain::IsPageBuilt(int page) const { return page >= 0 && page < 10 && m_pageBuilds[page]->Done(); }

// Wires a press and its release: the release reaches its handler only when
// the press handler took the press.
template <typename Down, typename Up>
static void wirePress(WindowMain *window, platform::ImageCanvas *canvas, Down down, Up up)
{
    // The flag is shared by both connections of this canvas and lives as long as they do. Each
    // canvas has its own, so a press on one button cannot release another.
    auto taken = std::make_shared<bool>(false);
    QObject::connect(canvas, &platform::ImageCanvas::MouseDown, window,
                     [=](int, int x, int y) { *taken = (window->*down)(canvas, x, y); });
    // The flag is cleared before the handler is called. A handler that runs events can therefore
    // not be entered again by a second release unless a new press was taken.
    QObject::connect(canvas, &platform::ImageCanvas::MouseUp, window, [=](int, int x, int y) {
        if (!*taken)
            return;
        *taken = false;
        (window->*up)(canvas, x, y);
    });
}

// Passes the canvas itself to the handlers instead of the index the signal carries, so one handler
// can serve a whole set of buttons.
template <typename Handler>
static void wireHover(WindowMain *window, platform::ImageCanvas *canvas, Handler enter, Handler exit)
{
    QObject::connect(canvas, &platform::ImageCanvas::MouseEnter, window, [=](int) { (window->*enter)(canvas); });
    QObject::connect(canvas, &platform::ImageCanvas::MouseExit, window, [=](int) { (window->*exit)(canvas); });
}

void WindowMain::_CreateControls0()
{
    QWidget *content = centralWidget();

    m_labelMainPrompt = makeFrameLabel(content, "LabelMainPrompt", QRect(10, 538, 145, 20), Qt::AlignLeft,
                                       QStringLiteral("Prompt"));
    // SetLocks records where the control stands, so it must follow the call that places the
    // control.
    SetLocks(m_labelMainPrompt, {true, false, false, true});

    const QPixmap *modePictures[3] = {File_N(), Local_N(), Remote_N()};
    // The three buttons start at 10, 60 and 110; each is 45 wide, which leaves gaps of 5.
    for (int i = 0; i < 3; ++i) {
        auto *button = makeImageButton(content, CanvasToolbarMainDefaults, i, 10 + 50 * i, modePictures[i]);
        m_canvasToolbarMain[i] = button;
        wirePress(this, button, &WindowMain::CanvasToolbarMain_MouseDown, &WindowMain::CanvasToolbarMain_MouseUp);
        wireHover(this, button, &WindowMain::CanvasToolbarMain_MouseEnter, &WindowMain::CanvasToolbarMain_MouseExit);
    }

    const QPixmap *toolPictures[2] = {Terminal_N(), Help_N()};
    // The two buttons start at 680 and 730, so the second one ends at 775, ten pixels short of the
    // design width.
    for (int i = 0; i < 2; ++i) {
        auto *button = makeImageButton(content, CanvasToolbarMainToolsDefaults, i, 680 + 50 * i, toolPictures[i]);
        m_canvasToolbarMainTools[i] = button;
        wirePress(this, button, &WindowMain::CanvasToolbarMainTools_MouseDown,
                  &WindowMain::CanvasToolbarMainTools_MouseUp);
        wireHover(this, button, &WindowMain::CanvasToolbarMainTools_MouseEnter,
                  &WindowMain::CanvasToolbarMainTools_MouseExit);
    }

    // The page buttons start hidden: their pictures load when first drawn.
    const platform::ImageCanvas::PictureGetter pagePictures[10] = {
        &Users1_N,   &Users2_N, &Recipients_N,  &System_N,  &Channels_N,
        &Commands_N, &Policy_N, &Interactive_N, &Forward_N, &Scheduled_N};
    // The ten buttons start at 170 to 620 in steps of 50. The last ends at 665, clear of the tool
    // buttons at 680.
    for (int i = 0; i < 10; ++i) {
        auto *button = makeImageButton(content, CanvasToolbarGroupsDefaults, i, 170 + 50 * i, pagePictures[i]);
        m_canvasToolbarGroups[i] = button;
        wirePress(this, button, &WindowMain::CanvasToolbarGroups_MouseDown,
                  &WindowMain::CanvasToolbarGroups_MouseUp);
        wireHover(this, button, &WindowMain::CanvasToolbarGroups_MouseEnter,
                  &WindowMain::CanvasToolbarGroups_MouseExit);
        // The page buttons are the only ones here that also follow the pointer's movement.
        connect(button, &platform::ImageCanvas::MouseMove, this,
                [this, button](int, int x, int y) { CanvasToolbarGroups_MouseMove(button, x, y); });
    }

    // The port is assigned and opened by whoever talks to a device; the
    // timer's action belongs to the command exchange.
    m_serialMain = new QSerialPort(this);
    m_serialMain->setObjectName(QStringLiteral("SerialMain"));
    m_timerCOM = new QTimer(this);
    m_timerCOM->setObjectName(QStringLiteral("TimerCOM"));
    MainModule::ConfigureSerialControls(*m_serialMain, *m_timerCOM);

    m_labelMainDeviceType = makeFrameLabel(content, "LabelMainDeviceType", QRect(680, 538, 95, 20), Qt::AlignRight,
                                           QStringLiteral("Orvel"));
    SetLocks(m_labelMainDeviceType, {false, false, true, true});

    // Each bar has the same left edge and width as the page button of the same index. The buttons
    // end at 55 and the bars begin at 57, leaving a gap of two pixels.
    for (int i = 0; i < 10; ++i) {
        auto *bar = new RectangleShape(content, i);
        applyDefaults(bar, RectangleGroupsDefaults, 170 + 50 * i);
        bar->SetFillColor(QColor(0xFF, 0x00, 0x00));
        m_rectangleGroups[i] = bar;
    }
}

// Creates the list on first use, although the method is const, and returns the same one
// afterwards. It stays hidden and disabled, and lies at 618, below the design height of 565.
platform::ListBox *WindowMain::ListboxClone() const
{
    if (!m_listboxClone) {
        m_listboxClone = new platform::ListBox(1, centralWidget());
        m_listboxClone->setObjectName(QStringLiteral("ListboxClone"));
        m_listboxClone->setGeometry(443, 618, 332, 80);
        m_listboxClone->hide();
        m_listboxClone->setEnabled(false);
        m_listboxClone->setFocusPolicy(Qt::NoFocus);
    }
    return m_listboxClone;
}

void WindowMain::_CreateControls1()
{
    QWidget *content = centralWidget();

    m_lineGroups = makeLine(content, "LineGroups", 10, 314, 65);
    m_lineEditing = makeLine(content, "LineEditing", 320, 775, 65);

    m_canvasGroupSearch = new platform::ImageCanvas(content);
    m_canvasGroupSearch->setObjectName(QStringLiteral("CanvasGroupSearch"));
    m_canvasGroupSearch->setGeometry(10, 535, 22, 22);
    m_canvasGroupSearch->setFocusPolicy(Qt::NoFocus);
    m_canvasGroupSearch->SetBackdrop(&Search_N);
    SetLocks(m_canvasGroupSearch, {true, false, false, true});
    // The search button acts on the press itself, so no release handler is wired and wirePress is
    // not used.
    connect(m_canvasGroupSearch, &platform::ImageCanvas::MouseDown, this,
            [this](int, int x, int y) { CanvasGroupSearch_MouseDown(m_canvasGroupSearch, x, y); });
    wireHover(this, m_canvasGroupSearch, &WindowMain::CanvasGroupSearch_MouseEnter,
              &WindowMain::CanvasGroupSearch_MouseExit);

    m_groupTFSearch = new QLineEdit(QStringLiteral("Search..."), content);
    m_groupTFSearch->setObjectName(QStringLiteral("GroupTFSearch"));
    m_groupTFSearch->setGeometry(45, 535, 270, 20);
    m_groupTFSearch->setFont(platform::NamedFont(QStringLiteral("Verdana"), 12));
    QPalette searchPalette = m_groupTFSearch->palette();
    searchPalette.setColor(QPalette::Text, QColor(0x3E, 0x44, 0x55));
    searchPalette.setColor(QPalette::Base, QColor(0xF0, 0xF0, 0xF0));
    m_groupTFSearch->setPalette(searchPalette);
    // The filter offers each key press to GroupTFSearch_KeyDown before the field handles it.
    m_groupTFSearch->installEventFilter(this);
    SetLocks(m_groupTFSearch, {true, false, false, true});

    m_progressBarGroups = new QProgressBar(content);
    m_progressBarGroups->setObjectName(QStringLiteral("ProgressBarGroups"));
    // The bar is created below the design height of 565 and hidden; SetTransferBusy shows and
    // hides it.
    m_progressBarGroups->setGeometry(10, 584, 765, 22);
    m_progressBarGroups->setRange(0, 100);
    m_progressBarGroups->setValue(50);
    m_progressBarGroups->setTextVisible(false);
    m_progressBarGroups->hide();
    SetLocks(m_progressBarGroups, {true, false, true, true});

    m_pagePanelGroups = new platform::PagePanel(content);
    m_pagePanelGroups->setObjectName(QStringLiteral("PagePanelGroups"));
    m_pagePanelGroups->setGeometry(10, 75, 774, 456);
    // All ten panels must exist before CreateControls fetches them by index to prepare the page
    // builds.
    for (int page = 0; page < 10; ++page)
        m_pagePanelGroups->AppendPage();
    m_pagePanelGroups->SetValue(0);
    m_pagePanelGroups->hide();
    SetLocks(m_pagePanelGroups, {true, true, true, true});
    // Connected only after the first page was selected, so that selection does not run the change
    // handler during construction.
    connect(m_pagePanelGroups, &platform::PagePanel::Change, this,
            [this](int) { PagePanelGroups_Change(m_pagePanelGroups); });
}

void WindowMain::_CreateControls18()
{
    QWidget *content = centralWidget();

    m_labelMainStartAs = makeFrameLabel(content, "LabelMainStartAs", QRect(535, 538, 95, 20), Qt::AlignRight,
                                        QString());
    // Drawn on its own background, not the window's.
    m_labelMainStartAs->setAutoFillBackground(true);
    m_labelMainStartAs->installEventFilter(this);
    SetLocks(m_labelMainStartAs, {false, false, true, true});

    m_dataSocketGET_CMD = new HttpSocket(this);
    m_dataSocketGET_CMD->setObjectName(QStringLiteral("DataSocketGET_CMD"));
    // The lambdas capture this pointer by value, so each handler is told which socket raised the
    // event. The other two sockets are wired the same way.
    HttpSocket *cmd = m_dataSocketGET_CMD;
    connect(cmd, &HttpSocket::Error, this, [this, cmd](int code) { DataSocketGET_CMD_Error(cmd, code); });
    connect(cmd, &HttpSocket::Connected, this, [this, cmd] { DataSocketGET_CMD_Connected(cmd); });
    connect(cmd, &HttpSocket::DownloadComplete, this,
            [this, cmd](const QString &url, int status, const HttpHeaders &headers, const QString &file) {
                DataSocketGET_CMD_DownloadComplete(cmd, url, status, headers, file);
            });
    connect(cmd, &HttpSocket::HeadersReceived, this, [this, cmd](const HttpHeaders &headers, int status) {
        DataSocketGET_CMD_HeadersReceived(cmd, headers, status);
    });
    connect(cmd, &HttpSocket::PageReceived, this,
            [this, cmd](const QString &url, int status, const HttpHeaders &headers, const QByteArray &content) {
                DataSocketGET_CMD_PageReceived(cmd, url, status, headers, content);
            });

    m_dataSocketGET_CFG = new HttpSocket(this);
    m_dataSocketGET_CFG->setObjectName(QStringLiteral("DataSocketGET_CFG"));
    HttpSocket *cfg = m_dataSocketGET_CFG;
    connect(cfg, &HttpSocket::PageReceived, this,
            [this, cfg](const QString &url, int status, const HttpHeaders &headers, const QByteArray &content) {
                DataSocketGET_CFG_PageReceived(cfg, url, status, headers, content);
            });
    connect(cfg, &HttpSocket::Error, this, [this, cfg](int code) { DataSocketGET_CFG_Error(cfg, code); });
    connect(cfg, &HttpSocket::ReceiveProgress, this,
            [this, cfg](qint64 received, qint64 total, const QByteArray &data) {
                DataSocketGET_CFG_ReceiveProgress(cfg, received, total, data);
            });
    connect(cfg, &HttpSocket::Connected, this, [this, cfg] { DataSocketGET_CFG_Connected(cfg); });
    connect(cfg, &HttpSocket::DownloadComplete, this,
            [this, cfg](const QString &url, int status, const HttpHeaders &headers, const QString &file) {
                DataSocketGET_CFG_DownloadComplete(cfg, url, status, headers, file);
            });
    connect(cfg, &HttpSocket::HeadersReceived, this, [this, cfg](const HttpHeaders &headers, int status) {
        DataSocketGET_CFG_HeadersReceived(cfg, headers, status);
    });

    m_dataSocketPOST_PUT = new HttpSocket(this);
    m_dataSocketPOST_PUT->setObjectName(QStringLiteral("DataSocketPOST_PUT"));
    HttpSocket *put = m_dataSocketPOST_PUT;
    connect(put, &HttpSocket::PageReceived, this,
            [this, put](const QString &url, int status, const HttpHeaders &headers, const QByteArray &content) {
                DataSocketPOST_PUT_PageReceived(put, url, status, headers, content);
            });
    connect(put, &HttpSocket::Error, this, [this, put](int code) { DataSocketPOST_PUT_Error(put, code); });
    connect(put, &HttpSocket::Connected, this, [this, put] { DataSocketPOST_PUT_Connected(put); });
    // The signal carries a pointer through which the handler's answer goes back to the socket.
    // That works only while the connection is direct, because the value must be written before the
    // emit returns.
    connect(put, &HttpSocket::SendProgress, this, [this, put](qint64 sent, qint64 left, bool *cancel) {
        *cancel = DataSocketPOST_PUT_SendProgress(put, sent, left);
    });
    connect(put, &HttpSocket::DownloadComplete, this,
            [this, put](const QString &url, int status, const HttpHeaders &headers, const QString &file) {
                DataSocketPOST_PUT_DownloadComplete(put, url, status, headers, file);
            });
    connect(put, &HttpSocket::HeadersReceived, this, [this, put](const HttpHeaders &headers, int status) {
        DataSocketPOST_PUT_HeadersReceived(put, headers, status);
    });

    m_timerSocketTimeout = new QTimer(this);
    m_timerSocketTimeout->setObjectName(QStringLiteral("TimerSocketTimeout"));
    // The interval is five seconds. The timer is not started here, nor made single-shot, so once
    // started it repeats until it is stopped.
    m_timerSocketTimeout->setInterval(5000);
    connect(m_timerSocketTimeout, &QTimer::timeout, this, [this] { TimerSocketTimeout_Action(m_timerSocketTimeout); });

    m_tcpSocketV500 = new QTcpSocket(this);
    m_tcpSocketV500->setObjectName(QStringLiteral("TCPSocketV500"));
}

void WindowMain::openControls()
{
    // The open handlers of the frame controls, in their order of creation.
    LabelMainPrompt_Open(m_labelMainPrompt);
    for (platform::ImageCanvas *button : m_canvasToolbarMainTools)
        CanvasToolbarMainTools_Open(button);
    LabelMainDeviceType_Open(m_labelMainDeviceType);
    for (RectangleShape *bar : m_rectangleGroups)
        RectangleGroups_Open(bar);
    GroupTFSearch_Open(m_groupTFSearch);
    LabelMainStartAs_Open(m_labelMainStartAs);
}

// An index outside the set gives null, here and in the next three accessors, so a caller that
// computes an index must check the result.
platform::ImageCanvas *WindowMain::CanvasToolbarMain(int index) const
{
    return index >= 0 && index < 3 ? m_canvasToolbarMain[index] : nullptr;
}

platform::ImageCanvas *WindowMain::CanvasToolbarMainTools(int index) const
{
    return index >= 0 && index < 2 ? m_canvasToolbarMainTools[index] : nullptr;
}

platform::ImageCanvas *WindowMain::CanvasToolbarGroups(int index) const
{
    return index >= 0 && index < 10 ? m_canvasToolbarGroups[index] : nullptr;
}

RectangleShape *WindowMain::RectangleGroups(int index) const
{
    return index >= 0 && index < 10 ? m_rectangleGroups[index] : nullptr;
}

platform::ListBox *WindowMain::PageListbox(int page) const
{
    // Reached through the window, the list waits on its page's panel, hidden
    // until the page is built; its page's form is not built for it.
    platform::ListBox *list = MainModule::PageListbox(page);
    // Only a list without a parent is taken over, so one already placed on a built page stays
    // there. The panel then owns the list as its parent, and setParent leaves it hidden.
    if (list && !list->parentWidget() && m_pagePanelGroups)
        list->setParent(m_pagePanelGroups->widget(page));
    return list;
}

// Changing a limit applies it at once by setting the current size again: with a content width of
// 785, a new minimum of 800 widens the window to 800. The other three limit setters work the same
// way.
void WindowMain::SetMinimumWidth(int width)
{
    m_sizeLimits.minimum.setWidth(width);
    SetSize(ContentWidth(), ContentHeight());
}

void WindowMain::SetMaximumWidth(int width)
{
    // A maximum below the current width shrinks the window at once: 785 becomes 600 for a maximum
    // of 600.
    m_sizeLimits.maximum.setWidth(width);
    SetSize(ContentWidth(), ContentHeight());
}

void WindowMain::SetMinimumHeight(int height)
{
    m_sizeLimits.minimum.setHeight(height);
    SetSize(ContentWidth(), ContentHeight());
}

void WindowMain::SetMaximumHeight(int height)
{
    m_sizeLimits.maximum.setHeight(height);
    SetSize(ContentWidth(), ContentHeight());
}

// Sets the size of the content, without the menu bar, after holding it to the limits. Size changes
// should go through here, since the window is fixed at the size it was last given.
void WindowMain::SetSize(int width, int height)
{
    // A minimum above the maximum wins, as the toolkit has it.
    const QSize &minimum = m_sizeLimits.minimum;
    const QSize &maximum = m_sizeLimits.maximum;
    // The order of the two calls decides a conflict: for a width of 785, a maximum of 800 and a
    // minimum of 900, the inner call gives 785 and the outer one 900.
    const QSize size(qMax(minimum.width(), qMin(maximum.width(), width)),
                     qMax(minimum.height(), qMin(maximum.height(), height)));
    // Fixed at each size the program gives it, the window offers the user
    // no edge or corner to drag. The menu bar, when the window shows one,
    // comes on top of the content.
    setFixedSize(size + QSize(0, m_menuBarHeight));
}

void WindowMain::AttachMenuBar(QMenuBar *bar)
{
    // The content size is taken before the bar goes in, so that SetSize can restore it and the
    // window grows by the bar instead. With content 565 high and a bar of 22, the window becomes
    // 587 high.
    const QSize content = ContentSize();
    setMenuBar(bar);
    // A native menu bar lies outside the window and takes no height from it.
    m_menuBarHeight = bar->isNativeMenuBar() ? 0 : bar->sizeHint().height();
    bar->setVisible(!bar->isNativeMenuBar());
    SetSize(content.width(), content.height());
}

// Registers a control with the edges it keeps its distance to. A second call for the same control
// replaces only the edges; the recorded place stays, so no control is moved twice by one resize.
void WindowMain::SetLocks(QWidget *control, Locks locks)
{
    for (LockedControl &entry : m_locked) {
        if (entry.control == control) {
            entry.locks = locks;
            return;
        }
    }
    m_locked.append({control, locks, control->geometry()});
}

// Applies the change in content size since the last call to every registered control. A control
// locked to one far edge moves, and one locked to both opposite edges stretches. When the height
// falls from 565 to 465, a control locked only at the bottom moves from 538 to 438, while one
// locked at top and bottom loses 100 in height.
void WindowMain::applyLocks()
{
    const QSize now = ContentSize();
    const int dx = now.width() - m_lockedSize.width();
    const int dy = now.height() - m_lockedSize.height();
    // The new size is stored before any control is touched, so the same change is not applied a
    // second time.
    m_lockedSize = now;
    if (dx == 0 && dy == 0)
        return;
    for (LockedControl &entry : m_locked) {
        QWidget *control = entry.control;
        if (!control)
            continue;
        const Locks &locks = entry.locks;
        // A control squeezed below nothing by a small window gets its size
        // back when the window grows again, unless it was placed anew since.
        QRect geometry = control->geometry();
        // At a content height of 95 the change is -470, and the page panel's 456 becomes -14 in
        // the record but 0 on screen. Growing back has to start from -14 to reach 456 again;
        // starting from 0 would give 470.
        if (geometry == QRect(entry.placed.topLeft(), entry.placed.size().expandedTo(QSize(0, 0))))
            geometry = entry.placed;
        // Without the right lock the horizontal place is unchanged, whether or not the left one is
        // set. The vertical rule below is the same for bottom and top.
        if (locks.right && locks.left)
            geometry.setWidth(geometry.width() + dx);
        else if (locks.right)
            geometry.moveLeft(geometry.left() + dx);
        if (locks.bottom && locks.top)
            geometry.setHeight(geometry.height() + dy);
        else if (locks.bottom)
            geometry.moveTop(geometry.top() + dy);
        // The calculated rectangle is recorded, even with a negative size, because the control
        // itself cannot hold one.
        entry.placed = geometry;
        control->setGeometry(geometry);
    }
}

void WindowMain::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // The controls are placed before Event_Resized runs, so that handler finds them at their new
    // positions.
    applyLocks();
    Event_Resized();
}

void WindowMain::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    Event_Moved();
}

void WindowMain::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // The activation change is also sent when the window loses activation, so the test lets only
    // the gain through.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Event_Activate();
}

void WindowMain::keyPressEvent(QKeyEvent *event)
{
    // A true result means the key was used, and the base class then never sees it.
    if (!Event_KeyDown(event->text()))
        QMainWindow::keyPressEvent(event);
}

void WindowMain::closeEvent(QCloseEvent *event)
{
    // The flag is tested first: a second close that arrives while the close sequence runs is
    // ignored without asking Event_CancelClose again.
    if (m_closing || Event_CancelClose(false)) {
        event->ignore();
        return;
    }
    m_closing = true;
    // The window is still registered during the close sequence, so code called from it that asks
    // for WindowMainInstance gets this window and does not create another.
    Event_Close();
    event->accept();
    // The close sequence has ended: the next call creates a new window.
    if (mainWindow() == this)
        mainWindow() = nullptr;
}

// Serves the page panels, the start label and the search field. A true result from a press or key
// handler ends the event there; everything else goes on to the watched control.
bool WindowMain::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched->parent() == m_pagePanelGroups) {
        // A page shown before anything reached for its controls.
        const int page = m_pagePanelGroups->indexOf(static_cast<QWidget *>(watched));
        if (page >= 0)
            m_pageBuilds[page]->Ensure();
        return QMainWindow::eventFilter(watched, event);
    }
    if (watched == m_labelMainStartAs) {
        switch (event->type()) {
        case QEvent::Enter:
            LabelMainStartAs_MouseEnter(m_labelMainStartAs);
            break;
        case QEvent::Leave:
            LabelMainStartAs_MouseExit(m_labelMainStartAs);
            break;
        case QEvent::MouseButtonPress: {
            auto *mouse = static_cast<QMouseEvent *>(event);
            const QPoint p = mouse->position().toPoint();
            if (LabelMainStartAs_MouseDown(m_labelMainStartAs, p.x(), p.y()))
                return true;
            break;
        }
        default:
            break;
        }
    } else if (watched == m_groupTFSearch && event->type() == QEvent::KeyPress) {
        if (GroupTFSearch_KeyDown(m_groupTFSearch, static_cast<QKeyEvent *>(event)->text()))
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// Returns the current main window and creates it when there is none. The constructor registers the
// window first, so a nested call made while it is being built or opened returns the same window.
WindowMain *WindowMainInstance()
{
    if (!mainWindow()) {
        auto *window = new WindowMain;
        window->Event_Open();
        // Now the window goes on screen, where its open sequence put it.
        window->hide();
        // The attribute takes effect when a window is shown, hence the hide before it and the show
        // after it.
        window->setAttribute(Qt::WA_DontShowOnScreen, false);
        window->show();
    }
    return mainWindow();
}

// Lets callers ask without creating a window, as AskLeaveWithoutSaving does to choose the parent
// of its question.
bool HasWindowMain() { return mainWindow() != nullptr; }

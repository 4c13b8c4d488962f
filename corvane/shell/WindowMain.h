#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <array>
#include <memory>

#include "corvane/pages/smusers/SMUsersPage.h"
#include "corvane/pages/meusers/MEUsersPage.h"
#include "corvane/pages/recipients/RecipientsPage.h"
#include "corvane/pages/system/SystemPage.h"
#include "corvane/pages/channels/ChannelsPage.h"
#include "corvane/pages/commands/CommandsPage.h"
#include "corvane/pages/policy/PolicyPage.h"
#include "corvane/pages/interactivesms/InteractiveSmsPage.h"
#include "corvane/pages/forwarding/ForwardingPage.h"
#include "corvane/pages/schedule/SchedulePage.h"
#include "corvane/shell/CommandCatalog.h"
#include "corvane/shell/FrameControls.h"
#include "corvane/shell/HttpSocket.h"
#include "corvane/shell/RefusalNote.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenuBar;
class QProgressBar;
class QSerialPort;
class QTcpSocket;
class QTimer;
class WindowPageLists;

namespace platform {
class ImageCanvas;
class ListBox;
class PagePanel;
} // namespace platform

// The configuration program's main window. Its frame holds the mode, page
// and tool buttons, the prompt line, the labels of the bottom line and the
// page area; the ten page parts hold the pages. The configuration being
// edited lives in the ten page lists.
class WindowMain : public QMainWindow,
                   public SMUsersPage,
                   public MEUsersPage,
                   public RecipientsPage,
                   public SystemPage,
                   public ChannelsPage,
                   public CommandsPage,
                   public PolicyPage,
                   public InteractiveSmsPage,
                   public ForwardingPage,
                   public SchedulePage {
    Q_OBJECT
public:
    // Builds the whole window and runs the open handlers of its controls;
    // the window's own open sequence is Event_Open.
    WindowMain();
    ~WindowMain() override;

    // Set by the remote-opening window and the main toolbar.
    QString WebIDbyUser;
    QString KOpenPasswordByUser;
    QString RequestOpening;
    QString URL_GET_CGF;
    // Set by the local transfer window: what its last run left for the
    // prompt line once the toolbar's own steps are done (empty for nothing).
    QString LocalRunNote;

    void Layout();
    void CreateControls();
    void _CreateControls0();  // the frame
    void _CreateControls1();  // the group-list frame and the page area
    void _CreateControls18(); // the start-mode label and the network objects

    // Frame controls.
    QLabel *LabelMainPrompt() const { return m_labelMainPrompt; }
    platform::ImageCanvas *CanvasToolbarMain(int index) const;
    platform::ImageCanvas *CanvasToolbarMainTools(int index) const;
    platform::ImageCanvas *CanvasToolbarGroups(int index) const;
    QSerialPort *SerialMain() const { return m_serialMain; }
    QTimer *TimerCOM() const { return m_timerCOM; }
    QLabel *LabelMainDeviceType() const { return m_labelMainDeviceType; }
    // The hidden scratch list, made when first asked for: nothing the window
    // shows depends on it.
    platform::ListBox *ListboxClone() const;
    RectangleShape *RectangleGroups(int index) const;
    QFrame *LineGroups() const { return m_lineGroups; }
    QFrame *LineEditing() const { return m_lineEditing; }
    platform::ImageCanvas *CanvasGroupSearch() const { return m_canvasGroupSearch; }
    QLineEdit *GroupTFSearch() const { return m_groupTFSearch; }
    QProgressBar *ProgressBarGroups() const { return m_progressBarGroups; }
    // The panel of the ten pages; page i belongs to page button i.
    platform::PagePanel *PagePanelGroups() const { return m_pagePanelGroups; }
    QLabel *LabelMainStartAs() const { return m_labelMainStartAs; }
    HttpSocket *DataSocketGET_CMD() const { return m_dataSocketGET_CMD; }
    HttpSocket *DataSocketGET_CFG() const { return m_dataSocketGET_CFG; }
    HttpSocket *DataSocketPOST_PUT() const { return m_dataSocketPOST_PUT; }
    QTimer *TimerSocketTimeout() const { return m_timerSocketTimeout; }
    QTcpSocket *TCPSocketV500() const { return m_tcpSocketV500; }

    // The page list of page index 0..9 in the page order SURYHCPMFT: the
    // configuration's own list, which reaching does not build its page.
    platform::ListBox *PageListbox(int page) const;

    // Handlers of the frame controls.
    void LabelMainPrompt_Open(QLabel *label);
    bool CanvasToolbarMain_MouseDown(platform::ImageCanvas *button, int x, int y);
    void CanvasToolbarMain_MouseEnter(platform::ImageCanvas *button);
    void CanvasToolbarMain_MouseExit(platform::ImageCanvas *button);
    void CanvasToolbarMain_MouseUp(platform::ImageCanvas *button, int x, int y);
    bool CanvasToolbarMainTools_MouseDown(platform::ImageCanvas *button, int x, int y);
    void CanvasToolbarMainTools_MouseEnter(platform::ImageCanvas *button);
    void CanvasToolbarMainTools_MouseExit(platform::ImageCanvas *button);
    void CanvasToolbarMainTools_MouseUp(platform::ImageCanvas *button, int x, int y);
    void CanvasToolbarMainTools_Open(platform::ImageCanvas *button);
    bool CanvasToolbarGroups_MouseDown(platform::ImageCanvas *button, int x, int y);
    void CanvasToolbarGroups_MouseEnter(platform::ImageCanvas *button);
    void CanvasToolbarGroups_MouseExit(platform::ImageCanvas *button);
    void CanvasToolbarGroups_MouseUp(platform::ImageCanvas *button, int x, int y);
    void CanvasToolbarGroups_MouseMove(platform::ImageCanvas *button, int x, int y);
    // Gives every enabled page button its normal face; a disabled one keeps
    // the face it shows.
    void CanvasToolbarGroupsIcons_N();
    void LabelMainDeviceType_Open(QLabel *label);
    void RectangleGroups_Open(RectangleShape *bar);
    bool CanvasGroupSearch_MouseDown(platform::ImageCanvas *button, int x, int y);
    void CanvasGroupSearch_MouseEnter(platform::ImageCanvas *button);
    void CanvasGroupSearch_MouseExit(platform::ImageCanvas *button);
    void GroupTFSearch_Open(QLineEdit *field);
    bool GroupTFSearch_KeyDown(QLineEdit *field, const QString &key);
    void PagePanelGroups_Change(platform::PagePanel *panel);
    void LabelMainStartAs_Open(QLabel *label);
    void LabelMainStartAs_MouseEnter(QLabel *label);
    void LabelMainStartAs_MouseExit(QLabel *label);
    bool LabelMainStartAs_MouseDown(QLabel *label, int x, int y);
    void DataSocketGET_CMD_Error(HttpSocket *socket, int code);
    void DataSocketGET_CMD_Connected(HttpSocket *socket);
    void DataSocketGET_CMD_DownloadComplete(HttpSocket *socket, const QString &url, int httpStatus,
                                            const HttpHeaders &headers, const QString &file);
    void DataSocketGET_CMD_HeadersReceived(HttpSocket *socket, const HttpHeaders &headers, int httpStatus);
    void DataSocketGET_CMD_PageReceived(HttpSocket *socket, const QString &url, int httpStatus,
                                        const HttpHeaders &headers, const QByteArray &content);
    void DataSocketGET_CFG_PageReceived(HttpSocket *socket, const QString &url, int httpStatus,
                                        const HttpHeaders &headers, const QByteArray &content);
    void DataSocketGET_CFG_Error(HttpSocket *socket, int code);
    void DataSocketGET_CFG_ReceiveProgress(HttpSocket *socket, qint64 bytesReceived, qint64 totalBytes,
                                           const QByteArray &newData);
    void DataSocketGET_CFG_Connected(HttpSocket *socket);
    void DataSocketGET_CFG_DownloadComplete(HttpSocket *socket, const QString &url, int httpStatus,
                                            const HttpHeaders &headers, const QString &file);
    void DataSocketGET_CFG_HeadersReceived(HttpSocket *socket, const HttpHeaders &headers, int httpStatus);
    void DataSocketPOST_PUT_PageReceived(HttpSocket *socket, const QString &url, int httpStatus,
                                         const HttpHeaders &headers, const QByteArray &content);
    void DataSocketPOST_PUT_Error(HttpSocket *socket, int code);
    void DataSocketPOST_PUT_Connected(HttpSocket *socket);
    bool DataSocketPOST_PUT_SendProgress(HttpSocket *socket, qint64 bytesSent, qint64 bytesLeft);
    void DataSocketPOST_PUT_DownloadComplete(HttpSocket *socket, const QString &url, int httpStatus,
                                             const HttpHeaders &headers, const QString &file);
    void DataSocketPOST_PUT_HeadersReceived(HttpSocket *socket, const HttpHeaders &headers, int httpStatus);
    void TimerSocketTimeout_Action(QTimer *timer);

    // Window events.
    void Event_Open();
    void Event_Resizing();
    // True keeps the window open; the argument is not looked at.
    bool Event_CancelClose(bool appQuitting);
    void Event_Close();
    // False: the key goes on.
    bool Event_KeyDown(const QString &key);
    void Event_Resized();
    void Event_Moved();
    void Event_Activate();

    // The text to show in label: text + suffix when it fits, else the text
    // shortened and "..." + suffix.
    QString GetStringUnitWidth(QLabel *label, const QString &text, const QString &suffix);
    // Offers the device of a Local session its permanent data connection
    // (firmware 5 and later, with an access point name): request -1 enables
    // and -2 disables it without asking, any other value asks. 0 nothing
    // sent, 1 the device took the command, -1 enabling failed, -2 disabling
    // failed.
    int AskIfSendTCPUSH(int request);
    // Offers to switch the device off before a Local session ends: 0 nothing
    // switched off, 1 the device is off, -1 the switch-off failed.
    int AskIfSendCPOF();
    // Starts the console program Perrow/perrow beside this program, when it
    // is there.
    void OpenTerminal();
    // Opens the local help file of a topic; there is none on this platform,
    // so it answers false for every topic.
    bool OpenLocalHelpFile(const QString &topic);

    // The size limits the program gives the window's content. The user
    // cannot resize the window: it keeps the size the program gives it
    // (SetSize), bounded by these limits; setting a limit brings the size
    // within it.
    int MinimumWidth() const { return m_sizeLimits.minimum.width(); }
    int MaximumWidth() const { return m_sizeLimits.maximum.width(); }
    int MinimumHeight() const { return m_sizeLimits.minimum.height(); }
    int MaximumHeight() const { return m_sizeLimits.maximum.height(); }
    void SetMinimumWidth(int width);
    void SetMaximumWidth(int width);
    void SetMinimumHeight(int height);
    void SetMaximumHeight(int height);
    void SetSize(int width, int height);
    // The content area below the menu bar, to which every coordinate, size
    // and size rule of the layout refers. Without a menu bar shown in the
    // window it is the window's size.
    int ContentWidth() const { return width(); }
    int ContentHeight() const { return height() - m_menuBarHeight; }
    QSize ContentSize() const { return QSize(ContentWidth(), ContentHeight()); }
    // Shows bar as the window's own menu bar above the content area, where
    // the platform has no menu bar of its own: the window grows by the
    // bar's height and the content keeps its size.
    void AttachMenuBar(QMenuBar *bar);

    // Makes a control keep its distance to the given window edges when the
    // program changes the window's size.
    void SetLocks(QWidget *control, Locks locks);

    // A close or a press refused while the device still answers (an
    // exchange, or a page read between its exchanges), said where it is
    // seen: in the local transfer window while its run goes on (there until
    // the run ends), else over the progress bar while that stands in place
    // of the prompt line, else on the prompt line. In the main window it goes
    // when the exchange ends or the bar goes (DeviceExchangeEnded), the
    // prompt line then showing again what it showed before.
    enum class Refused { Close, Press };
    void SayDeviceStillAnswering(Refused what = Refused::Close);
    void DeviceExchangeEnded();

    // Builds every page that has not been built yet; a page is otherwise
    // built the first time one of its controls is reached or it is shown.
    void BuildAllPages();
    bool IsPageBuilt(int page) const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Reads the command catalog and fills the AT-command popups of the
    // Schedule, Commands and Policy pages from it.
    void LoadCommandsToCombo();
    // Sizes label to the width of its text and gives that width.
    double GetStringWidth(QLabel *label);

    // Gives the start-mode label one of its two modes, with its width and
    // place rules.
    void setStartMode(bool advanced);
    void fitStartModeLabel();
    void openControls();
    // Builds one page's controls on its panel of the page area and opens them.
    void buildPage(int page);
    void createPageControls(int page, QWidget *panel);
    std::array<pages::DeferredBuild *, 10> m_pageBuilds = {};
    // The commands that leave a device attached in Local mode in a clean
    // state: permanent data connection off, the switch-off offer, trace on
    // and console closed.
    void sendClosingCommands();

    // The pages whose AT-command popup offers the catalog, each with a help
    // button beside it.
    static constexpr int CommandsPageIndex = 5;
    static constexpr int PolicyPageIndex = 6;
    static constexpr int SchedulePageIndex = 9;
    static constexpr int CommandHelpPages[] = {SchedulePageIndex, CommandsPageIndex, PolicyPageIndex};
    struct CommandHelp {
        platform::ImageCanvas *button;
        QComboBox *combo;
    };
    CommandHelp commandHelpOf(int page) const;
    // Gives a page's popup and help button what the open sequence settled:
    // the catalog's entries, and the button hidden for a foreign site.
    void settleCommandHelp(int page);
    int m_foreignUrlLines = 0;
    QList<CatalogEntry> m_commandCatalog;
    bool m_commandCatalogRead = false;
    bool m_commandHelpReady = false;
    void applyLocks();

    QLabel *m_labelMainPrompt = nullptr;
    platform::ImageCanvas *m_canvasToolbarMain[3] = {};
    platform::ImageCanvas *m_canvasToolbarMainTools[2] = {};
    platform::ImageCanvas *m_canvasToolbarGroups[10] = {};
    QSerialPort *m_serialMain = nullptr;
    QTimer *m_timerCOM = nullptr;
    QLabel *m_labelMainDeviceType = nullptr;
    mutable platform::ListBox *m_listboxClone = nullptr;
    RectangleShape *m_rectangleGroups[10] = {};
    QFrame *m_lineGroups = nullptr;
    QFrame *m_lineEditing = nullptr;
    platform::ImageCanvas *m_canvasGroupSearch = nullptr;
    QLineEdit *m_groupTFSearch = nullptr;
    QProgressBar *m_progressBarGroups = nullptr;
    // Says why a close or a press was refused; made when first needed.
    std::unique_ptr<RefusalNote> m_refusalNote;
    platform::PagePanel *m_pagePanelGroups = nullptr;
    QLabel *m_labelMainStartAs = nullptr;
    HttpSocket *m_dataSocketGET_CMD = nullptr;
    HttpSocket *m_dataSocketGET_CFG = nullptr;
    HttpSocket *m_dataSocketPOST_PUT = nullptr;
    QTimer *m_timerSocketTimeout = nullptr;
    QTcpSocket *m_tcpSocketV500 = nullptr;
    // The window's side of the configuration's page lists.
    std::unique_ptr<WindowPageLists> m_pageLists;

    struct SizeLimits {
        QSize minimum;
        QSize maximum;
    };
    SizeLimits m_sizeLimits;

    struct LockedControl {
        QPointer<QWidget> control;
        Locks locks;
        QRect placed; // the geometry last given, before the toolkit bounds it
    };
    QList<LockedControl> m_locked;
    QSize m_lockedSize;
    int m_menuBarHeight = 0;
    bool m_closing = false;
};

// The one main window. The first call creates it, runs its open sequence
// and shows it; every later call, also from the window's own handlers and
// during its close sequence, returns that same window.
WindowMain *WindowMainInstance();
// True while a main window exists (tests and the close sequence).
bool HasWindowMain();

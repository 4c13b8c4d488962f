#pragma once

#include "platform/ImageCanvas.h"

#include <QColor>
#include <QMainWindow>
#include <QTextEdit>

class QComboBox;
class QFrame;
class QLabel;
class QProgressBar;
class QSerialPort;
class QTimer;
class WindowTerminal;

// An image button of the console toolbar, made with its index (0 to 11).
class CanvasTerminal : public platform::ImageCanvas {
    Q_OBJECT
public:
    explicit CanvasTerminal(QWidget *parent, int index = 0);
};

// The terminal text area: hands typed keys, the context menu and the
// pointer's entering to the window's handlers.
class TerminalTextArea : public QTextEdit {
    Q_OBJECT
public:
    TerminalTextArea(WindowTerminal *window, QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void enterEvent(QEnterEvent *event) override;

private:
    WindowTerminal *m_window;
};

// The console program's one window: a toolbar of twelve image buttons, the
// terminal text area (raw terminal and report output), the serial port
// chooser and the prompt line. Every device operation is one of its methods.
class WindowTerminal : public QMainWindow {
    Q_OBJECT
public:
    WindowTerminal();
    ~WindowTerminal() override;

    // Terminal colours
    static const QRgb White = 0xFFFFFF;
    static const QRgb Green = 0x33FF33;
    static const QRgb Yellow = 0xFFFF00;
    static const QRgb Red = 0xFF0000;
    static const QRgb LightBlue = 0x8888FF;
    static const QRgb DarkBlue = 0x0000E6;

    // Control accessors
    QSerialPort *SerialTerminal() const { return m_serial; }
    QTimer *TimerCOMTerminal() const { return m_timerCom; }
    CanvasTerminal *Canvas(int index) const { return m_canvas[index]; }
    QLabel *LabelTerminalPrompt() const { return m_prompt; }
    QFrame *RectangleTerminal() const { return m_rectangle; }
    TerminalTextArea *TextAreaTerminal() const { return m_textArea; }
    QComboBox *ComboCOM() const { return m_combo; }
    QTimer *TimerHttpTimeout() const { return m_timerHttp; }
    QProgressBar *ProgressBarTerminal() const { return m_progress; }
    QLabel *LblScanCOM() const { return m_scan; }
    QTimer *TimerBackground() const { return m_timerBackground; }

    bool IsComTerminalTimeout = false;
    bool TerminalIsOpen = false;
    bool AbortEnable = false;

    // Shared methods
    void Display(const QString &text, QRgb colour);
    void WindowTerminalEnable(bool enable);
    int SendTerminalToDevice(const QString &command, const QString &tail, int timeout, int retries,
                             bool showTimeout, bool echo);
    // Opens the port in use (CurrentComPort) by its name, or keeps it open;
    // false when no port is in use, it is no longer offered or it does not open.
    bool OpenChosenPort();

    // Device operations
    bool GetSIM();
    void GetDeviceInfo();
    void GetLogEvents();
    void SetDeviceClock();
    void GetDeviceStatus();
    void GetDeviceLastCalls();
    void GetDeviceLocation();
    void SetDeviceOFF();
    void SimHandler();
    void Test() {}
    void SendWOpen1() {}

    // Handlers
    void TimerCOMTerminal_Action();
    void TimerBackground_Action();
    void SerialTerminal_DataAvailable();
    bool TextAreaTerminal_KeyDown(const QString &key);
    bool TextAreaTerminal_ConstructContextualMenu(QMenu *menu);
    void TextAreaTerminal_ContextualMenuAction(const QString &tag);
    void TextAreaTerminal_MouseEnter();
    void CanvasTerminal_MouseEnter(int index);
    void CanvasTerminal_MouseExit(int index);
    void CanvasTerminal_MouseUp(int index);
    void ComboCOM_Change();
    void ComboCOM_MouseEnter();
    void ComboCOM_MouseExit();
    void LblScanCOM_MouseDown();
    void TCPSocket1_PageReceived(int httpStatus, const QString &content);
    void TCPSocket1_Error(int code);

    // The window's open sequence (run once by the constructor) and the
    // close sequence (run when it closes; it quits the program).
    void Event_Open();
    void Event_Close();

    static const QPixmap *NormalPicture(int index);
    static const QPixmap *OverPicture(int index);
    static QString PromptText(int index);

    // Whether a device operation, a toolbar dialog, the port chooser or a
    // command exchange is under way; the window does not close meanwhile.
    bool OperationUnderWay() const;

protected:
    // A close while an operation is under way is refused, and the prompt
    // line says why: the close sequence would send its "at#kend" into the
    // exchange that waits and end the program under it.
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Marks an operation as under way for its lifetime.
    class Busy {
    public:
        explicit Busy(WindowTerminal *window);
        ~Busy();
        Busy(const Busy &) = delete;
        Busy &operator=(const Busy &) = delete;

    private:
        WindowTerminal *m_window;
    };
    // The operation under way has ended: a refusal to close said so on the
    // prompt line, which no longer holds.
    void OperationEnded();

    void CreateControls();
    void PlaceControls();
    void ComboCloseSequence();
    void ComboOpenSequence(int row);
    void ComboFailure(bool showCantOpen);
    bool OpenPortNamed(const QString &name);
    // Ends console access on the device in use ("at#kend", after "at#troff"
    // when trace is to be turned off) without a message of the exchange's own.
    void EndConsoleAccessQuietly(bool traceOff);
    void SetNormalPicturesOfEnabledButtons();
    void DisablePortButtons();
    void SetPortButtonsEnabled(bool enabled);
    void SelectComboRow(int row);
    void PrintHeading(const QString &title);
    void RunDialogButton(int index);
    void RunOperationButton(int index);
    // Frame around an operation: false when its body is to be skipped.
    bool BeginOperation();
    void EndOperation(bool clearsOperationRunning);
    void ShowPortError();
    void ShowWarning(const QString &text);

    QWidget *m_content = nullptr;
    QSerialPort *m_serial = nullptr;
    QTimer *m_timerCom = nullptr;
    QTimer *m_timerHttp = nullptr;
    QTimer *m_timerBackground = nullptr;
    CanvasTerminal *m_canvas[12] = {};
    QLabel *m_prompt = nullptr;
    QFrame *m_rectangle = nullptr;
    TerminalTextArea *m_textArea = nullptr;
    QComboBox *m_combo = nullptr;
    QProgressBar *m_progress = nullptr;
    QLabel *m_scan = nullptr;
    bool m_closing = false;
    int m_busyDepth = 0;
    int m_lastComboRow = -1;
    // While set, the exchange shows no message for a port that does not open,
    // a missing Clear-To-Send or an error line: the close of a session that
    // has already been reported.
    bool m_quietExchange = false;
    // The close sequence runs on the failure path of an opening, after its
    // one message.
    bool m_closingAfterFailure = false;
};

// A termination signal ends the program, also during an operation: the
// console port closes, the exchange under way gives up and nothing more is
// sent to the device.
void EndConsoleOnTerminationSignals();

// The open console window, or a new one made on the spot.
WindowTerminal *WindowTerminalInstance();
bool HasWindowTerminal();

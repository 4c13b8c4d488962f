#pragma once

#include "corvane/device/LocalTransferButtons.h"
#include "corvane/pages/common/PageControls.h"
#include "corvane/shell/RefusalNote.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;

// The image buttons of the local transfer window: index 0 cancel, index 1
// confirm.
class CanvasLocal : public TransferButton {
    Q_OBJECT
public:
    // A member of the window's button set.
    CanvasLocal(QWidget *window, int index);
    // A cancel button of the open local transfer window, at the cancel
    // button's place, its events bound to the window's handlers.
    CanvasLocal();
};

// The modal dialog in which the user picks the serial port and types the
// device password before a whole configuration is read from a device or
// written to one (MainModule::LocalRequest "Read" or "Write"). Confirming
// runs the transfer inside the dialog; meanwhile a progress bar stands in
// place of the prompt line and the cancel button asks for an abort.
class WindowLocal : public QDialog {
    Q_OBJECT
public:
    explicit WindowLocal(QWidget *parent = nullptr);
    ~WindowLocal() override;

    QProgressBar *ProgressBarLocal() const { return m_ProgressBarLocal; }
    ::CanvasLocal *CanvasLocal(int index) const;
    QComboBox *ComboCOM() const { return m_ComboCOM; }
    QLineEdit *TextFieldKOpen() const { return m_TextFieldKOpen; }
    QLabel *LabelLocalPrompt() const { return m_LabelLocalPrompt; }

    // Event handlers.
    void ProgressBarLocal_Open();
    void ProgressBarLocal_MouseEnter();
    void ProgressBarLocal_MouseExit();
    bool CanvasLocal_MouseDown(int index, int x, int y);
    void CanvasLocal_MouseEnter(int index);
    void CanvasLocal_MouseExit(int index);
    void CanvasLocal_MouseUp(int index, int x, int y);
    void ComboCOM_MouseEnter();
    void ComboCOM_MouseExit();
    void ComboCOM_Change();
    void TextFieldKOpen_MouseEnter();
    void TextFieldKOpen_MouseExit();
    void TextFieldKOpen_TextChange();
    bool TextFieldKOpen_KeyDown(const QString &key);
    void LabelLocalPrompt_Open();
    void Event_Open();
    bool Event_KeyDown(const QString &key);

    // Confirm only with a port chosen and a valid password; the password
    // field is tinted while the password is not valid.
    void EnableConfirm();
    // true: the entry state; false: the run state.
    void WindowLocalEnable(bool enable);

    // The session with the device: opening, page reading, bulk writing and
    // the marking of the records the device refused.
    bool LocalConnection();
    bool ReadDataFromDevice();
    void AddRxStringToConfigurationDataBuffer();
    void WriteDataToDevice();
    void WrongConfigurationResponse(const QString &line);

    // Binds a button's events to this window's handlers.
    void BindCanvasLocal(::CanvasLocal *button);

    // Why a close was refused while the run goes on, over the progress bar
    // that stands in place of the prompt line; it stays until the run ends.
    void SayDeviceStillAnswering(const QString &text);
    // A read or a write runs inside the window.
    bool IsRunning() const;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void SetPrompt(const QString &text);
    void CloseWindow();
    bool PortTest(bool selectNoneOnFailure);
    void ReadRun();
    void FailedRead(const QString &versionBefore);
    void WriteRun();
    void EndWriteRun(bool closeWindow);
    // After a run without the SIM, the main window's prompt line says that
    // the SIM pages were left out.
    void SaySimPagesLeftOut();
    void EndSession();
    void EndSessionLeftOpen();
    void ClearConfirmedMarks(const QStringList &sent, const QStringList &refused);

    pages::ControlEvents m_events;
    QComboBox *m_ComboCOM = nullptr;
    QLineEdit *m_TextFieldKOpen = nullptr;
    ::CanvasLocal *m_CanvasLocal[2] = {nullptr, nullptr};
    QLabel *m_LabelLocalPrompt = nullptr;
    QProgressBar *m_ProgressBarLocal = nullptr;
    std::unique_ptr<RefusalNote> m_refusalNote;
    bool m_opened = false;
    bool m_closing = false;
    // The opening reached the device, and no end of the session has been
    // sent since.
    bool m_sessionOpen = false;
    // The last opening went on without the SIM (its PIN or PUK not given or
    // not taken): the SIM pages were neither read nor written.
    bool m_withoutSim = false;
};

// The open local transfer window, or a new one (within the main window)
// when none is open.
WindowLocal *WindowLocalInstance();
// True while a local transfer window is open.
bool HasWindowLocal();
// True while a read or a write runs in the open local transfer window.
bool LocalRunUnderWay();

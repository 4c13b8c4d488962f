#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
namespace platform {
class ImageCanvas;
}

// The console password prompt: letters and digits only, shown masked.
class WindowKopen : public QDialog {
    Q_OBJECT
public:
    explicit WindowKopen(QWidget *parent = nullptr);
    QString Password;
    QLineEdit *TextFieldKOpen = nullptr;
    void Confirm();
    void Cancel();
};

// The SIM PIN or PUK entry: PinPukRequest "1" asks the PIN, "2" the PUK and
// a new PIN; leaves the "at#cpin=" command in PinPukCommand (empty: cancel).
class WindowPINPUK : public QDialog {
    Q_OBJECT
public:
    explicit WindowPINPUK(QWidget *parent = nullptr);
    QLabel *LabelSimMessage = nullptr;
    QLabel *LblPIN = nullptr;
    QLineEdit *SimTFPIN = nullptr;
    QLineEdit *SimTFPUK = nullptr;
    void Event_Open();
    void Confirm();
    void Cancel();
};

// The SIM PIN change: current and new PIN, and the protection switch.
class WindowSIM : public QDialog {
    Q_OBJECT
public:
    explicit WindowSIM(QWidget *parent = nullptr);
    QString WindowSimResult;
    QLineEdit *TextFieldSim = nullptr;
    QLineEdit *TextFieldSimNew = nullptr;
    QCheckBox *CheckBoxSimLock = nullptr;
    void Confirm();
    void Cancel();
};

WindowPINPUK *WindowPINPUKInstance();

// Shown modally by console access, the SIM operation and the toolbar.
QString ShowConsolePasswordPrompt();
void ShowPinPukDialog();
QString ShowSimPinDialog();
void ShowBandDialog();
void ShowAudioTestDialog();

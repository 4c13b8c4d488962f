#pragma once

#include <QDialog>

#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;

namespace platform {
class ImageCanvas;
}
namespace pages {
class ControlEvents;
}

// The QR-code window: the user confirms the device's phone number and the
// device password, and the record selected in the page on show becomes a QR
// code on the QR page, shown in the help browser window. Both fields come
// from the System record Y001 when the window opens; only fitting keys get
// into them, and the confirm button is enabled while both are valid. The
// window closes after confirm or cancel and is then discarded.
class WindowQRCodeConfirm : public QDialog {
    Q_OBJECT
public:
    WindowQRCodeConfirm();
    ~WindowQRCodeConfirm() override;

    void Layout();
    void CreateControls();

    // index 0 cancel, 1 confirm
    platform::ImageCanvas *CanvasQRCode(int index) const;
    QLabel *LabelQRCodePrompt() const { return m_labelQRCodePrompt; }
    QLineEdit *TextFieldKOpen() const { return m_textFieldKOpen; }
    QLineEdit *TextFieldDeviceNumber() const { return m_textFieldDeviceNumber; }

    bool CanvasQRCode_MouseDown(platform::ImageCanvas *button, int x, int y);
    void CanvasQRCode_MouseEnter(platform::ImageCanvas *button);
    void CanvasQRCode_MouseExit(platform::ImageCanvas *button);
    void CanvasQRCode_MouseUp(platform::ImageCanvas *button, int x, int y);
    void LabelQRCodePrompt_Open(QLabel *label);
    void TextFieldKOpen_MouseEnter(QLineEdit *field);
    void TextFieldKOpen_MouseExit(QLineEdit *field);
    void TextFieldKOpen_TextChange(QLineEdit *field);
    bool TextFieldKOpen_KeyDown(QLineEdit *field, const QString &key);
    bool TextFieldKOpen_ContextualMenuAction(QLineEdit *field, QAction *hitItem);
    bool TextFieldKOpen_ConstructContextualMenu(QLineEdit *field, QMenu *base, int x, int y);
    void TextFieldDeviceNumber_MouseEnter(QLineEdit *field);
    void TextFieldDeviceNumber_MouseExit(QLineEdit *field);
    void TextFieldDeviceNumber_TextChange(QLineEdit *field);
    bool TextFieldDeviceNumber_KeyDown(QLineEdit *field, const QString &key);
    bool TextFieldDeviceNumber_ContextualMenuAction(QLineEdit *field, QAction *hitItem);
    bool TextFieldDeviceNumber_ConstructContextualMenu(QLineEdit *field, QMenu *base, int x, int y);
    void Event_Open();

    // Colours both fields by their validity and enables the confirm button
    // while both are valid.
    void EnableConfirm();
    // Makes the QR page of the record selected in the page on show and
    // shows it; nothing when no record is selected.
    void QRCodeGeneration();

    // Shows the window within parent, in front of it and modal for the
    // user; returns at once. placement is the toolkit's show-within
    // argument (-1: its own choice).
    void ShowWithin(QWidget *parent, int placement);

private:
    // The keys both fields share: Return and Enter confirm, Escape cancels,
    // editing keys pass. Set when the key was handled; its result: true
    // drops the key.
    bool commonKey(const QString &key, bool *handled);
    void confirmByKey();
    void cancel();

    std::unique_ptr<pages::ControlEvents> m_events;
    QLineEdit *m_textFieldDeviceNumber = nullptr;
    QLineEdit *m_textFieldKOpen = nullptr;
    platform::ImageCanvas *m_canvasQRCode[2] = {};
    QLabel *m_labelQRCodePrompt = nullptr;
};

// The open QR-code window; when none is open, a new one.
WindowQRCodeConfirm *WindowQRCodeConfirmInstance();

// The record line of the row selected in the page on show (the value of
// the main window's PagePanelGroups); empty without a page, a row or a
// selection.
QString QRCodeRecordLineOfPageOnShow();

// The number password rules of the window.
bool IsValidQRCodePassword(const QString &password);
bool IsValidQRCodeDeviceNumber(const QString &number);

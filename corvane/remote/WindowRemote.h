#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;

namespace platform {
class ImageCanvas;
}

// The remote opening window: the user gives the Web ID of a device and the
// device password before the program reaches it remotely. It prepares its
// fields from what the program knows (by the main window's RequestOpening),
// keeps the confirm button disabled until both are valid, and on
// confirmation stores them in WebID and WebPassword and in the main
// window's WebIDbyUser and KOpenPasswordByUser. It talks to no server.
class WindowRemote : public QDialog {
    Q_OBJECT
public:
    explicit WindowRemote(QWidget *parent = nullptr);

    void Layout();
    void CreateControls();

    // index 0 cancel, 1 confirm
    platform::ImageCanvas *CanvasRemote(int index) const;
    QLabel *LabelRemotePrompt() const { return m_labelRemotePrompt; }
    QLineEdit *TextFieldKOpen() const { return m_textFieldKOpen; }
    QLineEdit *TextFieldWebID() const { return m_textFieldWebID; }

    bool CanvasRemote_MouseDown(platform::ImageCanvas *button, int x, int y);
    void CanvasRemote_MouseEnter(platform::ImageCanvas *button);
    void CanvasRemote_MouseExit(platform::ImageCanvas *button);
    void CanvasRemote_MouseUp(platform::ImageCanvas *button, int x, int y);
    void LabelRemotePrompt_Open(QLabel *label);
    void TextFieldKOpen_MouseEnter(QLineEdit *field);
    void TextFieldKOpen_MouseExit(QLineEdit *field);
    void TextFieldKOpen_TextChange(QLineEdit *field);
    bool TextFieldKOpen_KeyDown(QLineEdit *field, const QString &key);
    void TextFieldWebID_MouseEnter(QLineEdit *field);
    void TextFieldWebID_MouseExit(QLineEdit *field);
    void TextFieldWebID_TextChange(QLineEdit *field);
    void TextFieldWebID_Open(QLineEdit *field);
    bool TextFieldWebID_KeyDown(QLineEdit *field, const QString &key);

    void Event_Open();
    bool Event_KeyDown(const QString &key);
    void Event_Activate();

    // Applies the confirm rule to the present field texts.
    void EnableConfirm();
    // The Web ID (column 7) and device password (column 6) of the first
    // System row whose ID cell contains "Y001"; empty without one.
    QString GetWebID();
    QString GetPassword();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The common key filter of both fields: true drops the key.
    bool fieldKeyDown(const QString &key);
    void confirm(bool byButton);
    void cancel();
    void hoverHelp(QWidget *control, bool entered);

    QLineEdit *m_textFieldWebID = nullptr;
    QLineEdit *m_textFieldKOpen = nullptr;
    platform::ImageCanvas *m_canvasRemote[2] = {};
    QLabel *m_labelRemotePrompt = nullptr;
    bool m_closing = false;
};

// The open remote opening window; when none is open, a new one over the
// main window, with the open handlers of its controls run.
WindowRemote *WindowRemoteInstance();

// Shows the remote opening window modally over the main window and returns
// when it has closed. The caller sets the main window's RequestOpening first
// and reads WebIDbyUser and KOpenPasswordByUser afterwards.
void ShowWindowRemote();

// The confirm rule's Web ID test: a Web ID for a request of this kind
// ("Download", "Upload", "UploadAndExit") at this firmware version.
bool IsValidRemoteWebID(const QString &webId, const QString &requestOpening, const QString &firmwareVersion);
// The confirm rule's password test.
bool IsValidRemotePassword(const QString &password);

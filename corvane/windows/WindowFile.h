#pragma once

#include "platform/ImageCanvas.h"

#include <QDialog>

class QLabel;

// One of the six image buttons of the file window: 0 cancel, 1 open a
// configuration file, 2 to 5 a new configuration of Orvel, Fenna, Quenda or
// Ilvar.
class CanvasFiles : public platform::ImageCanvas {
    Q_OBJECT
public:
    // Element 0, showing the cancel button's normal picture.
    explicit CanvasFiles(QWidget *parent);
    CanvasFiles(QWidget *parent, int index);
};

// The small modal window through which File mode begins: it opens a
// configuration file, or fills the pages with a model's default rows. Each
// button does its whole job when it is released; then the window closes
// itself. It leaves either a loaded configuration with ConnectionMode 1, or
// ConnectionMode 0 with nothing loaded.
class WindowFile : public QDialog {
    Q_OBJECT
public:
    explicit WindowFile(QWidget *parent);
    ~WindowFile() override;

    void Layout();
    void CreateControls();
    void _CreateControls0();

    ::CanvasFiles *CanvasFiles(int index) const;
    QLabel *LabelFilesPrompt() const { return m_labelFilesPrompt; }

    // True when the element takes the press; only then does its release
    // reach CanvasFiles_MouseUp.
    bool CanvasFiles_MouseDown(::CanvasFiles *element, int x, int y);
    void CanvasFiles_MouseEnter(::CanvasFiles *element);
    void CanvasFiles_MouseExit(::CanvasFiles *element);
    void CanvasFiles_MouseUp(::CanvasFiles *element, int x, int y);
    void LabelFilesPrompt_Open(QLabel *label);
    void Event_Open();

    // Fills all ten page lists with the model's default rows, page after
    // page in the order SURYHCPMFT.
    void LoadDefaultAllListbox(const QString &model);
    // Each fills its one numbered-list page with empty numbered rows; any
    // word other than the four model words changes nothing.
    void LoadDefaultSMUsers(const QString &model);
    void LoadDefaultMEUsers(const QString &model);
    void LoadDefaultRecipients(const QString &model);
    void LoadDefaultInteractiveSMS(const QString &model);
    void LoadDefaultForwarding(const QString &model);
    void LoadDefaultSchedule(const QString &model);

    // Enables or disables the six buttons; disabled, the window shows the
    // wait cursor.
    void WindowFilesEnable(bool enabled);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void OpenFile();
    void NewFile(int index);
    // Gives the pages that an opened file left empty, and that the model
    // has, the model's default rows; true when any page was filled.
    bool FillEmptyPages();
    void CloseItself();

    ::CanvasFiles *m_canvasFiles[6] = {};
    QLabel *m_labelFilesPrompt = nullptr;
    bool m_pressTaken[6] = {};
    bool m_closingItself = false;
};

// The open file window; one is created, and its open sequence run, when
// none is open. A window that has closed itself is not returned again.
WindowFile *WindowFileInstance();

// What the main toolbar's File button runs in no mode: shows the file window
// modally within the main window and returns when it has closed. The caller
// then reads ConnectionMode.
void ShowWindowFile();

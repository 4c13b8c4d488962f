#pragma once

#include <QDialog>

// The window that turns the selected record of the page on show into a QR
// code. For now it only offers to be closed again.
class WindowQRCodeConfirm : public QDialog {
    Q_OBJECT
public:
    WindowQRCodeConfirm();

    // Shows the window within parent, which it keeps as its parent while
    // shown; placement is the toolkit's show-within argument (-1: its own
    // choice).
    void ShowWithin(QWidget *parent, int placement);
};

// The QR-code window: the open one, or a new one.
WindowQRCodeConfirm *WindowQRCodeConfirmInstance();

#pragma once

#include "platform/ImageCanvas.h"

#include <QColor>

// The cancel and confirm image buttons of the transfer dialogs (the local
// transfer window, the SIM PIN/PUK window and the console password window):
// 45 x 45, no keyboard focus, nothing drawn but the picture, in a normal and
// a pointer-over face. Index 0 is cancel, index 1 confirm. Each dialog has
// its own button class derived from this one and reacts to the buttons'
// events in its own handlers.
class TransferButton : public platform::ImageCanvas {
    Q_OBJECT
public:
    TransferButton(QWidget *parent, int index);

    bool IsCancel() const { return Index() == 0; }
    const QPixmap *NormalPicture() const;
    const QPixmap *OverPicture() const;
    void ShowNormal() { SetBackdrop(NormalPicture()); }
    void ShowOver() { SetBackdrop(OverPicture()); }

    // The pointer came in or went out: an enabled button shows its
    // pointer-over face and the pointing hand; leaving gives the normal face
    // back and, on an enabled button (or always, with clearCursorAlways), the
    // button's own cursor is cleared.
    void PointerEntered();
    void PointerLeft(bool clearCursorAlways = false);
};

// The background colour of the local transfer and SIM PIN/PUK windows: the
// application object's MutexColor.
QColor TransferDialogBackground();

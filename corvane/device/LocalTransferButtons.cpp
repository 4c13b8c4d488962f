/*
 * Switches the transfer dialogs' image buttons between their two faces as the pointer comes and
 * goes, and supplies the dialogs' background colour.
 */
#include "corvane/device/LocalTransferButtons.h"

#include "corvane/shell/App.h"
#include "corvane/shell/Images.h"

TransferButton::TransferButton(QWidget *parent, int index) : platform::ImageCanvas(parent, index)
{
    setFixedSize(45, 45);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    ShowNormal();
}

const QPixmap *TransferButton::NormalPicture() const { return IsCancel() ? FileCancel_N() : Confirm_N(); }

const QPixmap *TransferButton::OverPicture() const { return IsCancel() ? FileCancel_O() : Confirm_O(); }

void TransferButton::PointerEntered()
{
    if (!isEnabled())
        return;
    ShowOver();
    setCursor(Qt::PointingHandCursor);
}

void TransferButton::PointerLeft(bool clearCursorAlways)
{
    // The face goes back even on a disabled button, since it may have been disabled while the
    // pointer was over it.
    ShowNormal();
    if (isEnabled() || clearCursorAlways)
        unsetCursor();
}

// Light grey stands in while there is no application object.
QColor TransferDialogBackground() { return TheApp() ? TheApp()->MutexColor : QColor(0xF0, 0xF0, 0xF0); }

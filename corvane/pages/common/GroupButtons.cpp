/*
 * Answers the mouse on a list's two group buttons by telling them apart through their index. The
 * entry, the exit and the release set the face, while entry and press share one test of whether
 * the button may act. The release does not repeat that test, so it belongs after a press that
 * returned true.
 */
#include "corvane/pages/common/GroupButtons.h"

#include "corvane/pages/common/PageTable.h"
#include "corvane/records/MainModule.h"
#include "corvane/shell/Images.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "corvane/windows/WindowQRCodeConfirm.h"
#include "platform/ImageCanvas.h"
#include "platform/ListBox.h"

#include <QLabel>

namespace pages {

namespace {

// These must match the indexes in GroupMembers of ImageButtons.cpp.
constexpr int PageAction = 1;
constexpr int QrCode = 2;

// With three rows and none selected, the page action may act and the QR code may not.
bool MayAct(int page, const platform::ImageCanvas *button)
{
    const platform::ListBox *list = PageListOf(page);
    if (list->RowCount() == 0)
        return false;
    return button->Index() != QrCode || list->ListIndex() >= 0;
}

QString PromptOf(int page, const platform::ImageCanvas *button)
{
    namespace K = ModuleDynamicConstant;
    const QString &language = MainModule::Language;
    if (button->Index() == QrCode)
        return K::KTooltipGroupsQR(language);
    return ResetsToFactory(page) ? K::KTooltipGroupsDefault(language) : K::KTooltipGroupsDelete(language);
}

const QPixmap *NormalFace(const platform::ImageCanvas *button)
{
    return button->Index() == QrCode ? Qr_N() : Default_N();
}

const QPixmap *OverFace(const platform::ImageCanvas *button)
{
    return button->Index() == QrCode ? Qr_O() : Default_O();
}

} // namespace

void GroupButtonMouseEnter(int page, platform::ImageCanvas *button)
{
    // The text is written even when the button may not act; only the face and the pointer depend
    // on that.
    WindowMainInstance()->LabelMainPrompt()->setText(PromptOf(page, button));
    if (MayAct(page, button)) {
        button->SetBackdrop(OverFace(button));
        button->setCursor(Qt::PointingHandCursor);
    }
}

void GroupButtonMouseExit(int, platform::ImageCanvas *button)
{
    WindowMainInstance()->LabelMainPrompt()->setText(MainModule::DefaultPromptText);
    button->unsetCursor();
    button->SetBackdrop(NormalFace(button));
}

bool GroupButtonMouseDown(int page, platform::ImageCanvas *button)
{
    // Moving the focus first lets a field being edited handle its loss before MayAct judges the
    // list.
    PageListOf(page)->setFocus();
    return MayAct(page, button);
}

void GroupButtonMouseUp(int page, platform::ImageCanvas *button)
{
    button->SetBackdrop(OverFace(button));
    switch (button->Index()) {
    case PageAction:
        RunPageGroupAction(page);
        break;
    case QrCode:
        WindowQRCodeConfirmInstance()->ShowWithin(WindowMainInstance(), -1);
        break;
    default:
        break;
    }
}

} // namespace pages

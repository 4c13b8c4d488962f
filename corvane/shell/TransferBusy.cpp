/*
 * Switches the main window between its normal bottom line and the progress bar of a transfer,
 * shuts down the three web sockets, and guards edits that were not applied. SetTransferBusy must
 * be called with false after true, or the prompt stays hidden. The discard question rests on the
 * shared RowEditPending flag.
 */
#include "corvane/shell/TransferBusy.h"

#include "corvane/pages/common/PageTable.h"
#include "corvane/records/MainModule.h"
#include "corvane/shell/HttpSocket.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/ImageCanvas.h"
#include "platform/MessageBox.h"
#include "platform/PagePanel.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

namespace {

void HideAtOnce(QWidget *control)
{
    control->hide();
    control->repaint();
}

} // namespace

void SetTransferBusy(bool busy)
{
    WindowMain *window = WindowMainInstance();
    if (busy) {
        HideAtOnce(window->CanvasGroupSearch());
        HideAtOnce(window->GroupTFSearch());
        HideAtOnce(window->LabelMainPrompt());
        HideAtOnce(window->LabelMainDeviceType());
        window->ProgressBarGroups()->show();
        window->ProgressBarGroups()->repaint();
        window->repaint();
        return;
    }
    // The bar goes before the labels return. The search field is not shown again here, only its
    // button.
    window->ProgressBarGroups()->hide();
    // A refused close explained over the bar is over with the transfer.
    window->DeviceExchangeEnded();
    window->LabelMainPrompt()->show();
    window->LabelMainDeviceType()->show();
    // A content height of 95 is the minimum set in WindowMain::Layout, so the search button
    // returns only in a taller window.
    const bool expanded = window->ContentHeight() > 95;
    window->CanvasGroupSearch()->setVisible(expanded && pages::HasNameSearch(window->PagePanelGroups()->Value()));
}

void CloseConnections()
{
    WindowMain *window = WindowMainInstance();
    HttpSocket *const sockets[] = {window->DataSocketGET_CFG(), window->DataSocketGET_CMD(),
                                   window->DataSocketPOST_PUT()};
    // Each step covers all three sockets before the next step begins.
    for (HttpSocket *socket : sockets)
        socket->Flush();
    for (HttpSocket *socket : sockets)
        socket->Purge();
    for (HttpSocket *socket : sockets)
        socket->Close();
}

bool AskLeaveWithoutSaving(const QString &language)
{
    using platform::MessageBox;
    platform::Beep();
    // Every answer other than No counts as leaving.
    return MessageBox::Show(ModuleDynamicConstant::KLeaveWithoutSaving(language), MessageBox::YesNo,
                            MainModule::AppTitle, MessageBox::Question,
                            HasWindowMain() ? WindowMainInstance() : nullptr)
        != MessageBox::No;
}

bool ConfirmDiscardChanges()
{
    using namespace MainModule;
    // With no edit pending the question is skipped and the answer is true.
    if (RowEditPending && !AskLeaveWithoutSaving(Language))
        return false;
    RowEditPending = false;
    return true;
}

void ClearAllChangeMarks()
{
    for (int page = 0; page < pages::PageTotal; ++page)
        pages::ClearChangeMarksOf(page);
}

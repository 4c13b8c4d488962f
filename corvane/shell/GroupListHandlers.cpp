// Handlers of the page buttons (their faces and prompts, and the page switch
// on release), the page bars, the name search and the page area.
#include "corvane/shell/WindowMain.h"

#include "corvane/pages/common/PageTable.h"
#include "corvane/pages/common/RecordExchange.h"
#include "corvane/records/MainModule.h"
#include "corvane/shell/GroupSearch.h"
#include "corvane/shell/Images.h"
#include "corvane/shell/TransferBusy.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/ImageCanvas.h"
#include "platform/ListBox.h"
#include "platform/PagePanel.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int CollapsedHeight = 95;

// Read from the keyboard when asked, not from the event that led here.
bool ShiftKeyDown() { return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier); }

bool LocalMode() { return MainModule::ConnectionMode == 2; }

} // namespace

// ---------------------------------------------------------------------------
// Page buttons

void WindowMain::CanvasToolbarGroups_MouseEnter(platform::ImageCanvas *button)
{
    using namespace MainModule;
    const int page = button->Index();
    if (!PagePanelGroups()->isEnabled() || !pages::IsPageIndex(page))
        return;
    LabelMainPrompt()->setText(pages::PageButtonPrompt(page));
    // The pages S, U and R were not read when the SIM's phone book gave no
    // capacity.
    if (page <= 2 && LocalMode() && SimPhonebookCapacity == 0)
        return;
    if (LocalMode() && ContentHeight() > CollapsedHeight) {
        button->setToolTip(ModuleDynamicConstant::KTooltipClickToReload(Language));
        button->setCursor(Qt::PointingHandCursor);
        return;
    }
    button->setToolTip(QString());
    if (!pages::ShowsSelectedFace(button, page)) {
        button->SetBackdrop(pages::PageButtonFace(page, 'O'));
        button->setCursor(Qt::PointingHandCursor);
    }
}

void WindowMain::CanvasToolbarGroups_MouseExit(platform::ImageCanvas *button)
{
    const int page = button->Index();
    button->unsetCursor();
    if (pages::IsPageIndex(page) && !pages::ShowsSelectedFace(button, page))
        button->SetBackdrop(pages::PageButtonFace(page, 'N'));
    LabelMainPrompt()->setText(MainModule::DefaultPromptText);
}

void WindowMain::CanvasToolbarGroups_MouseMove(platform::ImageCanvas *, int, int) {}

bool WindowMain::CanvasToolbarGroups_MouseDown(platform::ImageCanvas *button, int, int)
{
    const int page = button->Index();
    if (!PagePanelGroups()->isEnabled())
        return false;
    // In Local mode a Shift+click on the page on show reads it again.
    if (LocalMode() && ContentHeight() > CollapsedHeight)
        return true;
    if (page >= 0 && page <= 2 && pages::PageListOf(page)->RowCount() == 0)
        return false;
    if (pages::IsPageIndex(page) && pages::ShowsSelectedFace(button, page))
        return false;
    return true;
}

void WindowMain::CanvasToolbarGroupsIcons_N()
{
    for (int page = 0; page < pages::PageTotal; ++page) {
        platform::ImageCanvas *button = CanvasToolbarGroups(page);
        if (button->isEnabled())
            button->SetBackdrop(pages::PageButtonFace(page, 'N'));
    }
}

void WindowMain::CanvasToolbarGroups_MouseUp(platform::ImageCanvas *button, int, int)
{
    using namespace MainModule;
    const int page = button->Index();
    if (!PagePanelGroups()->isEnabled())
        return;
    // While a record write waits for the device, the switch starts nothing:
    // neither the question about that very record nor a read of the page.
    if (RecordExchange::RefusedWhileExchanging())
        return;
    if (!ConfirmDiscardChanges())
        return;
    if (!pages::IsPageIndex(page))
        return;

    const bool reread = LocalMode() && ShiftKeyDown();
    if (reread || !pages::ShowsSelectedFace(button, page)) {
        CanvasToolbarGroupsIcons_N();
        button->SetBackdrop(pages::PageButtonFace(page, 'S'));

        platform::ListBox *list = pages::PageListOf(page);
        int &selectedRow = pages::SelectedRowOf(page);
        if (ContentHeight() > CollapsedHeight) {
            if (LocalMode() && ShiftKeyDown())
                pages::ReadPageOfDevice(page);
        } else {
            // The first page chosen expands the window, at the page's first
            // record; nothing is read on this way.
            SetMaximumHeight(2000);
            SetSize(ContentWidth(), ExpandedHeight);
            SetMinimumHeight(565);
            selectedRow = 0;
            list->SetListIndex(0);
        }
        if (selectedRow == -1) {
            selectedRow = 0;
            list->SetListIndex(0);
        }

        pages::ShowRecordOfPage(page);
        PagePanelGroups()->SetValue(page);
        PagePanelGroups()->show();
        if (platform::PagePanel *forms = pages::FormPanelOf(page))
            forms->show();
        list->setFocus();
        GroupTFSearch()->hide();

        QLabel *prompt = LabelMainPrompt();
        const bool search = pages::HasNameSearch(page);
        prompt->resize(search ? ContentWidth() - 62 : ContentWidth() - 20, prompt->height());
        prompt->move(search ? 42 : 10, prompt->y());
        prompt->show();
        CanvasGroupSearch()->setVisible(search);
    }

    // The page's name, written by the pointer's entry, stays after it leaves.
    DefaultPromptText = LabelMainPrompt()->text();
}

// ---------------------------------------------------------------------------
// Frame events of the group list

// The text written into the layout is never shown.
void WindowMain::LabelMainDeviceType_Open(QLabel *label) { label->clear(); }

// A bar is not seen until a page's mark colours it.
void WindowMain::RectangleGroups_Open(RectangleShape *bar) { bar->SetFillColor(palette().color(QPalette::Window)); }

void WindowMain::PagePanelGroups_Change(platform::PagePanel *) { MainModule::PreviousComboText.clear(); }

// ---------------------------------------------------------------------------
// Name search

bool WindowMain::CanvasGroupSearch_MouseDown(platform::ImageCanvas *, int, int)
{
    if (GroupTFSearch()->isVisible()) {
        GroupTFSearch()->hide();
        LabelMainPrompt()->show();
    } else if (pages::HasNameSearch(PagePanelGroups()->Value())) {
        LabelMainPrompt()->hide();
        GroupTFSearch()->show();
        GroupTFSearch()->setFocus();
    }
    return false;
}

void WindowMain::CanvasGroupSearch_MouseEnter(platform::ImageCanvas *button)
{
    button->SetBackdrop(Search_O());
    button->setCursor(Qt::PointingHandCursor);
    LabelMainPrompt()->setText(ModuleDynamicConstant::KTooltipGroupsSearch(MainModule::Language));
}

void WindowMain::CanvasGroupSearch_MouseExit(platform::ImageCanvas *button)
{
    button->SetBackdrop(Search_N());
    button->unsetCursor();
    LabelMainPrompt()->clear();
}

void WindowMain::GroupTFSearch_Open(QLineEdit *field)
{
    field->clear();
    field->setPlaceholderText(ModuleDynamicConstant::KTooltipGroupsSearch(MainModule::Language));
}

bool WindowMain::GroupTFSearch_KeyDown(QLineEdit *field, const QString &key)
{
    if (key == QString(QChar(13)) || key == QString(QChar(202))) {
        field->setPlaceholderText(field->text());
        FindInCurrentPage();
    }
    return false;
}

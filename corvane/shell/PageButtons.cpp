/*
 * Lays out the main window's toolbar and sets its size limits according to which page buttons are
 * enabled. ArrangePageButtons works in a fixed order: it packs the enabled buttons, opens or
 * collapses the window, decides which buttons show, and last sets the height limits from the
 * height reached by then. EnableMainToolbar switches only the mode and tool buttons; it leaves the
 * page buttons alone, because their enabled state is what drives the layout.
 */
#include "corvane/shell/PageButtons.h"

#include "corvane/pages/common/PageTable.h"
#include "corvane/records/MainModule.h"
#include "corvane/shell/FrameControls.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/ImageCanvas.h"
#include "platform/PagePanel.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int CollapsedHeight = 95;
constexpr int ExpandedMinimumHeight = 565;
constexpr int ClosedWidth = 275;
constexpr int OpenMinimumWidth = 785;
constexpr int OpenMaximumWidth = 2000;

void MoveLeft(QWidget *control, int left) { control->move(left, control->y()); }

void SetWidth(QWidget *control, int width) { control->resize(width, control->height()); }

// Both x1 and x2 belong to the line, hence the extra 1: from 10 to 314 it is 305 wide. The line
// keeps its thickness.
void PlaceLine(QFrame *line, int x1, int x2, int y)
{
    line->setGeometry(x1, y, x2 - x1 + 1, line->height());
    line->show();
}

} // namespace

void ArrangePageButtons()
{
    using namespace MainModule;
    WindowMain *window = WindowMainInstance();

    // Packing: every enabled button takes its place, shown or not.
    platform::ImageCanvas *remote = window->CanvasToolbarMain(2);
    // The first page button starts 15 pixels right of the remote button, and each further one 5
    // pixels after the one before: with the remote button ending at 140 and buttons 40 wide, they
    // stand at 155, 200, 245.
    int x = remote->x() + remote->width() + 15;
    bool anyEnabled = false;
    for (int page = 0; page < pages::PageTotal; ++page) {
        platform::ImageCanvas *button = window->CanvasToolbarGroups(page);
        if (!button->isEnabled())
            continue;
        MoveLeft(button, x);
        MoveLeft(window->RectangleGroups(page), x);
        x += button->width() + 5;
        anyEnabled = true;
    }

    QLabel *prompt = window->LabelMainPrompt();
    MoveLeft(prompt, 10);

    if (anyEnabled) {
        // The maximum goes up first: after a collapse it is 275, below the new minimum of 785.
        window->SetMaximumWidth(OpenMaximumWidth);
        window->SetMinimumWidth(OpenMinimumWidth);
        MoveLeft(window->CanvasToolbarMainTools(0), 680);
        MoveLeft(window->CanvasToolbarMainTools(1), 730);
        window->SetSize(PreferredWidth, window->ContentHeight());
        PlaceLine(window->LineGroups(), 10, 314, 65);
        PlaceLine(window->LineEditing(), 320, 775, 65);
        window->LabelMainStartAs()->hide();
        QLabel *model = window->LabelMainDeviceType();
        SetWidth(model, 200);
        MoveLeft(model, window->ContentWidth() - 200 - 10);
        model->show();
        SetWidth(prompt, window->ContentWidth() - 10 - model->width() - 5);
    } else {
        // A modified flag left set would make the next release of the File or Local button ask
        // about saving a configuration that is no longer open.
        ConfigurationModified = false;
        DefaultPromptText.clear();
        RowEditPending = false;
        window->CanvasGroupSearch()->hide();
        window->GroupTFSearch()->hide();
        window->PagePanelGroups()->hide();
        window->LineGroups()->hide();
        window->LineEditing()->hide();
        window->SetMaximumHeight(CollapsedHeight);
        // The toolkit keeps a window at its minimum height: an expanded
        // window's minimum goes first.
        if (window->MinimumHeight() > CollapsedHeight)
            window->SetMinimumHeight(CollapsedHeight);
        window->SetSize(window->ContentWidth(), window->MaximumHeight());
        // The minimum width has to drop from 785 before the window can shrink to 275; the maximum
        // comes down only after the resize and then pins the width.
        window->SetMinimumWidth(ClosedWidth);
        window->SetSize(ClosedWidth, window->ContentHeight());
        MoveLeft(window->CanvasToolbarMainTools(0), 170);
        MoveLeft(window->CanvasToolbarMainTools(1), 220);
        window->SetMaximumWidth(ClosedWidth);
        window->LabelMainDeviceType()->hide();
        window->LabelMainStartAs()->show();
        // The prompt starts at 10, so this width ends it 4 pixels short of the start mode label.
        SetWidth(prompt, window->LabelMainStartAs()->x() - 4 - 10);
    }

    // The start mode is read from the label's text, so the label must already be in the current
    // Language; otherwise the comparison fails and pages 3 and up stay hidden.
    const bool advanced =
        window->LabelMainStartAs()->text() == ModuleDynamicConstant::KToolTipStartAsAdvanced(Language);
    const QColor background = pages::WindowBackground();
    for (int page = 0; page < pages::PageTotal; ++page) {
        platform::ImageCanvas *button = window->CanvasToolbarGroups(page);
        RectangleShape *bar = window->RectangleGroups(page);
        bar->SetFillColor(background);
        const bool shown = button->isEnabled() && (page < 3 || advanced);
        button->setVisible(shown);
        bar->setVisible(shown);
    }

    // Equal limits lock the collapsed height. Pages can be enabled while the window is still
    // collapsed; no page is on view then, so the prompt and the button faces return to their
    // resting state.
    if (window->ContentHeight() <= CollapsedHeight) {
        window->SetMinimumHeight(CollapsedHeight);
        window->SetMaximumHeight(CollapsedHeight);
        if (anyEnabled) {
            prompt->clear();
            DefaultPromptText.clear();
            for (int page = 0; page < pages::PageTotal; ++page)
                window->CanvasToolbarGroups(page)->SetBackdrop(pages::PageButtonFace(page, 'N'));
        }
    } else {
        window->SetMinimumHeight(ExpandedMinimumHeight);
    }
}

void EnableMainToolbar(bool enabled)
{
    WindowMain *window = WindowMainInstance();
    for (int i = 0; i < 3; ++i)
        window->CanvasToolbarMain(i)->setEnabled(enabled);
    for (int i = 0; i < 2; ++i)
        window->CanvasToolbarMainTools(i)->setEnabled(enabled);
}

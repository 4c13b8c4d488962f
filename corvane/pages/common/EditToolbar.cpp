/*
 * Turns four mouse events on an edit toolbar into page actions, with callbacks from the page
 * deciding what may happen. Two factories fill in those callbacks, one for numbered and one for
 * fixed records; the event functions translate the control into a role, look up its text and faces
 * and then ask the callbacks. Availability is asked at the entry and afresh at the press, but not
 * at the release, so a release must follow a press that returned true. The remaining functions
 * help a confirm: they pick the check of the shown form and find placeholders left in a command
 * text.
 */
#include "corvane/pages/common/EditToolbar.h"

#include "corvane/pages/common/ImageButtons.h"
#include "corvane/pages/common/RecordExchange.h"
#include "corvane/pages/common/RecordRows.h"
#include "corvane/records/MainModule.h"
#include "corvane/shell/Images.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace pages {

namespace {

namespace K = ModuleDynamicConstant;

// Holds functions instead of finished texts and pictures, so the language is applied at the moment
// of use and only the face that is needed is fetched.
struct RoleLook {
    QString (*prompt)(const QString &language);
    const QPixmap *(*normal)();
    const QPixmap *(*over)();
};

// Restore borrows the delete faces and differs from Delete in its text alone. None yields null
// functions that must not be called, which is why the event functions return on None before they
// use a look.
RoleLook LookOf(EditRole role)
{
    switch (role) {
    case EditRole::Delete: return {K::KTooltipEditDeleteRow, Delete_N, Delete_O};
    case EditRole::Clone: return {K::KTooltipEditClone, Clone_N, Clone_O};
    case EditRole::Confirm: return {K::KTooltipConfirm, Ok_N, Ok_O};
    case EditRole::Restore: return {K::KTooltipEditDefaultRow, Delete_N, Delete_O};
    case EditRole::None: break;
    }
    return {nullptr, nullptr, nullptr};
}

// The member's role, None for a control that is no member of the toolbar's
// set or an index the set has no role for.
EditRole RoleOf(platform::ImageCanvas *control, const EditToolbar &toolbar)
{
    platform::ImageCanvas *member = toolbar.buttons.Member(control);
    return member ? RoleOfIndex(member->Index(), toolbar.fixedRecords) : EditRole::None;
}

void SetPrompt(const QString &text) { WindowMainInstance()->LabelMainPrompt()->setText(text); }

} // namespace

// The same index means different things on the two kinds of page: 2 is Clone for numbered records
// but Confirm for fixed ones. The numbers must agree with the member tables in ImageButtons.cpp.
EditRole RoleOfIndex(int index, bool fixedRecords)
{
    if (fixedRecords) {
        switch (index) {
        case 1: return EditRole::Restore;
        case 2: return EditRole::Confirm;
        default: return EditRole::None;
        }
    }
    switch (index) {
    case 1: return EditRole::Delete;
    case 2: return EditRole::Clone;
    case 3: return EditRole::Confirm;
    default: return EditRole::None;
    }
}

// Testing the row count as well makes an empty list count as unselected, whatever its index says.
bool HasSelectedRow(const platform::ListBox *list) { return list->RowCount() > 0 && list->ListIndex() >= 0; }

void EditToolbarEnter(platform::ImageCanvas *control, const EditToolbar &toolbar)
{
    const EditRole role = RoleOf(control, toolbar);
    if (role == EditRole::None)
        return;
    const RoleLook look = LookOf(role);
    const QString prompt = look.prompt(MainModule::Language);
    if (!toolbar.promptOnEntry)
        SetPrompt(prompt);
    const bool active = toolbar.available(role, true);
    if (active) {
        control->SetBackdrop(look.over());
        control->setCursor(Qt::PointingHandCursor);
    }
    // Asked only after available, because the callback is told whether the entry made the member
    // active.
    if (toolbar.promptOnEntry && toolbar.promptOnEntry(role, active))
        SetPrompt(prompt);
    // Comes last so that the refusal replaces the ordinary text: on a full page the clone tooltip
    // is written first and KErrorNoFreeRow then takes its place.
    if (!active && toolbar.refusedPrompt) {
        const QString refusal = toolbar.refusedPrompt(role);
        if (!refusal.isEmpty())
            SetPrompt(refusal);
    }
}

bool EditToolbarDown(platform::ImageCanvas *control, const EditToolbar &toolbar)
{
    // The field being edited loses the focus before anything is decided.
    toolbar.list->setFocus(Qt::MouseFocusReason);
    const EditRole role = RoleOf(control, toolbar);
    // Passing false marks this as a press, which lets a page demand more here than it does when
    // the pointer merely enters.
    return role != EditRole::None && toolbar.available(role, false);
}

void EditToolbarUp(platform::ImageCanvas *control, const EditToolbar &toolbar)
{
    const EditRole role = RoleOf(control, toolbar);
    if (role == EditRole::None)
        return;
    // Set ahead of the exchange test, so a refused release also leaves the pointer-over face,
    // until the exit resets it.
    control->SetBackdrop(LookOf(role).over());
    // No member acts while the device still answers another exchange: each
    // would ask about a write that could not go out.
    if (RecordExchange::RefusedWhileExchanging())
        return;
    toolbar.act(role);
}

void EditToolbarExit(platform::ImageCanvas *control, const EditToolbar &toolbar)
{
    const EditRole role = RoleOf(control, toolbar);
    if (role == EditRole::None)
        return;
    SetPrompt(MainModule::DefaultPromptText);
    control->unsetCursor();
    control->SetBackdrop(LookOf(role).normal());
}

// The lambdas copy the page record, so the toolbar may outlive the argument. The button class, the
// list and whatever the callbacks refer to must still exist when an event arrives.
EditToolbar NumberedRecordsToolbar(const NumberedRecords &page)
{
    auto available = [page](EditRole role, bool) {
        if (!HasSelectedRow(page.list))
            return false;
        // Delete is settled before the key condition, so a record can be deleted even while that
        // condition fails.
        if (role == EditRole::Delete)
            return true;
        if (!page.keyCondition())
            return false;
        return role != EditRole::Clone || page.firstEmptyRow() >= 0;
    };
    auto act = [page](EditRole role) {
        switch (role) {
        case EditRole::Delete: page.deleteRecord(); break;
        case EditRole::Clone:
            // The chain stops at the first false, so the validator does not run when the guard
            // refuses. A guard that was not given counts as passed.
            if ((!page.releaseGuard || page.releaseGuard()) && page.validate())
                page.write(true);
            break;
        case EditRole::Confirm:
            if ((!page.releaseGuard || page.releaseGuard()) && (!page.confirmCheck || page.confirmCheck()) &&
                page.validate())
                page.write(false);
            break;
        default: break;
        }
    };
    // A clone that finds every position of the page taken says so.
    auto refused = [page](EditRole role) {
        if (role == EditRole::Clone && HasSelectedRow(page.list) && page.keyCondition() && page.firstEmptyRow() < 0)
            return ModuleDynamicConstant::KErrorNoFreeRow(MainModule::Language);
        return QString();
    };
    return EditToolbar{page.buttons, page.list, false, available, act, nullptr, refused};
}

EditToolbar FixedRecordsToolbar(const FixedRecords &page)
{
    // The selected row is reached through a pointer, so each call sees the row of that moment; the
    // integer must outlive the toolbar.
    auto available = [page](EditRole role, bool onEntry) {
        if (!HasSelectedRow(page.list))
            return false;
        if (role == EditRole::Restore && !onEntry && *page.selectedRow < 0)
            return false;
        return !page.pageCondition || page.pageCondition(role, onEntry);
    };
    auto act = [page](EditRole role) {
        if (role == EditRole::Restore) {
            if (!AskAreYouSure())
                return;
            // Read after the question is answered, so the row restored is the one selected at this
            // point.
            if (page.restore(*page.selectedRow))
                page.show();
        } else if (role == EditRole::Confirm) {
            page.confirm();
        }
    };
    return EditToolbar{page.buttons, page.list, true, available, act, page.promptOnEntry};
}

bool ConfirmShownForm(int shownForm, const std::vector<FormCheck> &forms, const std::function<void()> &write)
{
    for (const FormCheck &form : forms) {
        // The first entry with the shown value decides; a later entry with the same value is not
        // reached, even when the check fails.
        if (form.value != shownForm)
            continue;
        if (form.validate && !form.validate())
            return false;
        write();
        return true;
    }
    return false;
}

std::optional<TextPart> PlaceholderPart(const QString &text)
{
    // Positions from 1 as the user counts them, 0 for a mark that is absent.
    const int open = static_cast<int>(text.indexOf(QLatin1Char('<'))) + 1;
    const int close = static_cast<int>(text.indexOf(QLatin1Char('>'))) + 1;
    const int length = static_cast<int>(text.size());
    if (open == 0 && close == 0)
        return std::nullopt;
    // "AT=<n>" gives open 4 and close 6, so the part starts at 3 and is 3 long. For ">a<" the sum
    // 1 - 3 + 1 is -1, which qMax raises to 0.
    if (open > 0 && close > 0)
        return TextPart{open - 1, qMax(0, close - open + 1)};
    // "AT=<n" has open 4 and length 5: the part starts at 3 and is 2 long.
    if (open > 0)
        return TextPart{open - 1, length - open + 1};
    if (close == length)
        return TextPart{0, length};
    // "n>,1" has close 2 and length 4, which leaves ",1" as the part.
    return TextPart{close, length - close};
}

bool PlaceholderMarksReversed(const QString &text)
{
    // These are raw indexes with -1 for an absent mark. Both must be found, or a missing ">" at -1
    // would count as standing before the "<".
    const qsizetype open = text.indexOf(QLatin1Char('<'));
    const qsizetype close = text.indexOf(QLatin1Char('>'));
    return open >= 0 && close >= 0 && close < open;
}

void ShowPlaceholder(QPlainTextEdit *area, const TextPart &part)
{
    platform::Beep();
    platform::MessageBox::Show(K::KActivityError(MainModule::Language), platform::MessageBox::OkOnly,
                               MainModule::AppTitle, platform::MessageBox::Information, WindowMainInstance());
    // The first setPosition drops the anchor at the start and the second drags the selection to
    // the end. The part must come from the text the area now holds, or the positions would not
    // fit.
    QTextCursor cursor = area->textCursor();
    cursor.setPosition(part.start);
    cursor.setPosition(part.start + part.length, QTextCursor::KeepAnchor);
    area->setTextCursor(cursor);
    area->setFocus(Qt::OtherFocusReason);
}

} // namespace pages

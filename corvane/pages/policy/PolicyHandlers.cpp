// The handlers of the Policy page's controls. The edit toolbar's handlers hand
// their member to the shared edit toolbar; each of the others still takes its
// least form: it does nothing, and one that answers with a Boolean answers
// false, so the control goes on as it would without a handler.
#include "corvane/pages/policy/PolicyPage.h"

#include "corvane/pages/common/EditToolbar.h"
#include "corvane/pages/common/ImageButtons.h"
#include "corvane/pages/policy/ModulePolicy.h"
#include "platform/ListBox.h"
#include "platform/PagePanel.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int TamselForm = 7;

// A Tamsel rule needs a name and at least one event past the first entry
// ("NONE") of its three event popups.
bool TamselRuleComplete(PolicyPage *page)
{
    if (page->TFPolicyTamselEditName()->text().isEmpty())
        return false;
    for (QComboBox *events : {page->ComboPolicyTamselEditEvents(), page->ComboPolicyTamselEditEvents1(),
                              page->ComboPolicyTamselEditEvents2()}) {
        if (events->currentIndex() >= 1)
            return true;
    }
    return false;
}

pages::EditToolbar EditToolbar(PolicyPage *page)
{
    auto condition = [page](pages::EditRole role, bool onEntry) {
        if (role != pages::EditRole::Confirm)
            return true;
        if (!onEntry && ModulePolicy::SelectedRow < 0)
            return false;
        return page->PagePanelPolicy()->Value() != TamselForm || TamselRuleComplete(page);
    };
    // The pane's title follows the name of a Tamsel rule as its row now
    // holds it, whatever the write made of it.
    auto confirm = [page] {
        const int form = page->PagePanelPolicy()->Value();
        const bool wrote = pages::ConfirmShownForm(form,
                                                   {{1, ModulePolicy::ValidateEditPolicyUsers},
                                                    {2, ModulePolicy::ValidateEditPolicyCallsIn},
                                                    {3, ModulePolicy::ValidateEditPolicyCallsOut},
                                                    {4, ModulePolicy::ValidateEditPolicySmsIn},
                                                    {5, ModulePolicy::ValidateEditPolicySmsOut},
                                                    {6, ModulePolicy::ValidateEditPolicyWeb},
                                                    {7, ModulePolicy::ValidateEditPolicyTamsel},
                                                    {8, ModulePolicy::ValidateEditPolicyWebV500}},
                                                   ModulePolicy::WritePolicyRecord);
        if (wrote && form == TamselForm)
            page->LblGroupPolicyPrompt1()->setText(page->PolicyListbox()->Cell(ModulePolicy::SelectedRow, 1));
    };
    return pages::FixedRecordsToolbar({imagebuttons::CanvasEditPolicyClass(), page->PolicyListbox(),
                                       &ModulePolicy::SelectedRow, condition, ModulePolicy::WriteDefaultPolicyRecord,
                                       ModulePolicy::ShowPolicyRecord, confirm, nullptr});
}

} // namespace

// Record forms; panel 0 stays empty

void PolicyPage::PagePanelPolicy_Change(platform::PagePanel *)
{
}

// Users form (P001 to P003, panel 1)

void PolicyPage::CBPolicyUsersEN_Action(QCheckBox *)
{
}

void PolicyPage::CBPolicyUsersEN_Open(QCheckBox *)
{
}

void PolicyPage::CBPolicyUsersWeekday_Action(QCheckBox *)
{
}

void PolicyPage::CBPolicyUsersWeekday_Open(QCheckBox *)
{
}

void PolicyPage::LblPolicyUsersStartTime_Open(QLabel *)
{
}

void PolicyPage::ComboPolicyUsersStartTime_Change(QComboBox *)
{
}

void PolicyPage::ComboPolicyUsersStartTime_Open(QComboBox *)
{
}

void PolicyPage::ComboPolicyUsersStartTime_GotFocus(QComboBox *)
{
}

void PolicyPage::LblPolicyUsersStopTime_Open(QLabel *)
{
}

void PolicyPage::ComboPolicyUsersStopTime_Change(QComboBox *)
{
}

void PolicyPage::ComboPolicyUsersStopTime_Open(QComboBox *)
{
}

void PolicyPage::ComboPolicyUsersStopTime_GotFocus(QComboBox *)
{
}

void PolicyPage::LblPolicyUsersInteractiveSms_Open(QLabel *)
{
}

void PolicyPage::ComboPolicyUsersInteractiveSms_Open(QComboBox *)
{
}

void PolicyPage::ComboPolicyUsersInteractiveSms_Change(QComboBox *)
{
}

void PolicyPage::ComboPolicyUsersInteractiveSms_GotFocus(QComboBox *)
{
}

void PolicyPage::LblPolicyUsersEditTrace_Open(QLabel *)
{
}

void PolicyPage::LblPolicyUsersDescription_Open(QLabel *)
{
}

bool PolicyPage::TFPolicyUsersEditID_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool PolicyPage::TFPolicyUsersEditID_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

bool PolicyPage::TFPolicyUsersEditID_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void PolicyPage::TFPolicyUsersEditID_Open(QLineEdit *)
{
}

// Incoming calls form (P004, panel 2)

void PolicyPage::LblPolicyCallsInMode_Open(QLabel *)
{
}

void PolicyPage::ComboPolicyCallsInMode_Open(QComboBox *)
{
}

void PolicyPage::ComboPolicyCallsInMode_Change(QComboBox *)
{
}

void PolicyPage::ComboPolicyCallsInMode_GotFocus(QComboBox *)
{
}

void PolicyPage::LblPolicyCallsInTime_Open(QLabel *)
{
}

void PolicyPage::ComboPolicyCallsInTime_Change(QComboBox *)
{
}

void PolicyPage::ComboPolicyCallsInTime_Open(QComboBox *)
{
}

void PolicyPage::ComboPolicyCallsInTime_GotFocus(QComboBox *)
{
}

void PolicyPage::LblPolicyCallsInTTA_Open(QLabel *)
{
}

void PolicyPage::ComboPolicyCallsInTTA_Change(QComboBox *)
{
}

void PolicyPage::ComboPolicyCallsInTTA_Open(QComboBox *)
{
}

void PolicyPage::ComboPolicyCallsInTTA_GotFocus(QComboBox *)
{
}

void PolicyPage::LblPolicyCallsInFeedback_Open(QLabel *)
{
}

void PolicyPage::ComboPolicyCallsInFeedback_Open(QComboBox *)
{
}

void PolicyPage::ComboPolicyCallsInFeedback_Change(QComboBox *)
{
}

void PolicyPage::ComboPolicyCallsInFeedback_GotFocus(QComboBox *)
{
}

void PolicyPage::LblPolicyCallsInEditTrace_Open(QLabel *)
{
}

void PolicyPage::TFPolicyCallsInEditTrace_Open(QLineEdit *)
{
}

void PolicyPage::TFPolicyCallsInEditTrace_TextChange(QLineEdit *)
{
}

bool PolicyPage::TFPolicyCallsInEditTrace_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool PolicyPage::TFPolicyCallsInEditTrace_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

bool PolicyPage::TFPolicyCallsInEditTrace_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void PolicyPage::TFPolicyCallsInEditTrace_LostFocus(QLineEdit *)
{
}

void PolicyPage::LblPolicyCallsInDescription_Open(QLabel *)
{
}

bool PolicyPage::TFPolicyCallsInEditID_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

void PolicyPage::TFPolicyCallsInEditID_Open(QLineEdit *)
{
}

bool PolicyPage::TFPolicyCallsInEditID_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

// Originated calls form (P005, panel 3)

void PolicyPage::LblPolicyCallsOutMode_Open(QLabel *)
{
}

void PolicyPage::ComboPolicyCallsOutMode_Open(QComboBox *)
{
}

void PolicyPage::ComboPolicyCallsOutMode_Change(QComboBox *)
{
}

void PolicyPage::ComboPolicyCallsOutMode_GotFocus(QComboBox *)
{
}

void PolicyPage::LblPolicyCallsOutTime_Open(QLabel *)
{
}

void PolicyPage::ComboPolicyCallsOutTime_Change(QComboBox *)
{
}

void PolicyPage::ComboPolicyCallsOutTime_Open(QComboBox *)
{
}

void PolicyPage::ComboPolicyCallsOutTime_GotFocus(QComboBox *)
{
}

void PolicyPage::LblPolicyCallsOutDelay_Open(QLabel *)
{
}

void PolicyPage::ComboPolicyCallsOutDelay_Change(QComboBox *)
{
}

void PolicyPage::ComboPolicyCallsOutDelay_Open(QComboBox *)
{
}

void PolicyPage::ComboPolicyCallsOutDelay_GotFocus(QComboBox *)
{
}

void PolicyPage::LblPolicyCallsOutEditTrace_Open(QLabel *)
{
}

void PolicyPage::TFPolicyCallsOutEditTrace_Open(QLineEdit *)
{
}

void PolicyPage::TFPolicyCallsOutEditTrace_TextChange(QLineEdit *)
{
}

bool PolicyPage::TFPolicyCallsOutEditTrace_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool PolicyPage::TFPolicyCallsOutEditTrace_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

bool PolicyPage::TFPolicyCallsOutEditTrace_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void PolicyPage::TFPolicyCallsOutEditTrace_LostFocus(QLineEdit *)
{
}

void PolicyPage::LblPolicyCallsOutDescription_Open(QLabel *)
{
}

bool PolicyPage::TFPolicyCallsOutEditID_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool PolicyPage::TFPolicyCallsOutEditID_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

bool PolicyPage::TFPolicyCallsOutEditID_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void PolicyPage::TFPolicyCallsOutEditID_Open(QLineEdit *)
{
}

// Incoming SMS form (P006, panel 4)

void PolicyPage::LblPolicySmsInFeedback_Open(QLabel *)
{
}

void PolicyPage::ComboPolicySmsInFeedback_Open(QComboBox *)
{
}

void PolicyPage::ComboPolicySmsInFeedback_Change(QComboBox *)
{
}

void PolicyPage::ComboPolicySmsInFeedback_GotFocus(QComboBox *)
{
}

void PolicyPage::LblPolicySmsInEditTrace_Open(QLabel *)
{
}

void PolicyPage::TFPolicySmsInEditTrace_Open(QLineEdit *)
{
}

void PolicyPage::TFPolicySmsInEditTrace_TextChange(QLineEdit *)
{
}

bool PolicyPage::TFPolicySmsInEditTrace_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool PolicyPage::TFPolicySmsInEditTrace_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

bool PolicyPage::TFPolicySmsInEditTrace_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void PolicyPage::TFPolicySmsInEditTrace_LostFocus(QLineEdit *)
{
}

void PolicyPage::LblPolicySmsInDescription_Open(QLabel *)
{
}

bool PolicyPage::TFPolicySmsInEditID_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool PolicyPage::TFPolicySmsInEditID_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

bool PolicyPage::TFPolicySmsInEditID_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void PolicyPage::TFPolicySmsInEditID_Open(QLineEdit *)
{
}

// Originated SMS form (P007, panel 5)

void PolicyPage::LblPolicySmsOutMode_Open(QLabel *)
{
}

void PolicyPage::ComboPolicySmsOutMode_Open(QComboBox *)
{
}

void PolicyPage::ComboPolicySmsOutMode_Change(QComboBox *)
{
}

void PolicyPage::ComboPolicySmsOutMode_GotFocus(QComboBox *)
{
}

void PolicyPage::LblPolicySmsOutDelay_Open(QLabel *)
{
}

void PolicyPage::ComboPolicySmsOutDelay_Change(QComboBox *)
{
}

void PolicyPage::ComboPolicySmsOutDelay_Open(QComboBox *)
{
}

void PolicyPage::ComboPolicySmsOutDelay_GotFocus(QComboBox *)
{
}

void PolicyPage::LblPolicySmsOutEditTrace_Open(QLabel *)
{
}

void PolicyPage::TFPolicySmsOutEditTrace_Open(QLineEdit *)
{
}

void PolicyPage::TFPolicySmsOutEditTrace_TextChange(QLineEdit *)
{
}

bool PolicyPage::TFPolicySmsOutEditTrace_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool PolicyPage::TFPolicySmsOutEditTrace_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

bool PolicyPage::TFPolicySmsOutEditTrace_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void PolicyPage::TFPolicySmsOutEditTrace_LostFocus(QLineEdit *)
{
}

void PolicyPage::LblPolicySmsOutDescription_Open(QLabel *)
{
}

bool PolicyPage::TFPolicySmsOutEditID_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool PolicyPage::TFPolicySmsOutEditID_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

bool PolicyPage::TFPolicySmsOutEditID_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void PolicyPage::TFPolicySmsOutEditID_Open(QLineEdit *)
{
}

// Web link form below firmware 5 (P008, panel 6)

void PolicyPage::LblPolicyWebTrigger_Open(QLabel *)
{
}

void PolicyPage::ComboPolicyWebTrigger_Open(QComboBox *)
{
}

void PolicyPage::ComboPolicyWebTrigger_Change(QComboBox *)
{
}

void PolicyPage::ComboPolicyWebTrigger_GotFocus(QComboBox *)
{
}

void PolicyPage::LblPolicyWebTime_Open(QLabel *)
{
}

void PolicyPage::ComboPolicyWebTime_Change(QComboBox *)
{
}

void PolicyPage::ComboPolicyWebTime_Open(QComboBox *)
{
}

void PolicyPage::ComboPolicyWebTime_GotFocus(QComboBox *)
{
}

void PolicyPage::LblPolicyWebEditTrace_Open(QLabel *)
{
}

void PolicyPage::TFPolicyWebEditTrace_Open(QLineEdit *)
{
}

void PolicyPage::TFPolicyWebEditTrace_TextChange(QLineEdit *)
{
}

bool PolicyPage::TFPolicyWebEditTrace_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool PolicyPage::TFPolicyWebEditTrace_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

bool PolicyPage::TFPolicyWebEditTrace_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void PolicyPage::TFPolicyWebEditTrace_LostFocus(QLineEdit *)
{
}

void PolicyPage::LblPolicyWebDescription_Open(QLabel *)
{
}

bool PolicyPage::TFPolicyWebEditID_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool PolicyPage::TFPolicyWebEditID_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

bool PolicyPage::TFPolicyWebEditID_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void PolicyPage::TFPolicyWebEditID_Open(QLineEdit *)
{
}

// Tamsel logic rules form (P011 to P020, panel 7)

void PolicyPage::LblPolicyTamselEditName_Open(QLabel *)
{
}

bool PolicyPage::TFPolicyTamselEditName_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void PolicyPage::TFPolicyTamselEditName_TextChange(QLineEdit *)
{
}

bool PolicyPage::TFPolicyTamselEditName_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool PolicyPage::TFPolicyTamselEditName_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

void PolicyPage::TFPolicyTamselEditName_Open(QLineEdit *)
{
}

void PolicyPage::TFPolicyTamselEditName_LostFocus(QLineEdit *)
{
}

void PolicyPage::LblPolicyTamselEditEvents_Open(QLabel *)
{
}

void PolicyPage::ComboPolicyTamselEditEvents_Change(QComboBox *)
{
}

void PolicyPage::ComboPolicyTamselEditEvents_Open(QComboBox *)
{
}

void PolicyPage::ComboPolicyTamselEditEvents_GotFocus(QComboBox *)
{
}

void PolicyPage::LblPolicyEditTamselATCommand_Open(QLabel *)
{
}

bool PolicyPage::TextAreaPolicyEditTamselATCommand_ConstructContextualMenu(QPlainTextEdit *, QMenu *, int, int)
{
    return false;
}

bool PolicyPage::TextAreaPolicyEditTamselATCommand_ContextualMenuAction(QPlainTextEdit *, QAction *)
{
    return false;
}

bool PolicyPage::TextAreaPolicyEditTamselATCommand_KeyDown(QPlainTextEdit *, const QString &)
{
    return false;
}

void PolicyPage::TextAreaPolicyEditTamselATCommand_TextChange(QPlainTextEdit *)
{
}

void PolicyPage::TextAreaPolicyEditTamselATCommand_Open(QPlainTextEdit *)
{
}

void PolicyPage::TextAreaPolicyEditTamselATCommand_LostFocus(QPlainTextEdit *)
{
}

void PolicyPage::LblPolicyEditTamselTrace_Open(QLabel *)
{
}

bool PolicyPage::TFPolicyEditTamselTrace_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void PolicyPage::TFPolicyEditTamselTrace_TextChange(QLineEdit *)
{
}

bool PolicyPage::TFPolicyEditTamselTrace_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool PolicyPage::TFPolicyEditTamselTrace_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

void PolicyPage::TFPolicyEditTamselTrace_Open(QLineEdit *)
{
}

void PolicyPage::TFPolicyEditTamselTrace_LostFocus(QLineEdit *)
{
}

void PolicyPage::ComboPolicyCommandAT_Change(QComboBox *)
{
}

void PolicyPage::ComboPolicyCommandAT_GotFocus(QComboBox *)
{
}

bool PolicyPage::CanvasPolicyHelp_MouseDown(platform::ImageCanvas *, int, int)
{
    return false;
}

void PolicyPage::CanvasPolicyHelp_MouseEnter(platform::ImageCanvas *)
{
}

void PolicyPage::CanvasPolicyHelp_MouseExit(platform::ImageCanvas *)
{
}

void PolicyPage::CanvasPolicyHelp_MouseUp(platform::ImageCanvas *, int, int)
{
}

void PolicyPage::LblPolicyTamselDescription_Open(QLabel *)
{
}

void PolicyPage::TFPolicyUsersEditTrace_Open(QLineEdit *)
{
}

void PolicyPage::TFPolicyUsersEditTrace_TextChange(QLineEdit *)
{
}

bool PolicyPage::TFPolicyUsersEditTrace_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool PolicyPage::TFPolicyUsersEditTrace_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

bool PolicyPage::TFPolicyUsersEditTrace_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void PolicyPage::TFPolicyUsersEditTrace_LostFocus(QLineEdit *)
{
}

void PolicyPage::LblPolicyTamselEditEvents1_Open(QLabel *)
{
}

void PolicyPage::LblPolicyTamselEditEvents2_Open(QLabel *)
{
}

void PolicyPage::ComboPolicyTamselEditEvents1_Change(QComboBox *)
{
}

void PolicyPage::ComboPolicyTamselEditEvents1_Open(QComboBox *)
{
}

void PolicyPage::ComboPolicyTamselEditEvents1_GotFocus(QComboBox *)
{
}

void PolicyPage::ComboPolicyTamselEditEvents2_Change(QComboBox *)
{
}

void PolicyPage::ComboPolicyTamselEditEvents2_Open(QComboBox *)
{
}

void PolicyPage::ComboPolicyTamselEditEvents2_GotFocus(QComboBox *)
{
}

// Web link form for firmware 5 and later (P008, panel 8)

void PolicyPage::LblPolicyWebMaxTimeV500_Open(QLabel *)
{
}

void PolicyPage::LblPolicyWebMinTimeV500_Open(QLabel *)
{
}

void PolicyPage::LblPolicyWebEditTraceV500_Open(QLabel *)
{
}

void PolicyPage::TFPolicyWebEditTraceV500_Open(QLineEdit *)
{
}

void PolicyPage::TFPolicyWebEditTraceV500_TextChange(QLineEdit *)
{
}

bool PolicyPage::TFPolicyWebEditTraceV500_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool PolicyPage::TFPolicyWebEditTraceV500_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

bool PolicyPage::TFPolicyWebEditTraceV500_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void PolicyPage::TFPolicyWebEditTraceV500_LostFocus(QLineEdit *)
{
}

void PolicyPage::ComboPolicyWebMinTimeV500_Change(QComboBox *)
{
}

void PolicyPage::ComboPolicyWebMinTimeV500_Open(QComboBox *)
{
}

void PolicyPage::ComboPolicyWebMinTimeV500_GotFocus(QComboBox *)
{
}

void PolicyPage::ComboPolicyWebMaxTimeV500_Change(QComboBox *)
{
}

void PolicyPage::ComboPolicyWebMaxTimeV500_Open(QComboBox *)
{
}

void PolicyPage::ComboPolicyWebMaxTimeV500_GotFocus(QComboBox *)
{
}

void PolicyPage::LblPolicyWebDescription1_Open(QLabel *)
{
}

bool PolicyPage::TFPolicyWebEditID1_ConstructContextualMenu(QLineEdit *, QMenu *, int, int)
{
    return false;
}

bool PolicyPage::TFPolicyWebEditID1_ContextualMenuAction(QLineEdit *, QAction *)
{
    return false;
}

bool PolicyPage::TFPolicyWebEditID1_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void PolicyPage::TFPolicyWebEditID1_Open(QLineEdit *)
{
}

// Heading

void PolicyPage::LblGroupPolicyPrompt1_Open(QLabel *)
{
}

// List pane

void PolicyPage::CanvasGroupsPolicy_MouseUp(platform::ImageCanvas *, int, int)
{
}

bool PolicyPage::CanvasGroupsPolicy_MouseDown(platform::ImageCanvas *, int, int)
{
    return false;
}

void PolicyPage::CanvasGroupsPolicy_MouseEnter(platform::ImageCanvas *)
{
}

void PolicyPage::CanvasGroupsPolicy_MouseExit(platform::ImageCanvas *)
{
}

bool PolicyPage::PolicyListbox_CellBackgroundPaint(platform::ListBox *, QPainter *, int, int)
{
    return false;
}

bool PolicyPage::PolicyListbox_CellTextPaint(platform::ListBox *, QPainter *, int, int, int, int)
{
    return false;
}

bool PolicyPage::PolicyListbox_CellClick(platform::ListBox *, int, int, int, int)
{
    return false;
}

void PolicyPage::PolicyListbox_KeyUp(platform::ListBox *, const QString &)
{
}

bool PolicyPage::PolicyListbox_KeyDown(platform::ListBox *, const QString &)
{
    return false;
}

bool PolicyPage::PolicyListbox_MouseDown(platform::ListBox *, int, int)
{
    return false;
}

void PolicyPage::PolicyListbox_MouseUp(platform::ListBox *, int, int)
{
}

void PolicyPage::CanvasEditPolicy_MouseUp(platform::ImageCanvas *control, int, int)
{
    pages::EditToolbarUp(control, EditToolbar(this));
}

void PolicyPage::CanvasEditPolicy_MouseExit(platform::ImageCanvas *control)
{
    pages::EditToolbarExit(control, EditToolbar(this));
}

void PolicyPage::CanvasEditPolicy_MouseEnter(platform::ImageCanvas *control)
{
    pages::EditToolbarEnter(control, EditToolbar(this));
}

bool PolicyPage::CanvasEditPolicy_MouseDown(platform::ImageCanvas *control, int, int)
{
    return pages::EditToolbarDown(control, EditToolbar(this));
}

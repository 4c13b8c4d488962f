/*
 * Holds the steps that the Policy forms' show and write operations have in common. A show
 * typically asks Arrives first, applies ShowByTags when that is true, fills its controls through
 * Cell, Number and Select, and ends with Finish. The cell readers look up SelectedRow anew at each
 * call, so it must stay the same throughout a show.
 */
#include "corvane/pages/policy/PolicyFormSupport.h"

#include "corvane/pages/policy/ModulePolicy.h"
#include "corvane/pages/policy/PolicyRecords.h"
#include "corvane/records/MainModule.h"
#include "corvane/shell/WindowMain.h"
#include "platform/ImageCanvas.h"
#include "platform/ListBox.h"
#include "platform/PagePanel.h"

#include <QComboBox>
#include <QLabel>

namespace PolicyForm {

namespace {

platform::ListBox *List() { return WindowMainInstance()->PolicyListbox(); }

bool IsSelectedRow() { return ModulePolicy::SelectedRow >= 0 && ModulePolicy::SelectedRow < List()->RowCount(); }

} // namespace

QString Cell(int column) { return IsSelectedRow() ? List()->Cell(ModulePolicy::SelectedRow, column) : QString(); }

bool Applies(int column)
{
    // Without a row there is no tag to ask, and the field counts as applying.
    if (!IsSelectedRow())
        return true;
    const QString tag = List()->CellTag(ModulePolicy::SelectedRow, column).toString();
    return tag.compare(QLatin1String("z"), Qt::CaseInsensitive) != 0;
}

bool Arrives(int form, const QPixmap *icon)
{
    WindowMain *w = WindowMainInstance();
    // Does not switch the panel itself; the caller does that once the form is laid out.
    if (w->PagePanelPolicy()->Value() == form)
        return false;
    if (w->CanvasPolicyIcon(1)->Backdrop() != icon)
        w->CanvasPolicyIcon(1)->SetBackdrop(icon);
    return true;
}

void ShowByTags(const std::vector<FieldControls> &fields)
{
    for (const FieldControls &field : fields) {
        const bool shown = Applies(field.column);
        for (QWidget *control : field.controls)
            control->setVisible(shown);
    }
}

void ShowHeader()
{
    WindowMain *w = WindowMainInstance();
    w->LblPolicyIndex()->setText(Cell(0));
    w->LblGroupPolicyPrompt1()->setText(Cell(1));
}

void Finish(int form)
{
    platform::PagePanel *forms = WindowMainInstance()->PagePanelPolicy();
    if (forms->Value() != form)
        forms->SetValue(form);
    MainModule::RowEditPending = false;
}

int Row(const QComboBox *popup) { return qMax(0, popup->currentIndex()); }

void Select(QComboBox *popup, int row)
{
    // An empty popup would give qBound an upper limit of -1, below its lower one. Otherwise the
    // row is clamped: 75 in a popup of 60 rows selects row 59.
    if (popup->count() > 0)
        popup->setCurrentIndex(qBound(0, row, popup->count() - 1));
}

// isEnabled would also be false when a container is disabled; this attribute is set by disabling
// the control itself.
bool OwnEnabled(const QWidget *control) { return !control->testAttribute(Qt::WA_ForceDisabled); }

int Number(int column) { return PolicyRecords::CellNumber(Cell(column)); }

} // namespace PolicyForm

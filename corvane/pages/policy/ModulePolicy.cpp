#include "corvane/pages/policy/ModulePolicy.h"

#include "corvane/pages/common/RecordRows.h"
#include "corvane/records/FactoryDefaults.h"
#include "corvane/records/MainModule.h"
#include "corvane/shell/WindowMain.h"
#include "platform/ListBox.h"
#include "platform/PagePanel.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace ModulePolicy {

int SelectedRow = -1;

namespace {

constexpr int TamselForm = 7;

QString SelectedRecordId()
{
    platform::ListBox *list = WindowMainInstance()->PolicyListbox();
    return SelectedRow >= 0 && SelectedRow < list->RowCount() ? list->Cell(SelectedRow, 0) : QString();
}

// The fields the pane shows as they stand in the row: the name, trace and
// AT command of a Tamsel rule; the other cells pass through unchanged.
pages::RecordPage Page(const QString &recordId)
{
    WindowMain *w = WindowMainInstance();
    pages::RecordPage page{w->PolicyListbox(), &SelectedRow, w->LblPolicyIndex(), {}};
    if (PolicyFormOfRecord(recordId) == TamselForm)
        page.fields = {pages::TextField(1, w->TFPolicyTamselEditName()),
                       pages::TextField(3, w->TFPolicyEditTamselTrace()),
                       pages::TextArea(4, w->TextAreaPolicyEditTamselATCommand())};
    return page;
}

} // namespace

int PolicyFormOfRecord(const QString &recordId)
{
    static const QStringList ids = {"P001", "P002", "P003", "P004", "P005", "P006", "P007"};
    static const int forms[] = {1, 1, 1, 2, 3, 4, 5};
    const qsizetype at = ids.indexOf(recordId);
    if (at >= 0)
        return forms[at];
    if (recordId == QLatin1String("P008"))
        return MainModule::FirmwareAtLeast(5) ? 8 : 6;
    if (recordId.size() == 4 && recordId.startsWith(QLatin1Char('P'))) {
        bool number = false;
        const int n = recordId.mid(1).toInt(&number);
        if (number && n >= 11 && n <= 20)
            return TamselForm;
    }
    return 0;
}

void ShowPolicyRecord()
{
    const QString id = SelectedRecordId();
    const int form = PolicyFormOfRecord(id);
    if (form == 0)
        return;
    WindowMainInstance()->PagePanelPolicy()->SetValue(form);
    pages::ShowRowRecord(Page(id));
}

void WritePolicyRecord() { pages::WriteRowRecord(Page(SelectedRecordId()), SelectedRow, false); }

bool WriteDefaultPolicyRecord(int row)
{
    return pages::WriteFactoryRecord(WindowMainInstance()->PolicyListbox(), row, MainModule::LoadDefaultPolicy);
}

bool ValidateEditPolicyUsers() { return true; }
bool ValidateEditPolicyCallsIn() { return true; }
bool ValidateEditPolicyCallsOut() { return true; }
bool ValidateEditPolicySmsIn() { return true; }
bool ValidateEditPolicySmsOut() { return true; }
bool ValidateEditPolicyWeb() { return true; }
bool ValidateEditPolicyTamsel() { return true; }
bool ValidateEditPolicyWebV500() { return true; }

void resetForTests() { SelectedRow = -1; }

} // namespace ModulePolicy

// The checks of the System forms before a record is confirmed. The first
// field that fails is reported by a beep, its whole text selected and the
// focus; hidden fields are not examined.
#include "corvane/pages/system/ModuleSystem.h"

#include "corvane/device/InputChecks.h"
#include "corvane/pages/system/SystemEditor.h"
#include "corvane/shell/WindowMain.h"
#include "platform/ListBox.h"

#include <QLineEdit>

namespace ModuleSystem {

namespace {

enum class Rule { FieldText, Phone, Email, Port };

// One field with its rule; defaultPort is read for Rule::Port only and may stay null for the
// others.
struct FieldCheck {
    QLineEdit *field;
    Rule rule;
    const char *defaultPort = nullptr;
};

// Phone and Email accept an empty field, so those entries are optional; what an empty text means
// for the other two rules is left to the systemeditor functions.
bool Passes(const FieldCheck &check)
{
    QLineEdit *field = check.field;
    switch (check.rule) {
    case Rule::FieldText:
        return systemeditor::PassesFieldTextRule(field->text());
    case Rule::Phone:
        return field->text().isEmpty() || MainModule::IsValidPrefixedNumber(field->text(), true);
    case Rule::Email:
        return field->text().isEmpty() || MainModule::IsValidEmail(field->text());
    case Rule::Port: {
        // The port rule works on a copy and may change it. The field is written only when the text
        // differs, since setText would otherwise reset the cursor and undo history for nothing.
        QString text = field->text();
        const bool passes = systemeditor::ApplyPortRule(text, QString::fromLatin1(check.defaultPort));
        if (text != field->text())
            field->setText(text);
        return passes;
    }
    }
    // Each present rule returns inside the switch; a new one without a case would end here and
    // pass unchecked.
    return true;
}

// Checks run in list order and stop at the first failure, so port fields after it are not
// adjusted.
bool CheckFields(std::initializer_list<FieldCheck> checks)
{
    for (const FieldCheck &check : checks) {
        // isHidden is true only for a field hidden itself; one that is merely inside a hidden
        // parent is still checked.
        if (check.field->isHidden())
            continue;
        if (!Passes(check)) {
            // Comes after Passes has written back any changed port, so the selection covers the
            // text now in the field.
            systemeditor::RefuseField(check.field);
            return false;
        }
    }
    return true;
}

WindowMain *W() { return WindowMainInstance(); }

} // namespace

bool ValidateEditSystemDevice()
{
    return CheckFields({{W()->TFSystemDeviceEditName(), Rule::FieldText},
                        {W()->TFSystemDeviceEditPhone(), Rule::Phone},
                        {W()->TFSystemDeviceEditEmail(), Rule::Email},
                        {W()->TFSystemDeviceEditPassword(), Rule::FieldText}});
}

bool ValidateEditSystemAPN()
{
    return CheckFields({{W()->TFSystemApnEdit(), Rule::FieldText},
                        {W()->TFSystemApnEditUser(), Rule::FieldText},
                        {W()->TFSystemApnEditPassword(), Rule::FieldText}});
}

bool ValidateEditSystemSMTP()
{
    // The default "25" is the port FactoryRecord puts into Y003; the two should change together.
    return CheckFields({{W()->TFSystemSmtpEdit(), Rule::FieldText},
                        {W()->TFSystemSmtpEditPort(), Rule::Port, "25"},
                        {W()->TFSystemSmtpEditUser(), Rule::FieldText},
                        {W()->TFSystemSmtpEditPassword(), Rule::FieldText}});
}

bool ValidateEditSystemPOP3()
{
    // Likewise "110" matches the port in the factory Y004 record.
    return CheckFields({{W()->TFSystemPop3Edit(), Rule::FieldText},
                        {W()->TFSystemPop3EditPort(), Rule::Port, "110"},
                        {W()->TFSystemPop3EditUser(), Rule::FieldText},
                        {W()->TFSystemPop3EditPassword(), Rule::FieldText}});
}

bool ValidateEditSystemTWITTER()
{
    WindowMain *w = W();
    platform::ListBox *list = w->SystemListbox();
    // The range test keeps Cell from being asked for a row that is not there. A "1" in column 3 of
    // the selected row passes the form whatever its fields hold.
    if (SelectedRow >= 0 && SelectedRow < list->RowCount() && list->Cell(SelectedRow, 3) == QLatin1String("1"))
        return true;
    // Both texts must be non-empty, and a space counts as text. A failure here only returns false,
    // without going through RefuseField.
    return !w->TFSystemTwitterEditAccount()->text().isEmpty() && !w->TFSystemTwitterEditShortCode()->text().isEmpty();
}

} // namespace ModuleSystem

// The checks that the Policy forms' confirm button runs before the page module
// writes the shown record. A refused field beeps and takes the focus (a text
// with its whole text selected); nothing is written then. A field that the
// model lacks is hidden and never checked.
#include "corvane/pages/policy/ModulePolicy.h"

#include "corvane/pages/common/RecordRows.h"
#include "corvane/shell/WindowMain.h"
#include "platform/MessageBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

WindowMain *W() { return WindowMainInstance(); }

// A trace text goes into a record line as it stands: no double quote, no
// comma.
bool TracePasses(QLineEdit *trace)
{
    if (trace->isHidden())
        return true;
    return pages::FieldPasses(trace, pages::FreeOfQuoteAndComma(trace->text()));
}

} // namespace

namespace ModulePolicy {

bool ValidateEditPolicyUsers() { return TracePasses(W()->TFPolicyUsersEditTrace()); }
bool ValidateEditPolicyCallsIn() { return TracePasses(W()->TFPolicyCallsInEditTrace()); }
bool ValidateEditPolicyCallsOut() { return TracePasses(W()->TFPolicyCallsOutEditTrace()); }
bool ValidateEditPolicySmsIn() { return TracePasses(W()->TFPolicySmsInEditTrace()); }
bool ValidateEditPolicySmsOut() { return TracePasses(W()->TFPolicySmsOutEditTrace()); }
bool ValidateEditPolicyWebV500() { return TracePasses(W()->TFPolicyWebEditTraceV500()); }

// The shortest interval between web connections is 5 minutes: a shorter one
// is raised to it without a word.
bool ValidateEditPolicyWeb()
{
    QComboBox *hours = W()->ComboPolicyWebTime(0);
    QComboBox *minutes = W()->ComboPolicyWebTime(1);
    if (!hours->isHidden() && hours->currentIndex() == 0 && minutes->currentIndex() < 5)
        minutes->setCurrentIndex(5);
    return TracePasses(W()->TFPolicyWebEditTrace());
}

// A rule needs a name and an event row chosen (its "NONE" row counts); its AT
// text holds no line break.
bool ValidateEditPolicyTamsel()
{
    QLineEdit *name = W()->TFPolicyTamselEditName();
    if (!name->isHidden() && name->text().isEmpty()) {
        platform::Beep();
        name->setFocus(Qt::OtherFocusReason);
        return false;
    }
    bool allUnset = true;
    for (QComboBox *events : {W()->ComboPolicyTamselEditEvents(), W()->ComboPolicyTamselEditEvents1(),
                              W()->ComboPolicyTamselEditEvents2()}) {
        if (events->isHidden() || events->currentIndex() != -1)
            allUnset = false;
    }
    if (allUnset) {
        platform::Beep();
        W()->ComboPolicyTamselEditEvents()->setFocus(Qt::OtherFocusReason);
        return false;
    }
    QPlainTextEdit *command = W()->TextAreaPolicyEditTamselATCommand();
    const QString text = command->toPlainText();
    if (!command->isHidden() && (text.contains(QChar(10)) || text.contains(QChar(13)))) {
        pages::RefuseField(command);
        return false;
    }
    return true;
}

} // namespace ModulePolicy

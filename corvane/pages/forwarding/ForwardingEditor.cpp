// The handlers of the Forwarding page's heading and record form: captions in
// the program's language, the recipient's rule that enables the rest of the
// form, the key filters, the clean-up and checks when a field loses the
// focus, the edit mark and the context menus.
#include "corvane/pages/forwarding/ForwardingPage.h"

#include "corvane/device/InputChecks.h"
#include "corvane/pages/common/FieldBehaviours.h"
#include "corvane/pages/common/RecordRows.h"
#include "corvane/pages/common/KeyFilters.h"
#include "corvane/pages/common/TextFieldMenu.h"
#include "corvane/records/MainModule.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/ListBox.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

namespace K = ModuleDynamicConstant;

constexpr int KeywordCount = 5;

void MarkEditedWhenEnabled(const QWidget *control) { fields::MarkIfEnabled(control); }

void SetTextIfChanged(QLineEdit *field, const QString &text)
{
    if (field->text() != text)
        field->setText(text);
}

bool PhoneMenu(QLineEdit *field, QMenu *base)
{
    if (!field->isEnabled())
        return false;
    const bool clipboardItems = TextFieldMenu::AppendClipboardItems(field, base);
    TextFieldMenu::AppendSpecialRecipientItems(field, base, clipboardItems);
    return true;
}

} // namespace

// A field that is no longer on show (its page was left, or the window
// closed) is not called back: the focus cannot return to it. Nor is a field
// whose focus went to the page's record list: the edit toolbar moves it
// there before its form check, which then signals the same field, and a
// row left with the edit pending asks first.
void ForwardingPage::RefuseLeftField(QLineEdit *field)
{
    if (QApplication::focusWidget() == ForwardingListbox())
        return;
    fields::RefuseOnLeaving(field);
}

// Heading

void ForwardingPage::LblGroupForwardingPrompt1_Open(QLabel *control)
{
    control->setText(K::KTooltipForwarding(MainModule::Language));
}

// Record form

void ForwardingPage::LblFarwardingEditRecipient_Open(QLabel *control)
{
    control->setText(K::KTooltipEditForwardingRecipient(MainModule::Language));
}

void ForwardingPage::TFFarwardingEditRecipient_TextChange(QLineEdit *control)
{
    const bool given = !control->text().isEmpty();
    TFForwardingEditSender()->setEnabled(given);
    RBForwardingEditOpAND()->setEnabled(given);
    RBForwardingEditOpOR()->setEnabled(given);
    for (int keyword = 0; keyword < KeywordCount; ++keyword)
        TFForwardingEditKeyword(keyword)->setEnabled(given);
    MarkEditedWhenEnabled(control);
}

bool ForwardingPage::TFFarwardingEditRecipient_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return TextFieldMenu::Act(control, hitItem);
}

bool ForwardingPage::TFFarwardingEditRecipient_KeyDown(QLineEdit *, const QString &)
{
    return false;
}

void ForwardingPage::TFFarwardingEditRecipient_LostFocus(QLineEdit *control)
{
    if (!control->isVisible())
        return;
    fields::CleanUp(control);
    const QString text = control->text();
    if (!MainModule::IsValidDialString(text, false) && !MainModule::IsValidEmail(text))
        RefuseLeftField(control);
}

bool ForwardingPage::TFFarwardingEditRecipient_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return PhoneMenu(control, base);
}

void ForwardingPage::TFFarwardingEditRecipient_Open(QLineEdit *control)
{
    control->clear();
}

void ForwardingPage::LblForwardingEditSender_Open(QLabel *control)
{
    control->setText(K::KTooltipEditForwardingSender(MainModule::Language));
}

bool ForwardingPage::TFForwardingEditSender_KeyDown(QLineEdit *control, const QString &key)
{
    if (key.isEmpty())
        return false;
    const int start = control->hasSelectedText() ? control->selectionStart() : control->cursorPosition();
    const int length = control->hasSelectedText() ? int(control->selectedText().size()) : 0;
    return KeyFilters::RefuseSenderKey(control->text(), start, length, key.at(0));
}

void ForwardingPage::TFForwardingEditSender_TextChange(QLineEdit *control)
{
    MarkEditedWhenEnabled(control);
}

bool ForwardingPage::TFForwardingEditSender_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return TextFieldMenu::Act(control, hitItem);
}

void ForwardingPage::TFForwardingEditSender_LostFocus(QLineEdit *control)
{
    if (!control->isVisible())
        return;
    SetTextIfChanged(control, MainModule::FilterPhoneInput(control->text(), false));
    if (!MainModule::IsValidDialString(control->text(), false))
        RefuseLeftField(control);
}

bool ForwardingPage::TFForwardingEditSender_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return PhoneMenu(control, base);
}

void ForwardingPage::TFForwardingEditSender_Open(QLineEdit *control)
{
    control->clear();
}

void ForwardingPage::RBForwardingEditOpAND_Action(QRadioButton *control)
{
    MarkEditedWhenEnabled(control);
}

void ForwardingPage::RBForwardingEditOpAND_Open(QRadioButton *control)
{
    control->setText(K::KForwardingOpAND(MainModule::Language));
}

void ForwardingPage::RBForwardingEditOpOR_Action(QRadioButton *control)
{
    MarkEditedWhenEnabled(control);
}

void ForwardingPage::RBForwardingEditOpOR_Open(QRadioButton *control)
{
    control->setText(K::KForwardingOpOR(MainModule::Language));
}

void ForwardingPage::LblForwardingEditKeyword_Open(QLabel *control)
{
    control->setText(K::KTooltipEditForwardingKeyword(MainModule::Language));
}

void ForwardingPage::TFForwardingEditKeyword_Open(QLineEdit *control)
{
    control->clear();
}

void ForwardingPage::TFForwardingEditKeyword_TextChange(QLineEdit *control)
{
    MarkEditedWhenEnabled(control);
}

bool ForwardingPage::TFForwardingEditKeyword_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    // The keywords offer their menu whether enabled or not.
    TextFieldMenu::AppendClipboardItems(control, base);
    return true;
}

bool ForwardingPage::TFForwardingEditKeyword_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return TextFieldMenu::Act(control, hitItem);
}

void ForwardingPage::TFForwardingEditKeyword_LostFocus(QLineEdit *control)
{
    QLineEdit *member = TFForwardingEditKeyword(pages::IndexOf(control));
    if (!member || !pages::IsShownOnPage(member) || !member->isVisible())
        return;
    fields::CleanUp(member);
    const QString text = member->text();
    if (!text.isEmpty() && (text.contains(QLatin1Char(' ')) || text.contains(QLatin1Char('"'))))
        RefuseLeftField(member);
}

bool ForwardingPage::TFForwardingEditKeyword_KeyDown(QLineEdit *, const QString &key)
{
    return !key.isEmpty() && KeyFilters::RefuseKeywordKey(key.at(0).unicode());
}

void ForwardingPage::LblForwardingDescription_Open(QLabel *control)
{
    fields::ShowDescription(control, K::KDescriptionForwarding);
}

// The handlers of the Interactive SMS page's heading and record form: the
// captions in the program's language, the SMS text's key filter, its
// clean-up when it loses the focus, the edit mark and its context menu.
#include "corvane/pages/interactivesms/InteractiveSmsPage.h"

#include "corvane/device/InputChecks.h"
#include "corvane/pages/common/FieldBehaviours.h"
#include "corvane/pages/common/KeyFilters.h"
#include "corvane/pages/common/TextFieldMenu.h"
#include "corvane/records/MainModule.h"
#include "corvane/texts/ModuleDynamicConstant.h"

#include <QLabel>
#include <QLineEdit>

namespace {

namespace K = ModuleDynamicConstant;

} // namespace

// Heading

void InteractiveSmsPage::LblGroupInteractiveSmsPrompt1_Open(QLabel *control)
{
    control->setText(K::KTooltipInteractiveSMS(MainModule::Language));
}

// Record form

void InteractiveSmsPage::LblInteractiveSmsEditSmsText_Open(QLabel *control)
{
    control->setText(K::KTooltipEditInteractiveSmsText(MainModule::Language));
}

bool InteractiveSmsPage::TFInteractiveSmsEditSmsText_KeyDown(QLineEdit *, const QString &key)
{
    return !key.isEmpty() && KeyFilters::RefuseSmsTextKey(fields::KeyCode(key));
}

void InteractiveSmsPage::TFInteractiveSmsEditSmsText_TextChange(QLineEdit *control)
{
    fields::MarkIfEnabled(control);
}

bool InteractiveSmsPage::TFInteractiveSmsEditSmsText_ConstructContextualMenu(QLineEdit *control, QMenu *base, int,
                                                                            int)
{
    return fields::EditMenu(control, base);
}

bool InteractiveSmsPage::TFInteractiveSmsEditSmsText_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return TextFieldMenu::Act(control, hitItem);
}

void InteractiveSmsPage::TFInteractiveSmsEditSmsText_Open(QLineEdit *control)
{
    control->clear();
}

void InteractiveSmsPage::TFInteractiveSmsEditSmsText_LostFocus(QLineEdit *control)
{
    fields::CleanUp(control);
}

void InteractiveSmsPage::LblInteractiveSmsDescription_Open(QLabel *control) { fields::ShowDescription(control, K::KDescriptionInteractiveSms); }

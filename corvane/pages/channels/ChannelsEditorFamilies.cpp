#include "corvane/pages/channels/ChannelsEditorFamilies.h"

#include "corvane/device/InputChecks.h"
#include "corvane/pages/channels/ChannelsEditorRules.h"
#include "corvane/pages/common/FieldBehaviours.h"
#include "corvane/pages/common/RecordRows.h"
#include "corvane/pages/common/TextFieldMenu.h"
#include "corvane/records/MainModule.h"
#include "corvane/texts/ModuleDynamicConstant.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTimer>

namespace ChannelsEditor {

bool ConstructMenu(QLineEdit *field, QMenu *base)
{
    if (!field->isEnabled())
        return false;
    TextFieldMenu::AppendClipboardItems(field, base);
    return true;
}

bool MenuAction(QLineEdit *field, QAction *chosen, Paste paste)
{
    return TextFieldMenu::Act(field, chosen, paste == Paste::TakesFocus);
}

bool ConstructCopyMenu(QLineEdit *field, QMenu *base)
{
    if (!field->isEnabled())
        return false;
    if (field->hasSelectedText())
        base->addAction(ModuleDynamicConstant::KPopupMenuCopy(MainModule::Language))->setData(QStringLiteral("Copy"));
    return true;
}

bool CopyAction(QLineEdit *field, const QAction *chosen)
{
    if (chosen && chosen->data().toString() == QLatin1String("Copy") && field->hasSelectedText())
        QGuiApplication::clipboard()->setText(field->selectedText());
    return true;
}

bool RefuseTextKey(const QString &key) { return ChannelsEditorRules::RefuseTextKey(ChannelsEditorRules::KeyCode(key)); }

bool RefuseNumericKey(const QString &key)
{
    return ChannelsEditorRules::RefuseNumericKey(ChannelsEditorRules::KeyCode(key));
}

bool RefuseThresholdKey(const QLineEdit *field, const QString &key, bool minusAllowed)
{
    const int start = field->hasSelectedText() ? field->selectionStart() : field->cursorPosition();
    const int length = field->hasSelectedText() ? int(field->selectedText().size()) : 0;
    return ChannelsEditorRules::RefuseThresholdKey(ChannelsEditorRules::KeyCode(key), minusAllowed, field->text(), start,
                                                   length, TypingLimit(field));
}

void SetTypingLimit(QLineEdit *field, int limit) { TextFieldMenu::SetTypingLimit(field, limit); }

int TypingLimit(const QLineEdit *field) { return TextFieldMenu::TypingLimit(field); }

// Unlike fields::RefuseOnLeaving, the focus goes back at once, from within
// the leaving check (the Channels forms' refusals and their tests rely on
// the focus being back when the check returns); only the selection waits
// for the focus change to end.
void RefuseOnLeaving(QWidget *field)
{
    static bool refusing = false;
    if (refusing)
        return;
    refusing = true;
    pages::RefuseField(field);
    refusing = false;
    // A text field that the user left drops its selection once its leaving
    // check has run: its text is selected again when the focus change is
    // over, as long as the focus stayed in it.
    if (auto *line = qobject_cast<QLineEdit *>(field)) {
        QTimer::singleShot(0, line, [line] {
            if (line->hasFocus())
                line->selectAll();
        });
    }
}

void CheckThresholdOnLeaving(QLineEdit *field, int low, int high)
{
    const QString cleaned = MainModule::FilterPhoneInput(field->text(), true);
    if (cleaned != field->text())
        field->setText(cleaned);
    if (!cleaned.isEmpty() && !ChannelsEditorRules::IsWholeNumberWithin(cleaned, low, high))
        RefuseOnLeaving(field);
}

void CleanUp(QLineEdit *field) { fields::CleanUp(field); }

void SetEnabled(std::initializer_list<QWidget *> controls, bool enabled)
{
    for (QWidget *control : controls)
        control->setEnabled(enabled);
}

void EnableCaptions(QRadioButton *disable, QRadioButton *second, const QString &secondCaption)
{
    disable->setText(ModuleDynamicConstant::KDisable(MainModule::Language));
    second->setText(secondCaption);
}

namespace {

// The member's index in its set, -1 for a popup of no member.
int MemberIndex(const QComboBox *popup, const ChannelsLists::TimePopups &set)
{
    for (int index = 0; index < int(set.size()); ++index) {
        if (set[index] == popup)
            return index;
    }
    return -1;
}

} // namespace

void TimePopupOpen(QComboBox *popup, const ChannelsLists::TimePopups &set)
{
    const int index = MemberIndex(popup, set);
    if (index >= 0)
        ChannelsLists::FillActivationTimePopup(popup, index);
}

void TimePopupChange(QComboBox *popup, const ChannelsLists::TimePopups &set)
{
    const int index = MemberIndex(popup, set);
    if (index < 0 || !popup->isEnabled())
        return;
    if (index == 0 || index == 1)
        ChannelsLists::UpdateSecondsRow(set);
    MarkPopupChange(popup);
}

} // namespace ChannelsEditor

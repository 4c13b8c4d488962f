// The handlers of the SM users form: the header and label captions, the name
// field and the number field with their key filters, clean-up on leaving and
// shortcut menus.
#include "corvane/pages/smusers/SMUsersEditor.h"

#include "corvane/device/InputChecks.h"
#include "corvane/pages/common/FieldBehaviours.h"
#include "corvane/pages/common/KeyFilters.h"
#include "corvane/pages/common/TextFieldMenu.h"
#include "corvane/pages/smusers/SMUsersPage.h"
#include "corvane/records/MainModule.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/MessageBox.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

namespace SMUsersEditor {

// An empty key text is let through; otherwise only its first character is judged.
bool NameKeyRefused(const QString &key)
{
    if (key.isEmpty())
        return false;
    return KeyFilters::RefuseTextKey(key.at(0).unicode(), u"\",");
}

// Builds the text before the key takes effect, so that it can be judged beforehand. With "12345",
// caret 1, "23" selected and "9" typed, the part from the caret is "2345", which shrinks to "45",
// and the result is "1945". The caret has to be the selection's start, or the selected text is not
// found where it stands.
QString NumberCandidate(const QString &text, int caret, const QString &selected, QChar typed)
{
    QString rest = text.mid(caret);
    if (!selected.isEmpty()) {
        const int at = int(rest.indexOf(selected));
        if (at >= 0)
            rest.remove(at, selected.size());
    }
    return text.left(caret) + typed + rest;
}

bool NumberKeyRefused(const QString &text, int caret, const QString &selected, const QString &key)
{
    if (key.isEmpty())
        return false;
    const QChar typed = key.at(0);
    // Editing keys pass ahead of the character test, which would refuse them.
    if (KeyFilters::IsEditingKey(typed.unicode()))
        return false;
    // QChar::isDigit also accepts the digits of other scripts; the limit of 128 leaves only 0 to
    // 9.
    const bool numberCharacter = typed.isDigit() && typed.unicode() < 128;
    if (!numberCharacter && typed != QLatin1Char('#') && typed != QLatin1Char('*') && typed != QLatin1Char('+'))
        return true;
    // The whole resulting text is judged, so each intermediate text on the way to a full number
    // must itself satisfy IsValidUserNumber to be typed.
    return !MainModule::IsValidUserNumber(NumberCandidate(text, caret, selected, typed));
}

} // namespace SMUsersEditor

namespace {

QString Lang() { return MainModule::Language; }

// After selecting from left to right the cursor stands at the selection's end, but NumberCandidate
// needs its start: with "23" selected in "12345" this gives 1, not 3.
int CaretOf(const QLineEdit *field) { return field->hasSelectedText() ? field->selectionStart() : field->cursorPosition(); }

} // namespace

// Header and labels

void SMUsersPage::LblGroupSMUserPrompt1_Open(QLabel *control)
{
    control->setText(ModuleDynamicConstant::KTooltipSMUsers(Lang()));
}

void SMUsersPage::LblSMUsersEditName_Open(QLabel *control)
{
    control->setText(ModuleDynamicConstant::KTooltipEditName(Lang()));
}

void SMUsersPage::LblSMUsersEditNumber_Open(QLabel *control)
{
    control->setText(ModuleDynamicConstant::KTooltipEditPhoneNumber(Lang()));
}

void SMUsersPage::LblSMUsersDescription_Open(QLabel *control) { fields::ShowDescription(control, ModuleDynamicConstant::KDescriptionSMUsers); }

// Name field

void SMUsersPage::TFSMUsersEditName_Open(QLineEdit *control) { control->clear(); }

bool SMUsersPage::TFSMUsersEditName_KeyDown(QLineEdit *, const QString &key)
{
    return SMUsersEditor::NameKeyRefused(key);
}

void SMUsersPage::TFSMUsersEditName_TextChange(QLineEdit *control)
{
    // Emptying the name disables the number field but leaves its text in place.
    TFSMUsersEditNumber()->setEnabled(!control->text().isEmpty());
    // Only a change in an enabled field counts as a pending edit.
    if (control->isEnabled())
        MainModule::RowEditPending = true;
}

bool SMUsersPage::TFSMUsersEditName_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    return fields::EditMenu(control, base);
}

bool SMUsersPage::TFSMUsersEditName_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return TextFieldMenu::Act(control, hitItem);
}

void SMUsersPage::TFSMUsersEditName_LostFocus(QLineEdit *control)
{
    // Pasted text does not pass the key filter character by character, so control characters are
    // taken out here.
    control->setText(MainModule::RemoveControlCharacters(control->text()));
}

// Number field

void SMUsersPage::TFSMUsersEditNumber_Open(QLineEdit *control) { control->clear(); }

bool SMUsersPage::TFSMUsersEditNumber_KeyDown(QLineEdit *control, const QString &key)
{
    return SMUsersEditor::NumberKeyRefused(control->text(), CaretOf(control), control->selectedText(), key);
}

void SMUsersPage::TFSMUsersEditNumber_TextChange(QLineEdit *control)
{
    if (control->isEnabled())
        MainModule::RowEditPending = true;
}

void SMUsersPage::TFSMUsersEditNumber_LostFocus(QLineEdit *control)
{
    // The filtered text is written back first, so the check below judges what the field really
    // holds.
    control->setText(MainModule::FilterPhoneInput(control->text(), false));
    if (!MainModule::IsValidUserNumber(control->text())) {
        platform::Beep();
        // The field drops its selection once it has lost the focus; take
        // both back right after.
        QTimer::singleShot(0, control, [control] {
            // With `control` as the timer's context, this does not run if the field is destroyed
            // first.
            control->selectAll();
            control->setFocus(Qt::OtherFocusReason);
        });
    }
}

bool SMUsersPage::TFSMUsersEditNumber_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    // Leaves before anything is appended, so a disabled field adds no items to the menu.
    if (!control->isEnabled())
        return false;
    // The SM users take the special recipients "##0" to "##4" only.
    const bool clipboardItems = TextFieldMenu::AppendClipboardItems(control, base);
    TextFieldMenu::AppendSpecialRecipientItems(control, base, clipboardItems, 0, 4);
    return true;
}

bool SMUsersPage::TFSMUsersEditNumber_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    return TextFieldMenu::Act(control, hitItem);
}

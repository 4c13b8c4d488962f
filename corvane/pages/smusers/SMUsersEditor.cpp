// The handlers of the SM users form: the header and label captions, the name
// field and the number field with their key filters, clean-up on leaving and
// shortcut menus.
#include "corvane/pages/smusers/SMUsersEditor.h"

#include "corvane/device/InputChecks.h"
#include "corvane/pages/smusers/SMUsersPage.h"
#include "corvane/records/MainModule.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/MessageBox.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

namespace SMUsersEditor {

namespace {

// Ctrl+C, Ctrl+V, Ctrl+X (and Enter); Backspace, left, right, Delete; Home,
// End, Tab: the keys both fields let through unchecked.
bool IsEditingKey(ushort code)
{
    switch (code) {
    case 3: case 22: case 24:
    case 8: case 28: case 29: case 127:
    case 1: case 4: case 9:
        return true;
    default:
        return false;
    }
}

} // namespace

bool NameKeyRefused(const QString &key)
{
    if (key.isEmpty())
        return false;
    const ushort code = key.at(0).unicode();
    if (IsEditingKey(code))
        return false;
    if (code == '"' || code == ',')
        return true;
    return !((code >= 32 && code <= 125) || code >= 128);
}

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
    if (IsEditingKey(typed.unicode()))
        return false;
    const bool numberCharacter = typed.isDigit() && typed.unicode() < 128;
    if (!numberCharacter && typed != QLatin1Char('#') && typed != QLatin1Char('*') && typed != QLatin1Char('+'))
        return true;
    return !MainModule::IsValidUserNumber(NumberCandidate(text, caret, selected, typed));
}

} // namespace SMUsersEditor

namespace {

const QString CutTag = QStringLiteral("Cut");
const QString CopyTag = QStringLiteral("Copy");
const QString PasteTag = QStringLiteral("Paste");

QString Lang() { return MainModule::Language; }

QString ClipboardText() { return QGuiApplication::clipboard()->text(); }

int CaretOf(const QLineEdit *field) { return field->hasSelectedText() ? field->selectionStart() : field->cursorPosition(); }

QAction *AddItem(QMenu *menu, const QString &caption, const QString &tag)
{
    QAction *item = menu->addAction(caption);
    item->setData(tag);
    return item;
}

// Cut and Copy while text is selected, Paste while the clipboard holds text;
// whether any item was added.
bool AddClipboardItems(QLineEdit *field, QMenu *menu)
{
    bool added = false;
    if (field->hasSelectedText()) {
        AddItem(menu, ModuleDynamicConstant::KPopupMenuCut(Lang()), CutTag);
        AddItem(menu, ModuleDynamicConstant::KPopupMenuCopy(Lang()), CopyTag);
        added = true;
    }
    if (!ClipboardText().isEmpty()) {
        AddItem(menu, ModuleDynamicConstant::KPopupMenuPaste(Lang()), PasteTag);
        added = true;
    }
    return added;
}

// Carries out a Cut, Copy or Paste item; false for any other tag. The pasted
// text goes in as it is; the field's limit still bounds it.
bool ClipboardAction(QLineEdit *field, const QString &tag)
{
    if (tag == CutTag || tag == CopyTag) {
        if (field->hasSelectedText()) {
            QGuiApplication::clipboard()->setText(field->selectedText());
            if (tag == CutTag) {
                const int start = field->selectionStart();
                field->setText(field->text().remove(start, field->selectedText().size()));
                field->setCursorPosition(start);
            }
        }
        return true;
    }
    if (tag == PasteTag) {
        const QString pasted = ClipboardText();
        if (pasted.isEmpty())
            return true;
        const int caret = CaretOf(field);
        const int replaced = field->hasSelectedText() ? int(field->selectedText().size()) : 0;
        const QString text = field->text();
        field->setText(text.left(caret) + pasted + text.mid(caret + replaced));
        field->setCursorPosition(caret + int(pasted.size()));
        field->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return false;
}

QString TagOf(const QAction *item) { return item ? item->data().toString() : QString(); }

struct SpecialRecipient {
    const char *token;
    QString (*caption)(const QString &);
};

const SpecialRecipient SpecialRecipients[] = {
    {"##0", ModuleDynamicConstant::KShortCutPhone00}, {"##1", ModuleDynamicConstant::KShortCutPhone01},
    {"##2", ModuleDynamicConstant::KShortCutPhone02}, {"##3", ModuleDynamicConstant::KShortCutPhone03},
    {"##4", ModuleDynamicConstant::KShortCutPhone04},
};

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

void SMUsersPage::LblSMUsersDescription_Open(QLabel *control)
{
    QString text = ModuleDynamicConstant::KDescriptionSMUsers(Lang());
    text.replace(QChar(13), QChar(10));
    control->setText(text);
}

// Name field

void SMUsersPage::TFSMUsersEditName_Open(QLineEdit *control) { control->clear(); }

bool SMUsersPage::TFSMUsersEditName_KeyDown(QLineEdit *, const QString &key)
{
    return SMUsersEditor::NameKeyRefused(key);
}

void SMUsersPage::TFSMUsersEditName_TextChange(QLineEdit *control)
{
    TFSMUsersEditNumber()->setEnabled(!control->text().isEmpty());
    if (control->isEnabled())
        MainModule::RowEditPending = true;
}

bool SMUsersPage::TFSMUsersEditName_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    if (!control->isEnabled())
        return false;
    AddClipboardItems(control, base);
    return true;
}

bool SMUsersPage::TFSMUsersEditName_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    ClipboardAction(control, TagOf(hitItem));
    return true;
}

void SMUsersPage::TFSMUsersEditName_LostFocus(QLineEdit *control)
{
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
    control->setText(MainModule::FilterPhoneInput(control->text(), false));
    if (!MainModule::IsValidUserNumber(control->text())) {
        platform::Beep();
        // The field drops its selection once it has lost the focus; take
        // both back right after.
        QTimer::singleShot(0, control, [control] {
            control->selectAll();
            control->setFocus(Qt::OtherFocusReason);
        });
    }
}

bool SMUsersPage::TFSMUsersEditNumber_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)
{
    if (!control->isEnabled())
        return false;
    if (AddClipboardItems(control, base))
        base->addSeparator();
    for (const SpecialRecipient &recipient : SpecialRecipients)
        AddItem(base, recipient.caption(Lang()), QLatin1String(recipient.token));
    // An empty field matches no token (nor the separator's missing tag).
    for (QAction *item : base->actions()) {
        if (!control->text().isEmpty() && TagOf(item) == control->text()) {
            item->setCheckable(true);
            item->setChecked(true);
            break;
        }
    }
    return true;
}

bool SMUsersPage::TFSMUsersEditNumber_ContextualMenuAction(QLineEdit *control, QAction *hitItem)
{
    const QString tag = TagOf(hitItem);
    if (ClipboardAction(control, tag))
        return true;
    for (const SpecialRecipient &recipient : SpecialRecipients) {
        if (tag == QLatin1String(recipient.token)) {
            control->setText(tag);
            control->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
    return true;
}

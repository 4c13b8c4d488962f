/*
 * Gives form fields their shared reactions to keys, changes, focus loss and menu requests. The
 * functions keep no record of their own and work on the module's state: a popup's text is
 * remembered on focus and compared on change, and changes raise RowEditPending, which is not
 * lowered here. Refusing a value is the one reaction in two stages, with the second run from the
 * event loop.
 */
#include "corvane/pages/common/FieldBehaviours.h"

#include "corvane/device/InputChecks.h"
#include "corvane/pages/common/KeyFilters.h"
#include "corvane/pages/common/RecordRows.h"
#include "corvane/pages/common/TextAreaMenu.h"
#include "corvane/pages/common/TextFieldMenu.h"
#include "corvane/records/MainModule.h"
#include "platform/MessageBox.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QTimer>

namespace fields {

// "A" gives 65; only the first UTF-16 unit is looked at.
int KeyCode(const QString &key) { return key.isEmpty() ? -1 : key.at(0).unicode(); }

void MarkIfEnabled(const QWidget *control)
{
    if (control->isEnabled())
        MainModule::RowEditPending = true;
}

void RememberPopupText(const QComboBox *popup) { MainModule::PreviousComboText = popup->currentText(); }

// RememberPopupText must have run first. With "On" remembered, choosing "Off" raises the mark;
// going back to "On" leaves it raised.
void MarkPopupChange(const QComboBox *popup)
{
    const QString &previous = MainModule::PreviousComboText;
    if (popup->isEnabled() && !previous.isEmpty() && previous != popup->currentText())
        MainModule::RowEditPending = true;
}

void CleanUp(QLineEdit *field)
{
    const QString cleaned = MainModule::RemoveControlCharacters(field->text());
    if (cleaned != field->text())
        field->setText(cleaned);
}

// Writing the text back also resets the area's undo history, one more reason to skip it when
// nothing was removed.
void CleanUp(QPlainTextEdit *area)
{
    const QString text = area->toPlainText();
    const QString cleaned = MainModule::RemoveControlCharacters(text);
    if (cleaned != text)
        area->setPlainText(cleaned);
}

namespace {

// Set while a refused field takes the focus back.
bool TakingFocusBack = false;

void SelectAll(QWidget *field)
{
    if (auto *line = qobject_cast<QLineEdit *>(field))
        line->selectAll();
    else if (auto *area = qobject_cast<QPlainTextEdit *>(field))
        area->selectAll();
}

} // namespace

void RefuseOnLeaving(QWidget *field)
{
    // The setFocus below makes the other field lose the focus while the flag is set, so a refusal
    // raised by that loss ends here.
    if (TakingFocusBack)
        return;
    platform::Beep();
    SelectAll(field);
    // The focus comes back once the change that took it away is over; the
    // field dropped its selection as it lost the focus, so that comes back
    // too.
    QPointer<QWidget> refused(field);
    // The zero delay runs this after the current event, and naming the field as context drops the
    // call if the field is destroyed first.
    QTimer::singleShot(0, field, [refused] {
        if (!refused)
            return;
        TakingFocusBack = true;
        refused->setFocus(Qt::OtherFocusReason);
        SelectAll(refused.data());
        TakingFocusBack = false;
    });
}

bool EditMenu(QLineEdit *field, QMenu *base) { return EditMenu(field, base, MainModule::Language); }

bool EditMenu(QLineEdit *field, QMenu *base, const QString &language)
{
    if (!field->isEnabled())
        return false;
    TextFieldMenu::AppendClipboardItems(field, base, language);
    return true;
}

bool EditMenu(QPlainTextEdit *area, QMenu *base)
{
    if (!area->isEnabled())
        return false;
    TextAreaMenu::AppendClipboardItems(area, base);
    return true;
}

bool RefuseAreaKey(const QPlainTextEdit *area, int code, bool refusedByRule, int limit)
{
    if (refusedByRule || TextAreaMenu::RefuseLineBreakPaste(code))
        return true;
    // A paste is no typed character, so without this branch the TypesCharacter test would let it
    // through.
    if (code == 22 && TextAreaMenu::IsFull(area, limit)) {
        platform::Beep();
        return true;
    }
    if (!KeyFilters::TypesCharacter(code))
        return false;
    return TextAreaMenu::IsFull(area, limit);
}

void ShowDescription(QLabel *label, QString (*text)(const QString &language))
{
    QString shown = text(MainModule::Language);
    // Pairs go first: replacing lone returns first would turn CR LF into two line breaks.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    label->setText(shown.replace(QChar(13), QChar(10)));
}

} // namespace fields

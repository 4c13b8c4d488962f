/*
 * Decides which typed keys the System page's fields take, cleans and checks their text when they
 * are left, and builds their pop-up menus. KeyDown hands a field's text, selection and filter to
 * RefuseKey, which judges the character and, for phone numbers and short codes, the whole text
 * that would result. The clean-ups write the cleaned text back before they test it. A popup edit
 * is found by comparing with MainModule::PreviousComboText and noted in
 * MainModule::RowEditPending.
 */
#include "corvane/pages/system/SystemEditor.h"

#include "corvane/device/InputChecks.h"
#include "corvane/pages/common/FieldBehaviours.h"
#include "corvane/pages/common/KeyFilters.h"
#include "corvane/pages/common/TextFieldMenu.h"
#include "corvane/records/MainModule.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/MessageBox.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

namespace systemeditor {

namespace {

namespace K = ModuleDynamicConstant;

// The text the field would hold if it took the key.
QString TextWithKey(const QString &text, int selectionStart, int selectionLength, const QString &key)
{
    // Start and length are clamped to the text, so a selection out of range does no harm. A
    // selection is replaced: "1" typed over the last two characters of "+49" gives "+1".
    const int start = qBound(0, selectionStart, int(text.size()));
    const int length = qBound(0, selectionLength, int(text.size()) - start);
    return text.left(start) + key + text.mid(start + length);
}

// Refuses a "+" typed behind the first place. In first place a second one is refused too, unless
// the selection holds a "+" that the key replaces.
bool RefuseWebIdPlus(const QString &text, int selectionStart, int selectionLength)
{
    if (selectionStart > 0)
        return true;
    if (text.mid(qMax(0, selectionStart), selectionLength).contains(QLatin1Char('+')))
        return false;
    return text.contains(QLatin1Char('+'));
}

int SelectionStart(const QLineEdit *field)
{
    // selectionStart() is -1 without a selection, so the caret then serves as the start.
    return field->hasSelectedText() ? field->selectionStart() : field->cursorPosition();
}

void SetTextIfChanged(QLineEdit *field, const QString &text)
{
    // setText() moves the caret to the end and drops the undo history, so a text that is already
    // clean is left alone.
    if (field->text() != text)
        field->setText(text);
}

} // namespace

bool RefuseKey(KeyFilter filter, const QString &text, int selectionStart, int selectionLength, const QString &key)
{
    if (filter == KeyFilter::ReadOnly)
        return false;
    // A key without text, such as Shift alone, enters nothing and passes.
    if (key.isEmpty())
        return false;
    // Only the first UTF-16 unit is judged. The editing keys must pass before the filters, which
    // would refuse Backspace as no digit.
    const int code = key.at(0).unicode();
    if (KeyFilters::IsEditingKey(code))
        return false;
    // The other filters take only their own few characters.
    const bool digit = code >= '0' && code <= '9';
    switch (filter) {
    case KeyFilter::Text:
        return KeyFilters::RefuseTextKey(code, u"\",");
    case KeyFilter::Email:
        return KeyFilters::RefuseTextKey(code, u"\",") || code >= 128;
    case KeyFilter::Phone:
        if (!digit && code != '+')
            return true;
        // The character is allowed by itself; whether it may stand here depends on the whole text
        // it would produce.
        return !MainModule::IsValidPrefixedNumber(TextWithKey(text, selectionStart, selectionLength, key), true);
    case KeyFilter::WebId:
        if (digit || code == '#' || code == '*')
            return false;
        if (code == '+')
            return RefuseWebIdPlus(text, selectionStart, selectionLength);
        return true;
    case KeyFilter::ShortCode:
        if (!digit && code != '+' && code != '#')
            return true;
        return !MainModule::IsValidShortCode(TextWithKey(text, selectionStart, selectionLength, key));
    case KeyFilter::ReadOnly:
        break;
    }
    return false;
}

QString IftttPhoneCleaned(const QString &text)
{
    QString cleaned = MainModule::FilterPhoneInput(text, false);
    cleaned.remove(QLatin1Char('#'));
    cleaned.remove(QLatin1Char('*'));
    return cleaned;
}

bool IftttPhoneAccepted(const QString &text)
{
    // An empty text fails the "+" test, so IftttPhoneCleanUp refuses a field left empty.
    return text.startsWith(QLatin1Char('+')) && MainModule::IsValidDialString(text, true);
}

// A row's position carries its value: row n of the days and hours stands for n, row n of the
// minutes for 5n, so minute row 3 is " 15 m". An index outside 0 to 2 gives no rows.
QStringList PollTimeRows(int index, const QString &language)
{
    QStringList rows;
    const auto twoDigits = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    switch (index) {
    case 0:
        for (int n = 0; n <= 44; ++n)
            rows << QLatin1Char(' ') + twoDigits(n) + QLatin1Char(' ') + K::KDay(language);
        break;
    case 1:
        for (int n = 0; n <= 23; ++n)
            rows << QLatin1Char(' ') + twoDigits(n) + QStringLiteral(" h");
        break;
    case 2:
        for (int n = 0; n <= 55; n += 5)
            rows << QLatin1Char(' ') + twoDigits(n) + QStringLiteral(" m");
        break;
    default:
        break;
    }
    return rows;
}

QString HelpLinkOf(const QString &caption)
{
    const int at = caption.indexOf(QLatin1String("<https:"));
    if (at < 0)
        return QString();
    const int end = caption.indexOf(QLatin1Char('>'), at + 1);
    // Both brackets are left out: with "<" at 4 and ">" at 12, the 7 characters from 5 on are
    // taken.
    return end < 0 ? caption.mid(at + 1) : caption.mid(at + 1, end - at - 1);
}

bool PassesFieldTextRule(const QString &text)
{
    return !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char(','));
}

bool ApplyPortRule(QString &text, const QString &defaultPort)
{
    // The default goes through the same check as a typed port. Blanks alone are not empty, so they
    // fail as no number.
    if (text.isEmpty())
        text = defaultPort;
    bool number = false;
    const qlonglong value = text.trimmed().toLongLong(&number);
    if (!number || value < 1 || value > 65535)
        return false;
    // Writing the number back drops blanks and leading zeros: " 0080 " becomes "80".
    text = QString::number(value);
    return true;
}

void SetCaption(QWidget *control, const QString &caption)
{
    // Labels and buttons have no common base with setText(), so each kind is cast; another kind of
    // control, or null, is left alone.
    if (auto *label = qobject_cast<QLabel *>(control))
        label->setText(caption);
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
        button->setText(caption);
}

void ClearOnOpen(QLineEdit *field) { field->setText(QString()); }

void MarkEdit(const QWidget *control) { fields::MarkIfEnabled(control); }

void PopupGotFocus(const QComboBox *popup) { fields::RememberPopupText(popup); }

// Unlike fields::MarkPopupChange, an empty memory is compared as it
// stands: after the System page turns its sub-panel (which empties the
// memory) a change of an enabled popup that shows a row marks the record,
// until a popup takes the focus again.
void PopupChange(const QComboBox *popup)
{
    if (popup->isEnabled() && popup->currentText() != MainModule::PreviousComboText)
        MainModule::RowEditPending = true;
}

bool KeyDown(const QLineEdit *field, KeyFilter filter, const QString &key)
{
    const int start = SelectionStart(field);
    // Without a selection selectedText() is empty, which gives the length 0 that RefuseKey expects
    // with a caret.
    return RefuseKey(filter, field->text(), start, int(field->selectedText().size()), key);
}

void RefuseField(QLineEdit *field)
{
    platform::Beep();
    field->selectAll();
    field->setFocus(Qt::OtherFocusReason);
}

namespace {

using fields::RefuseOnLeaving;

} // namespace

void TextCleanUp(QLineEdit *field) { fields::CleanUp(field); }

void EmailCleanUp(QLineEdit *field)
{
    // Cleaned first, so that the check sees the text the field will keep.
    TextCleanUp(field);
    if (!MainModule::IsValidEmail(field->text()))
        RefuseOnLeaving(field);
}

void PhoneCleanUp(QLineEdit *field)
{
    // The filtered text stays in the field even when the number is then refused.
    SetTextIfChanged(field, MainModule::FilterPhoneInput(field->text(), false));
    if (!MainModule::IsValidDialString(field->text(), true))
        RefuseOnLeaving(field);
}

// Only filters the text and lets the focus go; the range 1 to 65535 is tested by ApplyPortRule.
void PortCleanUp(QLineEdit *field) { SetTextIfChanged(field, MainModule::FilterPhoneInput(field->text(), true)); }

void ShortCodeCleanUp(QLineEdit *field) { SetTextIfChanged(field, MainModule::FilterPhoneInput(field->text(), false)); }

void IftttPhoneCleanUp(QLineEdit *field)
{
    SetTextIfChanged(field, IftttPhoneCleaned(field->text()));
    if (!IftttPhoneAccepted(field->text()))
        RefuseOnLeaving(field);
}

bool EditMenu(QLineEdit *field, QMenu *menu) { return fields::EditMenu(field, menu); }

bool ShortCodeMenu(QLineEdit *field, QMenu *menu)
{
    return field->isReadOnly() ? CopyMenu(field, menu) : fields::EditMenu(field, menu);
}

bool CopyMenu(QLineEdit *field, QMenu *menu)
{
    if (!field->isEnabled())
        return false;
    // The item carries the fixed word "Copy" as data because its caption changes with the
    // language; CopyMenuAction looks for that word. Without a selection the menu gets no item, yet
    // the result is true.
    if (field->hasSelectedText())
        menu->addAction(K::KPopupMenuCopy(MainModule::Language))->setData(QStringLiteral("Copy"));
    return true;
}

bool EditMenuAction(QLineEdit *field, const QAction *chosen, bool focusOnPaste)
{
    return TextFieldMenu::Act(field, chosen, focusOnPaste);
}

bool CopyMenuAction(QLineEdit *field, const QAction *chosen)
{
    // No item is chosen when the menu is dismissed. The selection is tested again so that an empty
    // text does not replace the clipboard.
    if (chosen && chosen->data().toString() == QLatin1String("Copy") && field->hasSelectedText())
        QGuiApplication::clipboard()->setText(field->selectedText());
    return true;
}

} // namespace systemeditor

/*
 * Builds and carries out the context menu of single-line fields and settles which text a paste
 * takes and how long the field may become. Items carry a tag that Act reads back from the chosen
 * action; pasted text then runs from PastedText through Paste, which hands it on with the field's
 * LengthLimit. Two pieces of state stand behind this: a typing limit kept as a property on the
 * field itself, and the innermost living PasteSource, which replaces the clipboard as the source
 * for the whole program.
 */
#include "corvane/pages/common/TextFieldMenu.h"

#include "corvane/records/MainModule.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/PasteLimit.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>

namespace TextFieldMenu {

namespace {

namespace K = ModuleDynamicConstant;

QString ClipboardText() { return QGuiApplication::clipboard()->text(); }

const PasteSource *CurrentPasteSource = nullptr;

void AddItem(QMenu *menu, const QString &shown, const QString &tag)
{
    QAction *item = menu->addAction(shown);
    item->setData(tag);
}

const char *const TypingLimitProperty = "typingLimit";
// QLineEdit's own largest length, which cuts no stored text.
constexpr int UncutLength = 32767;

} // namespace

// Sources nest: while one with "A" lives, a second with "B" makes PastedText give "B", then "A"
// again once the second is gone, then the clipboard's text. They must end in the reverse order of
// their making, as scoped locals do, or the pointer would be left on a dead one.
PasteSource::PasteSource(const QString &text) : m_outer(CurrentPasteSource), m_text(text) { CurrentPasteSource = this; }

PasteSource::~PasteSource() { CurrentPasteSource = m_outer; }

QString PastedText() { return CurrentPasteSource ? CurrentPasteSource->m_text : ClipboardText(); }

void SetTypingLimit(QLineEdit *field, int limit)
{
    field->setMaxLength(UncutLength);
    field->setProperty(TypingLimitProperty, limit);
}

// A field without the property gives an invalid variant, which toInt turns into 0, no limit.
int TypingLimit(const QLineEdit *field) { return field->property(TypingLimitProperty).toInt(); }

int LengthLimit(const QLineEdit *field)
{
    const int typing = TypingLimit(field);
    return typing > 0 ? typing : field->maxLength();
}

void Paste(QLineEdit *field, const QString &pasted)
{
    platform::PasteWithinLimit(field, pasted, LengthLimit(field));
}

bool AppendClipboardItems(QLineEdit *field, QMenu *menu) { return AppendClipboardItems(field, menu, MainModule::Language); }

bool AppendClipboardItems(QLineEdit *field, QMenu *menu, const QString &language)
{
    bool appended = false;
    if (field->hasSelectedText()) {
        AddItem(menu, K::KPopupMenuCut(language), QStringLiteral("Cut"));
        AddItem(menu, K::KPopupMenuCopy(language), QStringLiteral("Copy"));
        appended = true;
    }
    if (!ClipboardText().isEmpty()) {
        AddItem(menu, K::KPopupMenuPaste(language), QStringLiteral("Paste"));
        appended = true;
    }
    return appended;
}

void AppendSpecialRecipientItems(QLineEdit *field, QMenu *menu, bool afterOthers, int firstToken, int lastToken)
{
    const QString &language = MainModule::Language;
    if (afterOthers)
        menu->addSeparator();
    const QString shown[] = {K::KShortCutPhone00(language), K::KShortCutPhone01(language),
                             K::KShortCutPhone02(language), K::KShortCutPhone03(language),
                             K::KShortCutPhone04(language), K::KShortCutPhone05(language)};
    // The bounds are clamped to the six captions, so -2 to 9 gives tokens 0 to 5; a first token
    // above the last adds no item.
    for (int token = qMax(firstToken, 0); token <= qMin(lastToken, 5); ++token)
        AddItem(menu, shown[token], QStringLiteral("##%1").arg(token));
    // At most one item carries the mark: the first whose tag is the whole text.
    const QString text = field->text();
    for (QAction *item : menu->actions()) {
        // Separators are passed over because their empty tag would equal the text of an empty
        // field.
        if (!item->isSeparator() && item->data().toString() == text) {
            item->setCheckable(true);
            item->setChecked(true);
            break;
        }
    }
}

bool Act(QLineEdit *field, const QAction *chosen, bool takeFocus)
{
    const QString tag = chosen ? chosen->data().toString() : QString();
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (tag == QLatin1String("Cut")) {
        if (field->hasSelectedText()) {
            clipboard->setText(field->selectedText());
            // The start is read before setText, which drops the selection and moves the caret to
            // the end: "12345" with "34" selected has start 2, becomes "12" and "5" joined, and
            // the caret goes back to 2.
            const int start = field->selectionStart();
            const QString text = field->text();
            field->setText(text.left(start) + text.mid(start + field->selectedText().size()));
            field->setCursorPosition(start);
        }
    } else if (tag == QLatin1String("Copy")) {
        if (field->hasSelectedText())
            clipboard->setText(field->selectedText());
    } else if (tag == QLatin1String("Paste")) {
        const QString pasted = PastedText();
        if (!pasted.isEmpty()) {
            Paste(field, pasted);
            if (takeFocus)
                field->setFocus(Qt::OtherFocusReason);
        }
    } else if (tag.size() == 3 && tag.startsWith(QLatin1String("##")) && tag.at(2) >= QLatin1Char('0')
               && tag.at(2) <= QLatin1Char('5')) {
        // Only "##0" to "##5" get here, and the focus is taken whatever takeFocus says.
        field->setText(tag);
        field->setFocus(Qt::OtherFocusReason);
    }
    return true;
}

} // namespace TextFieldMenu

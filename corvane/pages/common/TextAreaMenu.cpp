/*
 * Builds and carries out the Cut, Copy and Paste menu of multi-line text areas and keeps pasted
 * line breaks out of them. Items are appended with a fixed tag, which Act reads back from the
 * chosen action, so the translated caption plays no part. The menu's Paste and the shortcut check
 * both take their text from TextFieldMenu::PastedText and put it through the same line break test.
 * Nothing is kept between calls.
 */
#include "corvane/pages/common/TextAreaMenu.h"

#include "corvane/pages/common/TextFieldMenu.h"

#include "corvane/records/MainModule.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/MessageBox.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace TextAreaMenu {

namespace {

namespace K = ModuleDynamicConstant;

void AddItem(QMenu *menu, const QString &shown, const QString &tag)
{
    QAction *item = menu->addAction(shown);
    item->setData(tag);
}

// The selection as plain text: the document's paragraph separators become
// line feeds, as the area's text has them.
QString SelectedText(const QPlainTextEdit *area)
{
    QString text = area->textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

} // namespace

bool HoldsLineBreak(const QString &text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'))
           || text.contains(QChar::ParagraphSeparator) || text.contains(QChar::LineSeparator);
}

bool RefuseLineBreakPaste(int code)
{
    if (code != 22 || !HoldsLineBreak(TextFieldMenu::PastedText()))
        return false;
    platform::Beep();
    return true;
}

bool AppendClipboardItems(QPlainTextEdit *area, QMenu *menu)
{
    const QString &language = MainModule::Language;
    bool appended = false;
    if (area->textCursor().hasSelection()) {
        AddItem(menu, K::KPopupMenuCut(language), QStringLiteral("Cut"));
        AddItem(menu, K::KPopupMenuCopy(language), QStringLiteral("Copy"));
        appended = true;
    }
    // Paste is offered even when the text holds a line break; Act refuses it once chosen.
    if (!QGuiApplication::clipboard()->text().isEmpty()) {
        AddItem(menu, K::KPopupMenuPaste(language), QStringLiteral("Paste"));
        appended = true;
    }
    return appended;
}

bool IsFull(const QPlainTextEdit *area, int limit)
{
    // The selection counts as gone because a paste replaces it: with limit 10, a text of 12
    // characters with 3 selected leaves 9, so the area is not full. A limit of 0 or less means
    // none.
    return limit > 0
           && int(area->toPlainText().size()) - int(area->textCursor().selectedText().size()) >= limit;
}

bool Act(QPlainTextEdit *area, const QAction *chosen, int limit)
{
    const QString tag = chosen ? chosen->data().toString() : QString();
    QClipboard *clipboard = QGuiApplication::clipboard();
    QTextCursor cursor = area->textCursor();
    if (tag == QLatin1String("Cut")) {
        if (cursor.hasSelection()) {
            clipboard->setText(SelectedText(area));
            cursor.removeSelectedText();
            area->setTextCursor(cursor);
        }
    } else if (tag == QLatin1String("Copy")) {
        if (cursor.hasSelection())
            clipboard->setText(SelectedText(area));
    } else if (tag == QLatin1String("Paste")) {
        const QString pasted = TextFieldMenu::PastedText();
        // The limit is tested against the text before the paste, not after it: with limit 10, an
        // area of 9 characters takes a paste of 5 whole. An empty paste neither beeps nor changes
        // the text.
        if (HoldsLineBreak(pasted) || (!pasted.isEmpty() && IsFull(area, limit))) {
            platform::Beep();
        } else if (!pasted.isEmpty()) {
            const QString text = area->toPlainText();
            if (cursor.hasSelection()) {
                const int start = cursor.selectionStart();
                const int end = cursor.selectionEnd();
                area->setPlainText(text.left(start) + pasted + text.mid(end));
            } else {
                const int at = cursor.position();
                area->setPlainText(text.left(at) + pasted + text.mid(at));
                QTextCursor after = area->textCursor();
                // setPlainText leaves the caret at the start, so it is set again: from position 3,
                // a paste of 4 characters puts it at 7. qMin keeps the position inside the text
                // that the area now holds.
                after.setPosition(qMin(at + int(pasted.size()), int(area->toPlainText().size())));
                area->setTextCursor(after);
            }
            area->setFocus(Qt::OtherFocusReason);
        }
    }
    return true;
}

} // namespace TextAreaMenu

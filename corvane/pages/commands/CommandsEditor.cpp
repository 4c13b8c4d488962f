#include "corvane/pages/commands/CommandsEditor.h"

#include "corvane/pages/common/KeyFilters.h"
#include "corvane/records/MainModule.h"
#include "corvane/texts/ModuleDynamicConstant.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace CommandsEditor {

namespace {

namespace K = ModuleDynamicConstant;

bool KeyRefused(const QString &key, int refusedA, int refusedB)
{
    if (key.isEmpty())
        return false;
    const int code = key.at(0).unicode();
    if (KeyFilters::IsEditingKey(code))
        return false;
    if (code == refusedA || code == refusedB)
        return true;
    return !((code >= 32 && code <= 125) || code >= 128);
}

void AddItem(QMenu *menu, const QString &shown, const QString &tag)
{
    QAction *item = menu->addAction(shown);
    item->setData(tag);
}

} // namespace

bool TextKeyRefused(const QString &key) { return KeyRefused(key, 34, 44); }

bool AtTextKeyRefused(const QString &key) { return KeyRefused(key, 60, 62); }

void AppendClipboardItems(QPlainTextEdit *area, QMenu *menu)
{
    const QString &language = MainModule::Language;
    if (area->textCursor().hasSelection()) {
        AddItem(menu, K::KPopupMenuCut(language), QStringLiteral("Cut"));
        AddItem(menu, K::KPopupMenuCopy(language), QStringLiteral("Copy"));
    }
    if (!QGuiApplication::clipboard()->text().isEmpty())
        AddItem(menu, K::KPopupMenuPaste(language), QStringLiteral("Paste"));
}

bool Act(QPlainTextEdit *area, const QAction *chosen)
{
    const QString tag = chosen ? chosen->data().toString() : QString();
    QClipboard *clipboard = QGuiApplication::clipboard();
    QTextCursor cursor = area->textCursor();
    // The selection as the user sees it, paragraph breaks as line feeds.
    const QString selected = cursor.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    if (tag == QLatin1String("Cut")) {
        if (!selected.isEmpty()) {
            clipboard->setText(selected);
            cursor.removeSelectedText();
            area->setTextCursor(cursor);
        }
    } else if (tag == QLatin1String("Copy")) {
        if (!selected.isEmpty())
            clipboard->setText(selected);
    } else if (tag == QLatin1String("Paste")) {
        const QString pasted = clipboard->text();
        if (!pasted.isEmpty()) {
            if (!selected.isEmpty()) {
                cursor.insertText(pasted);
                area->setTextCursor(cursor);
            } else {
                const int at = cursor.position();
                const QString text = area->toPlainText();
                area->setPlainText(text.left(at) + pasted + text.mid(at));
                QTextCursor after = area->textCursor();
                after.setPosition(qMin(at + int(pasted.size()), int(area->toPlainText().size())));
                area->setTextCursor(after);
            }
            area->setFocus(Qt::OtherFocusReason);
        }
    }
    return true;
}

} // namespace CommandsEditor

/*
 * Keeps text entering a QLineEdit within a limit. The paste shortcut, the menu's Paste item and
 * drops from elsewhere all end in PasteWithinLimit, which works out the room, inserts and beeps.
 * PasteFilter leads a field's events there with the default limit and fit; code with other needs
 * calls the functions directly.
 */
#include "platform/PasteLimit.h"

#include "platform/MessageBox.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>

namespace platform {

namespace {

QString ClipboardText() { return QGuiApplication::clipboard()->text(); }

// The standard menu's Paste item: by its name where Qt gives one, else by
// the caption Qt gives it, in Qt's own words for the language in use.
QAction *StandardPasteItem(const QMenu *menu)
{
    // Looked up in QLineEdit's own translation context, so it follows whichever Qt translation is
    // installed.
    const QString caption = QLineEdit::tr("&Paste");
    for (QAction *item : menu->actions()) {
        if (item->objectName() == QLatin1String("edit-paste") || item->text() == caption
            || item->text().startsWith(caption + QLatin1Char('\t')))
            return item;
    }
    return nullptr;
}

// Watches the fields given LimitPastes.
class PasteFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *field = qobject_cast<QLineEdit *>(watched);
        if (!field)
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
            // A read-only field's key goes on to the field itself.
            if (!static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste) || field->isReadOnly())
                return false;
            PasteWithinLimit(field, ClipboardText());
            return true;
        case QEvent::ContextMenu:
            if (field->contextMenuPolicy() != Qt::DefaultContextMenu)
                return false;
            ShowStandardMenu(field, static_cast<QContextMenuEvent *>(event));
            return true;
        case QEvent::Drop: return DropWithinLimit(field, static_cast<QDropEvent *>(event));
        default: return false;
        }
    }
};

} // namespace

int PasteWithinLimit(QLineEdit *field, const QString &pasted, int limit, PasteFit fit)
{
    if (pasted.isEmpty())
        return 0;
    if (limit <= 0)
        limit = field->maxLength();
    // The selection will be replaced, so it does not count: with limit 10, 8 characters and 3 of
    // them selected, 5 are kept and there is room for 5.
    const int kept = int(field->text().size() - field->selectedText().size());
    // A field already past its limit would give a negative room.
    const int room = qMax(0, limit - kept);
    const QString taken = fit == PasteFit::WholeOrNothing && pasted.size() > room ? QString() : pasted.left(room);
    // insert also deletes the selection, so it is skipped when nothing is taken and the selection
    // stays.
    if (!taken.isEmpty())
        field->insert(taken);
    if (taken.size() < pasted.size())
        Beep();
    return int(taken.size());
}

void ShowStandardMenu(QLineEdit *field, const QContextMenuEvent *event, int limit, PasteFit fit)
{
    QPointer<QMenu> menu = field->createStandardContextMenu();
    if (!menu)
        return;
    // popup returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (QAction *paste = StandardPasteItem(menu)) {
        // Qt's own paste must be cut off first, or one click would paste twice.
        QObject::disconnect(paste, &QAction::triggered, nullptr, nullptr);
        const QPointer<QLineEdit> target(field);
        QObject::connect(paste, &QAction::triggered, field, [target, limit, fit] {
            if (target)
                PasteWithinLimit(target, ClipboardText(), limit, fit);
        });
    }
    menu->popup(event->globalPos());
}

bool DropWithinLimit(QLineEdit *field, QDropEvent *event, int limit, PasteFit fit)
{
    const QMimeData *data = event->mimeData();
    if (!data || !data->hasText() || field->isReadOnly())
        return false;
    const QObject *source = event->source();
    if (source && (source == field || source->parent() == field))
        return false;
    // With no selection left, the dropped text replaces nothing and goes in at the drop point.
    field->deselect();
    field->setCursorPosition(field->cursorPositionAt(event->position().toPoint()));
    // A copy: a source that moved its text would lose what the limit leaves out.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    PasteWithinLimit(field, data->text(), limit, fit);
    return true;
}

// The field is the filter's parent and deletes it along with itself.
void LimitPastes(QLineEdit *field) { field->installEventFilter(new PasteFilter(field)); }

} // namespace platform

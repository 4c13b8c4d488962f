#include "platform/FileDialog.h"

#include "platform/DialogPlacement.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QQueue>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QTreeView>

namespace platform {

namespace {

struct FileDialogState {
    bool testMode = false;
    QQueue<QString> names;
    int shown = 0;
};

FileDialogState &state()
{
    static FileDialogState s;
    return s;
}

// Wide enough for the name, size, type and date columns whole in each of
// the programs' languages; the size, type and date columns as wide as their
// texts, the name taking the rest, and the places beside them whole.
void prepare(QFileDialog &dialog)
{
    QSize size(780, 500);
    if (const QScreen *screen = dialog.screen())
        size = size.boundedTo(screen->availableGeometry().size() * 0.9);
    dialog.resize(size);
    PlaceOverOwnerWhenShown(&dialog);
    // The list of places as wide as its longest name.
    auto *places = dialog.findChild<QAbstractItemView *>(QStringLiteral("sidebar"));
    auto *splitter = dialog.findChild<QSplitter *>(QStringLiteral("splitter"));
    if (places && splitter && splitter->count() == 2) {
        const int wanted = places->sizeHintForColumn(0) + 2 * places->frameWidth() +
                           places->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        splitter->setSizes({wanted, qMax(1, size.width() - wanted)});
    }
    if (auto *details = dialog.findChild<QTreeView *>()) {
        QHeaderView *header = details->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
}

QString chosen(QFileDialog &dialog)
{
    prepare(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

QString scripted()
{
    FileDialogState &s = state();
    ++s.shown;
    return s.names.isEmpty() ? QString() : s.names.dequeue();
}

} // namespace

QString FileDialog::GetOpenFileName(const QString &title, const QString &folder, const QString &filter, QWidget *parent)
{
    if (state().testMode)
        return scripted();
    // Over the window it belongs to, as the message boxes.
    QFileDialog dialog(OwnerWindow(parent), title, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return chosen(dialog);
}

QString FileDialog::GetSaveFileName(const QString &title, const QString &suggestedPath, const QString &filter,
                                    QWidget *parent, const QString &defaultSuffix)
{
    if (state().testMode)
        return scripted();
    QFileDialog dialog(OwnerWindow(parent), title, suggestedPath, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(defaultSuffix);
    return chosen(dialog);
}

void FileDialog::setTestMode(bool on) { state().testMode = on; }
void FileDialog::setNextFileName(const QString &path) { state().names.enqueue(path); }
int FileDialog::pendingFileNames() { return state().names.size(); }
int FileDialog::shownCount() { return state().shown; }

void FileDialog::clearRecord()
{
    state().names.clear();
    state().shown = 0;
}

} // namespace platform

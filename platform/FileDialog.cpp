#include "platform/FileDialog.h"

#include "platform/DialogPlacement.h"

#include <QFileDialog>
#include <QQueue>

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
    return QFileDialog::getOpenFileName(OwnerWindow(parent), title, folder, filter);
}

QString FileDialog::GetSaveFileName(const QString &title, const QString &suggestedPath, const QString &filter,
                                    QWidget *parent, const QString &defaultSuffix)
{
    if (state().testMode)
        return scripted();
    if (defaultSuffix.isEmpty())
        return QFileDialog::getSaveFileName(OwnerWindow(parent), title, suggestedPath, filter);
    // The static function has no default suffix: the same dialog, built here.
    QFileDialog dialog(OwnerWindow(parent), title, suggestedPath, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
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

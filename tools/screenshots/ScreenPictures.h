#pragma once

// What both screenshot programs share: pictures of the whole screen, so that
// a window's place over its owner shows, and of the modal boxes and dialogs
// that the toolkit builds (standard buttons, open and save dialogs).

#include "platform/EventPump.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QString>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace screenshots {

inline void SaveScreen(const QString &file)
{
    platform::RunEvents(50);
    if (!QGuiApplication::primaryScreen()->grabWindow(0).save(file))
        std::fprintf(stderr, "could not write %s\n", qPrintable(file));
}

// Runs open, which shows a modal box or dialog and waits for it; once it is
// up, saves the screen to file and closes it.
inline void SaveModal(const QString &file, const std::function<void()> &open)
{
    QTimer::singleShot(400, [file] {
        SaveScreen(file);
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->done(QDialog::Rejected);
    });
    open();
}

} // namespace screenshots

#pragma once

#include <QString>

class QWidget;

namespace platform {

// Open and save dialogs. In test mode no dialog is shown: each call takes the
// next scripted file name, and an empty queue answers as a cancelled dialog.
class FileDialog {
public:
    static QString GetOpenFileName(const QString &title, const QString &folder, const QString &filter,
                                   QWidget *parent = nullptr);
    // A name typed without extension gets defaultSuffix (without its dot),
    // when one is given; the dialog's overwrite question covers that name.
    static QString GetSaveFileName(const QString &title, const QString &suggestedPath, const QString &filter,
                                   QWidget *parent = nullptr, const QString &defaultSuffix = QString());

    static void setTestMode(bool on);
    static void setNextFileName(const QString &path);
    static int pendingFileNames();
    static int shownCount();
    static void clearRecord();
};

} // namespace platform

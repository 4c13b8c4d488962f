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
    static QString GetSaveFileName(const QString &title, const QString &suggestedPath, const QString &filter,
                                   QWidget *parent = nullptr);

    static void setTestMode(bool on);
    static void setNextFileName(const QString &path);
    static int pendingFileNames();
    static int shownCount();
    static void clearRecord();
};

} // namespace platform

#pragma once

#include "platform/RegularFiles.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <sys/types.h>

namespace platform {

// A folder of the program's own, made under a shared folder (the system's
// temporary folder, say) for the current user alone, and held open from its
// making. Every file in it is written and removed through the open folder,
// never through its path: when the folder has gone and something else (a
// link, another folder) has taken its name, nothing is written there and
// nothing of it is removed. Nothing is ever removed recursively.
class PrivateFolder {
public:
    // Makes a new folder named prefix and six random letters or digits in
    // parent; IsValid tells whether one was made.
    PrivateFolder(const QString &parent, const QString &prefix);
    // Closes the folder and removes nothing: see Remove.
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder &) = delete;
    PrivateFolder &operator=(const PrivateFolder &) = delete;

    bool IsValid() const { return m_folder >= 0; }
    // The system's account of why none was made.
    QString FailureReason() const { return m_failure; }
    // The path it was made at, and a name within it there.
    QString Path() const { return m_path; }
    QString FilePath(const QString &name) const;

    // True while its path still leads, without a link, to this very folder,
    // and the current user owns it.
    bool IsAtItsPath() const;

    // Writes a file of the folder (a bare name) for the current user alone,
    // as WriteRegularFileIn does.
    FileWrite WriteFile(const QString &name, const QByteArray &bytes) const;

    // Removes the named regular files from this very folder, wherever it
    // now stands (anything else of such a name stays); then the folder
    // itself, when it is empty and still at its path. What has taken its
    // path is left as it is. The folder is closed after.
    void Remove(const QStringList &names);

private:
    int m_parent = -1;
    int m_folder = -1;
    QByteArray m_name;
    QString m_path;
    dev_t m_device = 0;
    ino_t m_inode = 0;
    QString m_failure;
};

} // namespace platform

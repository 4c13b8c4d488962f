#include "platform/PrivateFolder.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

int openFolder(int at, const char *name, int extraFlags)
{
    int fd = -1;
    do {
        fd = ::openat(at, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC | extraFlags);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

QByteArray randomPart()
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray part;
    for (int i = 0; i < 6; ++i)
        part += letters[QRandomGenerator::system()->bounded(int(sizeof letters) - 1)];
    return part;
}

void closeIfOpen(int *fd)
{
    if (*fd >= 0)
        ::close(*fd);
    *fd = -1;
}

} // namespace

PrivateFolder::PrivateFolder(const QString &parent, const QString &prefix)
{
    int error = EEXIST;
    // The shared folder's own path is taken as the system gives it, links
    // and all; from here on its entries are looked up in that very folder.
    m_parent = openFolder(AT_FDCWD, QFile::encodeName(parent).constData(), 0);
    if (m_parent < 0)
        error = errno;
    for (int attempt = 0; m_parent >= 0 && attempt < 100 && m_folder < 0; ++attempt) {
        const QByteArray name = QFile::encodeName(prefix) + randomPart();
        if (::mkdirat(m_parent, name.constData(), 0700) != 0) {
            error = errno;
            if (error == EEXIST)
                continue;
            break;
        }
        // Held open from here: while it is open no other folder can take
        // its device and inode numbers, so they tell it apart for good.
        m_folder = openFolder(m_parent, name.constData(), O_NOFOLLOW);
        struct stat state {};
        if (m_folder < 0 || ::fstat(m_folder, &state) != 0 || ::fchmod(m_folder, 0700) != 0
            || state.st_uid != ::geteuid()) {
            error = m_folder >= 0 && state.st_uid != ::geteuid() ? EPERM : errno;
            closeIfOpen(&m_folder);
            break;
        }
        m_name = name;
        m_device = state.st_dev;
        m_inode = state.st_ino;
        m_path = parent + QLatin1Char('/') + QFile::decodeName(name);
    }
    if (m_folder < 0) {
        m_failure = QString::fromLocal8Bit(std::strerror(error));
        m_path.clear();
        closeIfOpen(&m_parent);
    }
}

PrivateFolder::~PrivateFolder()
{
    closeIfOpen(&m_folder);
    closeIfOpen(&m_parent);
}

QString PrivateFolder::FilePath(const QString &name) const { return m_path + QLatin1Char('/') + name; }

bool PrivateFolder::IsAtItsPath() const
{
    struct stat state {};
    return IsValid() && ::fstatat(m_parent, m_name.constData(), &state, AT_SYMLINK_NOFOLLOW) == 0
           && S_ISDIR(state.st_mode) && state.st_dev == m_device && state.st_ino == m_inode
           && state.st_uid == ::geteuid();
}

FileWrite PrivateFolder::WriteFile(const QString &name, const QByteArray &bytes) const
{
    return WriteRegularFileIn(m_folder, name, bytes, FileAccess::OwnerOnly);
}

void PrivateFolder::Remove(const QStringList &names)
{
    if (!IsValid())
        return;
    for (const QString &name : names) {
        const QByteArray entry = QFile::encodeName(name);
        struct stat state {};
        if (!entry.isEmpty() && !entry.contains('/')
            && ::fstatat(m_folder, entry.constData(), &state, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(state.st_mode))
            ::unlinkat(m_folder, entry.constData(), 0);
    }
    // Only ever an empty folder, and never through a link: should something
    // take the name between the look and the removal, a link or a folder
    // that holds anything stays, and so does another user's folder in a
    // shared folder that keeps its users' entries apart.
    if (IsAtItsPath())
        ::unlinkat(m_parent, m_name.constData(), AT_REMOVEDIR);
    closeIfOpen(&m_folder);
    closeIfOpen(&m_parent);
}

} // namespace platform

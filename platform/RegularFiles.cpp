#include "platform/RegularFiles.h"

#include <QFile>
#include <QRandomGenerator>
#include <QStringDecoder>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

FileContents ended(FileReading result, const QString &reason = QString())
{
    FileContents contents;
    contents.result = result;
    contents.reason = reason;
    return contents;
}

bool missing(int error) { return error == ENOENT || error == ENOTDIR; }

FileWrite wrote(FileWriting result, const QString &reason = QString())
{
    return FileWrite{result, reason};
}

// The folder part of a name and its last part.
QByteArray folderOf(const QByteArray &name)
{
    const qsizetype slash = name.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : name.left(slash);
}

QByteArray lastPartOf(const QByteArray &name) { return name.mid(name.lastIndexOf('/') + 1); }

// What a write to name writes onto: the name itself, or what its links lead
// to, with *state looked at without following a link. *exists is false when
// nothing has that name yet. False, with errno set, when it cannot be told
// (a loop of links, a folder on the way that cannot be searched).
bool followLinks(QByteArray *name, struct stat *state, bool *exists)
{
    for (int hop = 0; hop < 40; ++hop) {
        if (::lstat(name->constData(), state) != 0) {
            if (errno != ENOENT)
                return false;
            *exists = false;
            return true;
        }
        if (!S_ISLNK(state->st_mode)) {
            *exists = true;
            return true;
        }
        QByteArray target(qsizetype(state->st_size > 0 ? state->st_size : 255) + 1, Qt::Uninitialized);
        const ssize_t length = ::readlink(name->constData(), target.data(), size_t(target.size()));
        if (length < 0)
            return false;
        // A link that grew since it was looked at is read again.
        if (length >= target.size())
            continue;
        target.truncate(qsizetype(length));
        *name = target.startsWith('/') ? target : folderOf(*name) + '/' + target;
    }
    errno = ELOOP;
    return false;
}

// A new file beside target (a path, or a name within the folder open at
// folder), open for writing; -1 with errno set when none can be made.
int createBeside(int folder, const QByteArray &target, mode_t mode, QByteArray *temporary)
{
    const QByteArray start = folderOf(target) + "/." + lastPartOf(target) + '.';
    for (int attempt = 0; attempt < 100; ++attempt) {
        *temporary = start + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
        int fd = -1;
        do {
            fd = ::openat(folder, temporary->constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        } while (fd < 0 && errno == EINTR);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// The replaced file's owner and permissions for the new one at fd. Only
// the superuser can give a file to another user; where the owner cannot be
// kept, the set-user and set-group bits are dropped, so that they never
// come to stand for another user.
bool takeOver(int fd, const struct stat &old)
{
    struct stat now {};
    if (::fstat(fd, &now) != 0)
        return false;
    mode_t mode = old.st_mode & 07777;
    if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) && ::fchown(fd, old.st_uid, old.st_gid) != 0)
        mode &= ~mode_t(S_ISUID | S_ISGID);
    return ::fchmod(fd, mode) == 0;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    qint64 total = 0;
    while (total < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.constData() + total, size_t(bytes.size() - total));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0) {
            if (put == 0)
                errno = ENOSPC;
            return false;
        }
        total += put;
    }
    // On disk before it takes the old file's place; a file system that
    // cannot be synced is taken as it is.
    return ::fsync(fd) == 0 || errno == EINVAL;
}

} // namespace

FileContents ReadRegularFile(const QString &path, qint64 limit)
{
    if (path.isEmpty())
        return ended(FileReading::Missing);
    const QByteArray name = QFile::encodeName(path);

    // Looked at before it is opened: opening a serial device or a pipe can
    // have effects of its own.
    struct stat before {};
    if (::stat(name.constData(), &before) != 0) {
        const int error = errno;
        return ended(missing(error) ? FileReading::Missing : FileReading::Failed, systemReason(error));
    }
    if (!S_ISREG(before.st_mode))
        return ended(FileReading::NotRegular);
    if (before.st_size > limit)
        return ended(FileReading::TooLarge);

    // Opened without waiting, and looked at again through the open file: it
    // may have been replaced by a pipe in between.
    int fd = -1;
    do {
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int error = errno;
        return ended(missing(error) ? FileReading::Missing : FileReading::Failed, systemReason(error));
    }

    FileContents contents;
    struct stat opened {};
    if (::fstat(fd, &opened) != 0) {
        contents = ended(FileReading::Failed, systemReason(errno));
    } else if (!S_ISREG(opened.st_mode)) {
        contents = ended(FileReading::NotRegular);
    } else if (opened.st_size > limit) {
        contents = ended(FileReading::TooLarge);
    } else {
        // The file may grow while it is read: one byte beyond the limit
        // tells that it did.
        contents.result = FileReading::Read;
        contents.bytes.resize(qsizetype(opened.st_size) + 1);
        qint64 total = 0;
        for (;;) {
            if (total == contents.bytes.size()) {
                if (total > limit)
                    break;
                contents.bytes.resize(qsizetype(qMin(limit + 1, total * 2 + 4096)));
            }
            const ssize_t got = ::read(fd, contents.bytes.data() + total, size_t(contents.bytes.size() - total));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                contents = ended(FileReading::Failed, systemReason(errno));
                break;
            }
            if (got == 0)
                break;
            total += got;
        }
        if (contents.result == FileReading::Read) {
            if (total > limit)
                contents = ended(FileReading::TooLarge);
            else
                contents.bytes.truncate(qsizetype(total));
        }
    }
    ::close(fd);
    return contents;
}

namespace {

// Writes bytes onto target (a path, or a name within the folder open at
// folder), whose state is *state when exists: a regular file the user may
// write, or a new name.
FileWrite replaceFile(int folder, const QByteArray &target, struct stat state, bool exists, const QByteArray &bytes,
                      FileAccess access)
{
    if (exists && !S_ISREG(state.st_mode))
        return wrote(FileWriting::NotRegular);
    // A file its owner made read-only is not replaced behind the owner's
    // back, though the folder would let a new file take its place.
    if (exists && ::faccessat(folder, target.constData(), W_OK, 0) != 0)
        return wrote(FileWriting::Failed, systemReason(errno));

    QByteArray temporary;
    const bool ownerOnly = access == FileAccess::OwnerOnly;
    const int fd = createBeside(folder, target, ownerOnly ? 0600 : 0666, &temporary);
    if (fd < 0)
        return wrote(FileWriting::Failed, systemReason(errno));
    const bool permitted = ownerOnly ? ::fchmod(fd, 0600) == 0 : !exists || takeOver(fd, state);
    bool written = permitted && writeAll(fd, bytes);
    int error = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    FileWrite result = wrote(FileWriting::Written);
    if (!written) {
        result = wrote(FileWriting::Failed, systemReason(error));
    } else if (::fstatat(folder, target.constData(), &state, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(state.st_mode)) {
        // Something else took the name while the file was written.
        result = wrote(FileWriting::NotRegular);
    } else if (::renameat(folder, temporary.constData(), folder, target.constData()) != 0) {
        result = wrote(FileWriting::Failed, systemReason(errno));
    }
    if (result.result != FileWriting::Written)
        ::unlinkat(folder, temporary.constData(), 0);
    return result;
}

} // namespace

FileWrite WriteRegularFile(const QString &path, const QByteArray &bytes, FileAccess access)
{
    if (path.isEmpty())
        return wrote(FileWriting::Failed, systemReason(ENOENT));
    QByteArray target = QFile::encodeName(path);
    struct stat state {};
    bool exists = false;
    if (!followLinks(&target, &state, &exists))
        return wrote(FileWriting::Failed, systemReason(errno));
    return replaceFile(AT_FDCWD, target, state, exists, bytes, access);
}

FileWrite WriteRegularFileIn(int folder, const QString &name, const QByteArray &bytes, FileAccess access)
{
    const QByteArray target = QFile::encodeName(name);
    if (folder < 0 || target.isEmpty() || target.contains('/') || target == "." || target == "..")
        return wrote(FileWriting::Failed, systemReason(folder < 0 ? EBADF : EINVAL));
    struct stat state {};
    bool exists = true;
    if (::fstatat(folder, target.constData(), &state, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT)
            return wrote(FileWriting::Failed, systemReason(errno));
        exists = false;
    }
    // Within a held folder a link is not followed: it could lead out of it.
    return replaceFile(folder, target, state, exists, bytes, access);
}

QString DecodeFileText(const QByteArray &bytes, bool *latin1)
{
    QString text;
    DecodeFileTextInto(bytes, &text, latin1);
    return text;
}

void DecodeFileTextInto(const QByteArray &bytes, QString *text, bool *latin1)
{
    // UTF-8 never gives more characters than it has bytes.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    text->resize(bytes.size());
    const QChar *end = utf8.appendToBuffer(text->data(), bytes);
    const bool valid = !utf8.hasError();
    if (latin1)
        *latin1 = !valid;
    if (valid)
        text->truncate(end - text->constData());
    else
        *text = QString::fromLatin1(bytes);
}

} // namespace platform

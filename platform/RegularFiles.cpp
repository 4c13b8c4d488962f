#include "platform/RegularFiles.h"

#include <QFile>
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

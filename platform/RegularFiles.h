#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// The largest file either program reads whole: far above any real one (a
// full configuration is about 70 KB), low enough that a wrong file cannot
// exhaust the memory.
constexpr qint64 TextFileSizeLimit = 16 * 1024 * 1024;

// How reading a whole file ended.
enum class FileReading {
    Read,       // bytes holds the whole file
    Missing,    // nothing of that name (or a folder on the way is missing)
    NotRegular, // a folder, a pipe, a device or a socket: never opened for reading
    TooLarge,   // more than the limit
    Failed,     // the system refused or the read broke off; reason says why
};

struct FileContents {
    FileReading result = FileReading::Missing;
    QByteArray bytes;
    QString reason; // the system's account, for Missing and Failed
};

// Reads the whole of a regular file of at most limit bytes. A pipe, a device
// or a folder of that name is refused without waiting for it and without
// reading from it, so the caller never hangs and never reads without end.
FileContents ReadRegularFile(const QString &path, qint64 limit = TextFileSizeLimit);

// How writing a whole file ended.
enum class FileWriting {
    Written,    // the file holds exactly the bytes given
    NotRegular, // the name (after its links) is a folder, a pipe, a device or a socket: left untouched
    Failed,     // the system refused or the write broke off; reason says why, the old file is unchanged
};

struct FileWrite {
    FileWriting result = FileWriting::Failed;
    QString reason; // the system's account, for Failed
};

// Who may read and write the file written.
enum class FileAccess {
    Usual,     // a replaced file keeps its owner (where the user may give it) and permissions; a new one gets
               // what the file-creation mask allows
    OwnerOnly, // read and write for the current user alone, new or replaced
};

// The one writer of whole files of either program. The name's links are
// followed to what they name; that is written only when it is a regular file
// or does not exist yet, and anything else (a folder, a pipe, a device, a
// socket) is refused and never replaced, and so is a regular file the user
// may not write. The bytes go to a new file beside
// the target, which then takes the target's place in one step: a failed
// write leaves the old file whole, and a link keeps pointing where it did.
FileWrite WriteRegularFile(const QString &path, const QByteArray &bytes, FileAccess access = FileAccess::Usual);

// The same for the file name (a bare name, no folder part) within the
// folder open at the descriptor folder, wherever that folder now stands:
// whatever has since taken the folder's path cannot redirect the write. A
// link of that name is not followed and is refused as NotRegular.
FileWrite WriteRegularFileIn(int folder, const QString &name, const QByteArray &bytes,
                             FileAccess access = FileAccess::Usual);

// The text of a file's bytes: UTF-8 when they are valid UTF-8 (a leading
// byte-order mark dropped), otherwise ISO-8859-1, one byte one character, so
// that no byte is lost. latin1, when given, tells which was used.
QString DecodeFileText(const QByteArray &bytes, bool *latin1 = nullptr);
// The same into *text, whose memory is reused when it has room: a large text
// read again costs no new memory.
void DecodeFileTextInto(const QByteArray &bytes, QString *text, bool *latin1 = nullptr);

} // namespace platform

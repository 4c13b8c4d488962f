#pragma once

#include <QApplication>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// The readers under test use widgets and Qt's text classes: one offscreen
// application object serves every input of a target. Each target includes
// this header once, so this is every target's initializer.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    return 0;
}

// A broken property ends the run with the input that broke it.
#define FUZZ_CHECK(condition)                                                                                      \
    do {                                                                                                           \
        if (!(condition)) {                                                                                        \
            std::fprintf(stderr, "property failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__);              \
            std::abort();                                                                                          \
        }                                                                                                          \
    } while (false)

inline QString FuzzInputText(const uint8_t *data, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
}

// The input as a file, for the readers that take a path: written anew for
// every input in a private temporary folder.
inline QString FuzzInputFile(const uint8_t *data, size_t size)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("input.txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    return path;
}

// The input split at its NUL bytes into at least count parts, for readers
// that take several texts.
inline QStringList FuzzInputParts(const uint8_t *data, size_t size, int count)
{
    QStringList parts = FuzzInputText(data, size).split(QChar(0));
    while (parts.size() < count)
        parts.append(QString());
    return parts;
}

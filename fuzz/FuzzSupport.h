#pragma once
// What every fuzz target shares: a scratch folder of the process's own for the
// readers that take a path, and a check that stops the run on a broken promise
// (libFuzzer then saves the input that broke it).
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace lnsfuzz {

inline QString scratchFile(const QString& name)
{
    static QTemporaryDir dir;
    return dir.filePath(name);
}

// Writes the bytes to a scratch file and returns its path.
inline QString writeScratch(const QString& name, const QByteArray& bytes)
{
    const QString path = scratchFile(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
    return path;
}

inline QByteArray bytesOf(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

[[noreturn]] inline void broken(const char* promise)
{
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

#define LNS_FUZZ_EXPECT(condition)                                                                         \
    do {                                                                                                   \
        if (!(condition))                                                                                  \
            ::lnsfuzz::broken(#condition);                                                                 \
    } while (0)

} // namespace lnsfuzz

#pragma once
// Readers of the resource files that the catalog finds. A file opened with
// ResourceFileReader is known by its handle to every reader of the process,
// so the functional-profile reader looks into a file by handle alone.
#include "platform/catalog/CatalogStatus.h"

#include <QList>
#include <QString>

namespace lns {

class ResourceFileReader {
public:
    ResourceFileReader() = default;
    ~ResourceFileReader();   // closes the files this reader opened and left open
    ResourceFileReader(const ResourceFileReader&) = delete;
    ResourceFileReader& operator=(const ResourceFileReader&) = delete;

    // Opens a resource file of a kind (ResourceFileKind) and format version
    // (as findFile gave it; 0 takes any). The flags are reserved (0). A file of
    // another kind or version answers BadFile, a missing or malformed one
    // CannotOpen.
    long open(const QString& fileName, int fileKind, int version, int flags, long* handle);
    long close(long handle);

    QString lastError() const { return m_lastError; }

private:
    QList<long> m_handles;
    QString m_lastError;
};

struct FunctionalProfile {
    int index = 0;
    QString name;
    QString description;
};

class FunctionalProfileReader {
public:
    // Looks a LonMark object's type index up in an open functional-profile
    // file: 0 found (with its fields), 4 not in the file, 1 no such open file,
    // 7 a file of another kind.
    long lookUp(long fileHandle, int typeIndex, FunctionalProfile* profile) const;
};

} // namespace lns

#pragma once
// The resource-file catalog of an installation's Types folder: which folders
// hold resource-file sets, and which files those sets have. Its index is the
// file "catalog.index" inside the Types folder:
//
//   CATALOG 1
//   folder User/Zev
//   file 4 9C4B720000000000 3 1 User/Zev/zev.fpt
//
// (a file line: kind, program-ID template, scope, format version, path; paths
// below the Types folder are kept relative to it, others absolute).
//
// The calls work on handles and answer a status (CatalogStatus.h), as the
// framework's resource procedures test them. Folder and file names may be given
// in their Windows form; each component is matched without regard to case.
#include "platform/catalog/CatalogStatus.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

namespace lns {

struct FoundResourceFile {
    QString path;     // the resource file, as a Linux path
    int version = 0;  // its format version: what the file reader is opened with
    int scope = 0;    // the scope of the set that matched
};

class ResourceCatalog {
public:
    enum Mode { ReadWrite = 0, ReadOnly = 1 };

    static QString indexFileName() { return QStringLiteral("catalog.index"); }

    ResourceCatalog() = default;
    ~ResourceCatalog();   // closes what is still open
    ResourceCatalog(const ResourceCatalog&) = delete;
    ResourceCatalog& operator=(const ResourceCatalog&) = delete;

    // Opens the catalog of a Types folder. A folder without an index is an
    // empty catalog; a missing folder or a damaged index answers CannotOpen.
    long open(const QString& typesFolder, int mode, long* handle);

    // Finds the file of a kind (ResourceFileKind) of the first set that serves
    // the program ID at exactly that scope (3 to 6): the program ID and the
    // set's template agree in the leading digits of that scope. 0 found,
    // 4 missing. The flags are reserved (0).
    long findFile(long handle, const QString& programId, int scope, int fileKind, int flags,
                  FoundResourceFile* found);

    // Records a folder of resource-file sets (read/write catalogs only). Its
    // files are found once refresh() has read them.
    long addFolder(long handle, const QString& folder);

    // The step after additions: reads every recorded folder anew and rewrites
    // the index. A file that is no resource file is left out.
    long refresh(long handle);

    long close(long handle);

    // What went wrong in the last call that did not answer Ok.
    QString lastError() const { return m_lastError; }

private:
    struct IndexedFile {
        int kind = 0;
        QString programIdTemplate;
        int scope = 0;
        int version = 0;
        QString path;    // as stored: relative to the Types folder, or absolute
    };
    struct Index {
        QStringList folders;
        QList<IndexedFile> files;
    };
    struct OpenCatalog {
        QString typesFolder;
        bool writable = false;
        Index index;
    };

    long failed(long status, const QString& why);
    bool readIndex(const QString& typesFolder, Index* index);
    bool writeIndex(const QString& typesFolder, const Index& index);
    // Re-reads the index under the catalog's lock, lets change() edit it and
    // writes it back, so two processes never lose each other's additions.
    long update(OpenCatalog& catalog, const std::function<long(Index&)>& change);

    QMap<long, OpenCatalog> m_open;
    long m_nextHandle = 1;
    QString m_lastError;
};

} // namespace lns

/*
 * Keeps a text index of resource files found in a list of folders and answers lookups from it.
 * Opening reads the index into a copy held under a handle, and findFile() searches that copy only.
 * Adding a folder and refreshing both go through update(), which locks the index, rereads it from
 * disk, applies the change, writes it back and then replaces the handle's copy. A new folder
 * yields no files until refresh() has scanned it. Other open handles keep the copy they have until
 * they make a change themselves.
 */
#include "platform/catalog/ResourceCatalog.h"

#include "platform/catalog/ResourceFile.h"
#include "platform/root/InstallationRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QTextStream>

namespace lns {

namespace {

const QString IndexMagic = QStringLiteral("CATALOG 1");

// A folder or file as the index keeps it: relative below the Types folder.
QString storedPath(const QString& typesFolder, const QString& path)
{
    const QString relative = QDir(typesFolder).relativeFilePath(path);
    // A path outside the Types folder is kept as given: with /r/Types, the path /r/Types/A is
    // stored as "A" but /r/Other stays "/r/Other". Testing for "../" with its slash keeps a folder
    // named "..x" relative.
    if (relative == QLatin1String("..") || relative.startsWith(QLatin1String("../")))
        return QDir::cleanPath(path);
    return relative;
}

QString absolutePath(const QString& typesFolder, const QString& stored)
{
    // absoluteFilePath() returns an absolute path unchanged, so both forms that storedPath()
    // produces are read back here.
    return QDir::cleanPath(QDir(typesFolder).absoluteFilePath(stored));
}

} // namespace

ResourceCatalog::~ResourceCatalog() = default;

// Returns the status it is given, so a caller can record the reason and leave in one statement. A
// later success does not clear the text.
long ResourceCatalog::failed(long status, const QString& why)
{
    m_lastError = why;
    return status;
}

bool ResourceCatalog::readIndex(const QString& typesFolder, Index* index)
{
    *index = Index();
    QFile file(QDir(typesFolder).filePath(indexFileName()));
    // A folder without an index is an empty catalog, not an error; the first change creates the
    // file.
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        m_lastError = QStringLiteral("%1: %2").arg(file.fileName(), file.errorString());
        return false;
    }
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    QString line;
    int lineNo = 0;
    // Captures the line number by reference, so it reports the line being read when it is called.
    // The index may be partly filled by then; open() and update() both read into a local object
    // and drop it on failure.
    auto damaged = [&](const QString& what) {
        m_lastError = QStringLiteral("%1, line %2: %3").arg(file.fileName()).arg(lineNo).arg(what);
        return false;
    };
    if (!in.readLineInto(&line) || line.trimmed() != IndexMagic) {
        lineNo = 1;
        return damaged(QStringLiteral("not a catalog index"));
    }
    lineNo = 1;
    while (in.readLineInto(&line)) {
        ++lineNo;
        if (line.trimmed().isEmpty())
            continue;
        if (line.startsWith(QLatin1String("folder "))) {
            // Takes the rest of the line untrimmed, so spaces in a folder name survive.
            index->folders.append(line.mid(7));
            continue;
        }
        if (!line.startsWith(QLatin1String("file ")))
            return damaged(QStringLiteral("unknown line"));
        // file KIND TEMPLATE SCOPE VERSION PATH: the path is the rest of the line.
        const QStringList fields = line.mid(5).split(QLatin1Char(' '));
        if (fields.size() < 5)
            return damaged(QStringLiteral("a file line needs kind, template, scope, version and path"));
        IndexedFile f;
        bool okKind = false, okScope = false, okVersion = false;
        f.kind = fields[0].toInt(&okKind);
        const auto tpl = normalisedProgramId(fields[1]);
        f.scope = fields[2].toInt(&okScope);
        f.version = fields[3].toInt(&okVersion);
        // Splitting keeps empty parts, so joining from the fifth field on restores the path
        // exactly: "My  File" with two spaces becomes three parts and comes back with both spaces.
        f.path = fields.mid(4).join(QLatin1Char(' '));
        // One malformed line rejects the whole index, so entries in memory always have a known
        // kind, a valid scope and a normalised template.
        if (!okKind || !resourceFileKind(f.kind) || !tpl || !okScope || !scopeDigits(f.scope) || !okVersion
            || f.path.isEmpty())
            return damaged(QStringLiteral("malformed file line"));
        f.programIdTemplate = *tpl;
        index->files.append(f);
    }
    return true;
}

bool ResourceCatalog::writeIndex(const QString& typesFolder, const Index& index)
{
    // The old index stays in place until commit() succeeds. That is why open() can read without
    // the lock: it sees either the old file or the new one, not a mixture.
    QSaveFile file(QDir(typesFolder).filePath(indexFileName()));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        m_lastError = QStringLiteral("%1: %2").arg(file.fileName(), file.errorString());
        return false;
    }
    QTextStream out(&file);
    out.setEncoding(QStringConverter::Utf8);
    out << IndexMagic << '\n';
    for (const QString& folder : index.folders)
        out << "folder " << folder << '\n';
    for (const IndexedFile& f : index.files)
        out << "file " << f.kind << ' ' << f.programIdTemplate << ' ' << f.scope << ' ' << f.version << ' '
            << f.path << '\n';
    // The stream has its own buffer; without the flush, commit() could put a file in place that
    // lacks its last lines.
    out.flush();
    if (!file.commit()) {
        m_lastError = QStringLiteral("%1: %2").arg(file.fileName(), file.errorString());
        return false;
    }
    return true;
}

// Runs a change as one read-modify-write step. The change must answer Ok to have its result
// written; with any other status both the file and the handle's copy stay as they were.
long ResourceCatalog::update(OpenCatalog& catalog, const std::function<long(Index&)>& change)
{
    if (!catalog.writable)
        return failed(CatalogStatus::ReadOnly, QStringLiteral("the catalog is open read-only"));
    // Held until the function returns, on every path, so that two processes cannot both read the
    // old index and overwrite each other's change. The wait is at most ten seconds.
    QLockFile lock(QDir(catalog.typesFolder).filePath(indexFileName() + QLatin1String(".lock")));
    if (!lock.tryLock(10000))
        return failed(CatalogStatus::WriteFailed, QStringLiteral("the catalog index is locked by another process"));
    Index index;
    // Rereads the file instead of using the handle's copy, which may lack what another process has
    // written since it was opened.
    if (!readIndex(catalog.typesFolder, &index))
        return CatalogStatus::CannotOpen;
    const long status = change(index);
    if (status != CatalogStatus::Ok)
        return status;
    if (!writeIndex(catalog.typesFolder, index))
        return CatalogStatus::WriteFailed;
    // Assigned only after the write has succeeded, so the copy never holds a change that failed to
    // reach the disk.
    catalog.index = index;
    return CatalogStatus::Ok;
}

long ResourceCatalog::open(const QString& typesFolder, int mode, long* handle)
{
    *handle = 0;
    if (mode != ReadWrite && mode != ReadOnly)
        return failed(CatalogStatus::InvalidArgument, QStringLiteral("open mode %1 is not 0 or 1").arg(mode));
    const QString folder = resolveWindowsPath(typesFolder);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return failed(CatalogStatus::CannotOpen, QStringLiteral("no folder %1").arg(typesFolder));
    OpenCatalog catalog;
    // Made absolute so that the handle keeps pointing at the same folder if the working directory
    // changes.
    catalog.typesFolder = QFileInfo(folder).absoluteFilePath();
    catalog.writable = mode == ReadWrite;
    if (!readIndex(catalog.typesFolder, &catalog.index))
        return CatalogStatus::CannotOpen;
    *handle = m_nextHandle++;
    m_open.insert(*handle, catalog);
    return CatalogStatus::Ok;
}

// The result is reset first, so a failed search leaves no earlier match in it. The flags have no
// effect.
long ResourceCatalog::findFile(long handle, const QString& programId, int scope, int fileKind, int flags,
                               FoundResourceFile* found)
{
    Q_UNUSED(flags);
    *found = FoundResourceFile();
    const auto it = m_open.constFind(handle);
    if (it == m_open.constEnd())
        return failed(CatalogStatus::InvalidHandle, QStringLiteral("no open catalog %1").arg(handle));
    if (!resourceFileKind(fileKind))
        return failed(CatalogStatus::InvalidArgument, QStringLiteral("unknown file kind %1").arg(fileKind));
    if (!scopeDigits(scope))
        return failed(CatalogStatus::InvalidArgument, QStringLiteral("scope %1 is not 3 to 6").arg(scope));
    if (!normalisedProgramId(programId))
        return failed(CatalogStatus::InvalidArgument, QStringLiteral("'%1' is no program ID").arg(programId));

    // The first match in index order wins: after a refresh that means the earlier folder in the
    // list, then the earlier name. The scope must be equal; an entry of another scope is not used
    // as a substitute.
    for (const IndexedFile& f : it->index.files) {
        if (f.kind != fileKind || f.scope != scope || !programIdMatches(programId, f.programIdTemplate, scope))
            continue;
        const QString path = absolutePath(it->typesFolder, f.path);
        if (!QFileInfo(path).isFile())
            continue;   // removed since the index was written
        found->path = path;
        found->version = f.version;
        found->scope = f.scope;
        return CatalogStatus::Ok;
    }
    return failed(CatalogStatus::NotFound,
                  QStringLiteral("no resource file of kind %1 for %2 at scope %3").arg(fileKind).arg(programId).arg(scope));
}

long ResourceCatalog::addFolder(long handle, const QString& folder)
{
    const auto it = m_open.find(handle);
    if (it == m_open.end())
        return failed(CatalogStatus::InvalidHandle, QStringLiteral("no open catalog %1").arg(handle));
    const QString resolved = resolveWindowsPath(folder);
    if (resolved.isEmpty() || !QFileInfo(resolved).isDir())
        return failed(CatalogStatus::CannotOpen, QStringLiteral("no folder %1").arg(folder));
    const QString stored = storedPath(it->typesFolder, QFileInfo(resolved).absoluteFilePath());
    return update(*it, [&](Index& index) {
        // Compares the stored form, so a folder given once as a relative and once as an absolute
        // path is listed once. A duplicate still answers Ok.
        if (!index.folders.contains(stored))
            index.folders.append(stored);
        return CatalogStatus::Ok;
    });
}

long ResourceCatalog::refresh(long handle)
{
    const auto it = m_open.find(handle);
    if (it == m_open.end())
        return failed(CatalogStatus::InvalidHandle, QStringLiteral("no open catalog %1").arg(handle));
    const QString types = it->typesFolder;
    // Rebuilds the file list from nothing, so entries of deleted files disappear. The work is done
    // on update()'s local index, and the old list stays in use until the new one is written.
    return update(*it, [&](Index& index) {
        index.files.clear();
        for (const QString& folder : std::as_const(index.folders)) {
            const QDir dir(absolutePath(types, folder));
            // Sorted by name, which makes the choice in findFile() repeatable. A folder that no
            // longer exists gives an empty list and stays in the index.
            const QStringList names = dir.entryList(QDir::Files | QDir::Readable, QDir::Name);
            for (const QString& name : names) {
                if (!resourceFileKindOfName(name))
                    continue;
                QString why;
                const auto header = ResourceFile::load(dir.filePath(name), &why, true);
                // A file that cannot be loaded is left out without failing the refresh, and its
                // reason is dropped.
                if (!header)
                    continue;
                IndexedFile f;
                f.kind = static_cast<int>(header->kind);
                f.programIdTemplate = header->programIdTemplate;
                f.scope = header->scope;
                f.version = header->version;
                f.path = storedPath(types, dir.absoluteFilePath(name));
                index.files.append(f);
            }
        }
        return CatalogStatus::Ok;
    });
}

// Only drops the copy in memory; changes were written when they were made. Closing the same handle
// again answers InvalidHandle.
long ResourceCatalog::close(long handle)
{
    if (!m_open.remove(handle))
        return failed(CatalogStatus::InvalidHandle, QStringLiteral("no open catalog %1").arg(handle));
    return CatalogStatus::Ok;
}

} // namespace lns

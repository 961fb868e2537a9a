/*
 * Keeps one process-wide table of parsed resource files and gives out handles to them.
 * ResourceFileReader::open() parses a file, checks its kind and version and enters it; lookUp()
 * then finds it by handle alone, until the handle is closed or the reader that opened it is
 * destroyed. The table's mutex guards the map and the handle counter, while the files themselves
 * are const once entered.
 */
#include "platform/catalog/ResourceFileReader.h"

#include "platform/catalog/ResourceFile.h"
#include "platform/root/InstallationRoot.h"

#include <QHash>
#include <QMutex>
#include <memory>

namespace lns {

namespace {

// The files open in this process, by handle.
struct OpenFiles {
    QMutex mutex;
    QHash<long, std::shared_ptr<const ResourceFile>> files;
    long next = 1;
};

OpenFiles& openFiles()
{
    static OpenFiles table;
    return table;
}

std::shared_ptr<const ResourceFile> fileOf(long handle)
{
    OpenFiles& t = openFiles();
    QMutexLocker lock(&t.mutex);
    // The shared pointer is copied under the lock, so the file stays alive for the caller even if
    // another thread closes the handle meanwhile. An unknown handle gives a null pointer.
    return t.files.value(handle);
}

} // namespace

ResourceFileReader::~ResourceFileReader()
{
    for (long h : std::as_const(m_handles)) {
        OpenFiles& t = openFiles();
        QMutexLocker lock(&t.mutex);
        t.files.remove(h);
    }
}

long ResourceFileReader::open(const QString& fileName, int fileKind, int version, int flags, long* handle)
{
    Q_UNUSED(flags);
    *handle = 0;
    const auto kind = resourceFileKind(fileKind);
    if (!kind) {
        m_lastError = QStringLiteral("unknown file kind %1").arg(fileKind);
        return CatalogStatus::InvalidArgument;
    }
    // Parsing happens before the lock is taken, so a slow read does not hold up other readers.
    auto file = ResourceFile::load(resolveWindowsPath(fileName), &m_lastError);
    if (!file)
        return CatalogStatus::CannotOpen;
    if (file->kind != *kind || (version != 0 && file->version != version)) {
        m_lastError = QStringLiteral("%1 is a file of kind %2, version %3")
                          .arg(fileName).arg(static_cast<int>(file->kind)).arg(file->version);
        return CatalogStatus::BadFile;
    }
    OpenFiles& t = openFiles();
    QMutexLocker lock(&t.mutex);
    *handle = t.next++;
    t.files.insert(*handle, std::make_shared<const ResourceFile>(std::move(*file)));
    m_handles.append(*handle);
    return CatalogStatus::Ok;
}

long ResourceFileReader::close(long handle)
{
    OpenFiles& t = openFiles();
    QMutexLocker lock(&t.mutex);
    if (!t.files.remove(handle)) {
        m_lastError = QStringLiteral("no open resource file %1").arg(handle);
        return CatalogStatus::InvalidHandle;
    }
    // Does nothing when another reader opened the file. That reader's destructor then removes a
    // handle already gone, which is harmless as the counter only goes up and numbers are not given
    // out again.
    m_handles.removeAll(handle);
    return CatalogStatus::Ok;
}

long FunctionalProfileReader::lookUp(long fileHandle, int typeIndex, FunctionalProfile* profile) const
{
    *profile = FunctionalProfile();
    const auto file = fileOf(fileHandle);
    if (!file)
        return CatalogStatus::InvalidHandle;
    if (file->kind != ResourceFileKind::FunctionalProfile)
        return CatalogStatus::BadFile;
    const ResourceEntry* entry = file->entry(typeIndex);
    if (!entry)
        return CatalogStatus::NotFound;
    profile->index = entry->index;
    profile->name = entry->name;
    profile->description = entry->description;
    return CatalogStatus::Ok;
}

} // namespace lns

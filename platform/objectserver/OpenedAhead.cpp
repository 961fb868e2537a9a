#include "platform/objectserver/OpenedAhead.h"

#include "platform/objectserver/ObjectServerErrors.h"

#include <QFile>
#include <sys/stat.h>

namespace lns::detail {

namespace {

// Which file a path names now: its device and inode, or none.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool exists = false;
    bool operator==(const FileIdentity&) const = default;
};

FileIdentity identityOf(const QString& file)
{
    struct stat s {};
    if (::stat(QFile::encodeName(file).constData(), &s) != 0)
        return {};
    return {s.st_dev, s.st_ino, true};
}

} // namespace

struct DatabaseOpenedAhead::Opened {
    FileIdentity identity;  // of the file before it was opened
    std::unique_ptr<Database> db;
};

DatabaseOpenedAhead::~DatabaseOpenedAhead() { wait(); }

void DatabaseOpenedAhead::start(const QString& file, const QStringList& schema, int schemaVersion)
{
    if (m_opening.valid())
        return;
    m_file = file;
    m_opening = std::async(std::launch::async, [file, schema, schemaVersion] {
        auto opened = std::make_unique<Opened>();
        opened->identity = identityOf(file);
        if (!opened->identity.exists)
            return opened;
        try {
            opened->db = std::make_unique<Database>(file, schema, schemaVersion, Database::Opening::ExistingOnly);
        } catch (...) {
            // Whatever failed is the first use's own open to meet again.
        }
        return opened;
    });
}

void DatabaseOpenedAhead::wait() const
{
    if (m_opening.valid())
        m_opening.wait();
}

std::unique_ptr<Database> DatabaseOpenedAhead::take(const QString& file)
{
    if (!m_opening.valid() || file != m_file)
        return nullptr;
    const std::unique_ptr<Opened> opened = m_opening.get();
    // A file replaced or removed since then is opened anew.
    if (!opened->db || identityOf(file) != opened->identity)
        return nullptr;
    return std::move(opened->db);
}

} // namespace lns::detail

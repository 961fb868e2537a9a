#include "platform/root/SqlitePages.h"

#include <sqlite3.h>

namespace lns {

bool takeSqlitePagesAsRead()
{
    // No buffer of our own and no lines set aside: each connection's cache
    // takes its pages from the heap as it needs them.
    return sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0) == SQLITE_OK;
}

} // namespace lns

#include "platform/registry/Registry.h"
#include "platform/root/SqlitePages.h"
#include "support/TempRoot.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

// The registry's database, a few pages long, kept open as the plug-in keeps
// it: its cache holds the pages read, not the block of 20 that SQLite sets
// aside at an open by default (20 pages of 4 kB and their headers).
TEST(SqlitePages, AnOpenDatabaseHoldsThePagesItReadOnly)
{
    ASSERT_TRUE(lns::takeSqlitePagesAsRead());
    lnstest::TempRoot root;
    const sqlite3_int64 before = sqlite3_memory_used();
    lns::Registry registry;
    ASSERT_TRUE(registry.isOpen());
    ASSERT_TRUE(registry.createKey(lns::Hive::LocalMachine, QStringLiteral("SOFTWARE\\LonWorks")));
    ASSERT_TRUE(registry.setValue(lns::Hive::LocalMachine, QStringLiteral("SOFTWARE\\LonWorks"),
                                  QStringLiteral("LonWorks Path"), lns::RegValue::string(root.path())));
    EXPECT_EQ(registry.value(lns::Hive::LocalMachine, QStringLiteral("SOFTWARE\\LonWorks"),
                             QStringLiteral("LonWorks Path"))->text(), root.path());
    EXPECT_LT(sqlite3_memory_used() - before, 20 * 4096);

    // Started, SQLite keeps its settings.
    EXPECT_FALSE(lns::takeSqlitePagesAsRead());
}

/*
 * Builds resource-file records in memory and saves them below a Types folder made for each test. A
 * test fills a record with resourceFile() and passes it to write(), which returns the full path
 * for the code under test to open.
 */
#pragma once
// A Types folder in a temporary root with resource files written on request.
#include "platform/catalog/ResourceFile.h"
#include "support/TempRoot.h"

#include <QDir>
#include <gtest/gtest.h>

namespace catalogtest {

inline lns::ResourceFile resourceFile(lns::ResourceFileKind kind, const QString& programIdTemplate, int scope,
                                      QList<lns::ResourceEntry> entries = {})
{
    lns::ResourceFile f;
    f.kind = kind;
    f.programIdTemplate = programIdTemplate;
    f.scope = scope;
    f.entries = std::move(entries);
    return f;
}

class CatalogFixture : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(types())); }

    QString types() const { return root.file(QStringLiteral("Types")); }

    // Writes Types/<relative> and returns its path.
    QString write(const QString& relative, const lns::ResourceFile& file)
    {
        const QString path = QDir(types()).filePath(relative);
        // The relative name may contain folders: for User/A/b.typ, User/A has to exist before the
        // save.
        EXPECT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QString error;
        EXPECT_TRUE(file.save(path, &error)) << error.toStdString();
        return path;
    }

    lnstest::TempRoot root;
};

} // namespace catalogtest

/*
 * Tests the text format of resource files: a saved file must load back unchanged, and malformed
 * text must be refused with the number of the offending line. The header lines come in a fixed
 * order (format and version, kind, program ID, scope), followed by one entry per line. Most tests
 * go through a temporary folder, because load and save work on paths.
 */
#include "platform/catalog/ResourceFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lns;

namespace {

// Uses the same file name each time, so a later call overwrites the earlier text. The QFile is
// closed when it goes out of scope on return, which puts the text on disk before the caller loads
// it.
QString writeText(const QTemporaryDir& dir, const QByteArray& text)
{
    const QString path = dir.filePath(QStringLiteral("file.fpt"));
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(text);
    return path;
}

TEST(ResourceFile, SavedFileReadsBackWithEntriesInOrder)
{
    QTemporaryDir dir;
    ResourceFile file;
    file.kind = ResourceFileKind::FunctionalProfile;
    file.programIdTemplate = QStringLiteral("9C4B720000000000");
    file.scope = 3;
    // Index 20000 stands before 0 on purpose: reading them back in this order shows that entries
    // are not sorted. The description has spaces and a comma, which must not split it.
    file.entries = {{20000, QStringLiteral("UFPTtempInput"), QStringLiteral("Temperature input, eight channels")},
                    {0, QStringLiteral("SFPTnodeObject"), {}}};
    QString error;
    const QString path = dir.filePath(QStringLiteral("zev.fpt"));
    ASSERT_TRUE(file.save(path, &error)) << error.toStdString();
    const auto back = ResourceFile::load(path, &error);
    ASSERT_TRUE(back) << error.toStdString();
    EXPECT_EQ(back->kind, ResourceFileKind::FunctionalProfile);
    EXPECT_EQ(back->programIdTemplate, file.programIdTemplate);
    ASSERT_EQ(back->entries.size(), 2);
    EXPECT_EQ(back->entries[0].description, QStringLiteral("Temperature input, eight channels"));
    EXPECT_EQ(back->entries[1].name, QStringLiteral("SFPTnodeObject"));
    // entry() searches by index and not by position: index 0 is the second element here. An
    // unknown index gives a null pointer.
    EXPECT_EQ(back->entry(0)->index, 0);
    EXPECT_EQ(back->entry(5), nullptr);
}

TEST(ResourceFile, HeaderAcceptsLowerCaseTemplateAndComments)
{
    QTemporaryDir dir;
    QString error;
    // The comment line and the blank line are skipped, and the lower-case template is stored in
    // upper case.
    const auto file = ResourceFile::load(
        writeText(dir, "RESOURCE-FILE 1\n# the family set\nkind 3\nprogram-id 9c4b720000000000\nscope 3\n\n6 UCPTTempMax\n"),
        &error);
    ASSERT_TRUE(file) << error.toStdString();
    EXPECT_EQ(file->programIdTemplate, QStringLiteral("9C4B720000000000"));
    EXPECT_EQ(file->entries.size(), 1);
}

TEST(ResourceFile, MalformedFilesAreRefusedWithTheirLine)
{
    const struct {
        const char* text;
        const char* line;
    } cases[] = {
        {"", "line 1"},
        {"CATALOG 1\nkind 4\n", "line 1"},
        {"RESOURCE-FILE x\n", "line 1"},
        {"RESOURCE-FILE 1\nkind 9\n", "line 2"},
        {"RESOURCE-FILE 1\nkind 4\nprogram-id 9C4B72\n", "line 3"},
        {"RESOURCE-FILE 1\nkind 4\nprogram-id 9C4B720000000000\nscope 2\n", "line 4"},
        {"RESOURCE-FILE 1\nkind 4\nprogram-id 9C4B720000000000\n1 UFPTearly\n", "line 4"},
        {"RESOURCE-FILE 1\nkind 4\nprogram-id 9C4B720000000000\nscope 3\nx UFPTbad\n", "line 5"},
        {"RESOURCE-FILE 1\nkind 4\nprogram-id 9C4B720000000000\nscope 3\n7\n", "line 5"},
        {"RESOURCE-FILE 1\nkind 4\nprogram-id 9C4B720000000000\nscope 3\n7 A\n7 B\n", "line 6"},
        {"RESOURCE-FILE 1\nkind 4\nscope 3\n", "line 3"},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        QString error;
        EXPECT_FALSE(ResourceFile::load(writeText(dir, c.text), &error)) << c.text;
        EXPECT_TRUE(error.contains(QLatin1String(c.line))) << c.text << " -> " << error.toStdString();
    }
}

TEST(ResourceFile, KindFollowsTheExtensionInAnyCase)
{
    EXPECT_EQ(resourceFileKindOfName(QStringLiteral("zev.FPT")), ResourceFileKind::FunctionalProfile);
    EXPECT_EQ(resourceFileKindOfName(QStringLiteral("zev.typ")), ResourceFileKind::Type);
    // Only the last extension counts, so a backup copy has no kind.
    EXPECT_EQ(resourceFileKindOfName(QStringLiteral("zev.fpt.bak")), std::nullopt);
    EXPECT_EQ(resourceFileKindOfName(QStringLiteral("catalog.index")), std::nullopt);
}

TEST(ResourceFile, UnwritableFolderIsReported)
{
    ResourceFile file;
    file.programIdTemplate = QStringLiteral("9C4B720000000000");
    QString error;
    EXPECT_FALSE(file.save(QStringLiteral("/nonexistent-folder/zev.typ"), &error));
    EXPECT_TRUE(error.contains(QLatin1String("/nonexistent-folder/zev.typ")));
}

} // namespace

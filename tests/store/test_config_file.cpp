/*
 * Checks how configuration text becomes file bytes and comes back. The first tests work in memory:
 * encodeConfigFile quotes and encodes a text or refuses it, and joinFileItems takes quoted content
 * apart again. The disk tests then send bytes through writeConfigFile and readConfigFile in a
 * temporary folder, including the cases a read must refuse.
 */
#include "store/ConfigFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace pelmark;

namespace {

TEST(ConfigFile, OneQuotedItemOneBytePerCharacterInWindows1252)
{
    const auto bytes = encodeConfigFile(u"°C €\r\n");
    ASSERT_TRUE(bytes.has_value());
    // The degree sign becomes B0 and the euro sign 80. The literal is split after \xB0 because C
    // is a hex digit and would otherwise join the escape.
    EXPECT_EQ(*bytes, QByteArray("\"\xB0" "C \x80\r\n\"\r\n"));
}

TEST(ConfigFile, CharactersWithoutAWindows1252ByteAreRefused)
{
    // The third text starts with characters that do encode, so one bad character is enough to
    // refuse a whole text.
    for (QStringView text : {u"\u0101", u"\u2192", u"ok \U0001F600", u"\u4e2d"})
        EXPECT_FALSE(encodeConfigFile(text).has_value()) << text.toString().toStdString();
}

struct ItemsCase {
    const char* what;
    QString content;
    QString expected;
};

TEST(ConfigFile, FileItemsAreJoinedByTheReadingRule)
{
    const ItemsCase cases[] = {
        {"one quoted item", "\"abc\"\r\n", "abc"},
        {"line breaks and commas inside quotes kept", "\"a,b\r\nc\"\r\n", "a,b\r\nc"},
        {"blanks before items skipped, comma after a quote consumed", "  \"x\",  \"y\"\r\n", "xy"},
        {"unquoted items end at a comma or line break", "abc,def\r\nghi", "abcdefghi"},
        {"LF-only line breaks", "\"a\"\n\"b\"\n", "ab"},
        {"a quote that never closes runs to the end", "\"open\r\nend", "open\r\nend"},
        {"empty file", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(joinFileItems(c.content), c.expected) << c.what;
}

class ConfigFileOnDisk : public ::testing::Test {
protected:
    QString path(const char* name) const { return QDir(dir.path()).filePath(name); }
    void write(const QString& file, const QByteArray& bytes)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QTemporaryDir dir;
};

TEST_F(ConfigFileOnDisk, WrittenFileReadsBackAsTheSameText)
{
    const QString text = "%0%KT-Test%0%\r\n%4%21,5 °C  %4%\r\n";
    ASSERT_TRUE(writeConfigFile(path("a.cfg"), *encodeConfigFile(text)));
    EXPECT_EQ(readConfigFile(path("a.cfg")), text);
}

TEST_F(ConfigFileOnDisk, FilesAboveOneMebibyteAreRefused)
{
    // The 4 bytes left free are two quotes, CR and LF, so this file has exactly MaxConfigFileSize
    // bytes and the next one 4 more.
    write(path("limit.cfg"), '"' + QByteArray(MaxConfigFileSize - 4, 'x') + "\"\r\n");
    EXPECT_TRUE(readConfigFile(path("limit.cfg")).has_value());
    write(path("big.cfg"), '"' + QByteArray(MaxConfigFileSize, 'x') + "\"\r\n");
    EXPECT_FALSE(readConfigFile(path("big.cfg")).has_value());
}

TEST_F(ConfigFileOnDisk, MissingFileOrFolderIsNotRead)
{
    EXPECT_FALSE(readConfigFile(path("none.cfg")).has_value());
    // A folder exists but has no content to read, so it must fail like a missing file.
    EXPECT_FALSE(readConfigFile(dir.path()).has_value());
}

} // namespace

/*
 * Tests the reading of .XIF text files, first the program ID line alone and then whole files. Both
 * xifProgramId and readXifFile return an optional and, when they refuse, explain themselves in an
 * error string. Accepted content comes mostly from fixtures whose entries are known. Refused
 * content is written to a temporary folder one case at a time, over the same file name, and the
 * error is searched for the line number or the cause.
 */
#include "platform/xif/XifFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lns;

namespace {

QString fixture(const char* name)
{
    return QStringLiteral(XIF_FIXTURES "/") + QString::fromLatin1(name);
}

struct IdCase {
    const char* line;
    const char* id;   // nullptr: refused
};

TEST(XifProgramId, FieldsAtTheirPositionsGiveTheProgramId)
{
    // Eight two-digit fields are needed, with a separator between them. If the first is 9C, the ID
    // is the sixteen hex digits; if it is 33 or 41, each field is a character code. So
    // 33:34:00:41:42:43:44:45 gives "34 ABCDE", 00 becoming a blank, and eight more blanks bring
    // it to the same sixteen characters. The "\x7f" literal is split because the letters after it
    // are hex digits too.
    const IdCase cases[] = {
        {"9C:4B:72:05:14:0A:04:00", "9C4B7205140A0400"},
        {"9c:4b:72:05:14:0a:04:00", "9C4B7205140A0400"},   // upper-cased
        {"9C-4B-72-05-14-0A-04-07", "9C4B7205140A0407"},   // any separator
        {"9C:4B:72:05:14:0A:04:00  \t", "9C4B7205140A0400"},
        {"33:34:00:41:42:43:44:45", "34 ABCDE        "},  // text form: codes, 00 a blank, eight blanks
        {"33:34:7F:41:42:43:44:45", "34\x7f" "ABCDE        "},
        {"41:DF:42:43:44:45:46:47", nullptr},              // text form: "ß" is no ASCII character
        {"41:42:43:44:45:46:47:80", nullptr},
        {"9C:4B:72:05:14:0A:04:0", nullptr},
        {"9C:4B:72:05:14:0A:04:0G", nullptr},
        {"9C:4B:72:05:14:0A:04:00:11", nullptr},
        {"9C4B7205140A0400", nullptr},
        {"", nullptr},
    };
    for (const IdCase& c : cases) {
        QString error;
        const auto id = xifProgramId(QString::fromLatin1(c.line), &error);
        // A null id marks a line that must be refused, and a refusal must also come with an error
        // text.
        if (c.id) {
            ASSERT_TRUE(id) << c.line << ": " << error.toStdString();
            EXPECT_EQ(*id, QString::fromLatin1(c.id)) << c.line;
        } else {
            EXPECT_FALSE(id) << c.line;
            EXPECT_FALSE(error.isEmpty());
        }
    }
}

TEST(XifFile, WholeDeviceInterfaceIsRead)
{
    QString error;
    const auto xif = readXifFile(fixture("KT-Sorvik.XIF"), &error);
    ASSERT_TRUE(xif) << error.toStdString();
    EXPECT_EQ(xif->programId, QStringLiteral("9C4B7205140A0400"));
    ASSERT_EQ(xif->networkVariables.size(), 61);
    EXPECT_EQ(xif->networkVariables[0].name, QStringLiteral("nviRequest"));
    EXPECT_FALSE(xif->networkVariables[0].output);
    EXPECT_EQ(xif->networkVariables.last().name, QStringLiteral("ABOut"));
    // The type name is optional on an NV line. Where it is left out, the field is empty and the
    // line is still accepted.
    EXPECT_TRUE(xif->networkVariables.last().typeName.isEmpty());
    ASSERT_EQ(xif->configProperties.size(), 82);
    const XifConfigProperty& first = xif->configProperties[0];
    // Kind F with index 0 refers to LonMark object 0, the same owner that the compiled form writes
    // as "F:0".
    EXPECT_EQ(first.ownerKind, QLatin1Char('F'));
    EXPECT_EQ(first.ownerIndex, 0);
    EXPECT_EQ(first.scope, 0);
    EXPECT_EQ(first.typeIndex, 49);
    EXPECT_EQ(first.value, QStringLiteral("+60.0"));
    ASSERT_EQ(xif->lonMarkObjects.size(), 9);
    EXPECT_EQ(xif->lonMarkObjects[8].name, QStringLiteral("Temp[7]"));
    // The list starts with another object, so Temp[7] is found at index 8. Its type number, 20000,
    // is well within what is accepted, whereas 70000 is refused in the malformed cases.
    EXPECT_EQ(xif->lonMarkObjects[8].typeIndex, 20000);
}

TEST(XifFile, BlankLineFourMovesTheProgramIdToLineFive)
{
    QString error;
    const auto xif = readXifFile(fixture("blank-line-4.xif"), &error);
    ASSERT_TRUE(xif) << error.toStdString();
    EXPECT_EQ(xif->programId, QStringLiteral("9C4B7205140A0407"));
    ASSERT_EQ(xif->configProperties.size(), 1);
    EXPECT_EQ(xif->configProperties[0].value, QStringLiteral("say \"hello\""));
}

TEST(XifFile, TextFormProgramId)
{
    QString error;
    const auto xif = readXifFile(fixture("text-form.xif"), &error);
    ASSERT_TRUE(xif) << error.toStdString();
    // Eight characters from the eight fields, one of them a blank in the middle, then eight blanks
    // to fill up to sixteen.
    EXPECT_EQ(xif->programId, QStringLiteral("KT-S RVK        "));
}

TEST(XifFile, MalformedFilesNameTheirLine)
{
    const QByteArray head = "File: x.xif\nheader\nheader\n";
    const QByteArray id = "9C:4B:72:05:14:0A:04:00\n";
    const struct {
        QByteArray text;
        const char* where;
    } cases[] = {
        {"File: x.xif\nheader\n", "line 4"},
        {head + "\n", "line 5"},
        {head + "\n\n", "line 5"},
        {head + "9C:4B:72\n", "line 4"},
        {head + id + "NV 0 nviRequest sideways SNVT_obj_request\n", "line 5"},
        {head + id + "NV x nviRequest input\n", "line 5"},
        {head + id + "NV 0 a input\nNV 0 b output\n", "line 6"},
        {head + id + "NV 0 a input SNVT_count extra\n", "line 5"},
        {head + id + "CP F:0/C:0 SCPTmaxSendTime\n", "line 5"},
        {head + id + "OBJ 0 NodeObject 0\nCP F:0/C:0:49 A \"open\n", "line 6"},
        {head + id + "OBJ 0 NodeObject 0\nCP F:0/C:0:49 A \"v\" tail\n", "line 6"},
        {head + id + "OBJ 0 NodeObject 0\nCP F:0/C:0:49 A\nCP F:0/C:0:49 B\n", "line 7"},
        {head + id + "OBJ 0 NodeObject\n", "line 5"},
        {head + id + "OBJ 0 NodeObject 70000\n", "line 5"},
        {head + id + "TYPE 5 SNVT_count\n", "line 5"},
        {head + id + "CP F:3/C:0:49 SCPTmaxSendTime\n", "missing LonMark object 3"},
        {head + id + "CP N:7/C:0:49 SCPTmaxSendTime\n", "missing NV 7"},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        const QString path = dir.filePath(QStringLiteral("bad.xif"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.text);
        f.close();
        QString error;
        EXPECT_FALSE(readXifFile(path, &error)) << c.text.constData();
        EXPECT_TRUE(error.contains(QLatin1String(c.where))) << c.text.constData() << " -> " << error.toStdString();
    }
}

// Interfaces the Object Server could not hold: its collections find an NV by
// its name without regard to ASCII letter case, and no tool shows or matches a
// name with a control character in it.
TEST(XifFile, InterfacesTheObjectServerCannotHoldAreRefused)
{
    const QByteArray head = "File: x.xif\nheader\nheader\n9C:4B:72:05:14:0A:04:00\n";
    // The case with the zero byte passes its length, 21, because the array would otherwise end at
    // that byte. Control characters are refused in NV, object, property and type names alike, and
    // 0x7f and 0x85 count as such along with those below 0x20. For a repeated NV name the error
    // gives the line of the second NV and the number of the first.
    const struct {
        QByteArray declarations;
        const char* where;   // nullptr: accepted
        const char* what;
    } cases[] = {
        {"NV 0 nviValue input\nNV 1 nviValue output\n", "line 6", "already that of NV 0"},
        {"NV 0 nviValue input\nNV 1 NVIVALUE output\n", "line 6", "already that of NV 0"},
        {QByteArray("NV 0 nvi\0Value input\n", 21), "line 5", "control character 0x00"},
        {"NV 0 nvi\x01Value input\n", "line 5", "control character 0x01"},
        {"NV 0 nviValue input SNVT_\x1b[2Jtemp\n", "line 5", "control character 0x1b"},
        {"OBJ 0 Node\x7fObject 0\n", "line 5", "control character 0x7f"},
        {"OBJ 0 NodeObject 0\nCP F:0/C:0:49 SCPT\x85max\n", "line 6", "control character 0x85"},
        // What the server tells apart is accepted: letters beyond ASCII keep
        // their case, and CPs of several owners share their names.
        {"NV 0 nvi\xc4 input\nNV 1 nvi\xe4 output\n", nullptr, ""},
        {"OBJ 0 NodeObject 0\nCP F:0/C:0:49 SCPTmaxSendTime\nCP C:0:49 SCPTmaxSendTime\n", nullptr, ""},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        const QString path = dir.filePath(QStringLiteral("x.xif"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(head + c.declarations);
        f.close();
        QString error;
        const auto xif = readXifFile(path, &error);
        if (!c.where) {
            // The declarations are shown in hex because they may hold control bytes: a zero would
            // cut the message short and an escape sequence could upset the terminal.
            EXPECT_TRUE(xif) << c.declarations.toHex().constData() << ": " << error.toStdString();
            continue;
        }
        EXPECT_FALSE(xif) << c.declarations.toHex().constData();
        // Both parts must be in the same error, the line and the cause, so a refusal of the right
        // line for another reason does not pass.
        EXPECT_TRUE(error.contains(QLatin1String(c.where)) && error.contains(QLatin1String(c.what)))
            << c.declarations.toHex().constData() << " -> " << error.toStdString();
    }
}

// Sparse files: large, yet made at once and read no further than the limit.
TEST(XifFile, AFileLargerThanAnyInterfaceFileIsRefusedUnread)
{
    QFile source(fixture("KT-Sorvik.XIF"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    // The padding starts a comment line that has no end, so that the zeros added by resize cannot
    // be taken for declarations.
    const QByteArray interface = source.readAll() + "\n# padding:";
    QTemporaryDir dir;
    // The limit itself is still allowed: a file of exactly maxXifFileSize bytes is read, and one
    // byte more is refused.
    for (const qint64 size : {maxXifFileSize, maxXifFileSize + 1}) {
        const QString path = dir.filePath(QStringLiteral("large.xif"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(interface);
        ASSERT_TRUE(f.resize(size));   // the padding comment runs to the end
        f.close();
        QString error;
        const auto xif = readXifFile(path, &error);
        if (size <= maxXifFileSize) {
            ASSERT_TRUE(xif) << size << ": " << error.toStdString();
            // All 61 network variables must be there, so the long comment after them did not
            // disturb what was read before it.
            EXPECT_EQ(xif->networkVariables.size(), 61);
        } else {
            EXPECT_FALSE(xif) << size;
            EXPECT_TRUE(error.contains(path) && error.contains(QLatin1String("larger than"))) << error.toStdString();
        }
    }
}

TEST(XifFile, MissingFileIsReported)
{
    QString error;
    EXPECT_FALSE(readXifFile(QStringLiteral("/nonexistent/device.xif"), &error));
    // There is no line to name when the file cannot be opened, so the error has to give the path.
    EXPECT_TRUE(error.contains(QLatin1String("/nonexistent/device.xif")));
}

} // namespace

// "/regserver" and "/unregserver": the activation file and the ProgID record.
#include "platform/automation/ServerRegistration.h"
#include "platform/registry/Registry.h"
#include "support/TempRoot.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Registration leaves traces in two places, and both are redirected: the registry goes to the
// temporary root, the activation files to a data folder that XDG_DATA_HOME points at.
class ServerRegistrationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    }
    void TearDown() override { qputenv("XDG_DATA_HOME", previous); }

    // A file that cannot be opened reads as empty text, so a missing activation file shows up as a
    // failed comparison.
    QString readFile(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    lnstest::TempRoot root;
    QTemporaryDir data;
    QByteArray previous;
};

TEST(BusName, IsTheProgIdWhereItCanBe)
{
    // A bus name allows fewer characters than a ProgID: a space or a dollar sign becomes an
    // underscore, a leading digit gets one in front, and a name without a dot gets the prefix
    // "LNS." because a bus name needs at least two parts.
    const QList<std::pair<QString, QString>> cases = {
        {QStringLiteral("KT_Sorvik.LNSPlugInAPI"), QStringLiteral("KT_Sorvik.LNSPlugInAPI")},
        {QStringLiteral("KT Sorvik.LNS$API"), QStringLiteral("KT_Sorvik.LNS_API")},
        {QStringLiteral("4Sight.LNSPlugInAPI"), QStringLiteral("_4Sight.LNSPlugInAPI")},
        {QStringLiteral("Single"), QStringLiteral("LNS.Single")},
    };
    for (const auto& [progId, busName] : cases)
        EXPECT_EQ(lns::busNameForProgId(progId), busName) << progId.toStdString();
}

TEST_F(ServerRegistrationTest, WritesTheActivationFileAndTheRecord)
{
    QString error;
    ASSERT_TRUE(lns::registerServer(QStringLiteral("KT_Sorvik.LNSPlugInAPI"), QStringLiteral("/opt/kt/KT-Sorvik"), &error))
        << error.toStdString();
    EXPECT_EQ(readFile(data.filePath(QStringLiteral("dbus-1/services/KT_Sorvik.LNSPlugInAPI.service"))),
              QStringLiteral("[D-BUS Service]\nName=KT_Sorvik.LNSPlugInAPI\nExec=/opt/kt/KT-Sorvik /automation\n"));
    EXPECT_EQ(lns::registeredProgram(QStringLiteral("KT_Sorvik.LNSPlugInAPI")), QStringLiteral("/opt/kt/KT-Sorvik"));
}

// The Exec value is read as a service-file value (backslash escapes) and then
// split like a shell line (single quotes): each path comes back whole.
TEST_F(ServerRegistrationTest, WritesEachPathAsTheBusReadsItAndRefusesOneThatIsNoText)
{
    // Quoting comes first, then escaping. For /opt/it's/x the shell form closes the quote, adds a
    // backslash and a quote, and opens it again; the service-file form then doubles that
    // backslash. A tab needs only the second step and becomes a backslash and a t.
    const QList<std::pair<QString, QString>> cases = {
        {"/opt/kt/KT-Sorvik", "Exec=/opt/kt/KT-Sorvik /automation\n"},
        {"/opt/my plug-ins/KT-Sorvik", "Exec='/opt/my plug-ins/KT-Sorvik' /automation\n"},
        {"/opt/it's/x", "Exec='/opt/it'\\\\''s/x' /automation\n"},
        {"/opt/a\\b/x", "Exec='/opt/a\\\\b/x' /automation\n"},
        {"/opt/\"$HOME\" #1/x", "Exec='/opt/\"$HOME\" #1/x' /automation\n"},
        {"/opt/tab\there/line\nbreak\r/x", "Exec='/opt/tab\\there/line\\nbreak\\r/x' /automation\n"},
    };
    for (const auto& [path, line] : cases) {
        SCOPED_TRACE(path.toStdString());
        QString error;
        // The same ProgID serves all cases, so each round also shows that a new registration
        // replaces the one before.
        ASSERT_TRUE(lns::registerServer(QStringLiteral("A.B"), path, &error)) << error.toStdString();
        EXPECT_TRUE(readFile(lns::activationFilePath(QStringLiteral("A.B"))).endsWith(line))
            << readFile(lns::activationFilePath(QStringLiteral("A.B"))).toStdString();
        // The record keeps the plain path; quoting and escaping belong to the activation file
        // alone.
        EXPECT_EQ(lns::registeredProgram(QStringLiteral("A.B")), path);
    }
    QString error;
    // U+FFFD is what decoding puts in place of bytes that are not valid UTF-8, so the real file
    // name can no longer be recovered from such a path. The refusal must leave neither file nor
    // record.
    EXPECT_FALSE(lns::registerServer(QStringLiteral("C.D"), QStringLiteral("/opt/bad\uFFFD/x"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("not valid UTF-8 text"))) << error.toStdString();
    EXPECT_FALSE(QFile::exists(lns::activationFilePath(QStringLiteral("C.D"))));
    EXPECT_TRUE(lns::registeredProgram(QStringLiteral("C.D")).isEmpty());
}

TEST_F(ServerRegistrationTest, UnregisteringRemovesBothAndCountsWhatIsMissingAsRemoved)
{
    ASSERT_TRUE(lns::registerServer(QStringLiteral("KT_Sorvik.LNSPlugInAPI"), QStringLiteral("/opt/kt/KT-Sorvik")));
    EXPECT_TRUE(lns::unregisterServer(QStringLiteral("KT_Sorvik.LNSPlugInAPI")));
    EXPECT_FALSE(QFile::exists(lns::activationFilePath(QStringLiteral("KT_Sorvik.LNSPlugInAPI"))));
    EXPECT_TRUE(lns::registeredProgram(QStringLiteral("KT_Sorvik.LNSPlugInAPI")).isEmpty());
    // The second removal finds nothing and still succeeds, so unregistering can be repeated.
    EXPECT_TRUE(lns::unregisterServer(QStringLiteral("KT_Sorvik.LNSPlugInAPI")));
}

TEST_F(ServerRegistrationTest, ARegistryThatRefusesWritesFailsTheRegistration)
{
    lns::Registry::setWritesDenied(true);
    QString error;
    // The result is kept and checked later, so that writes are allowed again before any
    // expectation runs.
    const bool ok = lns::registerServer(QStringLiteral("KT_Sorvik.LNSPlugInAPI"), QStringLiteral("/opt/kt/KT-Sorvik"), &error);
    lns::Registry::setWritesDenied(false);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(ServerRegistrationTest, AFailingStepLeavesTheRegistrationAsItWas)
{
    const QString id = QStringLiteral("KT_Sorvik.LNSPlugInAPI");
    // The activation folder cannot be made: the record written before it goes again.
    QFile blocker(data.filePath(QStringLiteral("dbus-1")));
    // A plain file with the folder's name stands in the way, so dbus-1/services cannot be created.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QString error;
    EXPECT_FALSE(lns::registerServer(id, QStringLiteral("/opt/kt/KT-Sorvik"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(lns::registeredProgram(id).isEmpty());
    // The key has to go as well, not just the program path in it.
    EXPECT_FALSE(lns::Registry().keyExists(lns::Hive::LocalMachine, lns::progIdKey(id)));
    // With the blocker still there, the registration in the second half would fail too.
    ASSERT_TRUE(QFile::remove(blocker.fileName()));

    // The record cannot be removed: the activation file stays with it.
    ASSERT_TRUE(lns::registerServer(id, QStringLiteral("/opt/kt/KT-Sorvik")));
    lns::Registry::setWritesDenied(true);
    EXPECT_FALSE(lns::unregisterServer(id, &error));
    lns::Registry::setWritesDenied(false);
    EXPECT_TRUE(QFile::exists(lns::activationFilePath(lns::busNameForProgId(id))));
    EXPECT_EQ(lns::registeredProgram(id), QStringLiteral("/opt/kt/KT-Sorvik"));
}

} // namespace

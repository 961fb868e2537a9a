// The property finder of a device command: the property each path names
// whatever the order the paths come in, and each owner's properties gone
// through at most once however many paths name them.
#include "ServerFixture.h"

#include "platform/objectserver/CpPath.h"
#include "platform/objectserver/ObjectServerErrors.h"
#include "platform/objectserver/ReadScope.h"

using lns::CpOwner;
using lns::CpOwnerKind;
using lnstest::ServerFixture;

namespace {

// The small device with more properties on an owner of each kind, among them
// a second property under a key the owner has already.
lns::DeviceDescription crowdedDevice()
{
    lns::DeviceDescription d = lnstest::smallDevice(QStringLiteral("9C4B7205140A0411"));
    const CpOwner device;
    const CpOwner block{CpOwnerKind::Block, 1};
    const CpOwner nv{CpOwnerKind::Variable, 3};
    d.definition.configProperties += {
        {device, 0, 17, QStringLiteral("SCPTlocationAgain"), QStringLiteral("Room 2")},
        {device, 3, 1, QStringLiteral("UCPTdeviceOne"), QStringLiteral("1")},
        {block, 3, 11, QStringLiteral("UCPTblockEleven"), QStringLiteral("11")},
        {block, 3, 10, QStringLiteral("UCPTSensor_tabAgain"), QStringLiteral("table 2")},
        {block, 0, 49, QStringLiteral("SCPTmaxSendTime"), QStringLiteral("30.0")},
        {block, 3, 12, QStringLiteral("UCPTblockTwelve"), QStringLiteral("12")},
        {nv, 3, 6, QStringLiteral("UCPTTempMaxAgain"), QStringLiteral("+90.0")},
        {nv, 0, 1, QStringLiteral("SCPTnvOne"), QStringLiteral("1")},
    };
    return d;
}

// The property-collection calls logged since the log was last cleared, as
// "Count, Item(1), ...".
std::string collectionCalls(lns::ObjectServer& server)
{
    const QLatin1StringView prefix("ConfigPropertyCollection.");
    QStringList calls;
    for (const QString& call : server.callLog())
        if (call.startsWith(prefix))
            calls << call.mid(prefix.size());
    server.clearCallLog();
    return calls.join(QLatin1String(", ")).toStdString();
}

} // namespace

TEST_F(ServerFixture, AFinderFindsThePropertyEachPathNamesInAnyOrder)
{
    struct Case {
        const char* path;
        const char* name;  // nullptr: no property
    };
    const Case cases[] = {
        {"C:0:17", "SCPTlocation"},  // the first of two with one key
        {"C:3:1", "UCPTdeviceOne"},
        {"C:3:2", nullptr},
        {"F:1/C:3:10", "UCPTSensor_tab"},  // the first of two with one key
        {"F:1/C:3:12", "UCPTblockTwelve"},
        {"F:1/C:0:49", "SCPTmaxSendTime"},
        {"F:1/C:3:13", nullptr},
        {"F:0/C:0:49", "SCPTmaxSendTime"},  // the same key on another block
        {"F:0/C:3:12", nullptr},            // a key of another block
        {"N:3/C:3:6", "UCPTTempMax"},       // the first of two with one key
        {"N:3/C:0:1", "SCPTnvOne"},
        {"N:3/C:0:2", nullptr},
        {"N:1/C:3:6", nullptr},  // an NV without properties
        // Written otherwise than "scope:index" in plain decimals: none.
        {"F:1/C:3:012", nullptr},
        {"F:1/C:+3:12", nullptr},
        {"F:1/C:3 :12", nullptr},
        {"F:1/C:3:12:1", nullptr},
        {"F:1/C:-0:49", nullptr},
        {"F:1/C:3:", nullptr},
        {"F:1/C:", nullptr},
        {"C:03:1", nullptr},
        {"C:3:1x", nullptr},
        {"C:3:\u00b9", nullptr},
        {"C:3:1 ", "UCPTdeviceOne"},  // blanks around the part are no part of it
    };
    const lns::AppDevice crowded = lns::addAppDevice(system, QStringLiteral("Floor1/Crowded"), crowdedDevice());
    const auto iface = crowded.Interface();
    const auto expectCase = [](const Case& c, const std::optional<lns::ConfigProperty>& cp) {
        if (c.name) {
            ASSERT_TRUE(cp.has_value()) << c.path;
            EXPECT_EQ(cp->Name(), QLatin1String(c.name)) << c.path;
        } else {
            EXPECT_FALSE(cp.has_value()) << c.path;
        }
    };
    // One look-up per path; one finder for all paths, in order and again;
    // one finder for all paths backwards (later properties first).
    for (const Case& c : cases)
        expectCase(c, lns::findConfigProperty(iface, QString::fromUtf8(c.path)));
    lns::ConfigPropertyFinder forwards(iface);
    for (int pass = 0; pass < 2; ++pass)
        for (const Case& c : cases)
            expectCase(c, forwards.find(QString::fromUtf8(c.path)));
    lns::ConfigPropertyFinder backwards(iface, iface.NetworkVariables());
    for (auto c = std::rbegin(cases); c != std::rend(cases); ++c)
        expectCase(*c, backwards.find(QString::fromUtf8(c->path)));
}

TEST_F(ServerFixture, AFinderGoesThroughAnOwnersPropertiesOnceForAllItsPaths)
{
    const lns::AppDevice crowded = lns::addAppDevice(system, QStringLiteral("Floor1/Crowded"), crowdedDevice());
    const auto iface = crowded.Interface();
    lns::ConfigPropertyFinder finder(iface);
    server->clearCallLog();
    // Block 1 holds, in order: 3:10, 3:11, 3:10 again, 0:49, 3:12. A path
    // goes on from where the paths before it stopped, as far as its property.
    EXPECT_EQ(finder.find("F:1/C:3:11")->Name(), "UCPTblockEleven");
    EXPECT_EQ(collectionCalls(*server), "Count, Item(1), Item(2)");
    EXPECT_EQ(finder.find("F:1/C:3:10")->Name(), "UCPTSensor_tab");
    EXPECT_EQ(finder.find("F:1/C:3:11")->Name(), "UCPTblockEleven");
    EXPECT_EQ(collectionCalls(*server), "");
    EXPECT_EQ(finder.find("F:1/C:0:49")->Name(), "SCPTmaxSendTime");
    EXPECT_EQ(collectionCalls(*server), "Item(3), Item(4)");
    EXPECT_FALSE(finder.find("F:1/C:9:9").has_value());
    EXPECT_EQ(collectionCalls(*server), "Item(5)");
    // Once through, every path of the owner is answered without a call.
    for (const char* path : {"F:1/C:3:10", "F:1/C:3:11", "F:1/C:0:49", "F:1/C:3:12", "F:1/C:9:9", "F:1/C:3:012"})
        finder.find(QString::fromLatin1(path));
    EXPECT_EQ(collectionCalls(*server), "");
    // Another owner is gone through on its own.
    EXPECT_EQ(finder.find("N:3/C:0:1")->Name(), "SCPTnvOne");
    EXPECT_EQ(collectionCalls(*server), "Count, Item(1), Item(2), Item(3), Item(4)");
}

TEST_F(ServerFixture, AFinderCallThatFailsIsMadeAgainByTheNextLookUp)
{
    const lns::AppDevice crowded = lns::addAppDevice(system, QStringLiteral("Floor1/Crowded"), crowdedDevice());
    lns::ConfigPropertyFinder finder(crowded.Interface());
    server->injectFault({"ConfigPropertyCollection.Count", "", 1, 4711, "busy"});
    EXPECT_LNS_ERROR(finder.find("C:3:1"), 4711);
    EXPECT_EQ(finder.find("C:0:17")->Name(), "SCPTlocation");
    server->injectFault({"ConfigPropertyCollection.Item", "", 1, 4712, "busy"});
    EXPECT_LNS_ERROR(finder.find("C:3:1"), 4712);
    EXPECT_EQ(finder.find("C:3:1")->Name(), "UCPTdeviceOne");
    EXPECT_EQ(finder.find("C:0:17")->Name(), "SCPTlocation");
}

namespace {

// The crowded device with its LonMark objects at indexes 0, 4 and 7 (a path
// names a block by its position), its properties moved with them.
lns::DeviceDescription spreadDevice()
{
    lns::DeviceDescription d = crowdedDevice();
    const int indexes[] = {0, 4, 7};
    for (auto& lm : d.definition.lonMarkObjects)
        lm.index = indexes[lm.index];
    for (auto& cp : d.definition.configProperties)
        if (cp.owner.kind == CpOwnerKind::Block)
            cp.owner.index = indexes[cp.owner.index];
    return d;
}

// Paths of every owner kind: found, found twice, a key two properties share,
// none under a key, written otherwise; then paths that cannot be followed.
QList<QString> aheadPaths()
{
    return {"C:0:17",     "C:3:1",      "C:3:2",      "F:1/C:3:10", "F:1/C:3:12",  "F:1/C:0:49",
            "F:1/C:3:10", "F:0/C:0:49", "F:0/C:3:12", "F:2/C:3:10", "N:3/C:3:6",   "N:3/C:0:1",
            "N:3/C:0:2",  "N:1/C:3:6",  "C:3:1 ",     "F:1/C:3:012"};
}
QList<QString> unfollowablePaths() { return {"X:1", "F:x/C:0:49", "N:99999/C:0:1", "F:3/C:0:49", "F:-1/C:0:49", "N:2/C:3:6"}; }

} // namespace

TEST_F(ServerFixture, AFinderThatReadsAheadAnswersAsOneWithoutIt)
{
    const lns::AppDevice spread = lns::addAppDevice(system, QStringLiteral("Floor1/Spread"), spreadDevice());
    const auto iface = spread.Interface();
    const QList<QString> paths = aheadPaths() + unfollowablePaths();
    const lns::ReadScope reads(spread);
    lns::ConfigPropertyFinder plain(iface);
    lns::ConfigPropertyFinder ahead(iface, iface.NetworkVariables());
    // One of the paths found before the read-ahead, which then leaves it.
    ASSERT_TRUE(ahead.find("N:3/C:0:1").has_value());
    ahead.readAhead(paths);
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        std::optional<lns::ConfigProperty> expected;
        long expectedError = 0;
        try {
            expected = plain.find(path);
        } catch (const lns::LnsError& e) {
            expectedError = e.number();
        }
        if (expectedError != 0) {
            // Raised at the path's own look-up, as without the read-ahead.
            EXPECT_LNS_ERROR(ahead.find(path), expectedError);
            continue;
        }
        const std::optional<lns::ConfigProperty> cp = ahead.find(path);
        ASSERT_EQ(cp.has_value(), expected.has_value());
        if (!cp)
            continue;
        EXPECT_EQ(cp->Name(), expected->Name());
        EXPECT_EQ(cp->TypeScope(), expected->TypeScope());
        EXPECT_EQ(cp->TypeIndex(), expected->TypeIndex());
        EXPECT_EQ(cp->Value(), expected->Value());
    }
}

TEST_F(ServerFixture, AFinderReadsThePathsPropertiesAheadTogether)
{
    const lns::AppDevice spread = lns::addAppDevice(system, QStringLiteral("Floor1/Spread"), spreadDevice());
    const auto iface = spread.Interface();
    const QList<QString> paths = aheadPaths();
    const auto nvs = iface.NetworkVariables();
    nvs.readIndexes({1, 3});
    const lns::ReadScope reads(spread);
    lns::ConfigPropertyFinder finder(iface, nvs);
    const quint64 statements = server->statementsRun();
    const quint64 rows = server->rowsRead();
    finder.readAhead(paths);
    // The LonMark objects' positions (three rows), then the properties of
    // the keys asked for, the second of a shared key too (C:0:17, F:1/C:3:10,
    // N:3/C:3:6): eleven rows of the device's 14 properties.
    EXPECT_EQ(server->statementsRun() - statements, 2u);
    EXPECT_EQ(server->rowsRead() - rows, 3u + 11u);
    // The look-ups then read only the LonMark objects' directory, whatever
    // they find and whatever the owners hold; the values come along.
    server->clearCallLog();
    for (const QString& path : paths)
        if (const auto cp = finder.find(path))
            cp->Value();
    EXPECT_EQ(server->statementsRun() - statements, 3u);
    EXPECT_EQ(collectionCalls(*server), "");
    // Asked again, nothing more is read.
    finder.readAhead(paths);
    EXPECT_EQ(server->statementsRun() - statements, 3u);
}

TEST_F(ServerFixture, AReadAheadValueIsReadAnewAfterARenew)
{
    const lns::AppDevice spread = lns::addAppDevice(system, QStringLiteral("Floor1/Spread"), spreadDevice());
    const auto iface = spread.Interface();
    const lns::ReadScope reads(spread);
    lns::ConfigPropertyFinder finder(iface);
    finder.readAhead({QStringLiteral("F:1/C:3:11"), QStringLiteral("C:3:1")});
    EXPECT_EQ(finder.find("F:1/C:3:11")->Value(), "11");
    // Another handle of the property changes it; the scope's reads see it
    // once renewed.
    lns::findConfigProperty(iface, QStringLiteral("F:1/C:3:11"))->SetValue(QStringLiteral("12"));
    reads.renew();
    EXPECT_EQ(finder.find("F:1/C:3:11")->Value(), "12");
    EXPECT_EQ(finder.find("C:3:1")->Value(), "1");
}

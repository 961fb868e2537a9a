// From a director's command to the device window: the path resolved in the
// open system by the object type's rule, and dispatched.
#include "NetworkFixture.h"

#include "framework/dispatch/ObjectPaths.h"
#include "framework/dispatch/ResolveLnsObject.h"
#include "framework/window/fMain.h"

namespace {

// Opens "Demo" before each test, because the objects are looked up in the open system.
class ResolveTest : public lnstest::NetworkFixture {
protected:
    void SetUp() override
    {
        // Must come first: it builds the installation and creates api, which the next line uses.
        NetworkFixture::SetUp();
        api->setNetworkName(QStringLiteral("Demo"));
    }
    fw::LnsObject resolve(const QString& path, short type)
    {
        // The split leaves the parts in the process state. ResolveLnsObject takes the type alone,
        // so the path reaches it only through that shared state.
        fw::SplitObjectPath(path);
        return fw::ResolveLnsObject(type);
    }
};

TEST_F(ResolveTest, EachTypeFindsItsObjectOrNone)
{
    // For type 7 the third part names the subsystem and the fourth the device: "x/y/Floor1/Room"
    // finds "Room" in "Floor1". Types 1, 3, 4 and 21 are found even with the path "any".
    const QList<std::tuple<QString, short, bool>> cases = {
        {"Demo/Demo/Floor1/Room", 7, true},
        {"x/y/Floor1/Room", 7, true},             // the first two parts are not used
        {"Demo/Demo/Level:Floor1/Room", 7, true}, // looked up by the text after ":"
        {"Demo/Demo/Floor1:/Room", 7, false},     // nothing after ":": the whole part
        {"Demo/Demo/Floor1/Kitchen", 7, false},
        {"Room", 7, false},                        // too few parts
        {"Demo/Demo/Floor1/Room", 8, false},       // "Room" is no subsystem
        {"Demo/Demo/Floor1", 8, true},
        {"Demo/Demo/Floor1", 5, true},
        {"any", 1, true},
        {"any", 3, true},
        {"any", 4, true},
        {"any", 21, true},
        {"Demo/Demo/KT-Test", 36, true},
        {"Demo/Demo/Floor1/Room/x", 19, true},
        {"Demo/Demo/Floor1/Room", 29, true},
        {"Demo/Demo/Floor1/Room", 0, false},
        {"Demo/Demo/Floor1/Room", 49, false},
        {"Demo/Demo/Floor1/Room", 18, false},
        {"Demo/Demo/Floor1/Room", 999, false},
    };
    for (const auto& [path, type, found] : cases)
        EXPECT_EQ(resolve(path, type).has_value(), found) << path.toStdString() << " type " << type;
    // any_cast throws on an empty or differently typed result, so this also checks that type 7
    // yields an AppDevice.
    EXPECT_EQ(std::any_cast<lns::AppDevice>(resolve("N/S/Floor1/Room", 7)).Name(), QStringLiteral("Room"));
}

TEST_F(ResolveTest, ConfigureReachesProcessDeviceCommandWithTheDevice)
{
    QStringList reached;
    fw::fMain::setDeviceCommandHandler([&](fw::fMain&, const lns::AppDevice& device, const fw::SupportedCommand& c) {
        reached << device.Name() + QLatin1Char(' ') + QString::number(c.CommandId);
    });
    api->SendCommand(13, 7, QStringLiteral("Demo/Demo/Floor1/Room"));
    // The handler holds a reference to the local list, so it is taken out before the test ends.
    fw::fMain::setDeviceCommandHandler({});
    EXPECT_EQ(reached, QStringList({"Room 13"}));
    EXPECT_EQ(fw::fMain::loaded()->CurrentDevice.Name(), QStringLiteral("Room"));
    EXPECT_EQ(fw::processState().CommandObjectPath, QStringLiteral("Demo/Demo/Floor1/Room"));
}

TEST_F(ResolveTest, WithoutAnOpenNetworkEveryObjectIsMissing)
{
    fw::CloseConnection();
    // Types 1, 3, 4 and 21 need nothing from the path, yet they too find nothing once the
    // connection is closed.
    for (short type : {1, 3, 4, 5, 7, 21, 36})
        EXPECT_FALSE(resolve("Demo/Demo/Floor1/Room", type).has_value()) << type;
}

} // namespace

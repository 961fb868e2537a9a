// Monitoring: tagged NVs raise update events on change, held NVs raise
// nothing, unreadable NVs raise the update-error event; and injected faults.
#include "ServerFixture.h"

#include "platform/objectserver/ObjectServerErrors.h"

#include <QSignalSpy>

using lns::ErrorCode;
using lnstest::ServerFixture;

namespace {

// Drives NV monitoring on the fixture's simulated device and counts the events that come out. A
// test gives an NV a tag and switches monitoring on, then usually polls by hand, so that the
// number of polls between two writes is known. QSignalSpy objects record the server's signals, and
// an expected poll result of 1 goes with one event raised, be it an update or an error. The last
// two tests leave monitoring aside and use the base fixture to show how injected faults pick their
// calls.
class Monitoring : public ServerFixture {
protected:
    void SetUp() override
    {
        // Overriding SetUp replaces the base's, so GoogleTest will not run the base part unless it
        // is called here.
        ServerFixture::SetUp();
        temp = device.Interface().NetworkVariables().Item(1);
        high = device.Interface().NetworkVariables().Item(3);
    }

    lns::NetworkVariable temp, high;
};

} // namespace

TEST_F(Monitoring, DefaultIntervalIsHalfASecond)
{
    EXPECT_EQ(server->monitorInterval(), 500);
}

TEST_F(Monitoring, TaggedNvReportsItsValueThenOnlyChanges)
{
    // A spy records only what is emitted after it is made, so it has to exist before the first
    // poll.
    QSignalSpy updates(server.get(), &lns::ObjectServer::NvUpdateEvent);
    QSignalSpy repaints(server.get(), &lns::ObjectServer::RepaintEvent);
    temp.SetMonitorTag(8);
    temp.SetMonitorEnable(true);
    high.SetMonitorTag(9);  // tagged, but monitoring never switched on

    // Only temp has both a tag and monitoring switched on, hence 1. Its present value is reported
    // on this first poll although nothing was written.
    EXPECT_EQ(server->pollMonitorsNow(), 1);
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates[0][0].value<long>(), 8);
    EXPECT_EQ(updates[0][1].value<QVariant>().toString(), "+21.5");
    EXPECT_EQ(updates[0][2].value<lns::NetworkVariable>().Name(), "nvoTemp");
    EXPECT_EQ(repaints.count(), 1);

    EXPECT_EQ(server->pollMonitorsNow(), 0);  // unchanged
    temp.SetValue("+23.0");
    EXPECT_EQ(server->pollMonitorsNow(), 1);
    EXPECT_EQ(updates[1][1].value<QVariant>().toString(), "+23.0");

    // The value changes after the tag goes to 0, so the 0 below comes from the missing tag and not
    // from an unchanged value.
    temp.SetMonitorTag(0);
    temp.SetValue("+24.0");
    EXPECT_EQ(server->pollMonitorsNow(), 0);
}

TEST_F(Monitoring, HeldNvRaisesNothingUntilReleased)
{
    QSignalSpy updates(server.get(), &lns::ObjectServer::NvUpdateEvent);
    temp.SetMonitorTag(8);
    temp.SetMonitorEnable(true);
    // Uses up the first report, so that the polls below can only react to the write of +30.0.
    server->pollMonitorsNow();
    temp.SetUpdateHold(true);
    temp.SetValue("+30.0");
    EXPECT_EQ(server->pollMonitorsNow(), 0);
    // The change made during the hold is not lost: the next poll after the release reports it.
    temp.SetUpdateHold(false);
    EXPECT_EQ(server->pollMonitorsNow(), 1);
    EXPECT_EQ(updates.last()[1].value<QVariant>().toString(), "+30.0");
}

TEST_F(Monitoring, UnreadableNvRaisesTheErrorEvent)
{
    QSignalSpy errors(server.get(), &lns::ObjectServer::NvUpdateErrorEvent);
    temp.SetMonitorTag(8);
    temp.SetMonitorEnable(true);
    // Fails one monitor read of nvoTemp with number 4711, which the event passes on as its second
    // argument.
    server->injectFault({"NetworkVariable.Monitor", "nvoTemp", 1, 4711, "no answer"});
    EXPECT_EQ(server->pollMonitorsNow(), 1);
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors[0][0].value<long>(), 8);
    EXPECT_EQ(errors[0][1].value<long>(), 4711);

    // The injected fault was good for one call and is used up, so the second error comes from the
    // device state alone.
    device.setState(6);  // an offline device does not answer either
    server->pollMonitorsNow();
    ASSERT_EQ(errors.count(), 2);
    EXPECT_EQ(errors[1][1].value<long>(), static_cast<long>(ErrorCode::DeviceNotResponding));
}

TEST_F(Monitoring, TheTimerPolls)
{
    QSignalSpy updates(server.get(), &lns::ObjectServer::NvUpdateEvent);
    server->setMonitorInterval(10);
    temp.SetMonitorTag(8);
    temp.SetMonitorEnable(true);
    // Nothing here polls by hand. The wait runs the event loop, which the timer needs, and returns
    // at the first update or after 5000 ms.
    EXPECT_TRUE(updates.wait(5000));
}

TEST_F(Monitoring, ClosingTheSystemEndsMonitoring)
{
    temp.SetMonitorTag(8);
    temp.SetMonitorEnable(true);
    // The old temp handle stays usable after the reopening, but its tag is back to 0 and has to be
    // set again.
    system.Close();
    system.Open();
    EXPECT_EQ(temp.MonitorTag(), 0);
    EXPECT_EQ(server->pollMonitorsNow(), 0);
}

TEST_F(ServerFixture, InjectedFaultsFailTheChosenCallsTheChosenNumberOfTimes)
{
    const auto cp = device.Interface().LonMarkObjects().Item(1).ConfigProperties().Item("UCPTHyst");
    // The object name matches whatever its case. With a count of 2, attempts 0 and 1 throw and the
    // third write, after the loop, goes through.
    server->injectFault({"ConfigProperty.SetValue", "ucpthyst", 2, 4321, "device busy", "Test source"});
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            cp.SetValue("+1.00");
            ADD_FAILURE() << "no fault";
        } catch (const lns::LnsError& e) {
            EXPECT_EQ(e.number(), 4321);
            EXPECT_EQ(e.description(), "device busy");
            EXPECT_EQ(e.source(), "Test source");
        }
    }
    EXPECT_EQ(cp.Value(), "+0.5");  // the failed writes wrote nothing
    cp.SetValue("+1.00");
    EXPECT_EQ(cp.Value(), "+1.00");
}

TEST_F(ServerFixture, FaultsMatchOperationAndObject)
{
    server->injectFault({"Network.Open", "Other", -1, 4400, "cannot open"});
    network.Open();  // another object: not affected
    server->injectFault({"AppDevice.Test", QString(), 1, 4401, "test failed"});
    EXPECT_LNS_ERROR(device.Test(), 4401);
    EXPECT_EQ(device.Test(), 0);
    // A count of -1 is not used up by calls: both opens fail, and the third succeeds only because
    // clearFaults() ran before it.
    server->injectFault({"System.Open", QString(), -1, 4402, "no system"});
    EXPECT_LNS_ERROR(system.Open(), 4402);
    EXPECT_LNS_ERROR(system.Open(), 4402);
    server->clearFaults();
    system.Open();
}

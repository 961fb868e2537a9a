#pragma once
// An Object Server on a temporary root with one open network "Demo" and a
// small device "Floor1/Room" (3 NVs, 3 LonMark objects, CPs on the device,
// a block and an NV).
#include "platform/objectserver/DeviceDescription.h"
#include "platform/objectserver/ObjectServer.h"
#include "support/TempRoot.h"

#include <gtest/gtest.h>
#include <memory>

namespace lnstest {

lns::DeviceDescription smallDevice(const QString& programId = QStringLiteral("9c4b7205140a0401"));

class ServerFixture : public ::testing::Test {
protected:
    void SetUp() override;

    TempRoot root;
    std::unique_ptr<lns::ObjectServer> server;
    lns::Network network;
    lns::System system;
    lns::AppDevice device;
};

// A second server on the fixture's network, as another process would open
// it: its own connections, with none of their statements prepared yet.
struct OtherServer {
    lns::ObjectServer server;
    lns::AppDevice device;  // its handle of "Floor1/Room"
    OtherServer();
};

// Expects the call to raise an LnsError with that number.
#define EXPECT_LNS_ERROR(statement, expectedNumber)                                                        \
    do {                                                                                                   \
        try {                                                                                              \
            statement;                                                                                     \
            ADD_FAILURE() << "no LnsError from " #statement;                                               \
        } catch (const lns::LnsError& e) {                                                                 \
            EXPECT_EQ(e.number(), static_cast<long>(expectedNumber)) << e.description().toStdString();     \
        }                                                                                                  \
    } while (0)

} // namespace lnstest

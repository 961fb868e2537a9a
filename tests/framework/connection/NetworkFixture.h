#pragma once
// A plug-in process with the networks "Demo" (a KT-Test device "Floor1/Room")
// and "Other" in its installation, and one director object.
#include "framework/ProcessState.h"
#include "framework/connection/Connection.h"
#include "framework/api/LNSPlugInAPI.h"
#include "platform/objectserver/DeviceDescription.h"
#include "support/PluginProcess.h"

#include <gtest/gtest.h>

namespace lnstest {

class NetworkFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        lns::ObjectServer setup;
        setup.Open();
        lns::Network demo = setup.Networks().Add(QStringLiteral("Demo"));
        setup.Networks().Add(QStringLiteral("Other"));
        demo.Open();
        lns::System system = demo.Systems().Item(1);
        system.Open();
        lns::DeviceDescription description;
        description.templateName = QStringLiteral("KT-Test");
        description.definition.programId = QStringLiteral("9C4B7205990A0400");
        lns::addAppDevice(system, QStringLiteral("Floor1/Room"), description);
        setup.NetworkInterfaces().Add(QStringLiteral("Internet"));
        setup.Close();
        api = std::make_unique<fw::LNSPlugInAPI>();
        os().clearCallLog();
    }
    void TearDown() override { api.reset(); }

    lns::ObjectServer& os() { return *fw::processState().ObjectServer; }

    // The calls logged since the last look that match one of the prefixes.
    QStringList calls(const QStringList& prefixes = {})
    {
        QStringList picked;
        for (const QString& call : os().callLog()) {
            bool wanted = prefixes.isEmpty();
            for (const QString& p : prefixes)
                wanted = wanted || call.startsWith(p);
            if (wanted)
                picked << call;
        }
        os().clearCallLog();
        return picked;
    }

    PluginProcess process;
    std::unique_ptr<fw::LNSPlugInAPI> api;
};

} // namespace lnstest

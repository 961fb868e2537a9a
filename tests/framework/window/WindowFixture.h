#pragma once
// A plug-in process of the test profile with the network "Demo" holding the
// test device "Floor1/Room" (and a second one, "Floor1/Hall"), an empty
// resource catalog under the installation root, and one director object on
// the open network.
#include "framework/CRegistry.h"
#include "framework/ProcessState.h"
#include "framework/api/LNSPlugInAPI.h"
#include "framework/window/RowControl.h"
#include "framework/window/TextBox.h"
#include "framework/window/fMain.h"
#include "platform/controls/EchLog.h"
#include "platform/controls/EchStsBar.h"
#include "platform/controls/TabControl.h"
#include "platform/objectserver/DeviceDescription.h"
#include "support/PluginProcess.h"
#include "support/TestDeviceProfile.h"

#include <QDir>
#include <gtest/gtest.h>

namespace lnstest {

class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(process.root.path()).mkpath(QStringLiteral("Types")));
        ASSERT_TRUE(fw::CRegistry().setMachineSetting(QStringLiteral("SOFTWARE\\LonWorks"),
                                                      QStringLiteral("LonWorks Path"), process.root.path()));
        lns::ObjectServer setup;
        setup.Open();
        lns::Network demo = setup.Networks().Add(QStringLiteral("Demo"));
        demo.Open();
        lns::System system = demo.Systems().Item(1);
        system.Open();
        lns::addAppDevice(system, QStringLiteral("Floor1/Room"), testDeviceDescription());
        lns::addAppDevice(system, QStringLiteral("Floor1/Hall"), testDeviceDescription());
        setup.Close();
        api = std::make_unique<fw::LNSPlugInAPI>();
        api->setNetworkName(QStringLiteral("Demo"));
    }
    void TearDown() override { api.reset(); }

    fw::fMain& window() { return *fw::fMain::loaded(); }
    lns::ObjectServer& os() { return window().lcaOS(); }
    lns::AppDevice device(const QString& path = QStringLiteral("Floor1/Room"))
    {
        return fw::processState().CurrentSystem.appDeviceByPath(path);
    }
    lns::NetworkVariable nv(int index, const QString& path = QStringLiteral("Floor1/Room"))
    {
        return device(path).Interface().NetworkVariables().Item(index);
    }
    QString cpValue(const QString& cpPath, const QString& path = QStringLiteral("Floor1/Room"))
    {
        return lns::findConfigProperty(device(path).Interface(), cpPath)->Value();
    }
    // The director's Configure command for a device of "Demo".
    void configure(const QString& path = QStringLiteral("Floor1/Room"))
    {
        api->SendCommand(13, 7, QStringLiteral("Demo/Demo/") + path);
    }
    fw::TextBox* box(int row) { return fw::asTextBox(window().table().at(row).Control); }
    QStringList logLines() { return window().EchLog()->texts(); }
    // The calls logged since the last look that start with the prefix.
    QStringList calls(const QString& prefix)
    {
        QStringList picked;
        for (const QString& call : os().callLog())
            if (call.startsWith(prefix))
                picked << call;
        os().clearCallLog();
        return picked;
    }

    PluginProcess process;
    std::unique_ptr<fw::LNSPlugInAPI> api;
};

} // namespace lnstest

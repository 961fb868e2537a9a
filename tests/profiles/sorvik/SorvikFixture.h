/*
 * Stands up a plug-in process whose network database holds one Sorvik demo device, and hands each
 * test an API object tied to that network. SetUp fills the database through a temporary object
 * server, closes it, and then creates the API object. Tests call configure() to send the device
 * command before they use window() or control(), since window() dereferences the loaded window
 * unchecked. The locale override is shared by the whole process, so TearDown clears it.
 */
#pragma once
// A KT-Sorvik plug-in process over the network "Demo" holding the demo device
// "Floor1/Sorvik", with one director object on the open network.
#include "common/Locale.h"
#include "framework/CRegistry.h"
#include "framework/ProcessState.h"
#include "framework/api/LNSPlugInAPI.h"
#include "framework/engine/DeviceProfile.h"
#include "framework/window/fMain.h"
#include "platform/controls/TabControl.h"
#include "platform/objectserver/DeviceDescription.h"
#include "profiles/sorvik/SorvikConstants.h"
#include "profiles/sorvik/SorvikProfile.h"
#include "support/PluginProcess.h"

#include <QDir>
#include <gtest/gtest.h>

namespace sorviktest {

inline lns::LocaleSettings locale(QLocale::MeasurementSystem system)
{
    lns::LocaleSettings s;
    s.measurement = system;
    s.decimalMark = QLatin1Char('.');
    s.groupMark = QLatin1Char(',');
    return s;
}

class SorvikFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        lns::setLocaleOverride(locale(QLocale::MetricSystem));
        fw::setDeviceProfile(&sorvik::deviceProfile());
        // A failed assertion here ends SetUp, and googletest then skips the test body but still
        // runs TearDown, which copes with an api that was never created.
        ASSERT_TRUE(QDir(process.root.path()).mkpath(QStringLiteral("Types")));
        ASSERT_TRUE(fw::CRegistry().setMachineSetting(QStringLiteral("SOFTWARE\\LonWorks"),
                                                      QStringLiteral("LonWorks Path"), process.root.path()));
        lns::DeviceDescription demo;
        QString error;
        ASSERT_TRUE(lns::DeviceDescription::readFile(QStringLiteral(SORVIK_DEMO), &demo, &error)) << error.toStdString();
        lns::ObjectServer setup;
        setup.Open();
        lns::Network net = setup.Networks().Add(QStringLiteral("Demo"));
        net.Open();
        lns::System system = net.Systems().Item(1);
        system.Open();
        lns::addAppDevice(system, QStringLiteral("Floor1/Sorvik"), demo);
        setup.Close();
        api = std::make_unique<fw::LNSPlugInAPI>();
        api->setNetworkName(QStringLiteral("Demo"));
    }
    void TearDown() override
    {
        // The plug-in goes first, while the locale it ran under is still set; process, a member
        // declared before api, outlives it.
        api.reset();
        lns::setLocaleOverride(std::nullopt);
    }

    // The resource files are not installed here: the window asks, the test goes on.
    void configure()
    {
        process.boxes.answer(lns::Answer::Yes);
        api->SendCommand(13, 7, QStringLiteral("Demo/Demo/Floor1/Sorvik"));
    }
    fw::fMain& window() { return *fw::fMain::loaded(); }
    QObject* control(const char* array, int index) { return window().control(QString::fromLatin1(array), index); }

    lnstest::PluginProcess process{sorvik::constants()};
    std::unique_ptr<fw::LNSPlugInAPI> api;
};

} // namespace sorviktest

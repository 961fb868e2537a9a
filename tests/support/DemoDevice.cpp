/*
 * Creates the network "Demo" through a short-lived object server session, installs a device in it,
 * and then reads and writes that device through the system the plug-in process has open. setUp has
 * to run first, since it creates both the network and the director object that configure uses. The
 * value accessors look the device up in the process state's CurrentSystem on each call, and an
 * empty device name stands for the one given to the constructor.
 */
#include "support/DemoDevice.h"

#include "common/Locale.h"
#include "framework/CRegistry.h"
#include "framework/ProcessState.h"
#include "platform/objectserver/DeviceDescription.h"
#include "platform/objectserver/ObjectServer.h"

#include <QDir>
#include <gtest/gtest.h>

namespace lnstest {

DemoDevice::DemoDevice(const fw::ProfileConstants& constants, const fw::DeviceProfile& profile,
                       QString descriptionFile, QString deviceName)
    : process(constants)
    , m_profile(profile)
    , m_descriptionFile(std::move(descriptionFile))
    , m_deviceName(std::move(deviceName))
{
}

DemoDevice::~DemoDevice()
{
    // The director object goes first, while the process state it ran in is still there; the
    // destructor of `process` then ends the window and resets that state.
    api.reset();
}

void DemoDevice::setUp()
{
    // Replaces the test profile that the constructor of `process` installed. Only the address is
    // passed, so the profile must outlive this object.
    fw::setDeviceProfile(&m_profile);
    ASSERT_TRUE(QDir(process.root.path()).mkpath(QStringLiteral("Types")));
    ASSERT_TRUE(fw::CRegistry().setMachineSetting(QStringLiteral("SOFTWARE\\LonWorks"), QStringLiteral("LonWorks Path"),
                                                  process.root.path()));
    lns::ObjectServer setup;
    setup.Open();
    lns::Network net = setup.Networks().Add(QStringLiteral("Demo"));
    net.Open();
    setup.Close();
    addDevice(m_deviceName);
    api = std::make_unique<fw::LNSPlugInAPI>();
    api->setNetworkName(QStringLiteral("Demo"));
}

void DemoDevice::addDevice(const QString& deviceName)
{
    lns::DeviceDescription description;
    QString error;
    ASSERT_TRUE(lns::DeviceDescription::readFile(m_descriptionFile, &description, &error)) << error.toStdString();
    // With a system already open the device goes straight into it. During setUp the director
    // object does not exist yet, so a separate session opens "Demo", adds the device and closes
    // again.
    if (!fw::processState().CurrentSystem.isNull()) {
        lns::addAppDevice(fw::processState().CurrentSystem, deviceName, description);
        return;
    }
    lns::ObjectServer setup;
    setup.Open();
    lns::Network net = setup.Networks().Item(QStringLiteral("Demo"));
    net.Open();
    lns::System system = net.Systems().Item(1);
    system.Open();
    lns::addAppDevice(system, deviceName, description);
    setup.Close();
}

void DemoDevice::configure(const QString& deviceName)
{
    process.boxes.answer(lns::Answer::Yes);
    // A device name may hold slashes itself: "Floor1/Sorvik" is sent as "Demo/Demo/Floor1/Sorvik".
    api->SendCommand(13, 7, QStringLiteral("Demo/Demo/") + (deviceName.isEmpty() ? m_deviceName : deviceName));
}

namespace {

lns::AppDevice deviceOf(const QString& name)
{
    return fw::processState().CurrentSystem.appDeviceByPath(name);
}

} // namespace

QString DemoDevice::cpValue(const QString& cpPath, const QString& deviceName) const
{
    // A path that is not found gives an empty string, just as an empty value does; setCpValue
    // fails the test instead.
    const auto cp = lns::findConfigProperty(deviceOf(deviceName.isEmpty() ? m_deviceName : deviceName).Interface(), cpPath);
    return cp ? cp->Value() : QString();
}

QString DemoDevice::nvValue(int index, const QString& deviceName) const
{
    return deviceOf(deviceName.isEmpty() ? m_deviceName : deviceName).Interface().NetworkVariables().Item(index).Value();
}

void DemoDevice::setCpValue(const QString& cpPath, const QString& value, const QString& deviceName)
{
    const auto cp = lns::findConfigProperty(deviceOf(deviceName.isEmpty() ? m_deviceName : deviceName).Interface(), cpPath);
    ASSERT_TRUE(cp.has_value()) << cpPath.toStdString();
    cp->SetValue(value);
}

void DemoDevice::setNvValue(int index, const QString& value, const QString& deviceName)
{
    deviceOf(deviceName.isEmpty() ? m_deviceName : deviceName).Interface().NetworkVariables().Item(index).SetValue(value);
}

void DemoDevice::setDeviceState(int state, const QString& deviceName)
{
    deviceOf(deviceName.isEmpty() ? m_deviceName : deviceName).setState(state);
}

} // namespace lnstest

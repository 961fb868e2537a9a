#pragma once
// A plug-in process of one profile over the network "Demo" holding one device
// made from a demo description (platform/demo/*.json), with one director
// object on the open network. Tests of every profile's window build on it.
#include "framework/ProfileConstants.h"
#include "framework/api/LNSPlugInAPI.h"
#include "framework/engine/DeviceProfile.h"
#include "framework/window/fMain.h"
#include "support/PluginProcess.h"

#include <QLocale>
#include <memory>

namespace lnstest {

class DemoDevice {
public:
    // `deviceName` as the network knows it ("Floor1/Sorvik"); the description
    // file's path. Call setUp() from the test's SetUp.
    DemoDevice(const fw::ProfileConstants& constants, const fw::DeviceProfile& profile, QString descriptionFile,
               QString deviceName);
    ~DemoDevice();

    // Installs the device in "Demo" and opens the network through a director
    // object. Fails the test when the description does not load.
    void setUp();
    // A second device of the same description in the same network.
    void addDevice(const QString& deviceName);
    // The director's configure command for a device of "Demo" (default: the
    // first). The resource files are not installed: the window asks whether
    // to go on and is answered Yes.
    void configure(const QString& deviceName = {});

    fw::fMain& window() { return *fw::fMain::loaded(); }
    QObject* control(const QString& array, int index) { return window().control(array, index); }
    // The device's value of an NV or CP as the network database holds it now.
    QString cpValue(const QString& cpPath, const QString& deviceName = {}) const;
    QString nvValue(int index, const QString& deviceName = {}) const;
    void setCpValue(const QString& cpPath, const QString& value, const QString& deviceName = {});
    void setNvValue(int index, const QString& value, const QString& deviceName = {});
    // Puts the device into another state (4 "Cnfg Online", 6 offline ...).
    void setDeviceState(int state, const QString& deviceName = {});

    PluginProcess process;
    std::unique_ptr<fw::LNSPlugInAPI> api;

private:
    const fw::DeviceProfile& m_profile;
    QString m_descriptionFile;
    QString m_deviceName;
};

} // namespace lnstest

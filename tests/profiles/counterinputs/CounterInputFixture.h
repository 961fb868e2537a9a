/*
 * Lets the same tests run against two programs that share one kind of device module. A constant
 * record for each program holds its data functions, demo names and expected values. demoOf turns a
 * record into a demo device, and the CounterInputs fixture does so for the test's parameter and
 * releases the device afterwards. A test that needs both programs calls demoOf itself.
 */
#pragma once
// KT-Gostan and KT-Nurvel side by side: each program's constants, profile,
// demo device and what tells one from the other.
#include "profiles/gostan/GostanConstants.h"
#include "profiles/gostan/GostanProfile.h"
#include "profiles/nurvel/NurvelConstants.h"
#include "profiles/nurvel/NurvelProfile.h"
#include "support/DemoDevice.h"

#include <gtest/gtest.h>
#include <memory>

namespace countertest {

struct Program {
    const char* name;   // the device identification of its files
    // These are pointers to functions, so building the records at program start calls none of
    // them, and the order in which static data is set up does not matter.
    const fw::ProfileConstants& (*constants)();
    const fw::DeviceProfile& (*profile)();
    const profiles::CounterInputModule& (*module)();
    const char* description;
    const char* deviceName;
    int rows;
    // Sixteen places, with a 1 for each input and 0 for the rest.
    const char* invertMask;
};

inline const Program Gostan{"KT-Gostan", gostan::constants, gostan::deviceProfile, gostan::module, GOSTAN_DEMO,
                            "Floor1/Gostan", 28, "1,1,1,1,1,1,1,1,1,1,0,0,0,0,0,0"};
inline const Program Nurvel{"KT-Nurvel", nurvel::constants, nurvel::deviceProfile, nurvel::module, NURVEL_DEMO,
                            "Floor1/Nurvel", 16, "1,1,1,1,0,0,0,0,0,0,0,0,0,0,0,0"};

inline std::unique_ptr<lnstest::DemoDevice> demoOf(const Program& p)
{
    // This only builds the device. The caller must run setUp() on it before configure().
    return std::make_unique<lnstest::DemoDevice>(p.constants(), p.profile(), QString::fromLatin1(p.description),
                                                 QString::fromLatin1(p.deviceName));
}

// A test run once for each program.
class CounterInputs : public ::testing::TestWithParam<const Program*> {
protected:
    void SetUp() override
    {
        device = demoOf(program());
        device->setUp();
    }
    void TearDown() override { device.reset(); }
    const Program& program() const { return *GetParam(); }
    QString deviceName() const { return QString::fromLatin1(program().deviceName); }
    fw::fMain& window() { return device->window(); }
    QObject* control(const char* array, int index = 0) { return device->control(QString::fromLatin1(array), index); }

    std::unique_ptr<lnstest::DemoDevice> device;
};

inline std::string programName(const ::testing::TestParamInfo<const Program*>& info)
{
    // GoogleTest allows only letters, digits and underscores in a parameter's name, so the hyphen
    // has to go: "KT-Gostan" becomes "KTGostan".
    return QString::fromLatin1(info.param->name).remove('-').toStdString();
}

} // namespace countertest

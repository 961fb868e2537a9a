// Every program's device window, configured on its demo device: each text
// fits its control at the window's font, the pages are laid out without
// overlaps, and the controls beside the tab control stay clear of it.
#include "profiles/bramis/BramisConstants.h"
#include "profiles/bramis/BramisProfile.h"
#include "profiles/fenrik/FenrikConstants.h"
#include "profiles/fenrik/FenrikProfile.h"
#include "profiles/gostan/GostanConstants.h"
#include "profiles/gostan/GostanProfile.h"
#include "profiles/helvik/HelvikConstants.h"
#include "profiles/helvik/HelvikProfile.h"
#include "profiles/justro/JustroConstants.h"
#include "profiles/justro/JustroProfile.h"
#include "profiles/mendra/MendraConstants.h"
#include "profiles/mendra/MendraProfile.h"
#include "profiles/nurvel/NurvelConstants.h"
#include "profiles/nurvel/NurvelProfile.h"
#include "profiles/orbax/OrbaxConstants.h"
#include "profiles/orbax/OrbaxProfile.h"
#include "profiles/pradun/PradunConstants.h"
#include "profiles/pradun/PradunProfile.h"
#include "profiles/sorvik/SorvikConstants.h"
#include "profiles/sorvik/SorvikProfile.h"
#include "profiles/varnel/VarnelConstants.h"
#include "profiles/varnel/VarnelProfile.h"
#include "profiles/wesmor/WesmorConstants.h"
#include "profiles/wesmor/WesmorProfile.h"
#include "profiles/zeltra/ZeltraConstants.h"
#include "profiles/zeltra/ZeltraProfile.h"
#include "platform/controls/TabControl.h"
#include "support/DemoDevice.h"
#include "support/ProfileChecks.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

struct Program {
    const char* name;   // the program, and its demo device's description file
    const fw::ProfileConstants& (*constants)();
    const fw::DeviceProfile& (*profile)();
    const char* deviceName;
};

void PrintTo(const Program& p, std::ostream* os) { *os << p.name; }

// One line for each program on the engine.
const Program Programs[] = {
    {"KT-Sorvik", sorvik::constants, sorvik::deviceProfile, "Floor1/Sorvik"},
    {"KT-Mendra", mendra::constants, mendra::deviceProfile, "Floor1/Mendra"},
    {"KT-Varnel", varnel::constants, varnel::deviceProfile, "Floor1/Varnel"},
    {"KT-Pradun", pradun::constants, pradun::deviceProfile, "Floor1/Pradun"},
    {"KT-Justro", justro::constants, justro::deviceProfile, "Floor1/Justro"},
    {"KT-Gostan", gostan::constants, gostan::deviceProfile, "Floor1/Gostan"},
    {"KT-Nurvel", nurvel::constants, nurvel::deviceProfile, "Floor1/Nurvel"},
    {"KT-Bramis", bramis::constants, bramis::deviceProfile, "Floor1/Bramis"},
    {"KT-Fenrik", fenrik::constants, fenrik::deviceProfile, "Floor1/Fenrik"},
    {"KT-Helvik", helvik::constants, helvik::deviceProfile, "Floor1/Helvik"},
    {"KT-Orbax", orbax::constants, orbax::deviceProfile, "Floor1/Orbax"},
    {"KT-Wesmor", wesmor::constants, wesmor::deviceProfile, "Floor1/Wesmor"},
    {"KT-Zeltra", zeltra::constants, zeltra::deviceProfile, "Floor1/Zeltra"},
};

class EveryWindow : public ::testing::TestWithParam<Program> {
protected:
    void SetUp() override
    {
        const Program& p = GetParam();
        device = std::make_unique<lnstest::DemoDevice>(
            p.constants(), p.profile(), QDir(QStringLiteral(DEMO_FOLDER)).filePath(QLatin1String(p.name) + ".json"),
            QString::fromLatin1(p.deviceName));
        device->setUp();
        device->configure();
    }
    void TearDown() override { device.reset(); }
    fw::fMain& window() { return device->window(); }

    std::unique_ptr<lnstest::DemoDevice> device;
};

std::string programName(const ::testing::TestParamInfo<Program>& info)
{
    return QString::fromLatin1(info.param.name).remove('-').toStdString();
}

} // namespace

// With LNS_WINDOW_PICTURES set, each tab is also saved there as a picture
// (<program>-<tab>.png) to look at.
TEST_P(EveryWindow, EveryTextFitsItsControl)
{
    if (const QByteArray folder = qgetenv("LNS_WINDOW_PICTURES"); !folder.isEmpty())
        lnstest::saveTabPictures(window(), QString::fromLocal8Bit(folder), QString::fromLatin1(GetParam().name).toLower());
    const QStringList cut = lnstest::textsCutOff(window());
    EXPECT_TRUE(cut.isEmpty()) << cut.size() << " texts cut off:\n" << cut.join('\n').toStdString();
}

TEST_P(EveryWindow, PagesLaidOutWithoutOverlaps)
{
    lnstest::expectPagesLaidOut(window());
}

TEST_P(EveryWindow, ControlsBesideTheTabsStayClearOfThem)
{
    const QRect tabs = window().tabData()->geometry();
    for (const fw::PagePlacement& p : GetParam().profile().windowControls) {
        auto* w = qobject_cast<QWidget*>(window().control(p.array, 0));
        ASSERT_NE(w, nullptr) << p.array.toStdString();
        EXPECT_FALSE(w->geometry().intersects(tabs)) << p.array.toStdString();
    }
}

TEST_P(EveryWindow, CarriesThePluginsIcon)
{
    EXPECT_FALSE(window().windowIcon().isNull());
}

INSTANTIATE_TEST_SUITE_P(Programs, EveryWindow, ::testing::ValuesIn(Programs), programName);

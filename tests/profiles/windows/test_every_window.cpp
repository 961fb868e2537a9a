// Every program's device window, configured on its demo device: each text
// fits its control at the window's font, the pages are laid out without
// overlaps, the controls beside the tab control stay clear of it, and every
// control that takes no input (online or offline, at the first command and
// after another) is drawn as a disabled control.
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
#include "framework/window/fRegisterPlugIn.h"
#include "platform/controls/TabControl.h"
#include "support/DemoDevice.h"
#include "support/PluginProcess.h"
#include "support/ProfileChecks.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMetaProperty>
#include <QRadioButton>
#include <QTest>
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

// The dialog a person gets when starting the program without a switch: its
// buttons and every deregistration mode show their whole text. Closed
// through Exit, which ends the (recorded) process.
TEST(RegistrationDialog, EveryTextFitsItsControl)
{
    for (const Program& p : Programs) {
        lnstest::PluginProcess process(p.constants());
        fw::fRegisterPlugIn& dialog = fw::fRegisterPlugIn::load();
        const QStringList cut = lnstest::textsCutOff(dialog);
        EXPECT_TRUE(cut.isEmpty()) << p.name << ": " << cut.size() << " texts cut off:\n"
                                   << cut.join('\n').toStdString();
        dialog.bExit()->click();
        EXPECT_EQ(process.ended(), 1) << p.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, EveryWindow, ::testing::ValuesIn(Programs), programName);

namespace {

// The device states of the commands a window gets, one after the other.
struct Commands {
    const char* name;
    QList<int> states;   // 4 "Cnfg Online", 6 "Cnfg Offline"
};

void PrintTo(const Commands& c, std::ostream* os) { *os << c.name; }

const Commands CommandSequences[] = {
    {"OnlineThenOffline", {4, 6}},
    {"OfflineThenOnline", {6, 4}},
};

QString pathOf(const QWidget* w)
{
    QString path = w->objectName();
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (!p->objectName().isEmpty())
            path = p->objectName() + QLatin1Char('/') + path;
    return path;
}

// The colours a control of its kind draws its text and field with.
QList<QPalette::ColorRole> rolesDrawn(const QWidget* w)
{
    if (qobject_cast<const QLineEdit*>(w))
        return {QPalette::Text, QPalette::Base};
    if (qobject_cast<const QComboBox*>(w))
        return {QPalette::ButtonText, QPalette::Text};
    if (qobject_cast<const QAbstractButton*>(w))
        return {QPalette::WindowText, QPalette::ButtonText};
    if (qobject_cast<const QLabel*>(w))
        return {QPalette::WindowText};
    return {};
}

bool takesInput(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractButton*>(w)
           || qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
}

// What the user sees wrong on the current tab: a control inside an editor
// whose Enabled reads False that still takes input, and a disabled control
// drawn in other colours than the style's for disabled controls (as if it
// could be edited).
QStringList disabledLookFaults(const fw::fMain& window)
{
    QStringList faults;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        const QMetaObject* meta = w->metaObject();
        const int enabled = meta->indexOfProperty("Enabled");
        if (enabled >= 0 && !meta->property(enabled).read(w).toBool()) {
            for (const QWidget* inner : w->findChildren<QWidget*>())
                if (inner->isVisible() && takesInput(inner) && inner->isEnabled())
                    faults << pathOf(inner) + QStringLiteral(": takes input in an editor whose Enabled is False");
        }
        if (w->isEnabled())
            continue;
        const QPalette standard = QApplication::palette(w);
        for (const QPalette::ColorRole role : rolesDrawn(w)) {
            const QColor drawn = w->palette().color(QPalette::Disabled, role);
            const QColor wanted = standard.color(QPalette::Disabled, role);
            if (drawn != wanted)
                faults << QStringLiteral("%1: disabled, drawn with %2 for role %3, not %4")
                              .arg(pathOf(w), drawn.name())
                              .arg(int(role))
                              .arg(wanted.name());
        }
    }
    return faults;
}

// What a user does on the current tab before the next command comes: every
// option and bit that can be chosen is clicked and every field that takes
// typing gets a digit, so the edited look is what the next command clears.
void editEverythingShown(fw::fMain& window)
{
    for (QAbstractButton* b : window.findChildren<QAbstractButton*>())
        if (b->isVisible() && b->isEnabled() && (qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b)))
            b->click();
    for (QLineEdit* e : window.findChildren<QLineEdit*>())
        if (e->isVisible() && e->isEnabled() && !e->isReadOnly())
            QTest::keyClick(e, Qt::Key_1);
}

class EveryWindowDisabledLook : public ::testing::TestWithParam<std::tuple<Program, Commands>> {};

std::string sequenceName(const ::testing::TestParamInfo<std::tuple<Program, Commands>>& info)
{
    return QString::fromLatin1(std::get<0>(info.param).name).remove('-').toStdString() + "_"
           + std::get<1>(info.param).name;
}

} // namespace

// After each command, every tab with its values monitored: no control that
// ignores the user looks as if it could be edited.
TEST_P(EveryWindowDisabledLook, EveryControlThatTakesNoInputIsDrawnDisabled)
{
    const auto& [program, commands] = GetParam();
    const QString first = QString::fromLatin1(program.deviceName);
    lnstest::DemoDevice device(program.constants(), program.profile(),
                               QDir(QStringLiteral(DEMO_FOLDER)).filePath(QLatin1String(program.name) + ".json"),
                               first);
    device.setUp();
    for (int n = 0; n < commands.states.size(); ++n) {
        const QString name = n == 0 ? first : first + QString::number(n + 1);
        if (n > 0)
            device.addDevice(name);
        device.setDeviceState(commands.states[n], name);
        device.configure(name);
        fw::fMain& window = device.window();
        const int state = commands.states[n];
        lnstest::forEachTabShown(window, [&](int) {
            const QStringList faults = disabledLookFaults(window);
            EXPECT_TRUE(faults.isEmpty()) << "command " << n + 1 << " (state " << state << "), tab "
                                          << window.tabData()->caption().toStdString() << ":\n"
                                          << faults.join('\n').toStdString();
            editEverythingShown(window);
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, EveryWindowDisabledLook,
                         ::testing::Combine(::testing::ValuesIn(Programs), ::testing::ValuesIn(CommandSequences)),
                         sequenceName);

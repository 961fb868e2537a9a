/*
 * Builds a small device profile together with a device description that fits it, and routes the
 * profile's callbacks into one shared hooks object. Binds, device ends and display modes are
 * recorded there, and a test can store functions that run on binding and on the resource check.
 * Row order, label indexes and addresses are repeated across rows(), Pages and
 * testDeviceDescription(), so a change in one has to be carried into the others.
 */
#include "support/TestDeviceProfile.h"

#include "framework/window/fMain.h"
#include "store/XPrinter.h"
#include "support/FakeEditor.h"
#include "support/FakeTable.h"

namespace lnstest {

namespace {

using fw::ControlClass::Label;
using fw::ControlClass::TextBox;
using fw::ControlClass::Button;
using fw::place;

// Captions take one row of 300 twips; the pages start below it.
fw::PagePlacement withToolTip(fw::PagePlacement p, const QString& toolTip)
{
    p.toolTip = toolTip;
    return p;
}

// The index of an lblNv label is the row number across both pages, while text boxes count per
// kind: row 3 has label 3 but txtNvi(1), being the second NVI. Labels end at 120 + 2000 = 2120 and
// boxes at 2200 + 2000 = 4200, which keeps them clear of each other and of the buttons at 4300.
const QVector<fw::WindowPage> Pages = {
    {QStringLiteral("Node"),
     {
         place(Label, "lblNv", 0, 120, 480, 2000, 255, "nviRequest:"),
         place(TextBox, "txtNvi", 0, 2200, 480, 2000, 285),
         place(Label, "lblNv", 1, 120, 840, 2000, 255, "nvoStatus:"),
         place(TextBox, "txtNvo", 0, 2200, 840, 2000, 285),
         place(Label, "lblNv", 2, 120, 1200, 2000, 255, "SCPTmaxSendTime:"),
         place(TextBox, "txtCp", 0, 2200, 1200, 2000, 285),
     }},
    {QStringLiteral("Channel"),
     {
         place(Label, "lblNv", 3, 120, 480, 2000, 255, "nviSetpoint:"),
         place(TextBox, "txtNvi", 1, 2200, 480, 2000, 285),
         place(Label, "lblNv", 4, 120, 840, 2000, 255, "nvoTemp:"),
         place(TextBox, "txtNvo", 1, 2200, 840, 2000, 285),
         place(Label, "lblNv", 5, 120, 1200, 2000, 255, "UCPTOffset:"),
         place(TextBox, "txtCp", 1, 2200, 1200, 2000, 285),
         place("FakeTable", "UCPTSensorTab", 1, 120, 1800, 4000, 2000),
         withToolTip(place(Button, "Command3", 0, 4300, 1800, 1200, 375, "Import Tab"),
                     "Tabellenwerte aus einem File importieren"),
         place(Button, "Command4", 0, 4300, 2280, 1200, 375, "Export Tab"),
         place("FakeEditor", "FAKE1", 0, 4300, 480, 1500, 285),
     }},
};

QVector<fw::RowSpec> rows()
{
    return {
        {"nviRequest", "NVI", "Node", "0", "SNVT_obj_request", "NodeObject"},
        {"nvoStatus", "NVO", "Node", "1", "SNVT_obj_status", "NodeObject"},
        {"SCPTmaxSendTime", "CP", "Node", "F:0/C:0:49", "SCPTmaxSendTime", "NodeObject"},
        {"nviSetpoint", "NVI", "Channel", "2", "SNVT_temp", "Chan[0]"},
        {"nvoTemp", "NVO", "Channel", "3", "SNVT_temp", "Chan[0]"},
        {"UCPTOffset", "CP", "Channel", "N:3/C:3:6", "UCPTOffset", "nvoTemp"},
    };
}

// Creates the controls this profile knows by class name, each owned by `parent`; an unknown name
// gives nullptr.
QWidget* createControl(const QString& className, QWidget* parent, const lns::PropertyBag&)
{
    if (className == QLatin1String("Pelmark.XPrinter"))
        return new pelmark::XPrinter(parent);
    if (className == QLatin1String("FakeTable"))
        return new FakeTable(parent);
    if (className == QLatin1String("FakeEditor"))
        return new FakeEditor(parent);
    return nullptr;
}

fw::DeviceProfile makeProfile()
{
    fw::DeviceProfile p;
    p.rows = rows;
    p.pages = Pages;
    p.createControl = createControl;
    // The count goes up before the test's function runs, so that function already sees its own
    // call included.
    p.bind = [](fw::fMain& window, const lns::AppDevice& device, const fw::SupportedCommand&) {
        ++testProfileHooks().binds;
        if (testProfileHooks().bind)
            testProfileHooks().bind(window, device);
    };
    p.endDevice = [] { ++testProfileHooks().endDevices; };
    // Index 0 clears the measure format, and every other index selects "#US".
    p.setDisplayMode = [](fw::fMain& window, int index) {
        testProfileHooks().displayModes << index;
        window.MeasureFormat = index == 0 ? QString() : QStringLiteral("#US");
    };
    p.checkResourceFiles = [] {
        // With no function stored, the resource files count as present, so a test needs to act
        // only when it wants them missing.
        const auto& present = testProfileHooks().resourcesPresent;
        return !present || present();
    };
    return p;
}

} // namespace

// Built on the first call. That call must not come from the static initialiser of another source
// file, as Pages might not be filled by then.
const fw::DeviceProfile& testDeviceProfile()
{
    static const fw::DeviceProfile profile = makeProfile();
    return profile;
}

// One object serves the whole test program, so counts and stored functions carry over from test to
// test until something resets them.
TestProfileHooks& testProfileHooks()
{
    static TestProfileHooks hooks;
    return hooks;
}

lns::DeviceDescription testDeviceDescription()
{
    lns::DeviceDescription d;
    d.templateName = QStringLiteral("KT-Test[2.0]");
    d.definition.programId = QStringLiteral("9C4B7205990A0400");
    using lns::NvDirection;
    // The leading numbers are the NV indexes that rows() gives as addresses, so nvoTemp is 3 in
    // both places.
    d.definition.networkVariables = {
        {0, QStringLiteral("nviRequest"), QStringLiteral("SNVT_obj_request"), NvDirection::Input, QStringLiteral("RQ_NORMAL")},
        {1, QStringLiteral("nvoStatus"), QStringLiteral("SNVT_obj_status"), NvDirection::Output, QStringLiteral("0")},
        {2, QStringLiteral("nviSetpoint"), QStringLiteral("SNVT_temp"), NvDirection::Input, QStringLiteral("+20.0")},
        {3, QStringLiteral("nvoTemp"), QStringLiteral("SNVT_temp"), NvDirection::Output, QStringLiteral("+21.5")},
    };
    using lns::CpOwner;
    using lns::CpOwnerKind;
    // Owner and numbers together match a row's address: Variable 3 with 3 and 6 is N:3/C:3:6, the
    // row UCPTOffset. SCPTlocation and UCPTSensor_tab have no row in the table.
    d.definition.configProperties = {
        {CpOwner{CpOwnerKind::Block, 0}, 0, 49, QStringLiteral("SCPTmaxSendTime"), QStringLiteral("+60.0")},
        {CpOwner{CpOwnerKind::Variable, 3}, 3, 6, QStringLiteral("UCPTOffset"), QStringLiteral("+1.5")},
        {CpOwner{CpOwnerKind::Device, 0}, 0, 17, QStringLiteral("SCPTlocation"), QStringLiteral("Room 1")},
        {CpOwner{CpOwnerKind::Block, 1}, 3, 10, QStringLiteral("UCPTSensor_tab"), QStringLiteral("table")},
    };
    d.definition.lonMarkObjects = {
        {0, QStringLiteral("NodeObject"), 0},
        {1, QStringLiteral("Chan[0]"), 20000},
    };
    return d;
}

} // namespace lnstest

#include "SorvikBinding.h"

#include "common/LateBinding.h"
#include "common/MessageBox.h"
#include "framework/Copyright.h"
#include "framework/LocalSystem.h"
#include "framework/window/Binding.h"
#include "framework/window/fMain.h"

#include <QAction>
#include <QLabel>

namespace sorvik {

namespace {

using fw::BindRecipe;
using fw::BindStep;
using S = BindStep;

// The members each kind of editor gets, in the order that gives the
// temperature editors their formats before their text.
const BindRecipe TimeRecipe{S::CopyTag, S::CopyText, S::CopyEnabled, S::OptionTrue, S::NameKey, S::Format};
const BindRecipe HysteresisRecipe{S::CopyTag, S::CopyText, S::CopyEnabled, S::OptionTrue, S::NameKey, S::VisFormat,
                                  S::Format};
const BindRecipe TemperatureRecipe{S::CopyText, S::CopyTag, S::CopyEnabled, S::OptionTrue,
                                   S::NameKey, S::Format,  S::VisFormat,   S::Format};
const BindRecipe SelectorRecipe{S::CopyText, S::CopyTag, S::CopyEnabled, S::OptionTrue, S::NameKey, S::Format};
const BindRecipe DeltaRecipe{S::CopyTag, S::CopyEnabled, S::OptionTrue, S::NameKey, S::VisFormat, S::Format,
                             S::CopyText};
const BindRecipe DisplayRecipe{S::CopyTag, S::CopyEnabled, S::VisFormat, S::SysFormat, S::CopyText};

// One group of the binding: a row of each channel (offset from the channel's
// first row) onto an element of an editor array (channel index + offset).
struct ChannelGroup {
    int rowOffset;
    const char* array;
    int elementOffset;
    const BindRecipe* recipe;
    bool registered;
};

// In binding order: one pass over the eight channels per group.
const ChannelGroup ChannelGroups[] = {
    {1, "TEMP_UNI1", 0, &TemperatureRecipe, true},              // UCPTTempMax
    {2, "TEMP_UNI1", 8, &TemperatureRecipe, true},              // UCPTTempMin
    {8, "TEMP_UNI1", 16, &TemperatureRecipe, true},             // UCPTHighT
    {11, "TEMP_UNI1", 24, &TemperatureRecipe, true},            // UCPTLowT
    {9, "SHAPE_LEVDISC_ON_OFF1", 0, &SelectorRecipe, true},     // SCPTinvrtOut of nvoHigh
    {12, "SHAPE_LEVDISC_ON_OFF1", 8, &SelectorRecipe, true},    // SCPTinvrtOut of nvoLow
    {13, "TEMP_DELTA1", 0, &TemperatureRecipe, true},           // UCPTTemp_Offset
    {14, "TIMESEC1", 1, &TimeRecipe, true},                     // SCPTminSendTime
    {15, "TEMPP_DELTA1", 1, &DeltaRecipe, true},                // SCPTminDeltaTemp
    {0, "NVO_T_UNI1", 0, &DisplayRecipe, false},                // nvoTemp
    {3, "NVO_T_UNI2", 0, &DisplayRecipe, false},                // nvoTempp
};

constexpr int SensorRow = 135;   // the sensor table of channel 1

// The window caption as loaded, followed by one blank: taken at the first
// binding of the process and kept.
QString& captionBase()
{
    static QString base;
    return base;
}

void bindOne(fw::fMain& window, int row, QObject* editor, const BindRecipe& recipe, bool registered)
{
    fw::NvCpEntry& entry = window.table()[row];
    // The format is the row's own type name with its unit system, also for
    // the SCPTminDeltaTemp editors, so Text stays in the device's units
    // whatever the display shows.
    const fw::BindValues values{fw::ucptNameKey(entry), entry.TypeName, window.MeasureFormat};
    if (fw::bindRow(entry, editor, recipe, values) && registered)
        fw::registerWithStore(window.XPrinter1(), editor);
}

void showDisplayMode(fw::fMain& window)
{
    const bool us = window.MeasureFormat == QLatin1String("#US");
    window.smnuMeasurement(0)->setChecked(!us);
    window.smnuMeasurement(1)->setChecked(us);
    window.setWindowTitle(captionBase() + window.MeasureFormat);
}

} // namespace

void InitUCPTControls(fw::fMain& window, const lns::AppDevice&, const fw::SupportedCommand&)
{
    lns::setMember(window.XPrinter1(), "Trace", false);
    lns::setMember(window.XPrinter2(), "Trace", false);

    window.MeasureFormat = fw::cLocalSystem().Measure();
    if (captionBase().isEmpty())
        captionBase() = window.windowTitle() + QLatin1Char(' ');
    showDisplayMode(window);

    bindOne(window, 3, window.control("TIMESEC1", 0), TimeRecipe, true);
    bindOne(window, 4, window.control("TEMPP_DELTA1", 0), HysteresisRecipe, true);
    for (const ChannelGroup& g : ChannelGroups)
        for (int i = 0; i < 8; ++i)
            bindOne(window, 7 + 16 * i + g.rowOffset, window.control(g.array, i + g.elementOffset), *g.recipe,
                    g.registered);

    // The sensor tables: each step for all eight tables before the next.
    auto table = [&](int n) { return window.control("UCPTSensorTab", n); };
    auto box = [&](int n) { return window.table()[SensorRow + n - 1].Control.data(); };
    for (const char* member : {"Tag", "Text", "Enabled"})
        for (int n = 1; n <= 8; ++n)
            if (table(n) && box(n) && !lns::setMember(table(n), member, box(n)->property(member)))
                table(n)->setProperty(member, box(n)->property(member));
    for (int n = 1; n <= 8; ++n)
        lns::setMember(table(n), "UCPT_Name", window.table()[SensorRow + n - 1].Name + QStringLiteral("_%1").arg(n));
    for (int n = 1; n <= 8; ++n)
        lns::setMember(table(n), "Vis_Format", window.MeasureFormat);
    for (int n = 1; n <= 8; ++n)
        if (table(n))
            window.table()[SensorRow + n - 1].Control = table(n);
    for (int n = 1; n <= 8; ++n)
        fw::registerWithStore(window.XPrinter1(), table(n));

    fw::cCopyright copyright;
    copyright.setProgrammId(fw::SupportedCommands().value(0).ProgramIdTemplate);
    window.lblCopyright()->setText(copyright.Productname() + copyright.ProgrammId() + copyright.Version()
                                   + copyright.Copyright());
}

void SetDisplayMode(fw::fMain& window, int index)
{
    const QString format = index != 0 ? QStringLiteral("#US") : QString();
    struct Array {
        const char* name;
        int first, count;
    };
    const Array arrays[] = {{"TEMP_UNI1", 0, 32},     {"TEMP_DELTA1", 0, 8}, {"TEMPP_DELTA1", 0, 9},
                            {"UCPTSensorTab", 1, 8}, {"NVO_T_UNI1", 0, 8},  {"NVO_T_UNI2", 0, 8}};
    for (const Array& a : arrays)
        for (int k = a.first; k < a.first + a.count; ++k)
            if (!lns::setMember(window.control(a.name, k), "Vis_Format", format)) {
                lns::showMessage(QStringLiteral("Display mode:  Metric/US switch failed!"));
                return;
            }
    window.MeasureFormat = format;
    showDisplayMode(window);
}

void EndDevice() {}

} // namespace sorvik

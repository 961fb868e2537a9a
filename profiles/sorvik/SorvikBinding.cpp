#include "SorvikBinding.h"

namespace sorvik {

namespace {

using fw::BindRecipe;
using S = fw::BindStep;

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
const BindRecipe SensorTableRecipe{S::CopyTag, S::CopyText, S::CopyEnabled, S::NameKey, S::VisFormat};

constexpr int FirstChannelRow = 7;
constexpr int ChannelRows = 16;
constexpr int Channels = 8;

// A row of every channel (offset from the channel's first row) onto elements
// of an editor array (the channel's index plus an offset).
fw::Binding perChannel(int rowOffset, const char* array, int elementOffset, const BindRecipe& recipe,
                       bool registered = true)
{
    return fw::bindRows(FirstChannelRow + rowOffset, ChannelRows, Channels, QString::fromLatin1(array),
                        elementOffset, recipe, fw::KeyForm::Full, registered);
}

} // namespace

const QVector<fw::Binding>& bindings()
{
    static const QVector<fw::Binding> list = [] {
        QVector<fw::Binding> b{
            fw::bindRow(3, QStringLiteral("TIMESEC1"), 0, TimeRecipe),            // SCPTmaxSendTime
            fw::bindRow(4, QStringLiteral("TEMPP_DELTA1"), 0, HysteresisRecipe),  // UCPTHyst
            perChannel(1, "TEMP_UNI1", 0, TemperatureRecipe),                     // UCPTTempMax
            perChannel(2, "TEMP_UNI1", 8, TemperatureRecipe),                     // UCPTTempMin
            perChannel(8, "TEMP_UNI1", 16, TemperatureRecipe),                    // UCPTHighT
            perChannel(11, "TEMP_UNI1", 24, TemperatureRecipe),                   // UCPTLowT
            perChannel(9, "SHAPE_LEVDISC_ON_OFF1", 0, SelectorRecipe),            // SCPTinvrtOut of nvoHigh
            perChannel(12, "SHAPE_LEVDISC_ON_OFF1", 8, SelectorRecipe),           // SCPTinvrtOut of nvoLow
            perChannel(13, "TEMP_DELTA1", 0, TemperatureRecipe),                  // UCPTTemp_Offset
            perChannel(14, "TIMESEC1", 1, TimeRecipe),                            // SCPTminSendTime
            // The format is the row's own type name with its unit system, so
            // Text stays in the device's units whatever the display shows.
            perChannel(15, "TEMPP_DELTA1", 1, DeltaRecipe),                       // SCPTminDeltaTemp
            perChannel(0, "NVO_T_UNI1", 0, DisplayRecipe, false),                 // nvoTemp
            perChannel(3, "NVO_T_UNI2", 0, DisplayRecipe, false),                 // nvoTempp
        };
        // The sensor tables, each step for all eight before the next, under
        // the keys UCPTSensor_tab_1 .. _8.
        fw::Binding tables = fw::bindRows(135, 1, Channels, QStringLiteral("UCPTSensorTab"), 1, SensorTableRecipe,
                                          fw::KeyForm::NameNumbered);
        tables.keyNumber = 1;
        tables.stepwise = true;
        b << tables;
        return b;
    }();
    return list;
}

const fw::DisplayMode& displayMode()
{
    static const fw::DisplayMode mode = [] {
        fw::DisplayMode m;
        m.editors = {{QStringLiteral("TEMP_UNI1"), 0, 32},    {QStringLiteral("TEMP_DELTA1"), 0, 8},
                     {QStringLiteral("TEMPP_DELTA1"), 0, 9},  {QStringLiteral("UCPTSensorTab"), 1, 8},
                     {QStringLiteral("NVO_T_UNI1"), 0, 8},    {QStringLiteral("NVO_T_UNI2"), 0, 8}};
        return m;
    }();
    return mode;
}

} // namespace sorvik

#include "MendraBinding.h"

namespace mendra {

namespace {

using fw::BindRecipe;
using fw::KeyForm;
using S = fw::BindStep;

// The members each kind of editor gets, in order: a temperature editor
// converts its text by the formats it has when the text arrives.
const BindRecipe TimeRecipe{S::CopyTag, S::CopyText, S::CopyEnabled, S::OptionTrue, S::NameKey, S::Format};
const BindRecipe DeltaRecipe{S::CopyTag, S::CopyEnabled, S::OptionTrue, S::NameKey, S::VisFormat, S::Format,
                             S::CopyText};
const BindRecipe TemperatureRecipe{S::CopyText, S::CopyTag, S::CopyEnabled, S::OptionTrue,
                                   S::NameKey, S::Format,  S::VisFormat};
const BindRecipe SelectorRecipe{S::CopyText, S::CopyTag, S::CopyEnabled, S::OptionTrue, S::NameKey, S::Format};
const BindRecipe DisplayRecipe{S::CopyTag, S::CopyEnabled, S::VisFormat, S::SysFormat, S::CopyText};
// The switch inputs show their options "ON" and "OFF"; their inner editor
// stays out of view by the selectors' width.
const BindRecipe SwitchRecipe{S::CopyText, S::CopyTag, S::CopyEnabled, S::OptionFalse, S::FirstTwoOptions};
const BindRecipe PercentRecipe{S::CopyTag, S::CopyText, S::CopyEnabled, S::OptionFalse};
const BindRecipe SensorTableRecipe{S::CopyTag, S::CopyText, S::CopyEnabled, S::NameKey, S::VisFormat};

constexpr int FirstInputRow = 5;
constexpr int InputRows = 17;
constexpr int FirstOutputRow = 73;
constexpr int OutputRows = 4;
constexpr int FirstSensorRow = 89;
constexpr int Channels = 4;

// A row of every input (offset from the input's first row) onto elements of
// an editor array (the input's index plus an offset).
fw::Binding perInput(int rowOffset, const char* array, int elementOffset, const BindRecipe& recipe,
                     KeyForm key = KeyForm::OwnerName, bool registered = true)
{
    return fw::bindRows(FirstInputRow + rowOffset, InputRows, Channels, QString::fromLatin1(array), elementOffset,
                        recipe, key, registered);
}

fw::Binding perOutput(int rowOffset, const char* array, const BindRecipe& recipe, KeyForm key)
{
    return fw::bindRows(FirstOutputRow + rowOffset, OutputRows, Channels, QString::fromLatin1(array), 0, recipe,
                        key);
}

} // namespace

const QVector<fw::Binding>& bindings()
{
    static const QVector<fw::Binding> list = [] {
        QVector<fw::Binding> b{
            fw::bindRow(3, QStringLiteral("TIMESEC1"), 0, TimeRecipe, KeyForm::OwnerName),   // SCPTmaxSendTime
            perInput(16, "TEMPP_DELTA1", 0, DeltaRecipe),                    // UCPTHyst
            perInput(1, "TEMP_UNI1", 0, TemperatureRecipe),                  // UCPTTempMax
            perInput(2, "TEMP_UNI1", 4, TemperatureRecipe),                  // UCPTTempMin
            perInput(8, "TEMP_UNI1", 8, TemperatureRecipe),                  // UCPTHighT
            perInput(11, "TEMP_UNI1", 12, TemperatureRecipe),                // UCPTLowT
            perInput(9, "SHAPE_LEVDISC_ON_OFF1", 0, SelectorRecipe),         // SCPTinvrtOut of nvoHigh
            perInput(12, "SHAPE_LEVDISC_ON_OFF1", 4, SelectorRecipe),        // SCPTinvrtOut of nvoLow
            perInput(13, "TEMP_DELTA1", 0, TemperatureRecipe),               // UCPTTemp_Offset
            perInput(14, "TIMESEC1", 1, TimeRecipe),                         // SCPTminSendTime
            perInput(15, "TEMPP_DELTA1", 4, DeltaRecipe),                    // SCPTminDeltaTemp
            perInput(0, "NVO_T_UNI1", 0, DisplayRecipe, KeyForm::None, false),   // nvoTemp
            perInput(3, "NVO_T_UNI2", 0, DisplayRecipe, KeyForm::None, false),   // nvoTempp
            // The output NV editors keep their controls' own UCPT_Name
            // ("UCPTSwitch4x", "UCPTLevPercent_"), which files carry: the
            // store keeps the first of each kind, output 1's.
            perOutput(0, "SHAPE_SWITCH_4x1", SwitchRecipe, KeyForm::None),     // nviValue
            perOutput(1, "LEVPERCENT1", PercentRecipe, KeyForm::None),         // nviPercent
            perOutput(2, "TIMESEC2", TimeRecipe, KeyForm::OwnerName),          // SCPTdriveTime
        };
        // The sensor tables, each step for all four before the next, under
        // the keys UCPTSensor_tab_1 .. _4.
        fw::Binding tables = fw::bindRows(FirstSensorRow, 1, Channels, QStringLiteral("UCPTSensorTabX"), 1,
                                          SensorTableRecipe, KeyForm::NameNumbered);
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
        m.captionBase = QStringLiteral("KT-Mendra-IP PlugIn ");
        m.editors = {{QStringLiteral("TEMP_UNI1"), 0, 16},     {QStringLiteral("TEMP_DELTA1"), 0, 4},
                     {QStringLiteral("TEMPP_DELTA1"), 0, 8},   {QStringLiteral("UCPTSensorTabX"), 1, 4},
                     {QStringLiteral("NVO_T_UNI1"), 0, 4},     {QStringLiteral("NVO_T_UNI2"), 0, 4}};
        return m;
    }();
    return mode;
}

} // namespace mendra

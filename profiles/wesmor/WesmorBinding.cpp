#include "WesmorBinding.h"

namespace wesmor {

namespace {

using fw::BindRecipe;
using fw::KeyForm;
using S = fw::BindStep;

// The input NVs take their value before their row index, keep the
// UCPT_Option False they have on the window (an edit holds the NV against
// monitor updates) and are written into no file.
const BindRecipe InputRecipe{S::CopyText, S::CopyTag, S::CopyEnabled};
// The fixed-value selectors show options 0 and 1 only, without their inner
// switch editor.
const BindRecipe FixedValueRecipe{S::CopyText, S::CopyTag, S::CopyEnabled, S::SelectorShow};

constexpr int FirstChannelRow = 4, ChannelRows = 8, Channels = 4;

fw::Binding perChannel(int rowOffset, const char* array, int firstElement, const BindRecipe& recipe,
                       bool registered)
{
    return fw::bindRows(FirstChannelRow + rowOffset, ChannelRows, Channels, QString::fromLatin1(array),
                        firstElement, recipe, registered ? KeyForm::Full : KeyForm::None, registered);
}

} // namespace

const QVector<fw::Binding>& bindings()
{
    static const QVector<fw::Binding> list{
        // TIMESEC1 is one control, not an array.
        fw::bindRow(3, QStringLiteral("TIMESEC1"), -1, fw::Recipe::Property, KeyForm::Full),
        perChannel(0, "LEVPERCENT1", 0, InputRecipe, false),          // nviAnalog_n
        perChannel(1, "LEVPERCENT1", 4, fw::Recipe::Property, true),  // SCPTminSetpoint
        perChannel(2, "LEVPERCENT1", 8, fw::Recipe::Property, true),  // SCPTmaxSetpoint of nviAnalog_n
        perChannel(3, "SWITCH1", 0, InputRecipe, false),              // nviOutput_n
        perChannel(4, "SHAPE_SWITCH_4x1", 0, FixedValueRecipe, false), // nviFixedValue_n
        perChannel(5, "LEVPERCENT1", 12, fw::Recipe::Property, true), // SCPTmaxSetpoint of nviFixedValue_n
    };
    return list;
}

} // namespace wesmor

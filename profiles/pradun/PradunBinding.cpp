/*
 * Ties table rows to the editors that PradunPages places, matching them by control name and array
 * index, so a change to either has to be made in both. The list is built once, on first use.
 */
#include "PradunBinding.h"

#include "profiles/shared/BindRecipes.h"

namespace pradun {

namespace {

using fw::bindRow;
using fw::bindRows;
namespace Recipe = fw::Recipe;
namespace Shared = profiles::recipe;

// Stride and count for bindRows: starting at row 8, it reaches rows 8, 15, 22 and 29 for the four
// outputs.
constexpr int Channels = 4, ChannelRows = 7;

} // namespace

const QVector<fw::Binding>& bindingList()
{
    static const QVector<fw::Binding> list = [] {
        // Made separately because its bit mask has to be set before it is copied into the list.
        fw::Binding direction = bindRow(4, "SHAPE_STATE_X1", -1, Shared::StateProperty);
        direction.bitMask = DirectionMask;
        return QVector<fw::Binding>{
            bindRow(3, "TIMESEC1", 0, Recipe::Property),                // SCPTmaxSendTime
            direction,                                                 // SCPTdirection
            bindRow(7, "SHAPE_LEVDISC_ON_OFF1", -1, Recipe::Property),  // UCPTZEV, invisible
            bindRows(8, ChannelRows, Channels, "SHAPE_SWITCH_4x1", 0, Shared::SwitchVariable, fw::KeyForm::None, false),
            bindRows(9, ChannelRows, Channels, "LEVPERCENT1", 0, Shared::InputVariable, fw::KeyForm::None, false),
            bindRows(10, ChannelRows, Channels, "TIMESEC1", 1, Recipe::Property),    // SCPTdriveTime
            bindRows(11, ChannelRows, Channels, "LEVPERCENT1", 4, Recipe::Property), // SCPTdefScale
        };
    }();
    return list;
}

} // namespace pradun

/*
 * Ties table rows to the window's editors by row index and array element, building the list on the
 * first call. Both numbers have to agree with tableRows() and with the elements placed by
 * windowPages().
 */
#include "JustroBinding.h"

#include "profiles/shared/BindRecipes.h"

namespace justro {

namespace {

using fw::bindRow;
using fw::bindRows;
using fw::KeyForm;
namespace Shared = profiles::recipe;

// The distance between the same row of both channels: UCPTModus is row 24 and row 33.
constexpr int ChannelRows = 9;

} // namespace

const QVector<fw::Binding>& bindingList()
{
    static const QVector<fw::Binding> list = [] {
        fw::Binding direction = bindRow(11, "SHAPE_STATE_X1", -1, Shared::StateProperty);
        direction.bitMask = DirectionMask;
        // Binds two neighbouring rows to two neighbouring selectors: selectors(16, 2) ties rows 16
        // and 17 to elements 2 and 3.
        auto selectors = [](int firstRow, int firstIndex) {
            return bindRows(firstRow, 1, 2, "SHAPE_SWITCH_4x1", firstIndex, Shared::SwitchVariable, KeyForm::None,
                            false);
        };
        return QVector<fw::Binding>{
            bindRow(3, "TIMESEC1", -1, fw::Recipe::Property, KeyForm::Bare),   // SCPTmaxSendTime
            direction,                                                        // SCPTdirection
            selectors(12, 0),                                                 // nviDOut1, nviDOut2
            selectors(16, 2),                                                 // stages of channel 1
            selectors(25, 4),                                                 // stages of channel 2
            bindRows(24, ChannelRows, 2, "COUNT1", 0, fw::Recipe::Property),  // UCPTModus of each channel
            bindRows(22, ChannelRows, 2, "COUNT1", 2, Shared::InputVariable, KeyForm::None, false), // nviOutput<n>c
        };
    }();
    return list;
}

} // namespace justro

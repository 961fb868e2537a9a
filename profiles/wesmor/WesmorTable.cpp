/*
 * Produces the device table on first use by appending the expanded channel template to the node
 * rows. Pages and bindings find a channel's row by number, as 4 + 8 * (n-1) plus its offset in the
 * template. An entry added or moved here therefore needs matching changes in WesmorPages.cpp and
 * WesmorBinding.cpp, and a new length needs a new rowCount.
 */
#include "WesmorTable.h"

namespace wesmor {

namespace {

using fw::RowSpec;
using fw::RowTemplate;

const QVector<RowSpec> NodeRows = {
    {"nviRequest", "NVI", "Information", "0", "SNVT_obj_request", "NodeObject"},
    {"nvoStatus", "NVO", "Information", "1", "SNVT_obj_status", "NodeObject"},
    {"nvoFileDirectory", "NVO", "Information", "2", "SNVT_address", "NodeObject"},
    {"SCPTmaxSendTime", "CP", "Information", "F:0/C:0:49", "SCPTmaxSendTime", "NodeObject"},
};

// Output channel n: block UOut[n-1]. The percent input is limited by its two
// setpoints; the fixed-value switch has a setpoint of its own.
const QVector<RowTemplate> ChannelRows = {
    {"nviAnalog_{n}", "NVI", "UOut {n}", "{2+n}", "SNVT_lev_percent", "UOut[{n-1}]"},
    {"SCPTminSetpoint", "CP", "UOut {n}", "N:{2+n}/C:0:53", "SCPTminSetpoint", "nviAnalog_{n}"},
    {"SCPTmaxSetpoint", "CP", "UOut {n}", "N:{2+n}/C:0:50", "SCPTmaxSetpoint", "nviAnalog_{n}"},
    {"nviOutput_{n}", "NVI", "UOut {n}", "{6+n}", "SNVT_switch", "UOut[{n-1}]"},
    {"nviFixedValue_{n}", "NVI", "UOut {n}", "{10+n}", "SNVT_switch", "UOut[{n-1}]"},
    {"SCPTmaxSetpoint", "CP", "UOut {n}", "N:{10+n}/C:0:50", "SCPTmaxSetpoint", "nviFixedValue_{n}"},
    {"nvoFeedback_{n}", "NVO", "UOut {n}", "{14+n}", "SNVT_switch", "UOut[{n-1}]"},
    {"nvoManualFb_{n}", "NVO", "UOut {n}", "{18+n}", "SNVT_switch", "UOut[{n-1}]"},
};

} // namespace

const QVector<RowSpec>& tableRows()
{
    static const QVector<RowSpec> rows = [] {
        QVector<RowSpec> r = NodeRows;
        // Channel 2 starts at row 4 + 8 = 12; its fixed-value switch, offset 4, is row 16 with NV
        // index 10+2 = 12.
        fw::appendChannels(r, ChannelRows, 1, 4);
        return r;
    }();
    return rows;
}

} // namespace wesmor

/*
 * Builds the device table once, from fixed node rows and a channel template that
 * fw::appendChannels expands for n = 1 to 4. Channel n starts at row 8 + 7 * (n - 1), so a row
 * inserted in either list shifts the index of the rows behind it.
 */
#include "PradunTable.h"

namespace pradun {

namespace {

// The ZEV block's NVs 23 and 24 continue after the channel NVs, which fill 3 to 22: {18+n} with n
// = 4 gives 22.
const QVector<fw::RowSpec> NodeRows = {
    {"nviRequest", "NVI", "Information", "0", "SNVT_obj_request", "NodeObject"},
    {"nvoStatus", "NVO", "Information", "1", "SNVT_obj_status", "NodeObject"},
    {"nvoFileDirectory", "NVO", "Information", "2", "SNVT_address", "NodeObject"},
    {"SCPTmaxSendTime", "CP", "Information", "F:0/C:0:49", "SCPTmaxSendTime", "NodeObject"},
    {"SCPTdirection", "CP", "Information", "F:0/C:0:44", "SCPTdirection", "NodeObject"},
    {"nviZEV", "NVI", "Information", "23", "SNVT_state", "ZEV"},
    {"nvoZEV", "NVO", "Information", "24", "SNVT_state", "ZEV"},
    {"UCPTZEV", "CP", "Information", "F:5/C:3:18", "UCPTZEV", "ZEV"},
};

// Output channel n: block DO[n-1]; both CPs sit on nviPercent_n (NV n + 6).
const QVector<fw::RowTemplate> ChannelRows = {
    {"nviValue_{n}", "NVI", "DigOut {n}", "{2+n}", "SNVT_switch", "DO[{n-1}]"},
    {"nviPercent_{n}", "NVI", "DigOut {n}", "{6+n}", "SNVT_lev_percent", "DO[{n-1}]"},
    {"SCPTdriveTime", "CP", "DigOut {n}", "N:{6+n}/C:0:45", "SCPTdriveTime", "nviPercent_{n}"},
    {"SCPTdefScale", "CP", "DigOut {n}", "N:{6+n}/C:0:162", "SCPTdefScale", "nviPercent_{n}"},
    {"nvoFeedback_{n}", "NVO", "DigOut {n}", "{10+n}", "SNVT_switch", "DO[{n-1}]"},
    {"nvoManualFb_{n}", "NVO", "DigOut {n}", "{14+n}", "SNVT_switch", "DO[{n-1}]"},
    {"nvoManualFb_c_{n}", "NVO", "DigOut {n}", "{18+n}", "SNVT_count", "DO[{n-1}]"},
};

} // namespace

const QVector<fw::RowSpec>& tableRows()
{
    // Built on the first call; later calls return the same list.
    static const QVector<fw::RowSpec> rows = [] {
        QVector<fw::RowSpec> r = NodeRows;
        fw::appendChannels(r, ChannelRows, 1, 4);
        return r;
    }();
    return rows;
}

} // namespace pradun

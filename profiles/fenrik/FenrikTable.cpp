#include "FenrikTable.h"

namespace fenrik {

namespace {

const QVector<fw::RowSpec> NodeRows = {
    {"nviRequest", "NVI", "Information", "0", "SNVT_obj_request", "NodeObject"},
    {"nvoStatus", "NVO", "Information", "1", "SNVT_obj_status", "NodeObject"},
    {"nvoFileDirectory", "NVO", "Information", "2", "SNVT_address", "NodeObject"},
    {"SCPTmaxSendTime", "CP", "Information", "F:0/C:0:49", "SCPTmaxSendTime", "NodeObject"},
    // The maker's block (functional block 5): carried, never shown.
    {"nviZEV", "NVI", "Information", "15", "SNVT_state", "ZEV"},
    {"nvoZEV", "NVO", "Information", "16", "SNVT_state", "ZEV"},
    {"UCPTZEV", "CP", "Information", "F:5/C:3:18", "UCPTZEV", "ZEV"},
};

// Output channel n: block DO[n-1]; its switching input is NV 2+n, its
// feedback NV 6+n carries both settings, its manual feedback is NV 10+n.
const QVector<fw::RowTemplate> ChannelRows = {
    {"nviValue_{n}", "NVI", "DO {n}", "{2+n}", "SNVT_switch", "DO[{n-1}]"},
    {"nvoFeedback_{n}", "NVO", "DO {n}", "{6+n}", "SNVT_switch", "DO[{n-1}]"},
    {"SCPTinvrtOut", "CP", "DO {n}", "N:{6+n}/C:0:16", "SCPTinvrtOut", "nvoFeedback_{n}"},
    {"SCPTdelayTime", "CP", "DO {n}", "N:{6+n}/C:0:96", "SCPTdelayTime", "nvoFeedback_{n}"},
    {"nvoManualFb_{n}", "NVO", "DO {n}", "{10+n}", "SNVT_switch", "DO[{n-1}]"},
};

} // namespace

const QVector<fw::RowSpec>& tableRows()
{
    static const QVector<fw::RowSpec> rows = [] {
        QVector<fw::RowSpec> r = NodeRows;
        fw::appendChannels(r, ChannelRows, 1, 4);
        return r;
    }();
    return rows;
}

} // namespace fenrik

/*
 * Builds the device table once, on the first call of tableRows(), and returns the same list from
 * then on. Node rows come first, then the input template expanded per channel, then the fixed
 * rows. The "N:" number of a property repeats the NV number of the row named as its owner, such as
 * N:13 for nvoDOut1Fb, so the two have to change together.
 */
#include "HelvikTable.h"

namespace helvik {

namespace {

const QVector<fw::RowSpec> NodeRows = {
    {"nviRequest", "NVI", "Information", "0", "SNVT_obj_request", "NodeObject"},
    {"nvoStatus", "NVO", "Information", "1", "SNVT_obj_status", "NodeObject"},
    {"nvoFileDirectory", "NVO", "Information", "15", "SNVT_address", "NodeObject"},
    {"SCPTmaxSendTime", "CP", "Information", "F:0/C:0:49", "SCPTmaxSendTime", "NodeObject"},
};

// Digital input n: its switch output NV 1+n carries both settings.
const QVector<fw::RowTemplate> InputRows = {
    {"nvoIn_switch_{n}", "NVO", "DigIn", "{1+n}", "SNVT_switch", "DigitalIn"},
    {"SCPTminSendTime", "CP", "DigIn", "N:{1+n}/C:0:52", "SCPTminSendTime", "nvoIn_switch_{n}"},
    {"SCPTinvrtOut", "CP", "DigIn", "N:{1+n}/C:0:16", "SCPTinvrtOut", "nvoIn_switch_{n}"},
};

// The outputs: both inputs first, then each feedback with its delay time.
const QVector<fw::RowSpec> OutputRows = {
    {"nvoIn_state", "NVO", "DigIn", "6", "SNVT_state", "DigitalIn"},
    {"nviDOut1", "NVI", "DigOut", "11", "SNVT_switch", "DigitalOut"},
    {"nviDOut2", "NVI", "DigOut", "12", "SNVT_switch", "DigitalOut"},
    {"nvoDOut1Fb", "NVO", "DigOut", "13", "SNVT_switch", "DigitalOut"},
    {"SCPTdelayTime", "CP", "DigOut", "N:13/C:0:96", "SCPTdelayTime", "nvoDOut1Fb"},
    {"nvoDOut2Fb", "NVO", "DigOut", "14", "SNVT_switch", "DigitalOut"},
    {"SCPTdelayTime", "CP", "DigOut", "N:14/C:0:96", "SCPTdelayTime", "nvoDOut2Fb"},
    {"nviValue1", "NVI", "Relay", "7", "SNVT_switch", "Relay"},
    {"nviValue2", "NVI", "Relay", "8", "SNVT_switch", "Relay"},
    {"nvoFeedback1", "NVO", "Relay", "9", "SNVT_switch", "Relay"},
    {"SCPTdelayTime", "CP", "Relay", "N:9/C:0:96", "SCPTdelayTime", "nvoFeedback1"},
    {"nvoFeedback2", "NVO", "Relay", "10", "SNVT_switch", "Relay"},
    {"SCPTdelayTime", "CP", "Relay", "N:10/C:0:96", "SCPTdelayTime", "nvoFeedback2"},
};

} // namespace

const QVector<fw::RowSpec>& tableRows()
{
    static const QVector<fw::RowSpec> rows = [] {
        QVector<fw::RowSpec> r = NodeRows;
        // For n = 3 the template gives nvoIn_switch_3 at NV 4 with its two properties at N:4. The
        // four inputs take NVs 2 to 5, just below nvoIn_state at 6, and fill rows 4 to 15.
        fw::appendChannels(r, InputRows, 1, 4);
        r << OutputRows;
        return r;
    }();
    return rows;
}

} // namespace helvik

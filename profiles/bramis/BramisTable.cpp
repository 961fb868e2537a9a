/*
 * Supplies the device table whose row positions the pages and bindings use as plain numbers.
 * tableRows() joins the node rows, a template expanded for each input, and the state and relay
 * rows, once. Inserting or moving a row shifts the later ones, so the numbers in the pages and
 * bindings and the row count must change with it.
 */
#include "BramisTable.h"

namespace bramis {

namespace {

const QVector<fw::RowSpec> NodeRows = {
    {"nviRequest", "NVI", "Information", "0", "SNVT_obj_request", "NodeObject"},
    {"nvoStatus", "NVO", "Information", "1", "SNVT_obj_status", "NodeObject"},
    {"nvoFileDirectory", "NVO", "Information", "15", "SNVT_address", "NodeObject"},
    {"SCPTmaxSendTime", "CP", "Information", "F:0/C:0:49", "SCPTmaxSendTime", "NodeObject"},
};

// Digital input n: its switch output NV 1+n carries both settings.
const QVector<fw::RowTemplate> InputRows = {
    {"nvoIn_switch_{n}", "NVO", "DigIn 1 - 4", "{1+n}", "SNVT_switch", "DigitalIn"},
    {"SCPTminSendTime", "CP", "DigIn 1 - 4", "N:{1+n}/C:0:52", "SCPTminSendTime", "nvoIn_switch_{n}"},
    {"SCPTinvrtOut", "CP", "DigIn 1 - 4", "N:{1+n}/C:0:16", "SCPTinvrtOut", "nvoIn_switch_{n}"},
};

// The input state, then relay k with NVs 7 + 4(k-1) to 10 + 4(k-1); its delay
// time belongs to its feedback.
const QVector<fw::RowSpec> StateAndRelayRows = {
    {"nvoIn_state", "NVO", "DigIn 1 - 4", "6", "SNVT_state", "DigitalIn"},
    {"nviValue1", "NVI", "R 1/2", "7", "SNVT_switch", "R1"},
    {"nvoFeedback1", "NVO", "R 1/2", "8", "SNVT_switch", "R1"},
    {"SCPTdelayTime", "CP", "R 1/2", "N:8/C:0:96", "SCPTdelayTime", "nvoFeedback1"},
    {"nvoManualFb1", "NVO", "R 1/2", "9", "SNVT_switch", "R1"},
    {"nvoManualFb1_c", "NVO", "R 1/2", "10", "SNVT_count", "R1"},
    {"nviValue2", "NVI", "R 1/2", "11", "SNVT_switch", "R2"},
    {"nvoFeedback2", "NVO", "R 1/2", "12", "SNVT_switch", "R2"},
    {"SCPTdelayTime", "CP", "R 1/2", "N:12/C:0:96", "SCPTdelayTime", "nvoFeedback2"},
    {"nvoManualFb2", "NVO", "R 1/2", "13", "SNVT_switch", "R2"},
    {"nvoManualFb2_c", "NVO", "R 1/2", "14", "SNVT_count", "R2"},
};

} // namespace

const QVector<fw::RowSpec>& tableRows()
{
    static const QVector<fw::RowSpec> rows = [] {
        QVector<fw::RowSpec> r = NodeRows;
        // Fills rows 4 to 15. For n = 2 the template gives nvoIn_switch_2 with NV index 3 in row
        // 7, and its two settings in rows 8 and 9 under keys that begin with N:3.
        fw::appendChannels(r, InputRows, 1, 4);
        // Comes last, which puts nvoIn_state in row 16 and the relays at rows 17 and 22.
        r << StateAndRelayRows;
        return r;
    }();
    return rows;
}

} // namespace bramis

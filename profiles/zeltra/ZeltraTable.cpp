/*
 * Holds the device table as constant data and hands it out by reference. An NV row carries its
 * number as the fourth text. A CP row tied to an NV repeats that number after "N:" and the NV's
 * name as its last text: "N:8/C:0:50" goes with nviAOutFixed1, whose number is 8. Renumbering or
 * renaming an NV therefore means changing its CP rows too.
 */
#include "ZeltraTable.h"

namespace zeltra {

namespace {

using fw::RowSpec;

// Each output and input has its own NV names (nviDOut1, nviDOut2, ...), so
// the rows are written out rather than repeated per channel.
const QVector<RowSpec> Rows = {
    {"nviRequest", "NVI", "Information", "0", "SNVT_obj_request", "NodeObject"},
    {"nvoStatus", "NVO", "Information", "1", "SNVT_obj_status", "NodeObject"},
    {"nvoFileDirectory", "NVO", "Information", "12", "SNVT_address", "NodeObject"},
    {"SCPTmaxSendTime", "CP", "Information", "F:0/C:0:49", "SCPTmaxSendTime", "NodeObject"},
    {"nviDOut1", "NVI", "DigOut", "2", "SNVT_switch", "DigitalOut"},
    {"nviDOut2", "NVI", "DigOut", "3", "SNVT_switch", "DigitalOut"},
    {"nvoDOut1Fb", "NVO", "DigOut", "4", "SNVT_switch", "DigitalOut"},
    {"nvoDOut2Fb", "NVO", "DigOut", "5", "SNVT_switch", "DigitalOut"},
    {"nviAOut1", "NVI", "AOut", "6", "SNVT_lev_percent", "AnalogOut"},
    {"nviAOut2", "NVI", "AOut", "7", "SNVT_lev_percent", "AnalogOut"},
    {"nviAOutFixed1", "NVI", "AOut", "8", "SNVT_switch", "AnalogOut"},
    {"SCPTmaxSetpoint", "CP", "AOut", "N:8/C:0:50", "SCPTmaxSetpoint", "nviAOutFixed1"},
    {"nviAOutFixed2", "NVI", "AOut", "9", "SNVT_switch", "AnalogOut"},
    {"SCPTmaxSetpoint", "CP", "AOut", "N:9/C:0:50", "SCPTmaxSetpoint", "nviAOutFixed2"},
    {"nvoAIn1", "NVO", "AIn", "10", "SNVT_lev_percent", "AnalogIn"},
    {"SCPTsndDelta", "CP", "AIn", "N:10/C:0:27", "SNVT_lev_percent", "nvoAIn1"},
    {"SCPTminSendTime", "CP", "AIn", "N:10/C:0:52", "SCPTminSendTime", "nvoAIn1"},
    {"nvoAIn2", "NVO", "AIn", "11", "SNVT_lev_percent", "AnalogIn"},
    {"SCPTsndDelta", "CP", "AIn", "N:11/C:0:27", "SNVT_lev_percent", "nvoAIn2"},
    {"SCPTminSendTime", "CP", "AIn", "N:11/C:0:52", "SCPTminSendTime", "nvoAIn2"},
};

} // namespace

// The rows are constructed during static initialisation, so an initialiser in another source file
// must not call this. The reference stays valid until the program ends.
const QVector<RowSpec>& tableRows()
{
    return Rows;
}

} // namespace zeltra

/*
 * Holds the device table as one fixed list, built on the first call. A row's position is its
 * identity for bindingList() and windowPages(), which use bare indexes such as 12 for nviDOut1, so
 * inserting, removing or moving a row means renumbering there and adjusting rowCount in
 * constants(). Names cannot replace the index, since UCPTModus occurs twice and only tab, address
 * and owner tell its rows apart.
 */
#include "JustroTable.h"

namespace justro {

// The NV numbers 0 to 29 each occur once. Channel 1 fills rows 16 to 24 and channel 2 rows 25 to
// 33 in the same order, 9 rows apart, but their NV numbers differ by 8, because UCPTModus is a
// property without an NV number. So nviOutput1c is row 22 with NV 16, and nviOutput2c is row 31
// with NV 24.
const QVector<fw::RowSpec>& tableRows()
{
    // The digital-output NVs (26 to 29) come after the channel NVs although
    // their rows come before them.
    static const QVector<fw::RowSpec> rows = {
        {"nviRequest", "NVI", "Information", "0", "SNVT_obj_request", "NodeObject"},
        {"nvoStatus", "NVO", "Information", "1", "SNVT_obj_status", "NodeObject"},
        {"nvoFileDirectory", "NVO", "Information", "2", "SNVT_address", "NodeObject"},
        {"SCPTmaxSendTime", "CP", "Information", "F:0/C:0:49", "SCPTmaxSendTime", "NodeObject"},
        {"nvoIn_switch1", "NVO", "DigIn", "3", "SNVT_switch", "DigitalIn"},
        {"nvoIn_switch2", "NVO", "DigIn", "4", "SNVT_switch", "DigitalIn"},
        {"nvoIn_switch3", "NVO", "DigIn", "5", "SNVT_switch", "DigitalIn"},
        {"nvoIn_switch4", "NVO", "DigIn", "6", "SNVT_switch", "DigitalIn"},
        {"nvoIn_switch5", "NVO", "DigIn", "7", "SNVT_switch", "DigitalIn"},
        {"nvoIn_switch6", "NVO", "DigIn", "8", "SNVT_switch", "DigitalIn"},
        {"nvoIn_state", "NVO", "DigIn", "9", "SNVT_state", "DigitalIn"},
        {"SCPTdirection", "CP", "DigIn", "F:1/C:0:44", "SCPTdirection", "DigitalIn"},
        {"nviDOut1", "NVI", "DigOut", "26", "SNVT_switch", "DigitalOut"},
        {"nviDOut2", "NVI", "DigOut", "27", "SNVT_switch", "DigitalOut"},
        {"nvoDOut1Fb", "NVO", "DigOut", "28", "SNVT_switch", "DigitalOut"},
        {"nvoDOut2Fb", "NVO", "DigOut", "29", "SNVT_switch", "DigitalOut"},
        {"nviOutput1ST1", "NVI", "Channel 1", "10", "SNVT_switch", "Channel1"},
        {"nviOutput1ST2", "NVI", "Channel 1", "11", "SNVT_switch", "Channel1"},
        {"nvoOutput1ST1Fb", "NVO", "Channel 1", "12", "SNVT_switch", "Channel1"},
        {"nvoOutput1ST2Fb", "NVO", "Channel 1", "13", "SNVT_switch", "Channel1"},
        {"nvoManualFb1", "NVO", "Channel 1", "14", "SNVT_switch", "Channel1"},
        {"nvoManualFb1c", "NVO", "Channel 1", "15", "SNVT_count", "Channel1"},
        {"nviOutput1c", "NVI", "Channel 1", "16", "SNVT_count", "Channel1"},
        {"nvoOutput1cFb", "NVO", "Channel 1", "17", "SNVT_count", "Channel1"},
        {"UCPTModus", "CP", "Channel 1", "F:2/C:3:24", "UCPTModus", "Channel1"},
        {"nviOutput2ST1", "NVI", "Channel 2", "18", "SNVT_switch", "Channel2"},
        {"nviOutput2ST2", "NVI", "Channel 2", "19", "SNVT_switch", "Channel2"},
        {"nvoOutput2ST1Fb", "NVO", "Channel 2", "20", "SNVT_switch", "Channel2"},
        {"nvoOutput2ST2Fb", "NVO", "Channel 2", "21", "SNVT_switch", "Channel2"},
        {"nvoManualFb2", "NVO", "Channel 2", "22", "SNVT_switch", "Channel2"},
        {"nvoManualFb2c", "NVO", "Channel 2", "23", "SNVT_count", "Channel2"},
        {"nviOutput2c", "NVI", "Channel 2", "24", "SNVT_count", "Channel2"},
        {"nvoOutput2cFb", "NVO", "Channel 2", "25", "SNVT_count", "Channel2"},
        {"UCPTModus", "CP", "Channel 2", "F:3/C:3:24", "UCPTModus", "Channel2"},
    };
    return rows;
}

} // namespace justro

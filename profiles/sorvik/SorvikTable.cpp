/*
 * Builds the device table by expanding row templates behind a fixed block of node rows. The first
 * call of tableRows() copies the node rows, appends the channel rows for channels 1 to 8 and then
 * the sensor rows, and keeps the result for later calls. A row's position in the result is its row
 * number, so inserting or reordering entries shifts the numbers of the rows after it.
 */
#include "SorvikTable.h"

namespace sorvik {

namespace {

using fw::RowSpec;
using fw::RowTemplate;

// Seven rows, 0 to 6, so channel 1 starts at row 7. ABIn and ABOut take NVs 59 and 60, directly
// after the channels' last NV, 50+8 = 58 for nvoLow_8.
const QVector<RowSpec> NodeRows = {
    {"nviRequest", "NVI", "Information", "0", "SNVT_obj_request", "NodeObject"},
    {"nvoStatus", "NVO", "Information", "1", "SNVT_obj_status", "NodeObject"},
    {"nvoFileDirectory", "NVO", "Information", "2", "SNVT_address", "NodeObject"},
    {"SCPTmaxSendTime", "CP", "Information", "F:0/C:0:49", "SCPTmaxSendTime", "NodeObject"},
    {"UCPTHyst", "CP", "Information", "F:0/C:3:4", "UCPTHyst", "NodeObject"},
    {"ABIn", "NVI", "Information", "59", "", "Network Variables:0"},
    {"ABOut", "NVO", "Information", "60", "", "Network Variables:0"},
};

// One channel n: block Temp[n-1], its NVs at 2+n + 8j, its CPs on the block
// (F:n) and on the temperature and switch NVs (N:...).
const QVector<RowTemplate> ChannelRows = {
    {"nvoTemp_{n}", "NVO", "Channel {n}", "{2+n}", "SNVT_temp#SI", "Temp[{n-1}]"},
    {"UCPTTempMax", "CP", "Channel {n}", "N:{2+n}/C:3:6", "UCPTTempMax", "nvoTemp_{n}"},
    {"UCPTTempMin", "CP", "Channel {n}", "N:{2+n}/C:3:5", "UCPTTempMin", "nvoTemp_{n}"},
    {"nvoTempp_{n}", "NVO", "Channel {n}", "{10+n}", "SNVT_temp_p#SI", "Temp[{n-1}]"},
    {"nvoVoltage_{n}", "NVO", "Channel {n}", "{18+n}", "SNVT_volt_f", "Temp[{n-1}]"},
    {"nvoPercent_{n}", "NVO", "Channel {n}", "{26+n}", "SNVT_lev_percent", "Temp[{n-1}]"},
    {"nvoResistance_{n}", "NVO", "Channel {n}", "{34+n}", "SNVT_res_f", "Temp[{n-1}]"},
    {"nvoHigh_{n}", "NVO", "Channel {n}", "{42+n}", "SNVT_switch", "Temp[{n-1}]"},
    {"UCPTHighT", "CP", "Channel {n}", "N:{42+n}/C:3:7", "UCPTHighT", "nvoHigh_{n}"},
    {"SCPTinvrtOut", "CP", "Channel {n}", "N:{42+n}/C:0:16", "SCPTinvrtOut", "nvoHigh_{n}"},
    {"nvoLow_{n}", "NVO", "Channel {n}", "{50+n}", "SNVT_switch", "Temp[{n-1}]"},
    {"UCPTLowT", "CP", "Channel {n}", "N:{50+n}/C:3:8", "UCPTLowT", "nvoLow_{n}"},
    {"SCPTinvrtOut", "CP", "Channel {n}", "N:{50+n}/C:0:16", "SCPTinvrtOut", "nvoLow_{n}"},
    {"UCPTTemp_Offset", "CP", "Channel {n}", "F:{n}/C:3:17", "UCPTTemp_Offset", "Temp[{n-1}]"},
    {"SCPTminSendTime", "CP", "Channel {n}", "F:{n}/C:0:52", "SCPTminSendTime", "Temp[{n-1}]"},
    {"SCPTminDeltaTemp", "CP", "Channel {n}", "F:{n}/C:0:64", "SCPTminDeltaTemp#SI", "Temp[{n-1}]"},
};

// A template of its own puts the sensor rows after all channel blocks: 7 + 16 * 8 = 135 is the
// first, which makes sensor n row 134+n, up to 142.
const QVector<RowTemplate> SensorRows = {
    {"UCPTSensor_tab", "CP", "Sensor {n}", "F:{n}/C:3:10", "UCPTSensor_tab", "Temp[{n-1}]"},
};

} // namespace

const QVector<RowSpec>& tableRows()
{
    static const QVector<RowSpec> rows = [] {
        QVector<RowSpec> r = NodeRows;
        fw::appendChannels(r, ChannelRows, 1, 8);
        fw::appendChannels(r, SensorRows, 1, 8);
        return r;
    }();
    return rows;
}

} // namespace sorvik

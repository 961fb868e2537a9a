/*
 * Builds the device table by expanding row templates for channels 1 to 4 behind a fixed block of
 * node rows. A row's position in the result is its row number: the node rows take 0 to 4, input n
 * starts at 5 + 17(n-1), output n at 73 + 4(n-1), and the sensor tables take 89 to 92. Inserting
 * or moving a row therefore shifts the number of each row after it.
 */
#include "MendraTable.h"

namespace mendra {

namespace {

using fw::RowSpec;
using fw::RowTemplate;

// An NV's fourth column is its plain index; a CP's names what it sits on, F: for a block or N: for
// an NV, followed by its type after C:. The SCPT types have C:0 there and the UCPT types C:3.
const QVector<RowSpec> NodeRows = {
    {"nviRequest", "NVI", "Information", "0", "SNVT_obj_request", "NodeObject"},
    {"nvoStatus", "NVO", "Information", "1", "SNVT_obj_status", "NodeObject"},
    {"nvoFileDirectory", "NVO", "Information", "2", "SNVT_address", "NodeObject"},
    {"SCPTmaxSendTime", "CP", "Information", "F:0/C:0:49", "SCPTmaxSendTime", "NodeObject"},
    {"SCPTdirection", "CP", "Information", "F:0/C:0:44", "SCPTdirection", "NodeObject"},
};

// Input n: block UI[n-1], its seven NVs at 2+n + 4j, its CPs on the block
// (F:n) and on the temperature and switch NVs (N:...).
const QVector<RowTemplate> InputRows = {
    {"nvoTemp_{n}", "NVO", "Input {n}", "{2+n}", "SNVT_temp#SI", "UI[{n-1}]"},
    {"UCPTTempMax", "CP", "Input {n}", "N:{2+n}/C:3:6", "UCPTTempMax", "nvoTemp_{n}"},
    {"UCPTTempMin", "CP", "Input {n}", "N:{2+n}/C:3:5", "UCPTTempMin", "nvoTemp_{n}"},
    {"nvoTempp_{n}", "NVO", "Input {n}", "{6+n}", "SNVT_temp_p#SI", "UI[{n-1}]"},
    {"nvoVoltage_{n}", "NVO", "Input {n}", "{10+n}", "SNVT_volt_f", "UI[{n-1}]"},
    {"nvoPercent_{n}", "NVO", "Input {n}", "{14+n}", "SNVT_lev_percent", "UI[{n-1}]"},
    {"nvoResistance_{n}", "NVO", "Input {n}", "{18+n}", "SNVT_res_f", "UI[{n-1}]"},
    {"nvoHigh_{n}", "NVO", "Input {n}", "{22+n}", "SNVT_switch", "UI[{n-1}]"},
    {"UCPTHighT", "CP", "Input {n}", "N:{22+n}/C:3:7", "UCPTHighT", "nvoHigh_{n}"},
    {"SCPTinvrtOut", "CP", "Input {n}", "N:{22+n}/C:0:16", "SCPTinvrtOut", "nvoHigh_{n}"},
    {"nvoLow_{n}", "NVO", "Input {n}", "{26+n}", "SNVT_switch", "UI[{n-1}]"},
    {"UCPTLowT", "CP", "Input {n}", "N:{26+n}/C:3:8", "UCPTLowT", "nvoLow_{n}"},
    {"SCPTinvrtOut", "CP", "Input {n}", "N:{26+n}/C:0:16", "SCPTinvrtOut", "nvoLow_{n}"},
    {"UCPTTemp_Offset", "CP", "Input {n}", "F:{n}/C:3:17", "UCPTTemp_Offset", "UI[{n-1}]"},
    {"SCPTminSendTime", "CP", "Input {n}", "F:{n}/C:0:52", "SCPTminSendTime", "UI[{n-1}]"},
    {"SCPTminDeltaTemp", "CP", "Input {n}", "F:{n}/C:0:64", "SCPTminDeltaTemp#SI", "UI[{n-1}]"},
    {"UCPTHyst", "CP", "Input {n}", "F:{n}/C:3:4", "UCPTHyst", "UI[{n-1}]"},
};

// Output n: block DO[n-1] with its switch and percent inputs, the drive time
// on the percent input and the feedback output.
const QVector<RowTemplate> OutputRows = {
    {"nviValue_{n}", "NVI", "Output {n}", "{30+n}", "SNVT_switch", "DO[{n-1}]"},
    {"nviPercent_{n}", "NVI", "Output {n}", "{34+n}", "SNVT_lev_percent", "DO[{n-1}]"},
    {"SCPTdriveTime", "CP", "Output {n}", "N:{34+n}/C:0:45", "SCPTdriveTime", "nviPercent_{n}"},
    {"nvoFeedback_{n}", "NVO", "Output {n}", "{38+n}", "SNVT_switch", "DO[{n-1}]"},
};

// These rows sit on the same blocks as the inputs, F:1 to F:4, but have a template of their own so
// that they come after the outputs instead of inside each input's 17 rows.
const QVector<RowTemplate> SensorRows = {
    {"UCPTSensor_tab", "CP", "SensorTab {n}", "F:{n}/C:3:10", "UCPTSensor_tab", "UI[{n-1}]"},
};

} // namespace

const QVector<RowSpec>& tableRows()
{
    // The templates above are namespace-scope objects, so the first call must come after static
    // initialization; called earlier from another source file, this could copy empty lists and
    // keep them for good.
    static const QVector<RowSpec> rows = [] {
        QVector<RowSpec> r = NodeRows;
        fw::appendChannels(r, InputRows, 1, 4);
        fw::appendChannels(r, OutputRows, 1, 4);
        fw::appendChannels(r, SensorRows, 1, 4);
        return r;
    }();
    return rows;
}

} // namespace mendra

/*
 * Builds the device table from four node rows followed by the expanded templates of the current
 * and then the voltage inputs. Current input n begins at row 4 + 7(n-1) and voltage input n at 32
 * + 5(n-1). OrbaxBinding and OrbaxPages repeat these numbers as constants, so adding, removing or
 * reordering a row means changing them there and the row count in OrbaxConstants as well.
 */
#include "OrbaxTable.h"

namespace orbax {

namespace {

using fw::RowSpec;
using fw::RowTemplate;

// The file directory's index 10 lies between the channels' NVs: 2 to 5 are the currents, 6 to 9
// the voltages, 11 to 14 the wire breaks and 15 to 22 the alarms.
const QVector<RowSpec> NodeRows = {
    {"nviRequest", "NVI", "Information", "0", "SNVT_obj_request", "NodeObject"},
    {"nvoStatus", "NVO", "Information", "1", "SNVT_obj_status", "NodeObject"},
    {"nvoFileDirectory", "NVO", "Information", "10", "SNVT_address", "NodeObject"},
    {"SCPTmaxSendTime", "CP", "Information", "F:0/C:0:49", "SCPTmaxSendTime", "NodeObject"},
};

// Current input n: block CurrentIn[n-1]. The send delta is typed as the
// percent NV it belongs to; the measuring-range mode is the one
// manufacturer-defined property.
const QVector<RowTemplate> CurrentRows = {
    {"nvoI_{n}", "NVO", "CurrIn {n}", "{1+n}", "SNVT_lev_percent", "CurrentIn[{n-1}]"},
    {"SCPTsndDelta", "CP", "CurrIn {n}", "N:{1+n}/C:0:27", "SNVT_lev_percent", "nvoI_{n}"},
    {"SCPTminSendTime", "CP", "CurrIn {n}", "N:{1+n}/C:0:52", "SCPTminSendTime", "nvoI_{n}"},
    {"UCPTMode", "CP", "CurrIn {n}", "N:{1+n}/C:3:22", "UCPTMode", "nvoI_{n}"},
    {"nvoWire_break_{n}", "NVO", "CurrIn {n}", "{10+n}", "SNVT_switch", "CurrentIn[{n-1}]"},
    {"nvoAlarm_{n}", "NVO", "CurrIn {n}", "{14+n}", "SNVT_switch", "CurrentIn[{n-1}]"},
    {"SCPTmaxSetpoint", "CP", "CurrIn {n}", "N:{14+n}/C:0:50", "SCPTmaxSetpoint", "nvoAlarm_{n}"},
};

// Voltage input n: block VoltageIn[n-1]; its alarm is nvoAlarm_5 .. _8.
const QVector<RowTemplate> VoltageRows = {
    {"nvoV_{n}", "NVO", "VoltIn {n}", "{5+n}", "SNVT_lev_percent", "VoltageIn[{n-1}]"},
    {"SCPTsndDelta", "CP", "VoltIn {n}", "N:{5+n}/C:0:27", "SNVT_lev_percent", "nvoV_{n}"},
    {"SCPTminSendTime", "CP", "VoltIn {n}", "N:{5+n}/C:0:52", "SCPTminSendTime", "nvoV_{n}"},
    {"nvoAlarm_{4+n}", "NVO", "VoltIn {n}", "{18+n}", "SNVT_switch", "VoltageIn[{n-1}]"},
    {"SCPTmaxSetpoint", "CP", "VoltIn {n}", "N:{18+n}/C:0:50", "SCPTmaxSetpoint", "nvoAlarm_{4+n}"},
};

} // namespace

const QVector<RowSpec>& tableRows()
{
    // The templates count from n = 1. Voltage input 2 thus yields nvoV_2 at index 7 and nvoAlarm_6
    // at index 20, with its maximum setpoint attached to the alarm.
    static const QVector<RowSpec> rows = [] {
        QVector<RowSpec> r = NodeRows;
        fw::appendChannels(r, CurrentRows, 1, 4);
        fw::appendChannels(r, VoltageRows, 1, 4);
        return r;
    }();
    return rows;
}

} // namespace orbax

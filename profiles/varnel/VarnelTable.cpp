/*
 * Expands the node rows and one channel template into the device table, once, on the first call of
 * tableRows(). The pages address these rows by number: channelFirstRow() gives a channel's start,
 * and the page slots add an offset within the template. The length and order of both lists
 * therefore have to stay in step with channelFirstRow() and with the slots in VarnelPages.cpp.
 */
#include "VarnelTable.h"

namespace varnel {

namespace {

using fw::RowSpec;
using fw::RowTemplate;

// Has to keep exactly seven entries, because channelFirstRow() counts from row 7. NV indexes 0 to
// 4 are used up here, so the channels' first NV is 4+1 = 5.
const QVector<RowSpec> NodeRows = {
    {"nviRequest", "NVI", "Information", "0", "SNVT_obj_request", "NodeObject"},
    {"nviTimeSet", "NVI", "Information", "1", "SNVT_time_stamp", "NodeObject"},
    {"nvoStatus", "NVO", "Information", "2", "SNVT_obj_status", "NodeObject"},
    {"nvoFileDirectory", "NVO", "Information", "3", "SNVT_address", "NodeObject"},
    {"nvoTime", "NVO", "Information", "4", "SNVT_time_stamp", "NodeObject"},
    {"SCPTmaxSendTime", "CP", "Information", "F:0/C:0:49", "SCPTmaxSendTime", "NodeObject"},
    {"SCPTminSendTime", "CP", "Information", "F:0/C:0:52", "SCPTminSendTime", "NodeObject"},
};

// Meter channel n: block utilityMeter[n-1] (F:n), its history-time input at
// NV 4+n, its meter value at NV 8+n and its history value at NV 12+n. The
// first SCPTinvrtOut belongs to the meter value, the second to the block.
const QVector<RowTemplate> ChannelRows = {
    {"nviHistTime_{n}", "NVI", "Kanal {n}", "{4+n}", "SNVT_time_stamp", "utilityMeter[{n-1}]"},
    {"nvoMeterVal_{n}", "NVO", "Kanal {n}", "{8+n}", "SNVT_reg_val_ts", "utilityMeter[{n-1}]"},
    {"SCPTsndDelta", "CP", "Kanal {n}", "N:{8+n}/C:0:27", "SNVT_reg_val_ts", "nvoMeterVal_{n}"},
    {"SCPTinvrtOut", "CP", "Kanal {n}", "N:{8+n}/C:0:16", "SCPTinvrtOut", "nvoMeterVal_{n}"},
    {"nvoHistVal_{n}", "NVO", "Kanal {n}", "{12+n}", "SNVT_reg_val_ts", "utilityMeter[{n-1}]"},
    {"SCPTtimePeriod", "CP", "Kanal {n}", "N:{12+n}/C:0:291", "SCPTtimePeriod", "nvoHistVal_{n}"},
    {"SCPTlocation", "CP", "Kanal {n}", "F:{n}/C:0:17", "SCPTlocation", "utilityMeter[{n-1}]"},
    {"SCPTnumDigits", "CP", "Kanal {n}", "F:{n}/C:0:293", "SCPTnumDigits", "utilityMeter[{n-1}]"},
    {"SCPTobjMajVer", "CP", "Kanal {n}", "F:{n}/C:0:167", "SCPTobjMajVer", "utilityMeter[{n-1}]"},
    {"SCPTobjMinVer", "CP", "Kanal {n}", "F:{n}/C:0:168", "SCPTobjMinVer", "utilityMeter[{n-1}]"},
    {"SCPTpulseValue", "CP", "Kanal {n}", "F:{n}/C:0:292", "SCPTpulseValue", "utilityMeter[{n-1}]"},
    {"SCPTbaseValue", "CP", "Kanal {n}", "F:{n}/C:0:164", "SCPTbaseValue", "utilityMeter[{n-1}]"},
    {"SCPTinvrtOut", "CP", "Kanal {n}", "F:{n}/C:0:16", "SCPTinvrtOut", "utilityMeter[{n-1}]"},
};

} // namespace

const QVector<RowSpec>& tableRows()
{
    static const QVector<RowSpec> rows = [] {
        QVector<RowSpec> r = NodeRows;
        // Adds 13 rows for each of channels 1 to 4, which gives 7 + 4 * 13 = 59. Channel 3 starts
        // at 7 + 13 * 2 = 33, and its block's SCPTinvrtOut, offset 12, is row 45.
        fw::appendChannels(r, ChannelRows, 1, 4);
        return r;
    }();
    return rows;
}

} // namespace varnel

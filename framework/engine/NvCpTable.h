#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>
#include <cstdint>

namespace fw {

// Kinds of rows, compared as the texts the device table holds.
namespace RowKind {
inline const QString Input = QStringLiteral("NVI");
inline const QString Output = QStringLiteral("NVO");
inline const QString Property = QStringLiteral("CP");
} // namespace RowKind

// One row of a device table: a network variable or configuration property the
// window shows.
struct NvCpEntry {
    QString Name;              // as the device interface names it
    QString Kind;              // "NVI", "NVO" or "CP"
    QString Group;             // caption of the tab that shows the row (compared exactly)
    std::int32_t MonitorTag = 0; // NV rows: row index + 1; CP rows: 0
    QPointer<QObject> Control; // the row's text box, or the editor the binding moved it to
    QString Address;           // NV index as decimal text, or a CP path ("F:0/C:0:49")
    QString TypeName;          // type name with an optional unit-system suffix ("SNVT_temp#SI")
    QString LastValue;         // what Cancel restores
    QString Owner;             // "NodeObject", a block such as "Temp[0]", or the NV carrying the CP

    bool isNv() const { return Kind == RowKind::Input || Kind == RowKind::Output; }
};

using NvCpTable = QVector<NvCpEntry>;

// The literal description of a row, before the framework gives it its
// monitor tag and text box.
struct RowSpec {
    QString Name;
    QString Kind;
    QString Group;
    QString Address;
    QString TypeName;
    QString Owner;
};

// A row of a per-channel template. Its texts may hold "{n}" (the channel
// number), "{n-1}", and "{K+n}" for a whole number K (written as the decimal
// value, without leading zeros), so a profile writes its templates as the
// tables of its module's documentation read.
struct RowTemplate {
    const char* Name;
    const char* Kind;
    const char* Group;
    const char* Address;
    const char* TypeName;
    const char* Owner;
};

QString expandChannelText(const char* pattern, int channel);
RowSpec expandRow(const RowTemplate& row, int channel);

// Appends the rows of channels first..last, channel by channel.
void appendChannels(QVector<RowSpec>& rows, const QVector<RowTemplate>& perChannel, int first, int last);

} // namespace fw

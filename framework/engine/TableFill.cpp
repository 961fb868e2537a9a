#include "framework/engine/TableFill.h"

namespace fw {

QString boxArrayOf(const QString& kind)
{
    if (kind == RowKind::Input)
        return InputBoxes;
    if (kind == RowKind::Output)
        return OutputBoxes;
    return PropertyBoxes;
}

void fillTable(NvCpTable& table, const QVector<RowSpec>& rows, const ControlArrays& controls)
{
    table.resize(rows.size());
    QHash<QString, int> countOfKind;
    for (int i = 0; i < rows.size(); ++i) {
        const RowSpec& spec = rows[i];
        NvCpEntry& row = table[i];
        row.Name = spec.Name;
        row.Kind = spec.Kind;
        row.Group = spec.Group;
        row.Address = spec.Address;
        row.TypeName = spec.TypeName;
        row.Owner = spec.Owner;
        row.MonitorTag = row.isNv() ? i + 1 : 0;
        row.Control = controls.at(boxArrayOf(spec.Kind), countOfKind[spec.Kind]++);
    }
}

} // namespace fw

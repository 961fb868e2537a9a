/*
 * Rebuilds the device table from row specs and ties each row to its text box through the control
 * arrays, which must be filled beforehand.
 */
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
    // Rows that survive the resize keep their LastValue, since the loop does not touch it.
    table.resize(rows.size());
    QHash<QString, int> countOfKind;
    for (int i = 0; i < rows.size(); ++i) {
        const RowSpec& source = rows[i];
        NvCpEntry& row = table[i];
        row.Name = source.Name;
        row.Kind = source.Kind;
        row.Group = source.Group;
        row.Address = source.Address;
        row.TypeName = source.TypeName;
        row.Owner = source.Owner;
        row.MonitorTag = row.isNv() ? i + 1 : 0;
        // A kind's counter starts at 0 on first use; a missing box leaves Control null.
        row.Control = controls.at(boxArrayOf(source.Kind), countOfKind[source.Kind]++);
    }
}

} // namespace fw

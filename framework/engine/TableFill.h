#pragma once
#include "framework/engine/ControlArrays.h"
#include "framework/engine/NvCpTable.h"

namespace fw {

// Text-box arrays of the rows: input NVs, output NVs, configuration properties.
inline const QString InputBoxes = QStringLiteral("txtNvi");
inline const QString OutputBoxes = QStringLiteral("txtNvo");
inline const QString PropertyBoxes = QStringLiteral("txtCp");

// Fills every row of the table from the profile's row specs: names, kind,
// group, address, type and owner as given; MonitorTag = row + 1 for NV rows
// and 0 for CP rows; Control = the k-th box of the row kind's array, k
// counting the rows of that kind in row order. LastValue is left as it is.
// The table takes the size of the specs.
void fillTable(NvCpTable& table, const QVector<RowSpec>& rows, const ControlArrays& controls);

// The array that holds the text boxes of a row kind.
QString boxArrayOf(const QString& kind);

} // namespace fw

#pragma once
#include "controls/core/NumberLocale.h"

#include <QStringList>
#include <optional>

namespace orvalis {

// One sensor characteristic table as its one-line text carries it: ten
// temperature points (in the network unit system), ten sensor resistances,
// the sensor type (a fixed width, padded with blanks, blanks allowed inside)
// and the measurement type (a level name).
struct SensorTable {
    static constexpr int Points = 10;
    static constexpr int SensorTypeWidth = 31;

    QStringList temperatures; // Points texts, as the temperature cells show them
    QStringList resistances;  // Points texts, as the resistance cells show them
    QString sensorType;       // as the sensor-type cell shows it
    QString measurement;      // as the measurement-type selector shows it

    bool operator==(const SensorTable&) const = default;
};

// The text of a table: the 22 tokens in order, each of the first 21 followed
// by one blank. This is the form configuration and export files hold.
QString sensorTableText(const SensorTable& table);

// What a table text must hold to be taken.
struct SensorTableShape {
    int sensorTypeWidth = SensorTable::SensorTypeWidth;
    QStringList measurements; // the level names the selector knows, any letter case
    NumberLocale locale;      // the user's marks: numbers carry its decimal mark, never a grouping mark
    // A text read from a configuration or table file: its numbers may carry
    // either decimal mark (fileDecimalMark), the same one throughout the
    // table, and come back with the locale's.
    bool fromFile = false;
};

// Reads a table text back into its tokens. Blanks before the first token are
// skipped; the measurement token is what follows the last blank and must be
// one of the shape's names; the sensor type is the sensorTypeWidth characters
// before that blank (kept as they are: empty, leading or inner blanks), with
// one blank before it; what precedes is exactly 20 blank-separated numbers,
// ten temperatures and ten resistances (with or without an exponent), each
// with the locale's decimal mark and no grouping mark, as the cells write
// them (from a file: with one decimal mark of either kind, the same in every
// number, handed back in the locale's form). Any other text gives nothing: a
// table is taken whole or not at all.
std::optional<SensorTable> readSensorTableText(const QString& text, const SensorTableShape& shape);

} // namespace orvalis

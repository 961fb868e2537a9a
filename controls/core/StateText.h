#pragma once
#include <QList>
#include <QString>
#include <optional>

namespace orvalis {

// The text of a 16-bit state: sixteen flags "0" or "1", bit 0 first, each at
// an odd position (1, 3, ..., 31) with any separator between them, as in
// "0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0".
constexpr int StateBits = 16;
constexpr int StateTextLength = 32;

// The text as the state editor keeps it: blanks removed at both ends and cut
// to 32 characters.
QString trimmedStateText(const QString& text);
// The bits of a trimmed state text; nothing when a flag is missing (a text
// shorter than 31 characters) or is not 0 or 1. The separators are not read.
std::optional<quint16> readStateFlags(const QString& trimmed);
// The text rebuilt from bits: each flag followed by a comma (32 characters).
QString stateTextOf(quint16 bits);
// The canonical text of no bit set (31 characters, no comma after the last).
QString emptyStateText();

// Per bit of a mask text (flag of bit i at position 1 + 2 i): true for "1"
// (the user may change the bit), false for any other digit (locked). The list
// ends at the first flag that is missing or not a digit.
QList<bool> readStateMask(const QString& mask);

} // namespace orvalis

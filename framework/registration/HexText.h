#pragma once
#include <QString>
#include <cstdint>

namespace fw {

// A hexadecimal number text as a 32-bit number. Upper or lower case; a prefix
// "&H" or "0x" is dropped (everything up to the first "H", else the first "X");
// leading zeros are accepted and nothing after the prefix reads as 0. Raises
// LnsError 5 for any other character and 6 for a value of 2^31 or more, with
// the plug-in as their source: they are the plug-in's own argument errors.
std::int32_t HexToLong(const QString& text);

// The last width characters of width zeros followed by the value's upper-case
// hexadecimal digits (negative values as their 32-bit pattern).
QString LongToHex(std::int32_t value, int width);

} // namespace fw

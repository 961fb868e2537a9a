#pragma once
#include <QString>
#include <cstdint>

namespace fw {

// A version text "major.minor" as two 16-bit numbers. A one-digit minor
// counts in tens: "2.5" is minor 50, "2.05" minor 5, "2.10" minor 10. After the
// first "." only the text up to the next blank or "." counts ("3.15 beta" is
// 3 and 15, "1.2.3" is 1 and 20); a part without a leading number is 0, and
// numbers beyond 16 bits stop at the nearest 16-bit bound.
void ParseVersion(const QString& text, std::int16_t& major, std::int16_t& minor);

// True when version a is newer than b (major first, then minor).
bool isNewerVersion(const QString& a, const QString& b);

// Sets the value to 1 when it lies outside minimum..maximum; returns it.
std::int16_t InRangeOrOne(std::int16_t minimum, std::int16_t maximum, std::int16_t& value);

} // namespace fw

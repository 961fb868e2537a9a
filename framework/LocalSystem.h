#pragma once
#include <QString>

namespace fw {

// Whether the regional settings use the U.S. measurement system.
class cLocalSystem {
public:
    // "#US" for the U.S. system; the empty text (metric) for every other
    // system, the UK's imperial one included, and when it cannot be read.
    QString Measure() const;
};

} // namespace fw

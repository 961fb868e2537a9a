#pragma once
#include <QFont>

namespace fw {

// The font of every device window. The pages are laid out in twips for a
// narrow 8-point bitmap dialog font; Liberation Sans (metric-compatible with
// the common Windows sans) at the size given in dialogFont() holds the
// layouts' texts. Other sans faces follow where it is not installed.
QFont dialogFont();

} // namespace fw

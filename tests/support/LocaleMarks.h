#pragma once
// The two number formats the suites run their tables under: a decimal point
// with "," grouping, and a decimal comma with "." grouping (both metric).
#include "common/Locale.h"

namespace lnstest {

inline lns::LocaleSettings pointLocale() { return {QLocale::MetricSystem, QLatin1Char('.'), QLatin1Char(',')}; }
inline lns::LocaleSettings commaLocale() { return {QLocale::MetricSystem, QLatin1Char(','), QLatin1Char('.')}; }

} // namespace lnstest

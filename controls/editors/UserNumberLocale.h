#pragma once
#include "controls/core/NumberLocale.h"

namespace orvalis {

// The user's number marks as the system locale gives them now (common/Locale.h),
// read afresh at every call, for every control that reads or writes a number
// text. See NumberLocale::of for how long the reference holds.
const NumberLocale& userNumberLocale();

} // namespace orvalis

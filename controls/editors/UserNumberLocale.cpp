/*
 * Maps the system locale's decimal and group marks to a NumberLocale.
 */
#include "controls/editors/UserNumberLocale.h"

#include "common/Locale.h"

namespace orvalis {

const NumberLocale& userNumberLocale()
{
    const lns::LocaleSettings s = lns::systemLocale();
    // The result must outlive s, which ends here.
    return NumberLocale::of(s.decimalMark, s.groupMark);
}

} // namespace orvalis

/*
 * Derives the KT-Nurvel constants from the module description, so that the row count and tab
 * captions follow from module() and are not kept by hand. Both functions build their object on
 * first use, and constants() calls module() while doing so.
 */
#include "NurvelConstants.h"

namespace nurvel {

const fw::ProfileConstants& constants()
{
    static const fw::ProfileConstants c = [] {
        fw::ProfileConstants k = fw::modelConstants(QStringLiteral("KT-Nurvel"), QStringLiteral("9C4B72053D0A0400"));
        k.rowCount = int(profiles::counterInputRows(module()).size());
        k.tabCaptions = profiles::counterInputTabs(module());
        k.tabsPerRow = int(k.tabCaptions.size());
        return k;
    }();
    return c;
}

const profiles::CounterInputModule& module()
{
    // The values are given by position, and the first two are equal, so exchanging them would go
    // unnoticed until one changes.
    static const profiles::CounterInputModule m{4,
                                                4,
                                                1920,
                                                QStringLiteral("vZEVRavlin_QNUR_US"),
                                                QStringLiteral("virtual QNUR device"),
                                                fw::MenuVariant::InertDisplayMode};
    return m;
}

} // namespace nurvel

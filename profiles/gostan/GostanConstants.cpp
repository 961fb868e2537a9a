/*
 * Derives the row count and tab captions from module(), so that they follow a change to the module
 * description.
 */
#include "GostanConstants.h"

namespace gostan {

const fw::ProfileConstants& constants()
{
    static const fw::ProfileConstants c = [] {
        fw::ProfileConstants k = fw::modelConstants(QStringLiteral("KT-Gostan"), QStringLiteral("9C4B72052A0A0400"));
        k.rowCount = int(profiles::counterInputRows(module()).size());
        k.tabCaptions = profiles::counterInputTabs(module());
        // Needs the captions set first; their number puts all tabs in one row.
        k.tabsPerRow = int(k.tabCaptions.size());
        return k;
    }();
    return c;
}

const profiles::CounterInputModule& module()
{
    // A function-local static, so it is ready whenever constants() first asks for it.
    static const profiles::CounterInputModule m{10, 5, 1800, QStringLiteral("vZEVRavlin_QGOS_US"),
                                                QStringLiteral("virtual QGOS device"), fw::MenuVariant::Plain};
    return m;
}

} // namespace gostan

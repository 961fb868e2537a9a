/*
 * Compares two interface definitions field by field, for fuzz targets that write an interface out
 * and read it back.
 */
#pragma once
// Two device interfaces alike in everything a template import keeps.
#include "platform/objectserver/InterfaceDefinition.h"

namespace lnsfuzz {

inline bool sameInterface(const lns::InterfaceDefinition& a, const lns::InterfaceDefinition& b)
{
    // The sizes are compared first, since the loops below index b's lists with positions taken
    // from a's.
    if (a.programId != b.programId || a.networkVariables.size() != b.networkVariables.size()
        || a.configProperties.size() != b.configProperties.size() || a.lonMarkObjects.size() != b.lonMarkObjects.size())
        return false;
    // Entries are matched by position, so the same variables in another order count as a
    // difference. The two loops after this one work alike.
    for (qsizetype i = 0; i < a.networkVariables.size(); ++i) {
        const auto &x = a.networkVariables[i], &y = b.networkVariables[i];
        if (x.index != y.index || x.name != y.name || x.typeName != y.typeName || x.direction != y.direction
            || x.value != y.value)
            return false;
    }
    for (qsizetype i = 0; i < a.configProperties.size(); ++i) {
        const auto &x = a.configProperties[i], &y = b.configProperties[i];
        if (!(x.owner == y.owner) || x.scope != y.scope || x.typeIndex != y.typeIndex || x.name != y.name
            || x.value != y.value)
            return false;
    }
    for (qsizetype i = 0; i < a.lonMarkObjects.size(); ++i) {
        const auto &x = a.lonMarkObjects[i], &y = b.lonMarkObjects[i];
        if (x.index != y.index || x.name != y.name || x.typeIndex != y.typeIndex)
            return false;
    }
    // Reached only when no field differed; two definitions with empty lists and the same programId
    // are equal.
    return true;
}

} // namespace lnsfuzz

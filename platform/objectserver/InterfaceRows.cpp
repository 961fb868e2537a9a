/*
 * Turns one interface definition into rows of nvs, lmos and cps, and deletes them again by the
 * same key. That key is the pair (holder_kind, holder), so equal ids of different holder kinds
 * stay apart. Inserting clears nothing first, and each row is its own statement, so only the
 * caller's transaction can undo a half-written interface.
 */
#include "platform/objectserver/InterfaceRows.h"

namespace lns::detail {

namespace {

// These numbers are what cps.owner_kind stores, so changing one would detach the rows already
// written. Reordering the enum does no harm, as nothing here casts it.
int ownerKindNumber(CpOwnerKind kind)
{
    switch (kind) {
    case CpOwnerKind::Device: return 0;
    case CpOwnerKind::Block: return 1;
    case CpOwnerKind::Variable: return 2;
    }
    return 0;
}

} // namespace

void insertInterface(Database& db, Holder kind, qint64 holder, const InterfaceDefinition& definition)
{
    const int k = static_cast<int>(kind);
    for (const NvDefinition& nv : definition.networkVariables)
        db.change("INSERT INTO nvs (holder_kind, holder, nv_index, name, type_name, direction, value) "
                  "VALUES (?, ?, ?, ?, ?, ?, ?)",
                  {k, holder, nv.index, nv.name, storedText(nv.typeName), nv.direction == NvDirection::Input ? 0 : 1,
                   storedText(nv.value)});
    for (const LonMarkObjectDefinition& lm : definition.lonMarkObjects)
        db.change("INSERT INTO lmos (holder_kind, holder, lm_index, name, type_index) VALUES (?, ?, ?, ?, ?)",
                  {k, holder, lm.index, lm.name, lm.typeIndex});
    for (const CpDefinition& cp : definition.configProperties)
        db.change("INSERT INTO cps (holder_kind, holder, owner_kind, owner_index, scope, type_index, name, value) "
                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                  {k, holder, ownerKindNumber(cp.owner.kind), cp.owner.kind == CpOwnerKind::Device ? 0 : cp.owner.index,
                   cp.scope, cp.typeIndex, cp.name, storedText(cp.value)});
}

void deleteInterface(Database& db, Holder kind, qint64 holder)
{
    const int k = static_cast<int>(kind);
    db.change("DELETE FROM nvs WHERE holder_kind = ? AND holder = ?", {k, holder});
    db.change("DELETE FROM lmos WHERE holder_kind = ? AND holder = ?", {k, holder});
    db.change("DELETE FROM cps WHERE holder_kind = ? AND holder = ?", {k, holder});
}

} // namespace lns::detail

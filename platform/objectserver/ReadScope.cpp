/*
 * Pairs Database::beginReadScope with endReadScope through constructor and destructor; m_db stays
 * null when the handle has no network database, and renew and the destructor then do nothing.
 */
#include "platform/objectserver/ReadScope.h"

#include "platform/objectserver/Access.h"

namespace lns {

ReadScope::ReadScope(const Handle& object) : m_core(detail::Access::core(object))
{
    detail::NetworkStore* net = detail::Access::net(object);
    if (!m_core || !net || !net->db)
        return;
    m_db = net->db.get();
    m_db->beginReadScope();
}

void ReadScope::renew() const
{
    if (m_db)
        m_db->renewSnapshot();
}

ReadScope::~ReadScope()
{
    if (m_db)
        m_db->endReadScope();
}

} // namespace lns

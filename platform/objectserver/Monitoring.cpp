// The monitor poll: reads every tagged, switched-on, not-held NV of the open
// systems and raises the update events after the whole pass, so a slot that
// changes monitoring cannot disturb the pass.
#include "platform/objectserver/Access.h"
#include "platform/objectserver/ObjectServer.h"
#include "platform/objectserver/ValueText.h"

namespace lns {

using detail::Access;

namespace {

struct Event {
    long tag = 0;
    bool failed = false;
    long code = 0;
    QString value;
    NetworkVariable nv;
};

} // namespace

int ObjectServer::pollMonitorsNow()
{
    if (!m_core->open)
        return 0;
    QList<Event> events;
    for (const auto& [id, net] : m_core->openedNetworks()) {
        if (!net->open || !net->systemOpen)
            continue;
        for (auto it = net->monitors.begin(); it != net->monitors.end(); ++it) {
            detail::MonitorState& m = it.value();
            if (m.tag == 0 || !m.enabled || m.hold)
                continue;
            Event e;
            e.tag = m.tag;
            try {
                m_core->checkFault(QStringLiteral("NetworkVariable.Monitor"), m.name);
                const auto rows = net->db->rows(
                    "SELECT n.id, n.holder_kind, n.holder, n.nv_index, n.name, n.type_name, n.direction, n.value, "
                    "d.state, d.commissioned FROM nvs n JOIN devices d ON d.id = n.holder "
                    "WHERE n.id = ? AND n.holder_kind = 0",
                    {it.key()});
                if (rows.isEmpty())
                    throw objectServerError(ErrorCode::ObjectNotFound);
                const QVariantList& row = rows.first();
                // A device that is not commissioned or not configured online does not answer.
                if (row[9].toInt() == 0 || row[8].toInt() != 4)
                    throw objectServerError(ErrorCode::DeviceNotResponding);
                const QString stored = row[7].toString();
                if (m.known && stored == m.last)
                    continue;
                m.known = true;
                m.last = stored;
                e.value = typeCarriesNumbers(row[5].toString()) ? localValueText(stored) : stored;
                e.nv = Access::nv(m_core, net.get(), row);
            } catch (const LnsError& error) {
                e.failed = true;
                e.code = error.number();
            }
            events.append(e);
        }
    }
    for (const Event& e : events) {
        if (e.failed)
            Q_EMIT NvUpdateErrorEvent(e.tag, e.code);
        else
            Q_EMIT NvUpdateEvent(e.tag, QVariant(e.value), e.nv);
    }
    if (!events.isEmpty())
        Q_EMIT RepaintEvent();
    return static_cast<int>(events.size());
}

} // namespace lns

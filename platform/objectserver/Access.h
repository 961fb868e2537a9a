#pragma once
// How the server builds its handles from database rows (internal).
#include "platform/objectserver/ObjectModel.h"
#include "platform/objectserver/Schema.h"
#include "platform/objectserver/ServerCore.h"
#include "platform/objectserver/Database.h"

#include <QVariantList>

#include <optional>
#include <utility>

namespace lns::detail {

// The LonMark objects of an interface (holder_kind, holder) in index order,
// as lm_index, id, name, type_index: their directory, and the positions the
// property finder turns into indexes, read with one statement text.
inline constexpr const char* LonMarkObjectRows =
    "SELECT lm_index, id, name, type_index FROM lmos WHERE holder_kind = ? AND holder = ? ORDER BY lm_index";

struct Access {
    using Core = std::shared_ptr<ServerCore>;

    static Core core(const Handle& h) { return h.m_core; }
    static NetworkStore* net(const Handle& h) { return h.m_net; }
    template <class T>
    static T make(const Core& core, NetworkStore* net)
    {
        // T needs a default constructor and the two fields set here. Its other fields keep their
        // defaults, so an id or a name has to be filled in afterwards.
        T t;
        t.m_core = core;
        t.m_net = net;
        return t;
    }

    static Network network(const Core& core, NetworkStore* net) { return make<Network>(core, net); }
    static System system(const Core& core, NetworkStore* net) { return make<System>(core, net); }
    static Subsystem subsystem(const Core& core, NetworkStore* net, qint64 id, const QString& name);
    static AppDevice device(const Core& core, NetworkStore* net, qint64 id, const QString& name);
    static qint64 id(const AppDevice& d) { return d.m_id; }
    static qint64 id(const Subsystem& s) { return s.m_id; }
    static qint64 id(const DeviceTemplate& t) { return t.m_id; }
    static qint64 id(const ConfigProperty& p) { return p.m_id; }
    static DeviceTemplate deviceTemplate(const Core& core, NetworkStore* net, qint64 id, const QString& name);
    static Interface interfaceOf(const Core& core, NetworkStore* net, Holder kind, qint64 holder, const QString& name);

    // Rows: id, holder_kind, holder, nv_index, name, type_name, direction.
    static NetworkVariable nv(const Core& core, NetworkStore* net, const QVariantList& row);
    static NetworkVariable nv(const Core& core, NetworkStore* net, const DatabaseRow& row);
    // Rows: id, name, type_name, direction, of the NV with that index.
    static NetworkVariable nvAt(const Core& core, NetworkStore* net, int kind, qint64 holder, int nvIndex,
                                const DatabaseRow& row);
    template <class Row>
    static NetworkVariable nvOf(const Core& core, NetworkStore* net, const Row& row);
    // Rows: id, name, (scope << 32) | (type_index & 4294967295).
    static ConfigProperty cp(const Core& core, NetworkStore* net, const DatabaseRow& row);
    // Rows of LonMarkObjectRows, of the interface of that holder.
    static LonMarkObject lmo(const Core& core, NetworkStore* net, int kind, qint64 holder, const DatabaseRow& row);

    // The CPs of one owner within a device's or template's interface.
    static ConfigPropertyCollection cps(const Core& core, NetworkStore* net, Holder kind, qint64 holder,
                                        int ownerKind, int ownerIndex);
    // The properties of an interface that `wanted` names, each as
    // (owner << 32 | key): the owner as kind << 16 | number (kind 0 the
    // interface itself, number 0; 1 the LonMark object at that position from
    // 0; 2 the NV with that index), the key as the finder's "scope:index"
    // (each in 16 bits). In no order, a name more than once where properties
    // share it (the collection's order is that of the ids); in a read scope
    // with their values, kept for the read transaction they were read in.
    static QList<std::pair<quint64, ConfigProperty>> cpsWanted(const Interface& in, const QList<quint64>& wanted);
    // A component-application collection: server scope has no network store.
    static ComponentAppCollection apps(const Core& core, NetworkStore* net, AppScope scope, qint64 owner, int lmo);
    static AppDeviceCollection devicesWhere(const Core& core, NetworkStore* net, bool byTemplate, qint64 id);
    static OtherCollection none() { return OtherCollection(); }
    static void setName(NetworkInterface& ni, const QString& name) { ni.m_name = name; }
    static void setName(NetworkServiceDevice& d, const QString& name) { d.m_name = name; }
    static void keepValue(NetworkVariable& nv, const QString& stored, quint64 snapshot)
    {
        nv.m_keptValue = stored;
        nv.m_keptIn = snapshot;
    }
    template <class F, class G>
    static void setByIndex(NetworkVariableCollection& c, F byIndex, G readIndexes)
    {
        c.m_byIndex = std::move(byIndex);
        c.m_readIndexes = std::move(readIndexes);
    }
    template <class F>
    static void setByProgramId(DeviceTemplateCollection& c, F f)
    {
        c.m_byProgramId = std::move(f);
    }
    template <class C, class F>
    static void setRemove(C& collection, F remove)
    {
        collection.m_remove = std::move(remove);
    }
    template <class C, class F>
    static void setAdd(C& collection, F add)
    {
        collection.m_add = std::move(add);
    }
};


} // namespace lns::detail

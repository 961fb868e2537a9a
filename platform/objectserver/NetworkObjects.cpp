// Networks, their one system, subsystems, network interfaces and the
// system's network-service device.
#include "platform/objectserver/Access.h"
#include "platform/root/InstallationRoot.h"

namespace lns {

using detail::Access;

namespace {

QString onOff(bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); }

// The lambdas hold a copy of the core pointer and query the database on each call, so the
// collection follows later changes to the rows. A parent of 0 means the top level.
SubsystemCollection subsystemsUnder(const std::shared_ptr<detail::ServerCore>& core, detail::NetworkStore* net,
                                    qint64 parent)
{
    return SubsystemCollection({
        [=] {
            core->call("SubsystemCollection", QString(), "Count");
            return net->db->scalar("SELECT COUNT(*) FROM subsystems WHERE parent = ?", {parent}).toInt();
        },
        [=](int position) {
            core->call("SubsystemCollection", QString(), "Item", QString::number(position));
            // Positions count from 1 in id order, so position 3 reads OFFSET 2. Without the ORDER
            // BY, the same position could return different subsystems between calls.
            const auto rows = net->db->rows("SELECT id, name FROM subsystems WHERE parent = ? "
                                            "ORDER BY id LIMIT 1 OFFSET ?",
                                            {parent, position - 1});
            if (rows.isEmpty())
                throw objectServerError(ErrorCode::ObjectNotFound);
            return Access::subsystem(core, net, rows[0][0].toLongLong(), rows[0][1].toString());
        },
        [=](const QString& name) {
            core->call("SubsystemCollection", QString(), "Item", name);
            const auto rows =
                net->db->rows("SELECT id, name FROM subsystems WHERE parent = ? AND name = ?", {parent, name});
            if (rows.isEmpty())
                throw objectServerError(ErrorCode::ObjectNotFound);
            return Access::subsystem(core, net, rows[0][0].toLongLong(), rows[0][1].toString());
        },
    });
}

} // namespace

// ---- Network ---------------------------------------------------------------

QString Network::Name() const
{
    // core() runs before the arguments are evaluated, so a null handle raises its error before
    // m_net is dereferenced. The methods below depend on this by making the call their first step.
    core().call("Network", m_net->name, "Name");
    return m_net->name;
}

bool Network::IsOpen() const
{
    core().call("Network", m_net->name, "IsOpen");
    // The network's own flag is not enough: with the server closed, the network counts as closed
    // too.
    return m_core->open && m_net->open;
}

// Opens the network alone; its system stays closed until System::Open. The call is logged before
// the server check, so a refused attempt is logged too.
void Network::Open() const
{
    core().call("Network", m_net->name, "Open");
    m_core->requireServerOpen();
    m_net->open = true;
}

// Needs nothing to be open, so closing twice does no harm. The system flag is cleared as well, or
// reopening the network would bring its system back open. Dropping the monitors means tags must be
// set again after a reopen.
void Network::Close() const
{
    core().call("Network", m_net->name, "Close");
    m_net->open = false;
    m_net->systemOpen = false;
    m_net->monitors.clear();
}

SystemCollection Network::Systems() const
{
    core().call("Network", m_net->name, "Systems");
    m_core->requireNetworkOpen(m_net);
    // Local copies let the lambdas outlive this handle, which may be a temporary; capturing the
    // members would capture `this`.
    const auto core = m_core;
    auto* net = m_net;
    return SystemCollection({
        [=] {
            core->call("SystemCollection", QString(), "Count");
            return 1;
        },
        [=](int position) {
            core->call("SystemCollection", QString(), "Item", QString::number(position));
            if (position != 1)
                throw objectServerError(ErrorCode::ObjectNotFound);
            return Access::system(core, net);
        },
        [=](const QString& name) {
            core->call("SystemCollection", QString(), "Item", name);
            // The one system carries the network's name. It is matched without regard to case, so
            // "plant" finds "Plant".
            if (name.compare(net->name, Qt::CaseInsensitive) != 0)
                throw objectServerError(ErrorCode::ObjectNotFound);
            return Access::system(core, net);
        },
    });
}

// The open check comes first, so a closed network raises an error instead of looking like one
// without channels.
OtherCollection Network::Channels() const
{
    core().call("Network", m_net->name, "Channels");
    m_core->requireNetworkOpen(m_net);
    return Access::none();
}

// Needs only the network open, not its system. The items are fetched through the captured System
// handle, so each lookup is also logged as a System call and can fail there.
NetworkServiceDeviceCollection Network::NetworkServiceDevices() const
{
    core().call("Network", m_net->name, "NetworkServiceDevices");
    m_core->requireNetworkOpen(m_net);
    const System system = Access::system(m_core, m_net);
    return NetworkServiceDeviceCollection({
        [] { return 1; },
        [system](int position) {
            if (position != 1)
                throw objectServerError(ErrorCode::ObjectNotFound);
            return system.NetworkServiceDevice();
        },
        [system](const QString& name) {
            const auto device = system.NetworkServiceDevice();
            if (name.compare(device.Name(), Qt::CaseInsensitive) != 0)
                throw objectServerError(ErrorCode::ObjectNotFound);
            return device;
        },
    });
}

// ---- System ----------------------------------------------------------------

QString System::Name() const
{
    core().call("System", m_net->name, "Name");
    return m_net->name;
}

bool System::IsOpen() const
{
    core().call("System", m_net->name, "IsOpen");
    // All three levels must be open; closing the server or the network is enough to make this
    // false.
    return m_core->open && m_net->open && m_net->systemOpen;
}

void System::Open() const
{
    core().call("System", m_net->name, "Open");
    m_core->requireNetworkOpen(m_net);
    m_net->systemOpen = true;
}

// Leaves the network open, but ends all monitoring in it, as Network::Close does.
void System::Close() const
{
    core().call("System", m_net->name, "Close");
    m_net->systemOpen = false;
    m_net->monitors.clear();
}

int System::MgmtMode() const
{
    core().call("System", m_net->name, "MgmtMode");
    m_core->requireSystemOpen(m_net);
    return m_net->db->scalar("SELECT mgmt_mode FROM system WHERE id = 1").toInt();
}

void System::SetMgmtMode(int mode) const
{
    core().call("System", m_net->name, "SetMgmtMode", QString::number(mode));
    m_core->requireSystemOpen(m_net);
    m_net->db->change("UPDATE system SET mgmt_mode = ? WHERE id = 1", {mode});
}

// Held in memory, not in the database, unlike MgmtMode. Reading works while the system is closed,
// but setting needs it open, and closing does not reset the value. The two numeric settings follow
// the same rules.
bool System::BooleanSetting() const
{
    core().call("System", m_net->name, "BooleanSetting");
    return m_net->systemBooleanSetting;
}

void System::SetBooleanSetting(bool on) const
{
    core().call("System", m_net->name, "SetBooleanSetting", onOff(on));
    m_core->requireSystemOpen(m_net);
    m_net->systemBooleanSetting = on;
}

int System::FirstNumericSetting() const
{
    core().call("System", m_net->name, "FirstNumericSetting");
    return m_net->systemFirstNumericSetting;
}

void System::SetFirstNumericSetting(int value) const
{
    core().call("System", m_net->name, "SetFirstNumericSetting", QString::number(value));
    m_core->requireSystemOpen(m_net);
    m_net->systemFirstNumericSetting = value;
}

int System::SecondNumericSetting() const
{
    core().call("System", m_net->name, "SecondNumericSetting");
    return m_net->systemSecondNumericSetting;
}

void System::SetSecondNumericSetting(int value) const
{
    core().call("System", m_net->name, "SetSecondNumericSetting", QString::number(value));
    m_core->requireSystemOpen(m_net);
    m_net->systemSecondNumericSetting = value;
}

QString System::Directory() const
{
    core().call("System", m_net->name, "Directory");
    m_core->requireSystemOpen(m_net);
    const QString folder = m_net->db->scalar("SELECT directory FROM system WHERE id = 1").toString();
    // The default is worked out on each read and not written back, so an unset directory follows
    // the installation root.
    return folder.isEmpty() ? rootPath(QStringLiteral("Import")) : folder;
}

void System::SetDirectory(const QString& folder) const
{
    core().call("System", m_net->name, "SetDirectory", folder);
    m_core->requireSystemOpen(m_net);
    m_net->db->change("UPDATE system SET directory = ? WHERE id = 1", {folder});
}

SubsystemCollection System::Subsystems() const
{
    core().call("System", m_net->name, "Subsystems");
    m_core->requireSystemOpen(m_net);
    return subsystemsUnder(m_core, m_net, 0);
}

TemplateLibrary System::TemplateLibrary() const
{
    core().call("System", m_net->name, "TemplateLibrary");
    m_core->requireSystemOpen(m_net);
    // The type needs its namespace here, because inside this class the plain name means the
    // method.
    return Access::make<lns::TemplateLibrary>(m_core, m_net);
}

ComponentAppCollection System::ComponentApps() const
{
    core().call("System", m_net->name, "ComponentApps");
    m_core->requireSystemOpen(m_net);
    return Access::apps(m_core, m_net, detail::AppScope::System, 0, -1);
}

// Makes no open check, since Network::NetworkServiceDevices hands out this device while the system
// may still be closed. The device's own interface methods check that the network is open.
NetworkServiceDevice System::NetworkServiceDevice() const
{
    core().call("System", m_net->name, "NetworkServiceDevice");
    lns::NetworkServiceDevice device = Access::make<lns::NetworkServiceDevice>(m_core, m_net);
    Access::setName(device, QStringLiteral("Network Service Device"));
    return device;
}

OtherCollection System::Subnets() const
{
    core().call("System", m_net->name, "Subnets");
    m_core->requireSystemOpen(m_net);
    return Access::none();
}

// Walks down from the top level one subsystem at a time. For "Floor/Room/Lamp" it finds Floor
// under 0, Room under Floor's id, then the device Lamp under Room's id. Names must match exactly,
// and one containing a slash cannot be reached.
AppDevice System::appDeviceByPath(const QString& path) const
{
    core().call("System", m_net->name, "appDeviceByPath", path);
    m_core->requireSystemOpen(m_net);
    const QStringList parts = path.split(QLatin1Char('/'));
    // A device is looked up inside a subsystem, so a path of one part cannot name one.
    if (parts.size() < 2)
        throw objectServerError(ErrorCode::ObjectNotFound);
    qint64 parent = 0;
    // Stops before the last part, which is the device's name.
    for (int i = 0; i + 1 < parts.size(); ++i) {
        const QVariant id =
            m_net->db->scalar("SELECT id FROM subsystems WHERE parent = ? AND name = ?", {parent, parts[i]});
        // This must be tested before the conversion: an invalid value converts to 0, and the
        // search would go on from the top level.
        if (!id.isValid())
            throw objectServerError(ErrorCode::ObjectNotFound);
        parent = id.toLongLong();
    }
    const auto rows =
        m_net->db->rows("SELECT id, name FROM devices WHERE subsystem = ? AND name = ?", {parent, parts.last()});
    if (rows.isEmpty())
        throw objectServerError(ErrorCode::ObjectNotFound);
    return Access::device(m_core, m_net, rows[0][0].toLongLong(), rows[0][1].toString());
}

// ---- Subsystem ---------------------------------------------------------------

SubsystemCollection Subsystem::Subsystems() const
{
    core().call("Subsystem", m_name, "Subsystems");
    m_core->requireSystemOpen(m_net);
    // This subsystem's id serves as the parent, so only direct children are listed, not deeper
    // ones.
    return subsystemsUnder(m_core, m_net, m_id);
}

AppDeviceCollection Subsystem::AppDevices() const
{
    core().call("Subsystem", m_name, "AppDevices");
    m_core->requireSystemOpen(m_net);
    return Access::devicesWhere(m_core, m_net, false, m_id);
}

OtherCollection Subsystem::Routers() const
{
    core().call("Subsystem", m_name, "Routers");
    m_core->requireSystemOpen(m_net);
    return Access::none();
}

// ---- Network interfaces ----------------------------------------------------

NetworkInterface NetworkInterfaceCollection::Add(const QString& name) const
{
    // A default-constructed collection has no add function. Calling the empty one would throw a
    // standard library exception, which callers catching LnsError would miss.
    if (!m_add)
        throw objectServerError(ErrorCode::NotOpen);
    return m_add(name);
}

NetworkInterface NetworkServiceDevice::NetworkInterface() const
{
    core().call("NetworkServiceDevice", m_name, "NetworkInterface");
    m_core->requireNetworkOpen(m_net);
    const QString name = m_net->db->scalar("SELECT service_interface FROM system WHERE id = 1").toString();
    lns::NetworkInterface ni;
    if (!name.isEmpty()) {
        // Only the name is stored, so the handle is rebuilt from it, with no network store behind
        // it. Nothing here checks that an interface of that name still exists.
        ni = Access::make<lns::NetworkInterface>(m_core, nullptr);
        Access::setName(ni, name);
    }
    return ni;
}

void NetworkServiceDevice::SetNetworkInterface(const lns::NetworkInterface& networkInterface) const
{
    const QString name = networkInterface.isNull() ? QString() : networkInterface.Name();
    // The log shows "none" where there is no name, so the entry does not look as if its argument
    // were missing.
    core().call("NetworkServiceDevice", m_name, "SetNetworkInterface", name.isEmpty() ? QStringLiteral("none") : name);
    m_core->requireNetworkOpen(m_net);
    m_net->db->change("UPDATE system SET service_interface = ? WHERE id = 1", {name});
}

} // namespace lns

namespace lns::detail {

// The name is a copy taken now, used for Name() and the log, while queries go by id. Both must be
// set: a handle left with id 0 would list the top-level subsystems as its children.
Subsystem Access::subsystem(const Core& core, NetworkStore* net, qint64 id, const QString& name)
{
    Subsystem s = make<Subsystem>(core, net);
    s.m_id = id;
    s.m_name = name;
    return s;
}

} // namespace lns::detail

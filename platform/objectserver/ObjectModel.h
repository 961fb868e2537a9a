#pragma once
// The Object Server's objects as the framework sees them. Every object is a
// small handle (copyable, cheap) onto state the server keeps in its databases
// and in memory; a default-constructed handle is "no object" (isNull()).
// Members named as the LNS object model names them are PascalCase; every call
// is logged and may fail with an injected fault, and every failure is an
// LnsError (ObjectServerErrors.h).
#include "platform/objectserver/Collection.h"

#include <QString>
#include <QVariant>
#include <memory>

namespace lns {

namespace detail {
class ServerCore;
struct NetworkStore;
class Database;
struct Access;
} // namespace detail

class Handle {
public:
    bool isNull() const { return !m_core; }

protected:
    Handle() = default;
    Handle(std::shared_ptr<detail::ServerCore> core, detail::NetworkStore* net)
        : m_core(std::move(core)), m_net(net)
    {
    }
    detail::Database& db() const;
    // The server behind the handle; "no object" (error 91) for a null handle.
    detail::ServerCore& core() const;

    std::shared_ptr<detail::ServerCore> m_core;
    detail::NetworkStore* m_net = nullptr;  // null for objects of the global database
    friend struct detail::Access;
};

class ConfigProperty;
class NetworkVariable;
class LonMarkObject;
class ComponentApp;
class AppDevice;
class DeviceTemplate;
class Subsystem;
class System;
class Network;
class NetworkInterface;

using ConfigPropertyCollection = Collection<ConfigProperty>;
using LonMarkObjectCollection = Collection<LonMarkObject>;
using AppDeviceCollection = Collection<AppDevice>;
using SubsystemCollection = Collection<Subsystem>;
using SystemCollection = Collection<System>;

// Collections this server has no objects for (routers, channels, subnets,
// hardware, build, program and connection templates): always empty.
class OtherObject : public Handle {
public:
    QString Name() const { return QString(); }
};
using OtherCollection = Collection<OtherObject>;

// ---- Component applications ----------------------------------------------

class ComponentApp : public Handle {
public:
    ComponentApp() = default;
    QString Name() const;
    QString ProgId() const;
    long CommandId() const;
    void SetCommandId(long id) const;
    int ObjectType() const;
    QString Description() const;
    void SetDescription(const QString& text) const;
    QString Version() const;
    void SetVersion(const QString& text) const;
    QString ManufacturerId() const;
    void SetManufacturerId(const QString& text) const;
    bool IsDefault() const;
    void SetIsDefault(bool on) const;

private:
    friend struct detail::Access;
    QString field(const char* member, const char* sql) const;
    void setField(const char* member, const char* sql, const QVariant& value, const QString& shown) const;
    qint64 m_id = 0;
    QString m_name;
};

class ComponentAppCollection : public Collection<ComponentApp> {
public:
    ComponentAppCollection() = default;
    // A new application (the name must be free in this collection).
    ComponentApp Add(const QString& name, const QString& progId, int objectType) const;
    // Removes the item at a 1-based position.
    void Remove(int position) const;

private:
    friend struct detail::Access;
    std::function<ComponentApp(const QString&, const QString&, int)> m_add;
    std::function<void(int)> m_remove;
};

// ---- Device interface ----------------------------------------------------

class ConfigProperty : public Handle {
public:
    ConfigProperty() = default;
    QString Name() const { return m_name; }
    int TypeScope() const { return m_scope; }
    int TypeIndex() const { return m_typeIndex; }
    QString Value() const;
    void SetValue(const QString& value) const;

private:
    friend struct detail::Access;
    qint64 m_id = 0;
    QString m_name;
    int m_scope = 0;
    int m_typeIndex = 0;
    // The value as stored, read with the row inside the read transaction
    // numbered m_keptIn (0: none): Value() answers from it while that
    // transaction runs, as a fresh read in it would.
    QString m_keptValue;
    quint64 m_keptIn = 0;
};

class NetworkVariable : public Handle {
public:
    NetworkVariable() = default;
    QString Name() const { return m_name; }
    int Index() const { return m_index; }
    QString TypeName() const { return m_typeName; }
    bool IsInput() const { return m_input; }
    QString Value() const;
    void SetValue(const QString& value) const;

    // Monitoring: a non-zero tag with the switch on is polled; a held NV
    // raises no update event.
    long MonitorTag() const;
    void SetMonitorTag(long tag) const;
    bool MonitorEnable() const;
    void SetMonitorEnable(bool on) const;
    bool UpdateHold() const;
    void SetUpdateHold(bool on) const;

    ConfigPropertyCollection ConfigProperties() const;

private:
    friend struct detail::Access;
    qint64 m_id = 0;
    int m_holderKind = 0;
    qint64 m_holder = 0;
    int m_index = 0;
    QString m_name;
    QString m_typeName;
    bool m_input = false;
    // As for ConfigProperty: the stored value read with the row, for the
    // read transaction it was read in.
    QString m_keptValue;
    quint64 m_keptIn = 0;
};

// The NVs of an interface. Item(int) takes the NV index (as the device
// numbers its NVs, from 0), not a position; ItemAt(position) is 1-based.
// Until the collection's directory is fetched (by Count, a position or a
// name), an NV taken by its index reads its own row alone, once per handle.
class NetworkVariableCollection : public Collection<NetworkVariable> {
public:
    NetworkVariableCollection() = default;
    using Collection<NetworkVariable>::Item;
    NetworkVariable Item(int nvIndex) const;
    NetworkVariable ItemAt(int position) const { return Collection<NetworkVariable>::Item(position); }

    // Reads the rows of those of the NV indexes that Item(int) has not read
    // yet, together, as Item(int) would read each (values kept for the read
    // transaction they are read in), so that Item(int) then answers them
    // without a read of its own. It is not a call of the object model: it is
    // not logged and raises no injected fault, and an index without an NV is
    // left to Item(int), which raises "Object not found" for it as ever.
    // Nothing is read once the directory is fetched.
    void readIndexes(const QList<int>& nvIndexes) const
    {
        if (m_readIndexes)
            m_readIndexes(nvIndexes);
    }

private:
    friend struct detail::Access;
    std::function<NetworkVariable(int)> m_byIndex;
    std::function<void(const QList<int>&)> m_readIndexes;
};

class LonMarkObject : public Handle {
public:
    LonMarkObject() = default;
    QString Name() const { return m_name; }
    int Index() const { return m_index; }
    int TypeIndex() const { return m_typeIndex; }
    int Mode() const;
    void SetMode(int mode) const;
    ConfigPropertyCollection ConfigProperties() const;
    // The component applications of this LonMark object of the device
    // template (for a device's object: those of its template's object).
    ComponentAppCollection ComponentApps() const;

private:
    friend struct detail::Access;
    qint64 m_id = 0;
    int m_holderKind = 0;
    qint64 m_holder = 0;
    int m_index = 0;
    QString m_name;
    int m_typeIndex = 0;
};

class Interface : public Handle {
public:
    Interface() = default;
    NetworkVariableCollection NetworkVariables() const;
    // The interface's own configuration properties (not those of its blocks or NVs).
    ConfigPropertyCollection ConfigProperties() const;
    // In LonMark object index order: position 1 is the node object (block 0).
    LonMarkObjectCollection LonMarkObjects() const;

private:
    friend struct detail::Access;
    int m_holderKind = 0;
    qint64 m_holder = 0;
    QString m_name;
};

// ---- Templates -----------------------------------------------------------

class DeviceTemplate : public Handle {
public:
    DeviceTemplate() = default;
    QString Name() const { return m_name; }
    QString ProgramId() const;
    // Fills the template from the .XFB beside the given .XIF: its program ID and
    // its interface. Raises ImportFailed for a missing or malformed file.
    void Import(const QString& xifPath) const;
    ComponentAppCollection ComponentApps() const;
    lns::Interface Interface() const;
    // The devices that use this template.
    AppDeviceCollection AppDevices() const;

private:
    friend struct detail::Access;
    qint64 m_id = 0;
    QString m_name;
};

class DeviceTemplateCollection : public Collection<DeviceTemplate> {
public:
    DeviceTemplateCollection() = default;
    // The template of a program ID (compared upper-cased); "Object not found" when none.
    DeviceTemplate ItemByProgramId(const QString& programId) const;
    // A new, empty template (no program ID until Import). The second argument
    // is the template kind; it is stored and not otherwise used.
    DeviceTemplate Add(const QString& name, int kind = 1) const;
    // Removes a template by name; fails with TemplateInUse while devices use it.
    void Remove(const QString& name) const;

private:
    friend struct detail::Access;
    std::function<DeviceTemplate(const QString&)> m_byProgramId;
    std::function<DeviceTemplate(const QString&, int)> m_add;
    std::function<void(const QString&)> m_remove;
};

class TemplateLibrary : public Handle {
public:
    TemplateLibrary() = default;
    DeviceTemplateCollection DeviceTemplates() const;
    OtherCollection HardwareTemplates() const;
    OtherCollection BuildTemplates() const;
    OtherCollection ProgramTemplates() const;
    OtherCollection ConnectionDescTemplates() const;

private:
    friend struct detail::Access;
};

// ---- Devices and the network ---------------------------------------------

class AppDevice : public Handle {
public:
    AppDevice() = default;
    QString Name() const { return m_name; }
    QString ProgramId() const;
    bool Commissioned() const;
    int State() const;
    // Runs the device test: 0 passed, anything else failed.
    int Test() const;
    lns::Interface Interface() const;
    lns::DeviceTemplate DeviceTemplate() const;

    // The simulated field (what an installer's tool changes).
    void setState(int state) const;
    void setCommissioned(bool on) const;
    void setTestResult(int result) const;

private:
    friend struct detail::Access;
    // The device's row read anew at the call: its column `column` of
    // program_id, commissioned, state, test_result.
    QVariant column(const char* member, int column) const;
    qint64 m_id = 0;
    QString m_name;
};

class Subsystem : public Handle {
public:
    Subsystem() = default;
    QString Name() const { return m_name; }
    SubsystemCollection Subsystems() const;
    AppDeviceCollection AppDevices() const;
    OtherCollection Routers() const;

private:
    friend struct detail::Access;
    qint64 m_id = 0;
    QString m_name;
};

class NetworkInterface : public Handle {
public:
    NetworkInterface() = default;
    QString Name() const { return m_name; }

private:
    friend struct detail::Access;
    QString m_name;
};

class NetworkInterfaceCollection : public Collection<NetworkInterface> {
public:
    NetworkInterfaceCollection() = default;
    NetworkInterface Add(const QString& name) const;

private:
    friend struct detail::Access;
    std::function<NetworkInterface(const QString&)> m_add;
};

// The system's own device, through which it reaches the network.
class NetworkServiceDevice : public Handle {
public:
    NetworkServiceDevice() = default;
    QString Name() const { return m_name; }
    // Its network interface, or no object (isNull()) when none is set.
    lns::NetworkInterface NetworkInterface() const;
    void SetNetworkInterface(const lns::NetworkInterface& networkInterface) const;

private:
    friend struct detail::Access;
    QString m_name;
};
using NetworkServiceDeviceCollection = Collection<NetworkServiceDevice>;

class System : public Handle {
public:
    System() = default;
    QString Name() const;
    bool IsOpen() const;
    void Open() const;
    void Close() const;

    // 0 on net (changes reach the devices), 1 off net (changes deferred).
    int MgmtMode() const;
    void SetMgmtMode(int mode) const;
    // The settings the connection and monitoring steps write; kept by the
    // server, with no effect of their own.
    bool BooleanSetting() const;
    void SetBooleanSetting(bool on) const;
    int FirstNumericSetting() const;
    void SetFirstNumericSetting(int value) const;
    int SecondNumericSetting() const;
    void SetSecondNumericSetting(int value) const;
    // The folder where the system's interface files are looked for:
    // $LONWORKS_ROOT/Import unless one was set.
    QString Directory() const;
    void SetDirectory(const QString& folder) const;

    SubsystemCollection Subsystems() const;
    lns::TemplateLibrary TemplateLibrary() const;
    ComponentAppCollection ComponentApps() const;
    lns::NetworkServiceDevice NetworkServiceDevice() const;
    OtherCollection Subnets() const;

    // The device at "Subsystem/Device" (subsystems nested by further parts);
    // "Object not found" when any part is missing.
    AppDevice appDeviceByPath(const QString& path) const;

private:
    friend struct detail::Access;
};

class Network : public Handle {
public:
    Network() = default;
    QString Name() const;
    bool IsOpen() const;
    void Open() const;
    // Closes the network and its system.
    void Close() const;
    SystemCollection Systems() const;
    OtherCollection Channels() const;
    NetworkServiceDeviceCollection NetworkServiceDevices() const;

private:
    friend struct detail::Access;
};

class NetworkCollection : public Collection<Network> {
public:
    NetworkCollection() = default;
    // Creates a network with its database and its one system (of the same name).
    Network Add(const QString& name) const;

private:
    friend struct detail::Access;
    std::function<Network(const QString&)> m_add;
};

} // namespace lns

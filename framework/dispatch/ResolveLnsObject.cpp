/*
 * Turns an object type and the path parts already split into ProcessState into an Object Server
 * handle. The type chooses the collection to search, and the last parts of the path give the
 * names. Null handles, unknown types and lookups that throw LnsError all end as an empty
 * LnsObject, which DispatchCommand reports as "Object not found".
 */
#include "framework/dispatch/ResolveLnsObject.h"

#include "framework/ProcessState.h"
#include "framework/dispatch/ObjectPaths.h"

namespace fw {

namespace {

// Part k of the path with the text before a ":" stripped.
QString E(int k)
{
    return ObjectPathElement(k, true);
}

lns::Subsystem subsystem(const QString& name)
{
    // Looks the name up directly in the current system's subsystems, so only the one path part
    // next to the device or router counts, not the parts before it.
    return processState().CurrentSystem.Subsystems().Item(name);
}

lns::AppDevice device(const QString& name, const QString& inSubsystem)
{
    return subsystem(inSubsystem).AppDevices().Item(name);
}

lns::TemplateLibrary library()
{
    return processState().CurrentSystem.TemplateLibrary();
}

// A handle that is no object gives no object.
template <class T>
LnsObject objectOf(const T& handle)
{
    return handle.isNull() ? LnsObject() : LnsObject(handle);
}

// n is the number of parts, so E(n) is the last one. For a single object it is usually the
// object's own name, for a collection the name of its owner: type 5 looks up subsystem E(n), type
// 8 lists the devices in it.
LnsObject resolve(short type, int n)
{
    const ProcessState& s = processState();
    switch (type) {
    case 1: return objectOf(s.CurrentNetwork);
    // The server pointer is null until a window's Object Server has been attached.
    case 2: return s.ObjectServer ? LnsObject(s.ObjectServer->Networks()) : LnsObject();
    case 3: return objectOf(s.CurrentSystem);
    case 4: return s.CurrentNetwork.isNull() ? LnsObject() : LnsObject(s.CurrentNetwork.Systems());
    case 5: return objectOf(subsystem(E(n)));
    case 6: return LnsObject(subsystem(E(n)).Subsystems());
    // "Plant/Floor/Pump" has n = 3: device "Pump" is sought in subsystem "Floor", and "Plant" is
    // not used. The result must hold an lns::AppDevice, the type DispatchCommand casts to.
    case 7: return objectOf(device(E(n), E(n - 1)));
    case 8: return LnsObject(subsystem(E(n)).AppDevices());
    case 9: return objectOf(subsystem(E(n - 1)).Routers().Item(E(n)));
    case 10: return LnsObject(subsystem(E(n)).Routers());
    case 12: return objectOf(s.CurrentNetwork.Channels().Item(E(n)));
    case 13: return s.CurrentNetwork.isNull() ? LnsObject() : LnsObject(s.CurrentNetwork.Channels());
    case 16: return objectOf(s.CurrentSystem.Subnets().Item(E(n)));
    case 17: return s.CurrentSystem.isNull() ? LnsObject() : LnsObject(s.CurrentSystem.Subnets());
    // The last part is not read here: the device is the part before it and the subsystem the one
    // before that.
    case 19: return objectOf(device(E(n - 1), E(n - 2)).Interface());
    case 21: return objectOf(library());
    // "Floor/Pump/Object" gives the LonMark object "Object" of device "Pump" in subsystem "Floor".
    case 28: return objectOf(device(E(n - 1), E(n - 2)).Interface().LonMarkObjects().Item(E(n)));
    case 29: return LnsObject(device(E(n), E(n - 1)).Interface().LonMarkObjects());
    case 32: return objectOf(library().HardwareTemplates().Item(E(n)));
    case 33: return LnsObject(library().HardwareTemplates());
    case 34: return objectOf(library().BuildTemplates().Item(E(n)));
    case 35: return LnsObject(library().BuildTemplates());
    case 36: return objectOf(library().DeviceTemplates().Item(E(n)));
    case 37: return LnsObject(library().DeviceTemplates());
    case 38: return objectOf(library().ProgramTemplates().Item(E(n)));
    case 39: return LnsObject(library().ProgramTemplates());
    case 41: return s.CurrentNetwork.isNull() ? LnsObject() : LnsObject(s.CurrentNetwork.NetworkServiceDevices());
    case 42: return objectOf(library().ConnectionDescTemplates().Item(E(n)));
    case 43: return LnsObject(library().ConnectionDescTemplates());
    // 18 (connections), 44 (error) and 52 (recovery status): this Object Server
    // offers no such objects. Every other type names no object.
    default: return LnsObject();
    }
}

} // namespace

LnsObject ResolveLnsObject(short objectType)
{
    try {
        // Reads the parts of the latest SplitObjectPath call, so a caller must split its own path
        // first.
        return resolve(objectType, int(processState().ObjectPathParts.size()));
    } catch (const lns::LnsError&) {
        return LnsObject();
    }
}

} // namespace fw

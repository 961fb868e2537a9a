#pragma once
#include <QString>

namespace fw {

class fMain;

// The Object Server connection. ObjectServer refers to the main window's
// Object Server control once the first director object has taken it.
void AttachObjectServer(fMain& window);

// networkName put: opens the Object Server (locally, through the named
// network interface, or over "Internet"), the named network and its first
// system. Failure: 20006 "Cannot open the network " and the name.
void OpenNetwork(const QString& name, const QString& networkInterfaceName);

// Remote get and put: the Object Server's remote flag; the put closes the
// server before and reopens it after the change when it was open.
bool RemoteFlag();
void SetRemoteFlag(bool remote);

// The close sequence: release the device, close and release the system and
// the network, close the Object Server, clear ObjectServerOpen and
// NetworkOpen. Every step ignores errors.
void CloseConnection();

} // namespace fw

/*
 * Opens the Object Server, then a network, then its first system, and closes them in the opposite
 * order. The handles and the two open flags live in ProcessState, where ResolveLnsObject finds the
 * current network and system. OpenNetwork reports any Object Server error as one numbered error,
 * SetRemoteFlag lets such errors through, and CloseConnection swallows them so that it reaches its
 * end.
 */
#include "framework/connection/Connection.h"

#include "framework/PluginTables.h"
#include "framework/ProcessState.h"
#include "framework/api/ApiErrors.h"
#include "framework/window/fMain.h"

#include <QGuiApplication>

namespace fw {

namespace {

constexpr int overInternet = lns::ObjectServer::ConnectOverInternet;
constexpr int throughInterface = lns::ObjectServer::ConnectThroughInterface;

// The hourglass for the time of a step.
struct Hourglass {
    // False without a GUI application, or without any application, as there is no cursor to change
    // then. The stored answer keeps each set paired with one restore.
    const bool shown = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    Hourglass()
    {
        if (shown)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~Hourglass()
    {
        if (shown)
            QGuiApplication::restoreOverrideCursor();
    }
};

lns::ObjectServer& server()
{
    ProcessState& s = processState();
    // Attaches on demand, so callers get a server even when no director object has taken it yet.
    if (!s.ObjectServer)
        AttachObjectServer(fMain::instance());
    return *s.ObjectServer;
}

template <class Step>
void ignoringErrors(Step step)
{
    // Only LnsError is swallowed; any other exception still leaves the function.
    try {
        step();
    } catch (const lns::LnsError&) {
    }
}

} // namespace

void AttachObjectServer(fMain& window)
{
    // Keeps an address, not ownership: it is valid only as long as the window and its control
    // exist.
    processState().ObjectServer = &window.lcaOS();
}

void OpenNetwork(const QString& name, const QString& networkInterfaceName)
{
    Hourglass hourglass;
    ProcessState& s = processState();
    // The interface name is not compared, so the open network stays as it is even when another
    // interface is asked for.
    if (name == s.OpenNetworkName && s.NetworkOpen)
        return;
    try {
        lns::ObjectServer& os = server();
        const bool remote = os.Remote();
        const bool viaInterface = !networkInterfaceName.isEmpty();
        // The server is closed before its remote flag changes. Clearing ObjectServerOpen as well
        // makes the block below open it again.
        if (viaInterface != remote) {
            if (os.IsOpen()) {
                os.Close();
                s.ObjectServerOpen = false;
            }
            os.SetRemote(viaInterface);
        }
        bool internet = false;
        if (!s.ObjectServerOpen) {
            // The server can be open while the flag says otherwise; it is closed so that the
            // settings are made before Open.
            if (os.IsOpen())
                os.Close();
            os.SetBooleanSetting(false);
            // The flags follow the remote flag as it was read, before any switch above.
            if (remote) {
                // Both bits are cleared first, so exactly one of the two ways is set afterwards,
                // whatever an earlier call left.
                int flags = os.Flags() & ~(overInternet | throughInterface);
                if (networkInterfaceName == QLatin1String("Internet")) {
                    flags |= overInternet;
                    internet = true;
                } else {
                    flags |= throughInterface;
                }
                os.SetFlags(flags);
            }
            os.Open();
            s.ObjectServerOpen = true;
        }
        if (viaInterface && !internet)
            os.SetActiveNetworkInterface(os.NetworkInterfaces().Item(networkInterfaceName));
        s.CurrentNetwork = os.Networks().Item(name);
        s.CurrentNetwork.Open();
        // Stores the name the network itself reports; the early return above compares the next
        // request with this one.
        s.OpenNetworkName = s.CurrentNetwork.Name();
        s.CurrentSystem = s.CurrentNetwork.Systems().Item(1);
        s.CurrentSystem.Open();
        if (internet) {
            s.CurrentSystem.SetBooleanSetting(true);
            s.CurrentSystem.SetFirstNumericSetting(0);
            s.CurrentSystem.SetBooleanSetting(false);
        }
        s.NetworkOpen = true;
        s.CurrentSystem.SetSecondNumericSetting(200);
        EmptyHook(s.OpenNetworkName);
    } catch (const lns::LnsError&) {
        // ObjectServerOpen keeps its value: if only the network's name was wrong, a retry finds
        // the server open and goes straight to the network. The cause of the failure is replaced
        // by the general error.
        s.NetworkOpen = false;
        s.OpenNetworkName.clear();
        raiseApiError(ApiError::NotNow, QStringLiteral("Cannot open the network ") + name);
    }
}

bool RemoteFlag()
{
    return server().Remote();
}

void SetRemoteFlag(bool remote)
{
    // Errors of the Object Server reach the director unchanged.
    lns::ObjectServer& os = server();
    ProcessState& s = processState();
    // The flag also remembers the state before the change, so a server that was closed stays
    // closed.
    s.ObjectServerOpen = os.IsOpen();
    if (s.ObjectServerOpen)
        os.Close();
    os.SetRemote(remote);
    if (s.ObjectServerOpen)
        os.Open();
}

void CloseConnection()
{
    ProcessState& s = processState();
    // Device handles are dropped before the system and network they came from. Only a window that
    // is already loaded is asked, so closing never creates one.
    if (fMain* window = fMain::loaded()) {
        window->CurrentDevice = lns::AppDevice();
        window->DeviceNetworkVariables = lns::NetworkVariableCollection();
    }
    if (!s.CurrentSystem.isNull()) {
        ignoringErrors([&] {
            if (s.CurrentSystem.IsOpen())
                s.CurrentSystem.Close();
        });
        // Stands outside the guarded step, so the handle is released even when Close fails.
        s.CurrentSystem = lns::System();
    }
    if (!s.CurrentNetwork.isNull()) {
        ignoringErrors([&] {
            if (s.CurrentNetwork.IsOpen())
                s.CurrentNetwork.Close();
        });
        s.CurrentNetwork = lns::Network();
    }
    if (s.ObjectServer) {
        ignoringErrors([&] {
            if (s.ObjectServer->IsOpen())
                s.ObjectServer->Close();
        });
    }
    s.ObjectServerOpen = false;
    // OpenNetworkName may stay: with this flag false, the same name no longer returns early from
    // OpenNetwork.
    s.NetworkOpen = false;
}

} // namespace fw

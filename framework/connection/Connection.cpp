#include "framework/connection/Connection.h"

#include "framework/ProcessState.h"
#include "framework/api/ApiErrors.h"

namespace fw {

void AttachObjectServer(fMain&) {}

void OpenNetwork(const QString& name, const QString&)
{
    processState().NetworkOpen = false;
    processState().OpenNetworkName.clear();
    raiseApiError(ApiError::NotNow, QStringLiteral("Cannot open the network ") + name);
}

bool RemoteFlag()
{
    return false;
}

void SetRemoteFlag(bool) {}

void CloseConnection()
{
    processState().ObjectServerOpen = false;
    processState().NetworkOpen = false;
}

} // namespace fw

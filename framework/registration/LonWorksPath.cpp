/*
 * Reads the installation folder from the machine settings on each call, without caching, and
 * supplies the message for callers that find the result empty.
 */
#include "framework/registration/LonWorksPath.h"

#include "framework/CRegistry.h"

namespace fw {

QString lonWorksPath()
{
    return CRegistry().MachineSetting(QStringLiteral("SOFTWARE\\LonWorks"), QStringLiteral("LonWorks Path"));
}

QString lonWorksPathMissingText()
{
    return QStringLiteral("The LNS installation folder is not known: the registry value \"LonWorks Path\" "
                          "under \"HKEY_LOCAL_MACHINE\\SOFTWARE\\LonWorks\" is missing or empty.");
}

} // namespace fw

#pragma once
#include <QString>

namespace lns {

// The machine's LNS installation: $LONWORKS_ROOT, or $XDG_DATA_HOME/lonworks
// (~/.local/share/lonworks). Read anew at every call, so a test that points
// LONWORKS_ROOT elsewhere takes effect at once.
QString installationRoot();

// A file or folder under the root ("registry.db", "lns", "Types", ...).
QString rootPath(const QString& relative);

// Turns a path text in its Windows form ("C:\LonWorks\Types\User\Zev\zev" or
// a path below the root written with backslashes) into a Linux path: backslashes
// become '/', and each component that exists is matched without regard to
// letter case, as Windows did. Components that do not exist are kept as written.
QString resolveWindowsPath(const QString& windowsPath);

} // namespace lns

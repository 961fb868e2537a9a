#pragma once
#include <QString>

namespace fw {

// The LNS installation folder: the machine setting "LonWorks Path" under
// "SOFTWARE\LonWorks", empty when it is missing.
QString lonWorksPath();

// The plain words for a missing or empty "LonWorks Path".
QString lonWorksPathMissingText();

} // namespace fw

#pragma once
#include "framework/ProfileConstants.h"

namespace fw {

// The one profile this program serves. Each program's entry sets it before
// anything else of the framework runs.
void setProfileConstants(const ProfileConstants* constants);
const ProfileConstants& profileConstants();

} // namespace fw

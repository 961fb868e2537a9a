#pragma once
#include "framework/ProfileConstants.h"

namespace mendra {

// KT-Mendra: the temperature input and output module KT-Mendra-IP.
const fw::ProfileConstants& constants();

} // namespace mendra

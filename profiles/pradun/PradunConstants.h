/*
 * Declares access to the KT-Pradun constants, shared by reference.
 */
#pragma once
#include "framework/ProfileConstants.h"

namespace pradun {

const fw::ProfileConstants& constants();

} // namespace pradun

/*
 * Declares access to the model's constants, which the entry point passes on.
 */
#pragma once
#include "framework/ProfileConstants.h"

namespace justro {

const fw::ProfileConstants& constants();

} // namespace justro

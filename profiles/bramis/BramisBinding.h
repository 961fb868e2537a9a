#pragma once
#include "framework/engine/BindingList.h"

namespace bramis {

// The binding list: every CP editor under its full key, and the two relay
// inputs bound as configuration values too (UCPT_Option True, full key,
// registered), so configuration files hold the relay states and Apply writes
// them to the input NVs.
const QVector<fw::Binding>& bindings();

} // namespace bramis

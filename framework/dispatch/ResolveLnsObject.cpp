#include "framework/dispatch/ResolveLnsObject.h"

namespace fw {

LnsObject ResolveLnsObject(short)
{
    return {};
}

} // namespace fw

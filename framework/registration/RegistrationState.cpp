/*
 * Keeps one registration state for the process; a reset assigns default values into that same
 * object.
 */
#include "framework/registration/RegistrationState.h"

namespace fw {

RegistrationState& registrationState()
{
    static RegistrationState state;
    return state;
}

void resetRegistrationState()
{
    registrationState() = RegistrationState();
}

} // namespace fw

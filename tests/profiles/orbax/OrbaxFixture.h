#pragma once
// A KT-Orbax plug-in process over the network "Demo" holding the demo device
// "Floor1/Orbax", with one director object on the open network.
#include "profiles/orbax/OrbaxConstants.h"
#include "profiles/orbax/OrbaxProfile.h"
#include "shared/ProgramFixture.h"

namespace orbaxtest {

inline const QString Device = QStringLiteral("Floor1/Orbax");

class OrbaxFixture : public profiletest::ProgramFixture {
protected:
    OrbaxFixture()
        : ProgramFixture(orbax::constants(), orbax::deviceProfile(), QStringLiteral(ORBAX_DEMO), Device)
    {
    }
};

} // namespace orbaxtest

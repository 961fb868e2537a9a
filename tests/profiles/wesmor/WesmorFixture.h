#pragma once
// A KT-Wesmor plug-in process over the network "Demo" holding the demo device
// "Floor1/Wesmor", with one director object on the open network.
#include "profiles/wesmor/WesmorConstants.h"
#include "profiles/wesmor/WesmorProfile.h"
#include "shared/ProgramFixture.h"

namespace wesmortest {

inline const QString Device = QStringLiteral("Floor1/Wesmor");

class WesmorFixture : public profiletest::ProgramFixture {
protected:
    WesmorFixture()
        : ProgramFixture(wesmor::constants(), wesmor::deviceProfile(), QStringLiteral(WESMOR_DEMO), Device)
    {
    }
};

} // namespace wesmortest

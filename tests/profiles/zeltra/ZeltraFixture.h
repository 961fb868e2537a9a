#pragma once
// A KT-Zeltra plug-in process over the network "Demo" holding the demo device
// "Floor1/Zeltra", with one director object on the open network.
#include "profiles/zeltra/ZeltraConstants.h"
#include "profiles/zeltra/ZeltraProfile.h"
#include "shared/ProgramFixture.h"

namespace zeltratest {

inline const QString Device = QStringLiteral("Floor1/Zeltra");

class ZeltraFixture : public profiletest::ProgramFixture {
protected:
    ZeltraFixture()
        : ProgramFixture(zeltra::constants(), zeltra::deviceProfile(), QStringLiteral(ZELTRA_DEMO), Device)
    {
    }
};

} // namespace zeltratest

// KT-Orbax registered, started by the bus and driven by the director, in a bus
// and an installation of the test's own.
#include "ProgramEndToEnd.h"

#include <gtest/gtest.h>

TEST(KTOrbaxEndToEnd, RegisteredThenConfigureShowsTheWindow)
{
    lnstest::ProgramSession session({"KT-Orbax", "KT-Orbax PlugIn", "KT_Orbax.LNSPlugInAPI",
                                     LNS_SOURCE_DIR "/platform/demo/KT-Orbax.json", "Floor1/Orbax", "KT-Orbax"});
    session.setUp();
    session.expectRegisteredConfiguredAndShown();
}

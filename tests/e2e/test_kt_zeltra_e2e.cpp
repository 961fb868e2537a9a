// KT-Zeltra registered, started by the bus and driven by the director, in a bus
// and an installation of the test's own.
#include "ProgramEndToEnd.h"

#include <gtest/gtest.h>

TEST(KTZeltraEndToEnd, RegisteredThenConfigureShowsTheWindow)
{
    lnstest::ProgramSession session({"KT-Zeltra", "KT-Zeltra PlugIn", "KT_Zeltra.LNSPlugInAPI",
                                     LNS_SOURCE_DIR "/platform/demo/KT-Zeltra.json", "Floor1/Zeltra", "KT-Zeltra"});
    session.setUp();
    session.expectRegisteredConfiguredAndShown();
}

// KT-Wesmor registered, started by the bus and driven by the director, in a bus
// and an installation of the test's own.
#include "ProgramEndToEnd.h"

#include <gtest/gtest.h>

TEST(KTWesmorEndToEnd, RegisteredThenConfigureShowsTheWindow)
{
    lnstest::ProgramSession session({"KT-Wesmor", "KT-Wesmor PlugIn", "KT_Wesmor.LNSPlugInAPI",
                                     LNS_SOURCE_DIR "/platform/demo/KT-Wesmor.json", "Floor1/Wesmor", "KT-Wesmor"});
    session.setUp();
    session.expectRegisteredConfiguredAndShown();
}

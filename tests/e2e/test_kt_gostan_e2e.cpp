// KT-Gostan registered, started by the bus and driven by the director, in a bus
// and an installation of the test's own.
#include "ProgramEndToEnd.h"

#include <gtest/gtest.h>

TEST(KTGostanEndToEnd, RegisteredThenConfigureShowsTheWindow)
{
    lnstest::ProgramSession session({"KT-Gostan", "KT-Gostan PlugIn", "KT_Gostan.LNSPlugInAPI",
                                     LNS_SOURCE_DIR "/platform/demo/KT-Gostan.json", "Floor1/Gostan", "KT-Gostan"});
    session.setUp();
    session.expectRegisteredConfiguredAndShown();
}

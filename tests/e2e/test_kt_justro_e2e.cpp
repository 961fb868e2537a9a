// KT-Justro registered, started by the bus and driven by the director, in a bus
// and an installation of the test's own.
#include "ProgramEndToEnd.h"

#include <gtest/gtest.h>

TEST(KTJustroEndToEnd, RegisteredThenConfigureShowsTheWindow)
{
    lnstest::ProgramSession session({"KT-Justro", "KT-Justro PlugIn", "KT_Justro.LNSPlugInAPI",
                                     LNS_SOURCE_DIR "/platform/demo/KT-Justro.json", "Floor1/Justro", "KT-Justro"});
    session.setUp();
    session.expectRegisteredConfiguredAndShown();
}

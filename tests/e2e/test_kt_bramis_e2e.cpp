// KT-Bramis registered, started by the bus and driven by the director, in a bus
// and an installation of the test's own.
#include "ProgramEndToEnd.h"

#include <gtest/gtest.h>

TEST(KTBramisEndToEnd, RegisteredThenConfigureShowsTheWindow)
{
    lnstest::ProgramSession session({"KT-Bramis", "KT-Bramis PlugIn", "KT_Bramis.LNSPlugInAPI",
                                     LNS_SOURCE_DIR "/platform/demo/KT-Bramis.json", "Floor1/Bramis", "KT-Bramis"});
    session.setUp();
    session.expectRegisteredConfiguredAndShown();
}

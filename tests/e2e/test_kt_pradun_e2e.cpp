// KT-Pradun registered, started by the bus and driven by the director, in a bus
// and an installation of the test's own.
#include "ProgramEndToEnd.h"

#include <gtest/gtest.h>

TEST(KTPradunEndToEnd, RegisteredThenConfigureShowsTheWindow)
{
    lnstest::ProgramSession session({"KT-Pradun", "KT-Pradun PlugIn", "KT_Pradun.LNSPlugInAPI",
                                     LNS_SOURCE_DIR "/platform/demo/KT-Pradun.json", "Floor1/Pradun", "KT-Pradun"});
    session.setUp();
    session.expectRegisteredConfiguredAndShown();
}

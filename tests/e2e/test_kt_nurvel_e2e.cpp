// KT-Nurvel registered, started by the bus and driven by the director, in a bus
// and an installation of the test's own.
#include "ProgramEndToEnd.h"

#include <gtest/gtest.h>

TEST(KTNurvelEndToEnd, RegisteredThenConfigureShowsTheWindow)
{
    lnstest::ProgramSession session({"KT-Nurvel", "KT-Nurvel PlugIn", "KT_Nurvel.LNSPlugInAPI",
                                     LNS_SOURCE_DIR "/platform/demo/KT-Nurvel.json", "Floor1/Nurvel", "KT-Nurvel"});
    session.setUp();
    session.expectRegisteredConfiguredAndShown();
}

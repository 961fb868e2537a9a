// KT-Helvik registered, started by the bus and driven by the director, in a bus
// and an installation of the test's own.
#include "ProgramEndToEnd.h"

#include <gtest/gtest.h>

TEST(KTHelvikEndToEnd, RegisteredThenConfigureShowsTheWindow)
{
    lnstest::ProgramSession session({"KT-Helvik", "KT-Helvik PlugIn", "KT_Helvik.LNSPlugInAPI",
                                     LNS_SOURCE_DIR "/platform/demo/KT-Helvik.json", "Floor1/Helvik", "KT-Helvik"});
    session.setUp();
    session.expectRegisteredConfiguredAndShown();
}

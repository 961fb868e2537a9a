// KT-Fenrik registered, started by the bus and driven by the director, in a bus
// and an installation of the test's own.
#include "ProgramEndToEnd.h"

#include <gtest/gtest.h>

TEST(KTFenrikEndToEnd, RegisteredThenConfigureShowsTheWindow)
{
    lnstest::ProgramSession session({"KT-Fenrik", "KT-Fenrik PlugIn", "KT_Fenrik.LNSPlugInAPI",
                                     LNS_SOURCE_DIR "/platform/demo/KT-Fenrik.json", "Floor1/Fenrik", "KT-Fenrik"});
    session.setUp();
    session.expectRegisteredConfiguredAndShown();
}

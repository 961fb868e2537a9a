// KT-Varnel through the director: the plug-in registered, its command on the
// demo meter interface's template, the configure command showing the window.
#include "ProgramEndToEnd.h"

#include <gtest/gtest.h>

namespace {

lnstest::EndToEndProgram varnel()
{
    return {QStringLiteral("KT-Varnel"),
            QStringLiteral("KT-Varnel PlugIn"),
            QStringLiteral("KT_Varnel.LNSPlugInAPI"),
            QStringLiteral(LNS_SOURCE_DIR "/platform/demo/KT-Varnel.json"),
            QStringLiteral("Keller/Varnel"),
            QStringLiteral("KT-Varnel")};
}

} // namespace

TEST(KtVarnelEndToEnd, RegisteredThenConfigureShowsTheWindow)
{
    lnstest::ProgramSession session(varnel());
    session.setUp();
    if (HasFatalFailure())
        return;
    session.expectRegisteredConfiguredAndShown();
}

// KT-Mendra registered, started by the bus and driven by the director on its
// demo device, in a bus and an installation of the test's own.
#include "ProgramEndToEnd.h"

#include <gtest/gtest.h>

namespace {

lnstest::EndToEndProgram mendra()
{
    return {QStringLiteral("KT-Mendra"),
            QStringLiteral("KT-Mendra-IP PlugIn"),
            QStringLiteral("KT_Mendra.LNSPlugInAPI"),
            QStringLiteral(LNS_SOURCE_DIR "/platform/demo/KT-Mendra.json"),
            QStringLiteral("Floor1/Mendra"),
            QStringLiteral("KT-Mendra")};
}

class KtMendraEndToEnd : public ::testing::Test {
protected:
    void SetUp() override { session.setUp(); }
    lnstest::ProgramSession session{mendra()};
};

} // namespace

TEST_F(KtMendraEndToEnd, RegisteredThenConfigureShowsTheWindow)
{
    const lnstest::Outcome entry =
        lnstest::runProgram("lns", {"reg", "query", "HKLM\\SOFTWARE\\LonWorks\\LCA\\Plug-Ins\\KT-Mendra-IP PlugIn"});
    ASSERT_EQ(entry.status, 0) << entry.err.toStdString();
    EXPECT_TRUE(entry.out.contains("KT_Mendra.LNSPlugInAPI")) << entry.out.toStdString();
    session.expectRegisteredConfiguredAndShown();
}

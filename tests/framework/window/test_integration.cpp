// The whole path in one process: a director's calls on the automation class,
// an edit in the window's control, Apply, and the network database as the
// lns tool sees it from another process.
#include "WindowFixture.h"

#include <QProcess>
#include <QPushButton>
#include <QTest>

namespace {

TEST(DeviceWindowIntegration, AnAppliedEditReachesTheNetworkDatabase)
{
    lnstest::PluginProcess process;
    {
        lns::ObjectServer setup;
        setup.Open();
        lns::Network demo = setup.Networks().Add(QStringLiteral("Demo"));
        demo.Open();
        lns::System system = demo.Systems().Item(1);
        system.Open();
        lns::addAppDevice(system, QStringLiteral("Floor1/Room"), lnstest::testDeviceDescription());
        setup.Close();
    }
    lnstest::testProfileHooks().resourcesPresent = [] { return false; };
    process.boxes.answer(lns::Answer::Yes);   // go on without the resource files

    fw::LNSPlugInAPI api;
    api.setNetworkName(QStringLiteral("Demo"));
    api.SendCommand(13, 7, QStringLiteral("Demo/Demo/Floor1/Room"));
    api.setVisible(true);

    fw::fMain* window = fw::fMain::loaded();
    ASSERT_NE(window, nullptr);
    window->tabData()->setTab(1);
    auto* box = qobject_cast<fw::TextBox*>(window->control(QStringLiteral("txtCp"), 1));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("+1.5"));
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("+4.5"));
    window->cmdApply()->click();

    QProcess lns;
    lns.start(lnstest::builtProgram(QStringLiteral("lns")),
              {QStringLiteral("cp"), QStringLiteral("get"), QStringLiteral("Demo"), QStringLiteral("Floor1/Room"),
               QStringLiteral("N:3/C:3:6")});
    ASSERT_TRUE(lns.waitForFinished(30000));
    EXPECT_EQ(lns.exitCode(), 0) << lns.readAllStandardError().constData();
    EXPECT_EQ(QString::fromUtf8(lns.readAllStandardOutput()).trimmed(), QStringLiteral("+4.5"));
    EXPECT_EQ(window->EchLog()->texts(), QStringList{QStringLiteral("UCPTOffset = +4.5")});
}

} // namespace

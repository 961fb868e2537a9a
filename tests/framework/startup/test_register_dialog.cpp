// The registration dialog: its layout, its three modes, and its end.
#include "common/Twips.h"
#include "framework/CRegistry.h"
#include "framework/network/CommandRegistration.h"
#include "framework/window/fMain.h"
#include "framework/window/fRegisterPlugIn.h"
#include "platform/registry/Registry.h"
#include "support/PluginProcess.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using fw::fRegisterPlugIn;

// Drives the registration dialog through its own controls and checks what it leaves behind: the
// plug-in's key in the machine registry, the message boxes shown and the number of times the
// program was ended. A test loads the dialog with fRegisterPlugIn::load(), clicks or closes it,
// and then expects loaded() to give nullptr where it checks for the end. The sweep over the
// networks is replaced through fw::setCommandRegistration, which has to happen before the
// Deregister click, so the test decides what the sweep reports.
const QString key = QStringLiteral("SOFTWARE\\LonWorks\\LCA\\Plug-Ins\\KT-Test PlugIn");

class RegisterDialogTest : public ::testing::Test {
protected:
    // The bodies set by a test stay in force after it and hold references to its locals. Setting
    // empty ones here keeps a later test from calling into variables that no longer exist.
    ~RegisterDialogTest() override { fw::setCommandRegistration({}); }
    // Looks for the key in the registry itself, so the answer does not depend on what the dialog
    // believes or displays.
    bool registered() { return lns::Registry().keyExists(lns::Hive::LocalMachine, key); }

    lnstest::PluginProcess process;
};

TEST_F(RegisterDialogTest, OpensWithItsCaptionsAndCompleteModeSelected)
{
    fRegisterPlugIn& d = fRegisterPlugIn::load();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("KT-Test PlugIn"));
    EXPECT_EQ(d.bRegister()->text(), QStringLiteral("&Register Plug-in"));
    EXPECT_EQ(d.bDeregister()->text(), QStringLiteral("&Deregister Plug-in"));
    EXPECT_EQ(d.bExit()->text(), QStringLiteral("&Exit"));
    EXPECT_EQ(d.bDeregister()->parentWidget(), d.Frame1());
    EXPECT_EQ(d.cmbDeregMode()->parentWidget(), d.Frame1());
    EXPECT_EQ(d.bRegister()->geometry(), lns::twipsRect(720, 360, 1692, 492));
    EXPECT_EQ(d.Frame1()->geometry(), lns::twipsRect(480, 960, 2175, 1455));
    // Qt geometry is relative to the parent, so the 240 and 960 twips count from the corner of
    // Frame1 and not from that of the dialog.
    EXPECT_EQ(d.cmbDeregMode()->geometry(), lns::twipsRect(240, 960, 1695, 315));
    EXPECT_EQ(d.bExit()->geometry(), lns::twipsRect(720, 2640, 1692, 492));
    ASSERT_EQ(d.cmbDeregMode()->count(), 3);
    EXPECT_EQ(d.cmbDeregMode()->itemText(0), QStringLiteral("Minimal Mode"));
    EXPECT_EQ(d.cmbDeregMode()->itemText(2), QStringLiteral("Exhaustive Mode"));
    // The preselected entry lies between Minimal at 0 and Exhaustive at 2, so it is index 1. The
    // test of the failing sweep relies on this default, as it never sets the mode.
    EXPECT_EQ(d.cmbDeregMode()->currentText(), QStringLiteral("Complete Mode"));
    EXPECT_FALSE(d.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(d.windowFlags() & Qt::WindowMinimizeButtonHint);
}

TEST_F(RegisterDialogTest, RegisterShowsTheResultAndEndsTheProgram)
{
    fRegisterPlugIn::load().show();
    fRegisterPlugIn::loaded()->bRegister()->click();
    EXPECT_TRUE(registered());
    EXPECT_EQ(process.boxes.texts(), QStringList({"Plug-in registered as KT_Test.LNSPlugInAPI"}));
    EXPECT_EQ(fRegisterPlugIn::loaded(), nullptr);
    EXPECT_EQ(process.ended(), 1);
}

TEST_F(RegisterDialogTest, MinimalModeDeregistersWithoutVisitingTheNetworks)
{
    // The key must exist beforehand; otherwise registered() would be false at the end without the
    // dialog having removed anything.
    ASSERT_TRUE(fw::CRegistry().setMachineSetting(key, QString(), QStringLiteral("KT_Test.LNSPlugInAPI")));
    int visits = 0;
    fw::CommandRegistration bodies;
    bodies.DeregisterFromAllNetworks = [&](bool) {
        ++visits;
        return QStringList();
    };
    fw::setCommandRegistration(bodies);
    fRegisterPlugIn& d = fRegisterPlugIn::load();
    d.show();
    d.cmbDeregMode()->setCurrentIndex(0);
    d.bDeregister()->click();
    EXPECT_EQ(visits, 0);
    EXPECT_FALSE(registered());
    EXPECT_EQ(process.boxes.texts(), QStringList({"Plug-in KT-Test PlugIn deregistered"}));
    EXPECT_EQ(process.ended(), 1);
}

TEST_F(RegisterDialogTest, CompleteAndExhaustiveModesVisitTheNetworksWithTheControlsDisabled)
{
    // Index 1 is Complete and 2 is Exhaustive. Both sweep the networks, and only the flag handed
    // to the body differs: false for 1, true for 2.
    for (int index : {1, 2}) {
        QList<bool> seen;
        // Starts as false so that a sweep that never runs fails the check below.
        bool controlsDisabled = false;
        fw::CommandRegistration bodies;
        bodies.DeregisterFromAllNetworks = [&](bool exhaustive) {
            seen << exhaustive;
            // This body runs inside the click, the one moment at which the disabled controls can
            // be observed; the dialog is still loaded then.
            fRegisterPlugIn* d = fRegisterPlugIn::loaded();
            controlsDisabled = !d->bRegister()->isEnabled() && !d->bDeregister()->isEnabled()
                            && !d->bExit()->isEnabled() && !d->cmbDeregMode()->isEnabled();
            return QStringList();
        };
        fw::setCommandRegistration(bodies);
        fRegisterPlugIn& d = fRegisterPlugIn::load();
        d.show();
        d.cmbDeregMode()->setCurrentIndex(index);
        d.bDeregister()->click();
        // Comparing the whole list also proves that one click sweeps once.
        EXPECT_EQ(seen, QList<bool>({index == 2}));
        EXPECT_TRUE(controlsDisabled);
        // No event loop runs in the test, so deferred deletions would stay queued. Sending them
        // here clears the old dialog away before the next turn loads another.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(RegisterDialogTest, WhatTheSweepCouldNotRemoveIsShownBeforeThePlugInIsDeregistered)
{
    ASSERT_TRUE(fw::CRegistry().setMachineSetting(key, QString(), QStringLiteral("KT_Test.LNSPlugInAPI")));
    fw::CommandRegistration bodies;
    bodies.DeregisterFromAllNetworks = [](bool) { return QStringList({"Cannot open the network Net1: locked"}); };
    fw::setCommandRegistration(bodies);
    fRegisterPlugIn& d = fRegisterPlugIn::load();
    d.show();
    d.bDeregister()->click();
    // The order counts: the failures come first, then the result. A network that could not be
    // cleaned does not stop the local deregistration, so the key is gone all the same.
    ASSERT_EQ(process.boxes.shown.size(), 2);
    EXPECT_EQ(process.boxes.shown[0].text,
              "Unable to deregister Supported Commands:\nCannot open the network Net1: locked");
    EXPECT_EQ(process.boxes.shown[0].icon, lns::Icon::Critical);
    EXPECT_EQ(process.boxes.shown[1].text, "Plug-in KT-Test PlugIn deregistered");
    EXPECT_FALSE(registered());
    EXPECT_EQ(process.ended(), 1);
}

TEST_F(RegisterDialogTest, EscAndTheCloseBoxEndTheProgramWithoutRegistering)
{
    fRegisterPlugIn::load().show();
    QTest::keyClick(fRegisterPlugIn::loaded(), Qt::Key_Escape);
    EXPECT_EQ(fRegisterPlugIn::loaded(), nullptr);
    EXPECT_EQ(process.ended(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    fRegisterPlugIn::load().show();
    fRegisterPlugIn::loaded()->close();
    EXPECT_EQ(fRegisterPlugIn::loaded(), nullptr);
    EXPECT_FALSE(registered());
    // The list covers both ways out, since nothing empties it between Esc and the close.
    EXPECT_TRUE(process.boxes.shown.isEmpty());
}

} // namespace

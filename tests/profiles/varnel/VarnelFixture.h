#pragma once
// A KT-Varnel plug-in process over the network "Demo" holding the demo meter
// interface "Keller/Varnel", with one director object on the open network.
#include "framework/ProcessState.h"
#include "framework/window/TextBox.h"
#include "platform/controls/EchLog.h"
#include "platform/controls/TabControl.h"
#include "profiles/varnel/VarnelConstants.h"
#include "profiles/varnel/VarnelProfile.h"
#include "profiles/varnel/VarnelTable.h"
#include "support/DemoDevice.h"

#include <gtest/gtest.h>

namespace varneltest {

inline const QString DemoDescription = QStringLiteral(VARNEL_DEMO);

class VarnelFixture : public ::testing::Test {
protected:
    explicit VarnelFixture(const QString& description = DemoDescription)
        : demo(varnel::constants(), varnel::deviceProfile(), description, QStringLiteral("Keller/Varnel"))
    {
    }
    void SetUp() override { demo.setUp(); }

    // The director's configure command. The meter needs no resource files, so
    // no question comes first (DemoDevice::configure would script one).
    void configure() { demo.api->SendCommand(13, 7, QStringLiteral("Demo/Demo/Keller/Varnel")); }
    fw::fMain& window() { return demo.window(); }
    fw::TextBox* box(int row) { return qobject_cast<fw::TextBox*>(window().table().at(row).Control.data()); }
    QStringList logLines() { return window().EchLog()->texts(); }
    void selectTab(const QString& caption)
    {
        window().tabData()->setTab(int(varnel::constants().tabCaptions.indexOf(caption)));
    }

    lnstest::DemoDevice demo;
};

} // namespace varneltest

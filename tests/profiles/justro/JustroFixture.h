#pragma once
// A KT-Justro plug-in process over the network "Demo" holding the demo device
// "Floor1/Justro".
#include "profiles/justro/JustroConstants.h"
#include "profiles/justro/JustroProfile.h"
#include "support/DemoDevice.h"

#include <gtest/gtest.h>

namespace justrotest {

inline const QString DeviceName = QStringLiteral("Floor1/Justro");

class JustroFixture : public ::testing::Test {
protected:
    void SetUp() override { device.setUp(); }
    fw::fMain& window() { return device.window(); }
    QObject* control(const char* array, int index = 0) { return device.control(QString::fromLatin1(array), index); }

    lnstest::DemoDevice device{justro::constants(), justro::deviceProfile(), QStringLiteral(JUSTRO_DEMO), DeviceName};
};

} // namespace justrotest

#pragma once
// A KT-Pradun plug-in process over the network "Demo" holding the demo device
// "Floor1/Pradun".
#include "profiles/pradun/PradunConstants.h"
#include "profiles/pradun/PradunProfile.h"
#include "support/DemoDevice.h"

#include <gtest/gtest.h>

namespace praduntest {

inline const QString DeviceName = QStringLiteral("Floor1/Pradun");

class PradunFixture : public ::testing::Test {
protected:
    void SetUp() override { device.setUp(); }
    fw::fMain& window() { return device.window(); }
    QObject* control(const char* array, int index = 0) { return device.control(QString::fromLatin1(array), index); }

    lnstest::DemoDevice device{pradun::constants(), pradun::deviceProfile(), QStringLiteral(PRADUN_DEMO), DeviceName};
};

} // namespace praduntest

/*
 * Sets up a demo device and its window under a fixed locale, so results do not depend on the
 * machine running the tests. The locale override is put in place before the device is set up and
 * taken away after each test. The helpers find editors by array name and index and read them
 * through late binding.
 */
#pragma once
// A KT-Mendra plug-in process over the network "Demo" holding the demo device
// "Floor1/Mendra", with one director object on the open network.
#include "common/LateBinding.h"
#include "common/Locale.h"
#include "profiles/mendra/MendraConstants.h"
#include "profiles/mendra/MendraProfile.h"
#include "support/DemoDevice.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace mendratest {

// Only the measurement system varies; the point as decimal mark and the comma as group mark stay
// fixed, so texts such as "85.5" read the same in both systems.
inline lns::LocaleSettings locale(QLocale::MeasurementSystem system)
{
    lns::LocaleSettings s;
    s.measurement = system;
    s.decimalMark = QLatin1Char('.');
    s.groupMark = QLatin1Char(',');
    return s;
}

class MendraFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        lns::setLocaleOverride(locale(QLocale::MetricSystem));
        device.setUp();
    }
    // The override is global, not part of the fixture, so it would otherwise carry over into the
    // next test.
    void TearDown() override { lns::setLocaleOverride(std::nullopt); }

    void configure(const QString& deviceName = {}) { device.configure(deviceName); }
    fw::fMain& window() { return device.window(); }
    QObject* control(const char* array, int index) { return device.control(QString::fromLatin1(array), index); }
    QWidget* widget(const char* array, int index) { return qobject_cast<QWidget*>(control(array, index)); }
    QString text(const char* array, int index) { return lns::member(control(array, index), "Text").toString(); }

    lnstest::DemoDevice device{mendra::constants(), mendra::deviceProfile(), QStringLiteral(MENDRA_DEMO),
                               QStringLiteral("Floor1/Mendra")};
};

} // namespace mendratest

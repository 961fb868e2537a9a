#pragma once
// A KT-Orbax plug-in process over the network "Demo" holding the demo device
// "Floor1/Orbax", with one director object on the open network.
#include "common/LateBinding.h"
#include "common/Locale.h"
#include "framework/ProcessState.h"
#include "profiles/orbax/OrbaxConstants.h"
#include "profiles/orbax/OrbaxProfile.h"
#include "support/DemoDevice.h"
#include "shared/ProfileFiles.h"
#include "shared/WindowDriving.h"

#include <gtest/gtest.h>

namespace orbaxtest {

inline const QString Device = QStringLiteral("Floor1/Orbax");

class OrbaxFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        lns::LocaleSettings s;
        s.decimalMark = QLatin1Char('.');
        s.groupMark = QLatin1Char(',');
        lns::setLocaleOverride(s);
        demo.setUp();
    }
    void TearDown() override { lns::setLocaleOverride(std::nullopt); }

    fw::fMain& window() { return demo.window(); }
    QObject* control(const char* array, int index) { return demo.control(QString::fromLatin1(array), index); }
    QString text(const char* array, int index) { return lns::member(control(array, index), "Text").toString(); }
    lns::NetworkVariable nv(int index, const QString& device = Device)
    {
        return fw::processState().CurrentSystem.appDeviceByPath(device).Interface().NetworkVariables().Item(index);
    }

    void showTabOf(QObject* editor) { profiletest::showTabOf(window(), orbax::constants().tabCaptions, editor); }
    void userTypes(QObject* editor, const char* text)
    {
        profiletest::userTypes(window(), editor, QString::fromLatin1(text));
    }
    // Write File into a fresh file: the names of its entries in file order,
    // which is the store's registration order.
    QStringList writtenKeys(const QString& name) { return profiletest::entryNames(files.write(window(), name)); }
    // What the lns tool reads from the device.
    QString cpOnDevice(const char* cpPath, const QString& device = Device)
    {
        return profiletest::cpOnDevice(device, QString::fromLatin1(cpPath));
    }

    lnstest::DemoDevice demo{orbax::constants(), orbax::deviceProfile(), QStringLiteral(ORBAX_DEMO), Device};
    profiletest::ConfigFiles files;
};

} // namespace orbaxtest

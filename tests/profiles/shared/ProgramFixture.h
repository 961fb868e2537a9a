#pragma once
// A plug-in process of one profile over the network "Demo" holding its demo
// device, with one director object on the open network, on the "." locale:
// the fixture a profile's window tests derive from, naming their program.
#include "common/LateBinding.h"
#include "common/Locale.h"
#include "framework/ProcessState.h"
#include "shared/ProfileFiles.h"
#include "shared/WindowDriving.h"
#include "support/DemoDevice.h"

#include <gtest/gtest.h>

namespace profiletest {

class ProgramFixture : public ::testing::Test {
protected:
    ProgramFixture(const fw::ProfileConstants& constants, const fw::DeviceProfile& profile, const QString& description,
                   const QString& device)
        : demo(constants, profile, description, device), m_device(device), m_tabs(constants.tabCaptions)
    {
    }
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
    lns::NetworkVariable nv(int index, const QString& device = {})
    {
        return fw::processState()
            .CurrentSystem.appDeviceByPath(device.isEmpty() ? m_device : device)
            .Interface()
            .NetworkVariables()
            .Item(index);
    }

    void showTabOf(QObject* editor) { profiletest::showTabOf(window(), m_tabs, editor); }
    void userTypes(QObject* editor, const char* text)
    {
        profiletest::userTypes(window(), editor, QString::fromLatin1(text));
    }
    // Write File into a fresh file: the names of its entries in file order,
    // which is the store's registration order.
    QStringList writtenKeys(const QString& name) { return profiletest::entryNames(files.write(window(), name)); }
    // What the lns tool reads from the device.
    QString cpOnDevice(const char* cpPath, const QString& device = {})
    {
        return profiletest::cpOnDevice(device.isEmpty() ? m_device : device, QString::fromLatin1(cpPath));
    }

    lnstest::DemoDevice demo;
    ConfigFiles files;

private:
    QString m_device;
    QStringList m_tabs;
};

} // namespace profiletest

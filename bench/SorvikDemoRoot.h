#pragma once
// A fresh installation root holding the network "Demo" with the KT-Sorvik demo
// device "Floor1/Sorvik", the KT-Sorvik profile active and every question
// answered Yes (the resource files are not installed here). The benchmarks of
// the KT-Sorvik window start from it.
#include "common/Locale.h"
#include "common/MessageBox.h"
#include "framework/ActiveProfile.h"
#include "framework/CRegistry.h"
#include "framework/ProcessState.h"
#include "platform/objectserver/DeviceDescription.h"
#include "profiles/sorvik/SorvikConstants.h"
#include "profiles/sorvik/SorvikProfile.h"

#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace bench {

class YesToAll final : public lns::MessageBoxSeam {
public:
    lns::Answer ask(const lns::MessageBoxRequest&) override { return lns::Answer::Yes; }
    void beep() override {}
};

[[noreturn]] inline void fail(const QString& why)
{
    std::fprintf(stderr, "%s\n", qPrintable(why));
    std::exit(1);
}

struct SorvikDemoRoot {
    QTemporaryDir root;
    YesToAll answers;

    SorvikDemoRoot()
    {
        qputenv("LONWORKS_ROOT", root.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", root.filePath("data").toLocal8Bit());
        lns::setMessageBoxSeam(&answers);
        lns::setLocaleOverride(lns::LocaleSettings{});
        fw::setProfileConstants(&sorvik::constants());
        fw::setDeviceProfile(&sorvik::deviceProfile());
        fw::setProcessEnd([] {});
        QDir().mkpath(root.filePath("Types"));
        if (!fw::CRegistry().setMachineSetting("SOFTWARE\\LonWorks", "LonWorks Path", root.path()))
            fail(QStringLiteral("cannot write the registry"));
        lns::DeviceDescription description;
        QString error;
        if (!lns::DeviceDescription::readFile(QStringLiteral(LNS_SOURCE_DIR "/platform/demo/KT-Sorvik.json"),
                                              &description, &error))
            fail(error);
        lns::ObjectServer setup;
        setup.Open();
        auto network = setup.Networks().Add(QStringLiteral("Demo"));
        network.Open();
        auto system = network.Systems().Item(1);
        system.Open();
        lns::addAppDevice(system, QStringLiteral("Floor1/Sorvik"), description);
        setup.Close();
    }
};

} // namespace bench

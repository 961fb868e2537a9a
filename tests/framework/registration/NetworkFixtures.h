#pragma once
// Networks on a temporary root for the registration tests: an Object Server,
// networks with their systems, device templates with and without devices, and
// component applications of this and of other plug-ins.
#include "XifFixtures.h"

#include "framework/ActiveProfile.h"
#include "framework/PluginTables.h"
#include "framework/ProcessState.h"
#include "framework/window/fProgress.h"
#include "platform/objectserver/DeviceDescription.h"
#include "platform/objectserver/ObjectServer.h"
#include "platform/objectserver/XfbFile.h"
#include "support/TempRoot.h"
#include "support/TestProfile.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <gtest/gtest.h>

namespace regtest {

inline lns::InterfaceDefinition smallInterface(const QString& programId)
{
    lns::InterfaceDefinition d;
    d.programId = programId;
    d.networkVariables = {{0, QStringLiteral("nviRequest"), QStringLiteral("SNVT_obj_request"), lns::NvDirection::Input, QStringLiteral("0")}};
    d.lonMarkObjects = {{0, QStringLiteral("NodeObject"), 0}};
    return d;
}

// The meter interface's constants: models 80 to 8A, no resource files.
inline fw::ProfileConstants meterProfileConstants()
{
    fw::ProfileConstants k = lnstest::testProfileConstants();
    k.pluginName = QStringLiteral("KT-Meter PlugIn");
    k.progId = QStringLiteral("KT_Meter.LNSPlugInAPI");
    k.applicationTitle = QStringLiteral("KT-Meter Plug-in");
    k.programIdTemplate = QStringLiteral("9C4B72053D0A0480");
    k.templateName = QStringLiteral("KT-Meter");
    k.modelFirst = 0x80;
    k.modelLast = 0x8A;
    k.resourceSet.reset();
    return k;
}

// Records the texts the progress window's status line shows, and counts those
// shown while the window is hidden.
class StatusLines {
public:
    StatusLines(QStringList& texts, int& hidden)
    {
        fw::fProgress::setStatusObserver([&texts, &hidden](const QString& text, bool visible) {
            texts << text;
            if (!visible)
                ++hidden;
        });
    }
    ~StatusLines() { fw::fProgress::setStatusObserver({}); }
    StatusLines(const StatusLines&) = delete;
    StatusLines& operator=(const StatusLines&) = delete;
};

class NetworkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fw::setProfileConstants(&constants);
        fw::resetProcessState();
        fw::FillSupportedCommands();
        ASSERT_TRUE(setLonWorksPath(root.path()));
    }
    void TearDown() override
    {
        fw::fProgress::unload();
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the wait cursor was left on";
    }

    // Uses another profile for the rest of the test.
    void useProfile(const fw::ProfileConstants& k)
    {
        constants = k;
        fw::setProfileConstants(&constants);
        fw::FillSupportedCommands();
    }

    // A network with its system, open on the server.
    lns::System addNetwork(const QString& name)
    {
        if (!server.IsOpen())
            server.Open();
        lns::Network net = server.Networks().Add(name);
        net.Open();
        lns::System sys = net.Systems().Item(1);
        sys.Open();
        return sys;
    }

    // A template of a program ID; with a device it is in use.
    lns::DeviceTemplate addTemplate(const lns::System& sys, const QString& name, const QString& programId,
                                    bool withDevice = false)
    {
        if (withDevice) {
            lns::DeviceDescription d;
            d.templateName = name;
            d.definition = smallInterface(programId);
            lns::addAppDevice(sys, QStringLiteral("Floor/") + name, d);
            return sys.TemplateLibrary().DeviceTemplates().ItemByProgramId(programId);
        }
        const QString xif = writeXifFor(root.file(QStringLiteral("fixtures/%1-%2.xif").arg(sys.Name(), programId)), programId);
        QString why;
        EXPECT_TRUE(lns::XfbFile::write(xif.chopped(3) + QStringLiteral("XFB"), smallInterface(programId), &why))
            << why.toStdString();
        lns::DeviceTemplate t = sys.TemplateLibrary().DeviceTemplates().Add(name, 1);
        t.Import(xif);
        return t;
    }

    lns::ComponentApp addApp(const lns::ComponentAppCollection& apps, const QString& name, const QString& progId,
                             long command, int objectType = 7)
    {
        lns::ComponentApp app = apps.Add(name, progId, objectType);
        app.SetCommandId(command);
        return app;
    }

    // "name|ProgID|command|type|default" of every application of a collection.
    static QStringList apps(const lns::ComponentAppCollection& c)
    {
        QStringList out;
        for (const lns::ComponentApp& a : c.items())
            out << QStringLiteral("%1|%2|%3|%4|%5")
                       .arg(a.Name(), a.ProgId())
                       .arg(a.CommandId())
                       .arg(a.ObjectType())
                       .arg(a.IsDefault() ? 1 : 0);
        return out;
    }
    QStringList appsOf(const lns::System& sys, const QString& programId) const
    {
        return apps(sys.TemplateLibrary().DeviceTemplates().ItemByProgramId(programId).ComponentApps());
    }
    static QStringList templateNames(const lns::System& sys)
    {
        QStringList names;
        for (const lns::DeviceTemplate& t : sys.TemplateLibrary().DeviceTemplates().items())
            names << t.Name();
        return names;
    }

    lnstest::TempRoot root;
    fw::ProfileConstants constants = lnstest::testProfileConstants();
    lns::ObjectServer server;
    QStringList status;          // the progress window's status texts
    int statusWhileHidden = 0;   // of them, those set while the window was hidden
    StatusLines recorder{status, statusWhileHidden};
};

} // namespace regtest

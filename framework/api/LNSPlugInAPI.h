#pragma once
#include "platform/automation/AutomationObject.h"

#include <QString>

namespace fw {

// The automation class a director creates, one object per use. Each live
// object counts as one director: the first fills the plug-in tables and loads
// the main window hidden; the release of the last one, with the window
// hidden, ends the process through EndPlugIn. Everything but
// NetworkInterfaceName is shared by all objects of the process.
class LNSPlugInAPI final : public lns::AutomationObject {
public:
    // Throws an overflow error, changing nothing, when DirectorCount stands at its maximum.
    LNSPlugInAPI();
    ~LNSPlugInAPI() override;

    const lns::AutomationInterface& members() const override { return m_members; }

    // The members, under the names directors use. Each failure throws LnsError.
    void SendCommand(int commandId, short objectClassId, const QString& objectName);
    bool Visible() const;
    void setVisible(bool visible);
    QString networkName() const;
    void setNetworkName(const QString& name);
    QString NetworkInterfaceName() const { return m_networkInterfaceName; }
    void setNetworkInterfaceName(const QString& name) { m_networkInterfaceName = name; }
    bool Remote() const;
    void setRemote(bool remote);
    int Height() const;
    void setHeight(int pixels);
    int Width() const;
    void setWidth(int pixels);
    int Left() const;
    void setLeft(int pixels);
    int Top() const;
    void setTop(int pixels);
    bool Minimized() const;
    void setMinimized(bool minimized);
    QString ManufacturerID() const;
    QString ManufacturerName() const;
    QString LcaVersion() const;
    QString Version() const;
    QString Name() const;
    QString DevelopmentProgramId() const;
    void setDevelopmentProgramId(const QString& id);

private:
    void buildMembers();

    QString m_networkInterfaceName;
    lns::AutomationInterface m_members;
};

// The factory the automation server calls for each new object.
std::unique_ptr<lns::AutomationObject> createLNSPlugInAPI();

} // namespace fw

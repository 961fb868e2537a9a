#include "framework/api/LNSPlugInAPI.h"

#include "framework/ActiveProfile.h"
#include "framework/FrameworkConstants.h"
#include "framework/PluginTables.h"
#include "framework/ProcessState.h"
#include "framework/api/ApiErrors.h"
#include "framework/connection/Connection.h"
#include "framework/dispatch/SendCommand.h"
#include "framework/window/fMain.h"

#include <limits>

namespace fw {

namespace {

const QString readOnlyText = QStringLiteral("Attempt to write to read-only property");
const QString notNormalText = QStringLiteral("Plug-in can't be moved or sized while minimized or maximized");
// clang-format off
const QString minimizedHiddenText = QStringLiteral("Can not modify the minimzed property when invisble. The property will be applied the next time the plug-in is made visible");
// clang-format on

[[noreturn]] void readOnly()
{
    raiseApiError(ApiError::ReadOnly, readOnlyText);
}

fMain& window()
{
    return fMain::instance();
}

// Border styles 1, 3 and 4 refuse a new size. Only setHeight and setWidth ask this; setLeft and
// setTop do not, so a window with such a border can still be moved.
bool sizable(const fMain& w)
{
    const int style = w.BorderStyle();
    return style != 1 && style != 3 && style != 4;
}

void requireNormalState(const fMain& w)
{
    // The window state is a set of flags that can be combined, hence the mask instead of a
    // comparison. Full screen is refused with the same text.
    if (w.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
        raiseApiError(ApiError::NotNow, notNormalText);
}

} // namespace

LNSPlugInAPI::LNSPlugInAPI()
{
    ProcessState& s = processState();
    if (s.DirectorCount == std::numeric_limits<std::int16_t>::max())
        raiseApiError(ApiError::Overflow, QStringLiteral("Overflow"));
    if (s.DirectorCount == 0) {
        FillSupportedCommands();
        FillResourceTable();
        s.ObjectServerOpen = false;
        s.NetworkOpen = false;
        // A director sets the network next: its Object Server opens the
        // installation's database meanwhile, while the window is built.
        processObjectServer().openAhead();
        // Taking the window's Object Server loads the window, hidden.
        AttachObjectServer(window());
    }
    ++s.DirectorCount;
    buildMembers();
}

LNSPlugInAPI::~LNSPlugInAPI()
{
    ProcessState& s = processState();
    // Lowered before the test below, so that the last object sees 0.
    --s.DirectorCount;
    if (processEnding())
        return;
    // Asks for the window with loaded(), which may give null, because window() would load one
    // merely to end it.
    fMain* w = fMain::loaded();
    // A visible window outlives its last director; only a hidden one ends the process here.
    if (w && !w->isVisible() && s.DirectorCount == 0)
        w->EndPlugIn();
}

std::unique_ptr<lns::AutomationObject> createLNSPlugInAPI()
{
    return std::make_unique<LNSPlugInAPI>();
}

void LNSPlugInAPI::SendCommand(int commandId, short objectClassId, const QString& objectName)
{
    // The qualifier is needed: inside the class the plain name finds this method, which would then
    // call itself without end.
    fw::SendCommand(commandId, objectClassId, objectName);
}

bool LNSPlugInAPI::Visible() const
{
    return window().isVisible();
}

void LNSPlugInAPI::setVisible(bool visible)
{
    window().setVisible(visible);
}

QString LNSPlugInAPI::networkName() const
{
    return processState().OpenNetworkName;
}

void LNSPlugInAPI::setNetworkName(const QString& name)
{
    // Uses the interface name stored at this moment, so a director puts NetworkInterfaceName
    // first. A later change of it takes effect only with a networkName put that really opens a
    // network.
    OpenNetwork(name, m_networkInterfaceName);
}

bool LNSPlugInAPI::Remote() const
{
    return RemoteFlag();
}

void LNSPlugInAPI::setRemote(bool remote)
{
    SetRemoteFlag(remote);
}

int LNSPlugInAPI::Height() const
{
    return window().frameGeometry().height();
}

void LNSPlugInAPI::setHeight(int pixels)
{
    fMain& w = window();
    // The border is tested before the state, so a window that cannot be sized reports ReadOnly
    // even while it is minimized.
    if (!sizable(w))
        readOnly();
    requireNormalState(w);
    w.setFixedHeight(pixels);
}

int LNSPlugInAPI::Width() const
{
    return window().frameGeometry().width();
}

void LNSPlugInAPI::setWidth(int pixels)
{
    fMain& w = window();
    if (!sizable(w))
        readOnly();
    requireNormalState(w);
    w.setFixedWidth(pixels);
}

int LNSPlugInAPI::Left() const
{
    return window().x();
}

void LNSPlugInAPI::setLeft(int pixels)
{
    fMain& w = window();
    requireNormalState(w);
    // move takes both coordinates; the present y is handed back so that only the left edge
    // changes.
    w.move(pixels, w.y());
}

int LNSPlugInAPI::Top() const
{
    return window().y();
}

void LNSPlugInAPI::setTop(int pixels)
{
    fMain& w = window();
    requireNormalState(w);
    w.move(w.x(), pixels);
}

bool LNSPlugInAPI::Minimized() const
{
    return window().windowState() & Qt::WindowMinimized;
}

// Replaces the whole window state, so putting False on a maximized window also brings it back to
// normal.
void LNSPlugInAPI::setMinimized(bool minimized)
{
    fMain& w = window();
    // The state is set first and stays: a hidden window shows it when it is next made visible.
    w.setWindowState(minimized ? Qt::WindowMinimized : Qt::WindowNoState);
    if (!w.isVisible())
        raiseApiError(ApiError::NotNow, minimizedHiddenText);
}

QString LNSPlugInAPI::ManufacturerID() const
{
    return manufacturerId();
}

QString LNSPlugInAPI::ManufacturerName() const
{
    return manufacturerName();
}

QString LNSPlugInAPI::LcaVersion() const
{
    return lnsVersion();
}

QString LNSPlugInAPI::Version() const
{
    return pluginVersion();
}

QString LNSPlugInAPI::Name() const
{
    return profileConstants().pluginName;
}

QString LNSPlugInAPI::DevelopmentProgramId() const
{
    return processState().DevelopmentProgramId;
}

void LNSPlugInAPI::setDevelopmentProgramId(const QString& id)
{
    // The length alone decides: a text of 16 characters is kept, and another length clears the
    // stored ID, so "9C4B72" reads back empty.
    processState().DevelopmentProgramId = id.size() == 16 ? id : QString();
}

// The entries capture this, so the table is valid only while the object lives at the same address;
// it must not be copied to another object.
void LNSPlugInAPI::buildMembers()
{
    const QMetaType text = QMetaType::fromType<QString>();
    const QMetaType flag = QMetaType::fromType<bool>();
    const QMetaType number = QMetaType::fromType<int>();
    // Shared by the properties that have no setter, so that a put raises the ReadOnly error
    // instead of being ignored.
    auto readOnlyPut = [](const QVariant&) { readOnly(); };

    m_members.name = QStringLiteral("LNS.LNSPlugInAPI");
    // The entry indexes its arguments without counting them: the caller must pass all three, in
    // the declared order.
    m_members.methods = {
        {QStringLiteral("SendCommand"),
         {{QStringLiteral("commandId"), number},
          {QStringLiteral("objectClassId"), QMetaType::fromType<short>()},
          {QStringLiteral("objectName"), text}},
         [this](const QVariantList& a) { SendCommand(a[0].toInt(), a[1].value<short>(), a[2].toString()); }},
    };
    m_members.properties = {
        {QStringLiteral("Visible"), flag, [this] { return QVariant(Visible()); },
         [this](const QVariant& v) { setVisible(v.toBool()); }},
        {QStringLiteral("networkName"), text, [this] { return QVariant(networkName()); },
         [this](const QVariant& v) { setNetworkName(v.toString()); }},
        {QStringLiteral("NetworkInterfaceName"), text, [this] { return QVariant(NetworkInterfaceName()); },
         [this](const QVariant& v) { setNetworkInterfaceName(v.toString()); }},
        {QStringLiteral("Remote"), flag, [this] { return QVariant(Remote()); },
         [this](const QVariant& v) { setRemote(v.toBool()); }},
        {QStringLiteral("Height"), number, [this] { return QVariant(Height()); },
         [this](const QVariant& v) { setHeight(v.toInt()); }},
        {QStringLiteral("Width"), number, [this] { return QVariant(Width()); },
         [this](const QVariant& v) { setWidth(v.toInt()); }},
        {QStringLiteral("Left"), number, [this] { return QVariant(Left()); },
         [this](const QVariant& v) { setLeft(v.toInt()); }},
        {QStringLiteral("Minimized"), flag, [this] { return QVariant(Minimized()); },
         [this](const QVariant& v) { setMinimized(v.toBool()); }},
        {QStringLiteral("ManufacturerID"), text, [this] { return QVariant(ManufacturerID()); }, readOnlyPut},
        {QStringLiteral("ManufacturerName"), text, [this] { return QVariant(ManufacturerName()); }, readOnlyPut},
        {QStringLiteral("LcaVersion"), text, [this] { return QVariant(LcaVersion()); }, readOnlyPut},
        {QStringLiteral("Version"), text, [this] { return QVariant(Version()); }, readOnlyPut},
        {QStringLiteral("Top"), number, [this] { return QVariant(Top()); },
         [this](const QVariant& v) { setTop(v.toInt()); }},
        {QStringLiteral("Name"), text, [this] { return QVariant(Name()); }, readOnlyPut},
        {QStringLiteral("DevelopmentProgramId"), text, [this] { return QVariant(DevelopmentProgramId()); },
         [this](const QVariant& v) { setDevelopmentProgramId(v.toString()); }},
    };
}

} // namespace fw

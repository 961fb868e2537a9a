// The shell every device window shares: template label, tab control with the
// profile's pages, file and edit buttons, log, status bar, the two store
// controls and the Device menu.
#include "framework/window/fMain.h"

#include "common/Twips.h"
#include "framework/ActiveProfile.h"
#include "framework/engine/DeviceProfile.h"
#include "framework/engine/TableFill.h"
#include "framework/window/TextBox.h"
#include "platform/controls/EchLog.h"
#include "platform/controls/EchStsBar.h"
#include "platform/controls/TabControl.h"

#include <QFont>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace fw {

namespace {

constexpr int WindowWidth = 9765;    // twips
constexpr int WindowHeight = 8970;
inline const QString StoreClass = QStringLiteral("Pelmark.XPrinter");
inline const QString CopyrightTab = QStringLiteral("Copyright");

QPushButton* button(QWidget* parent, const char* name, const QString& caption, QRect twips)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(twips);
    return b;
}

} // namespace

void fMain::buildShell()
{
    // The pages are laid out in twips for an 8-point dialog font.
    QFont dialogFont = font();
    dialogFont.setPointSizeF(8);
    setFont(dialogFont);
    buildMenu();
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    const int menuHeight = m_menuBar->sizeHint().height();
    m_client->setGeometry(0, menuHeight, lns::twipsToPixels(WindowWidth), lns::twipsToPixels(WindowHeight));
    setFixedSize(lns::twipsToPixels(WindowWidth), lns::twipsToPixels(WindowHeight) + menuHeight);

    m_lblDeviceTemplate = new QLabel(QStringLiteral("Device Template"), m_client);
    m_lblDeviceTemplate->setObjectName(QStringLiteral("lblDeviceTemplate"));
    m_lblDeviceTemplate->setTextFormat(Qt::PlainText);
    m_lblDeviceTemplate->setFrameShape(QFrame::Box);
    m_lblDeviceTemplate->setAutoFillBackground(true);
    m_lblDeviceTemplate->setBackgroundRole(QPalette::ToolTipBase);
    m_lblDeviceTemplate->setGeometry(lns::twipsRect(0, 0, 9735, 255));

    const ProfileConstants& k = profileConstants();
    m_tabData = new lns::TabControl(m_client);
    m_tabData->setObjectName(QStringLiteral("tabData"));
    m_tabData->setGeometry(lns::twipsRect(2280, 360, 7455, 6255));
    m_tabData->setTabs(int(k.tabCaptions.size()));
    if (k.tabsPerRow > 0)
        m_tabData->setTabsPerRow(k.tabsPerRow);
    for (int i = 0; i < k.tabCaptions.size(); ++i)
        m_tabData->setTabCaption(i, k.tabCaptions[i]);
    connect(m_tabData, &lns::TabControl::Click, this, [this](int) { SetNvMonitoring(ConfiguredOnline); });

    m_command2 = button(m_client, "Command2", QStringLiteral("Read File"), lns::twipsRect(2280, 6720, 1455, 375));
    m_command1 = button(m_client, "Command1", QStringLiteral("Write File"), lns::twipsRect(3840, 6720, 1335, 375));
    m_cmdCancel = button(m_client, "cmdCancel", QStringLiteral("&Cancel"), lns::twipsRect(6720, 6720, 1455, 375));
    m_cmdApply = button(m_client, "cmdApply", QStringLiteral("&Apply"), lns::twipsRect(8280, 6720, 1455, 375));
    m_cmdCancel->setEnabled(false);
    m_cmdApply->setEnabled(false);
    connect(m_command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(m_command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(m_cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(m_cmdApply, &QPushButton::clicked, this, [this] { cmdApply_Click(); });

    m_echLog = new lns::EchLog(m_client);
    m_echLog->setObjectName(QStringLiteral("EchLog"));
    m_echLog->setGeometry(lns::twipsRect(0, 7200, 9735, 1455));
    m_echStsBar = new lns::EchStsBar(m_client);
    m_echStsBar->setObjectName(QStringLiteral("EchStsBar"));
    m_echStsBar->setGeometry(lns::twipsRect(0, 8715, 9765, 255));

    // The two store controls, reached by member name only: Write File and Read
    // File use the first, Import Tab and Export Tab the second.
    if (const auto& create = deviceProfile().createControl) {
        m_xprinter1 = create(StoreClass, m_client);
        m_xprinter2 = create(StoreClass, m_client);
    }
    int n = 1;
    for (QObject* store : {m_xprinter1, m_xprinter2}) {
        if (!store)
            continue;
        store->setObjectName(QStringLiteral("XPrinter%1").arg(n++));
        if (auto* w = qobject_cast<QWidget*>(store))
            w->hide();
        connect(store, SIGNAL(SetDevice(QString&, QString&)), this, SLOT(XPrinter_SetDevice(QString&, QString&)),
                Qt::DirectConnection);
    }

    const int copyright = int(k.tabCaptions.indexOf(CopyrightTab));
    m_lblCopyright = new QLabel(copyright >= 0 ? m_tabData->page(copyright) : m_client);
    m_lblCopyright->setObjectName(QStringLiteral("lblCopyright"));
    m_lblCopyright->setTextFormat(Qt::PlainText);
    m_lblCopyright->setWordWrap(true);
    m_lblCopyright->setGeometry(lns::twipsRect(240, lns::pixelsToTwips(m_tabData->captionAreaHeight()) + 240, 6975, 2400));
    if (copyright < 0)
        m_lblCopyright->hide();
}

void fMain::buildMenu()
{
    m_menuBar = new QMenuBar(this);
    QMenu* device = m_menuBar->addMenu(QStringLiteral("&Device"));
    device->setObjectName(QStringLiteral("mnuDevice"));
    auto entry = [this](QMenu* menu, const char* name, const QString& caption, auto slot) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    m_mnuClearLog = entry(device, "mnuClearLog", QStringLiteral("Clear Log"), [this] {
        endFocusedEdit();
        m_echLog->Clear();
    });
    m_mnuSaveLog = entry(device, "mnuSaveLog", QStringLiteral("&Save Log"), [this] {
        endFocusedEdit();
        m_echLog->SaveLog();
    });
    m_mnuSaveLog->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    m_mnuSaveLogAs = entry(device, "mnuSaveLogAs", QStringLiteral("Save Log &As..."), [this] {
        endFocusedEdit();
        m_echLog->SaveAsLog();
    });
    device->addSeparator();
    QMenu* monitor = device->addMenu(QStringLiteral("&Monitor"));
    monitor->setObjectName(QStringLiteral("mnuMonitor"));
    const QString monitorCaptions[2] = {QStringLiteral("&Enabled"), QStringLiteral("&Disabled")};
    for (int i = 0; i < 2; ++i) {
        m_smnuMonitor[i] = entry(monitor, "smnuMonitor", monitorCaptions[i], [this, i] {
            endFocusedEdit();
            SetNvMonitoring(i == 0);
        });
        m_smnuMonitor[i]->setCheckable(true);
    }
    device->addSeparator();
    QMenu* display = device->addMenu(QStringLiteral("D&isplay mode"));
    display->setObjectName(QStringLiteral("mnuDisplayMode"));
    const QString measurementCaptions[2] = {QStringLiteral("&Metric"), QStringLiteral("&US")};
    for (int i = 0; i < 2; ++i) {
        m_smnuMeasurement[i] = entry(display, "smnuMeasurement", measurementCaptions[i], [this, i] {
            endFocusedEdit();
            if (const auto& setDisplayMode = deviceProfile().setDisplayMode)
                setDisplayMode(*this, i);
        });
        m_smnuMeasurement[i]->setCheckable(true);
    }
    device->addSeparator();
    m_mnuExit = entry(device, "mnuExit", QStringLiteral("E&xit"), [this] { mnuExit_Click(); });
}

void fMain::placePages()
{
    const ProfileConstants& k = profileConstants();
    for (const WindowPage& page : deviceProfile().pages) {
        const int tab = int(k.tabCaptions.indexOf(page.tab));
        if (tab < 0)
            continue;
        for (const PagePlacement& p : page.controls)
            placeControl(m_tabData->page(tab), p);
    }
    for (const PagePlacement& p : deviceProfile().windowControls)
        placeControl(m_client, p);
}

QWidget* fMain::placeControl(QWidget* page, const PagePlacement& p)
{
    QWidget* w = nullptr;
    if (p.className == ControlClass::TextBox) {
        auto* box = new TextBox(page);
        // Output NVs are shown, never edited.
        box->setReadOnly(p.array.compare(OutputBoxes, Qt::CaseInsensitive) == 0);
        w = box;
    } else if (p.className == ControlClass::Label) {
        auto* label = new QLabel(p.caption, page);
        label->setTextFormat(Qt::PlainText);
        w = label;
    } else if (p.className == ControlClass::Button) {
        w = new QPushButton(p.caption, page);
    } else if (const auto& create = deviceProfile().createControl) {
        w = create(p.className, page);
    }
    if (!w)
        return nullptr;
    w->setObjectName(p.index >= 0 ? QStringLiteral("%1(%2)").arg(p.array).arg(p.index) : p.array);
    w->setGeometry(lns::twipsRect(p.left, p.top, p.width, p.height));
    if (!p.toolTip.isEmpty())
        w->setToolTip(p.toolTip);
    w->setVisible(p.visible);
    m_controls.add(p.array, p.index >= 0 ? p.index : 0, w);
    connectEditHandler(w);
    if (auto* b = qobject_cast<QPushButton*>(w)) {
        const int index = p.index;
        if (p.array.compare(QStringLiteral("Command3"), Qt::CaseInsensitive) == 0)
            connect(b, &QPushButton::clicked, this, [this, index] { Command3_Click(index); });
        else if (p.array.compare(QStringLiteral("Command4"), Qt::CaseInsensitive) == 0)
            connect(b, &QPushButton::clicked, this, [this, index] { Command4_Click(index); });
    }
    return w;
}

} // namespace fw

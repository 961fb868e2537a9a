// The shell every device window shares: template label, tab control with the
// profile's pages, file and edit buttons, log, status bar, the two store
// controls and the Device menu.
#include "framework/window/fMain.h"

#include "common/Twips.h"
#include "framework/ActiveProfile.h"
#include "framework/engine/DeviceProfile.h"
#include "common/LateBinding.h"
#include "framework/DeviceImage.h"
#include "framework/window/DialogFont.h"
#include "framework/window/PluginIcon.h"
#include "framework/window/TextLabel.h"
#include "framework/engine/TableFill.h"
#include "framework/window/TextBox.h"
#include "platform/controls/EchLog.h"
#include "platform/controls/EchStsBar.h"
#include "platform/controls/TabControl.h"

#include <QApplication>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace fw {

namespace {

inline const QString StoreClass = QStringLiteral("Pelmark.XPrinter");
inline const QString CopyrightTab = QStringLiteral("Copyright");

QRect rectOf(const TwipsRect& r)
{
    return lns::twipsRect(r.left, r.top, r.width, r.height);
}

// The parent owns the button, and the rectangle is in twips relative to that parent.
QPushButton* button(QWidget* parent, const char* name, const QString& caption, const TwipsRect& twips)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(rectOf(twips));
    return b;
}

} // namespace

void fMain::buildShell()
{
    const ShellLayout& shell = deviceProfile().shell;
    setFont(dialogFont());
    // The process's other windows (progress, registration, message boxes)
    // carry the same icon.
    QApplication::setWindowIcon(pluginIcon());
    setWindowIcon(QApplication::windowIcon());
    buildMenu();
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    // The size hint depends on the menu's entries, so buildMenu has to run first.
    const int menuHeight = m_menuBar->sizeHint().height();
    m_client->setGeometry(0, menuHeight, lns::twipsToPixels(shell.width), lns::twipsToPixels(shell.height));
    // The layout's height leaves out the menu bar. With a 22-pixel menu the client starts at y =
    // 22 and the window is 22 pixels taller than the layout says, so client coordinates need no
    // correction.
    setFixedSize(lns::twipsToPixels(shell.width), lns::twipsToPixels(shell.height) + menuHeight);

    m_lblDeviceTemplate = new QLabel(QStringLiteral("Device Template"), m_client);
    m_lblDeviceTemplate->setObjectName(QStringLiteral("lblDeviceTemplate"));
    m_lblDeviceTemplate->setTextFormat(Qt::PlainText);
    m_lblDeviceTemplate->setFrameShape(QFrame::Box);
    m_lblDeviceTemplate->setAutoFillBackground(true);
    m_lblDeviceTemplate->setBackgroundRole(QPalette::ToolTipBase);
    m_lblDeviceTemplate->setGeometry(rectOf(shell.templateLabel));

    const ProfileConstants& k = profileConstants();
    m_tabData = new lns::TabControl(m_client);
    m_tabData->setObjectName(QStringLiteral("tabData"));
    m_tabData->setGeometry(rectOf(shell.tabControl));
    // The number of tabs is set first, so that each index used for a caption below exists.
    m_tabData->setTabs(int(k.tabCaptions.size()));
    if (k.tabsPerRow > 0)
        m_tabData->setTabsPerRow(k.tabsPerRow);
    for (int i = 0; i < k.tabCaptions.size(); ++i)
        m_tabData->setTabCaption(i, k.tabCaptions[i]);
    // The click passes ConfiguredOnline, not MonitorOn, so changing tabs on an online device turns
    // monitoring on for the new tab even if it was disabled from the menu.
    connect(m_tabData, &lns::TabControl::Click, this, [this](int) { SetNvMonitoring(ConfiguredOnline); });

    // Write File and Read File exist only where there is a store to use.
    if (shell.stores > 0 && shell.readFile.exists()) {
        m_command2 = button(m_client, "Command2", QStringLiteral("Read File"), shell.readFile);
        connect(m_command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    }
    if (shell.stores > 0 && shell.writeFile.exists()) {
        m_command1 = button(m_client, "Command1", QStringLiteral("Write File"), shell.writeFile);
        connect(m_command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    }
    m_cmdCancel = button(m_client, "cmdCancel", QStringLiteral("&Cancel"), shell.cancel);
    m_cmdApply = button(m_client, "cmdApply", QStringLiteral("&Apply"), shell.apply);
    // Nothing is edited yet; from here on setModified switches both buttons.
    m_cmdCancel->setEnabled(false);
    m_cmdApply->setEnabled(false);
    connect(m_cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(m_cmdApply, &QPushButton::clicked, this, [this] { cmdApply_Click(); });

    m_echLog = new lns::EchLog(m_client);
    m_echLog->setObjectName(QStringLiteral("EchLog"));
    m_echLog->setGeometry(rectOf(shell.log));
    m_echStsBar = new lns::EchStsBar(m_client);
    m_echStsBar->setObjectName(QStringLiteral("EchStsBar"));
    m_echStsBar->setGeometry(rectOf(shell.statusBar));

    // The store controls, reached by member name only: Write File and Read
    // File use the first, Import Tab and Export Tab the second.
    if (const auto& create = deviceProfile().createControl) {
        // One store gives only m_xprinter1, two give both. Without a createControl function
        // neither is created, and the loop below skips null entries.
        if (shell.stores > 0)
            m_xprinter1 = create(StoreClass, m_client, {});
        if (shell.stores > 1)
            m_xprinter2 = create(StoreClass, m_client, {});
    }
    int n = 1;
    for (QObject* store : {m_xprinter1, m_xprinter2}) {
        if (!store)
            continue;
        // The number advances only for stores that exist, so the names run on from XPrinter1
        // without a gap.
        store->setObjectName(QStringLiteral("XPrinter%1").arg(n++));
        if (auto* w = qobject_cast<QWidget*>(store))
            w->hide();
        // The store is known only as a QObject, so the signal is named by text. The connection
        // must be direct: the arguments are references, and the slot has to fill them before the
        // emitting control goes on.
        connect(store, SIGNAL(SetDevice(QString&, QString&)), this, SLOT(XPrinter_SetDevice(QString&, QString&)),
                Qt::DirectConnection);
    }

    // indexOf gives -1 when the profile has no such tab. The label is then created on the client
    // area and hidden, so m_lblCopyright exists either way.
    const int copyright = int(k.tabCaptions.indexOf(CopyrightTab));
    // Its lines end in LF CR: the label draws them without the CRs.
    m_lblCopyright = new TextLabel(shell.copyrightDesignCaption, copyright >= 0 ? m_tabData->page(copyright) : m_client);
    m_lblCopyright->setObjectName(QStringLiteral("lblCopyright"));
    TwipsRect label = shell.copyrightLabel;
    // A negative top asks for a computed position 240 twips below the captions' height. At 15
    // twips a pixel, a 20-pixel caption area gives 300 + 240 = 540 twips.
    if (label.top < 0)
        label.top = lns::pixelsToTwips(m_tabData->captionAreaHeight()) + 240;
    m_lblCopyright->setGeometry(rectOf(label));
    if (copyright < 0)
        m_lblCopyright->hide();
}

void fMain::buildMenu()
{
    m_menuBar = new QMenuBar(this);
    QMenu* device = m_menuBar->addMenu(QStringLiteral("&Device"));
    device->setObjectName(QStringLiteral("mnuDevice"));
    // The slot parameter is auto because each lambda has its own type. The menu owns the action,
    // and the returned pointer lets the caller keep it for shortcuts and checks.
    auto entry = [this](QMenu* menu, const char* name, const QString& caption, auto slot) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    m_mnuClearLog = entry(device, "mnuClearLog", QStringLiteral("Clear Log"), [this] {
        // Choosing a menu item need not end an edit in progress, so it is ended here before the
        // log is touched; the other log and monitor entries do the same.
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
        // Item 0 enables and item 1 disables. The index is captured by value because the lambda
        // outlives the loop.
        m_smnuMonitor[i] = entry(monitor, "smnuMonitor", monitorCaptions[i], [this, i] {
            endFocusedEdit();
            SetNvMonitoring(i == 0);
        });
        // A click toggles the item's own check, but SetNvMonitoring sets both checks on its normal
        // way out. On a device that is not online, choosing Enabled therefore ends with Disabled
        // checked.
        m_smnuMonitor[i]->setCheckable(true);
    }
    const MenuVariant variant = deviceProfile().shell.menu;
    // A Plain menu gets no display mode entries, so m_smnuMeasurement is not filled in and code
    // using it has to allow for that.
    if (variant != MenuVariant::Plain) {
        device->addSeparator();
        QMenu* display = device->addMenu(QStringLiteral("D&isplay mode"));
        display->setObjectName(QStringLiteral("mnuDisplayMode"));
        const QString measurementCaptions[2] = {QStringLiteral("&Metric"), QStringLiteral("&US")};
        for (int i = 0; i < 2; ++i) {
            // The inert menu's items do nothing and so never show a check.
            m_smnuMeasurement[i] = entry(display, "smnuMeasurement", measurementCaptions[i], [this, i, variant] {
                endFocusedEdit();
                if (variant == MenuVariant::DisplayMode)
                    SetDisplayMode(i);
            });
            m_smnuMeasurement[i]->setCheckable(variant == MenuVariant::DisplayMode);
        }
    }
    device->addSeparator();
    m_mnuExit = entry(device, "mnuExit", QStringLiteral("E&xit"), [this] { mnuExit_Click(); });
}

// Needs the tab control and client area from buildShell. Pages are matched to tabs by caption, not
// by position, so a page whose caption the profile does not list is skipped with all its controls.
// The controls placed directly on the window come last.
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

namespace {

// Builds the classes the framework draws itself; the page becomes the parent and so the owner.
// Null means the class is not one of these, and placeControl then turns to the profile's
// createControl.
QWidget* frameworkControl(const PagePlacement& p, QWidget* page)
{
    if (p.className == ControlClass::TextBox) {
        auto* box = new TextBox(page);
        // Output NVs are shown, never edited, on the button face as read-only
        // boxes look.
        if (p.array.compare(OutputBoxes, Qt::CaseInsensitive) == 0) {
            box->setReadOnly(true);
            box->setBackColor(lns::Colors::ButtonFace);
        }
        return box;
    }
    if (p.className == ControlClass::Label) {
        auto* label = new QLabel(p.caption, page);
        // Plain text keeps Qt from reading a caption that looks like markup as rich text.
        label->setTextFormat(Qt::PlainText);
        return label;
    }
    if (p.className == ControlClass::Button)
        return new QPushButton(p.caption, page);
    // A frame with a caption shows it in its top edge.
    if (p.className == ControlClass::Frame && !p.caption.isEmpty())
        return new QGroupBox(p.caption, page);
    // Captioned frames have already returned as group boxes, so only frames without a caption and
    // lines get here. The captioned case has to stay above this one.
    if (p.className == ControlClass::Frame || p.className == ControlClass::Line) {
        auto* frame = new QFrame(page);
        frame->setFrameShape(p.className == ControlClass::Frame ? QFrame::Box : QFrame::HLine);
        frame->setFrameShadow(QFrame::Sunken);
        return frame;
    }
    if (p.className == ControlClass::Logo) {
        auto* logo = new QLabel(QStringLiteral("TALV\nLinwave"), page);
        logo->setAlignment(Qt::AlignCenter);
        logo->setStyleSheet(QStringLiteral("font-weight: bold; color: #1f4e79;"));
        return logo;
    }
    // The image receives its size and tool tip here, which is why placeControl only moves it and
    // sets no tip of its own.
    if (p.className == ControlClass::DeviceImage)
        return new DeviceImage(p.array, p.width, p.height, p.toolTip, profileConstants().deviceName, page);
    return nullptr;
}

} // namespace

// Order of work: create the control, name and place it, apply its state, then register it and
// connect its signals. Null is returned for an unknown class; placePages ignores the result, so
// the remaining controls are still placed.
QWidget* fMain::placeControl(QWidget* page, const PagePlacement& p)
{
    QWidget* w = frameworkControl(p, page);
    const bool ownTip = p.className == ControlClass::DeviceImage;
    if (!w) {
        if (const auto& create = deviceProfile().createControl)
            w = create(p.className, page, p.design);
    }
    if (!w) {
        qWarning("window: no control of class %s for %s", qPrintable(p.className), qPrintable(p.array));
        return nullptr;
    }
    // A negative index marks a control outside an array: Command3 with index 2 is named
    // Command3(2), with index -1 just Command3.
    w->setObjectName(p.index >= 0 ? QStringLiteral("%1(%2)").arg(p.array).arg(p.index) : p.array);
    QRect geometry = lns::twipsRect(p.left, p.top, p.width, p.height);
    if (p.className == ControlClass::Line)
        geometry.setHeight(std::max(geometry.height(), 2));   // a sunken line draws two pixel rows
    // Setting the full geometry would override the size the device image was constructed with.
    if (p.className != ControlClass::DeviceImage)
        w->setGeometry(geometry);
    else
        w->move(lns::twipsToPixels(p.left), lns::twipsToPixels(p.top));
    if (!p.toolTip.isEmpty() && !ownTip)
        w->setToolTip(p.toolTip);
    // The control's own Enabled member is tried first; the widget is disabled through Qt only if
    // setMember reports failure.
    if (!p.enabled && !lns::setMember(w, "Enabled", false))
        w->setEnabled(false);
    w->setVisible(p.visible);
    if (p.className == ControlClass::Frame || p.className == ControlClass::Line)
        w->lower();   // behind the controls placed on it
    // A control without an index is registered as element 0, so an array must not hold both an
    // unindexed control and an element 0.
    m_controls.add(p.array, p.index >= 0 ? p.index : 0, w);
    connectEditHandler(w);
    if (auto* b = qobject_cast<QPushButton*>(w)) {
        // The index is copied so that the click handlers do not depend on the placement p after
        // this call returns.
        const int index = p.index;
        if (p.array.compare(QStringLiteral("Command3"), Qt::CaseInsensitive) == 0)
            connect(b, &QPushButton::clicked, this, [this, index] { Command3_Click(index); });
        else if (p.array.compare(QStringLiteral("Command4"), Qt::CaseInsensitive) == 0)
            connect(b, &QPushButton::clicked, this, [this, index] { Command4_Click(index); });
    }
    return w;
}

} // namespace fw

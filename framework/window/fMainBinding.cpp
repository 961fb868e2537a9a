// InitUCPTControls: the last step of every device command. It runs the
// profile's binding list (the rows shown by editors move onto them and the
// editors of configuration files register with XPrinter1), the display mode,
// and fills the copyright label. The display-mode menu's switch lives here too.
#include "framework/window/fMain.h"

#include "common/LateBinding.h"
#include "common/MessageBox.h"
#include "framework/Copyright.h"
#include "framework/LocalSystem.h"
#include "framework/engine/DeviceProfile.h"
#include "framework/window/Binding.h"
#include "platform/controls/EchLog.h"

#include <QAction>
#include <QLabel>

namespace fw {

namespace {

inline const QString UsFormat = QStringLiteral("#US");

} // namespace

void fMain::InitUCPTControls(const lns::AppDevice& device, const SupportedCommand& command)
{
    const DeviceProfile& profile = deviceProfile();
    // Registration below runs with the stores' trace off: no diagnostic boxes.
    for (QObject* store : {m_xprinter1, m_xprinter2}) {
        lns::setMember(store, "Trace", true);
        lns::setMember(store, "Trace", false);
    }
    if (profile.displayMode) {
        MeasureFormat = cLocalSystem().Measure();
        if (m_captionBase.isEmpty())
            m_captionBase = profile.displayMode->captionBase.isEmpty() ? windowTitle() + QLatin1Char(' ')
                                                                       : profile.displayMode->captionBase;
        showDisplayMode();
    }

    Binder binder({m_table, m_controls, m_xprinter1, MeasureFormat,
                   [this](const QString& line) { m_echLog->setLogError(line); }});
    for (const Binding& binding : profile.bindings)
        binder.run(binding);
    if (profile.bind)
        profile.bind(*this, device, command);

    cCopyright copyright;
    copyright.setProgrammId(SupportedCommands().value(0).ProgramIdTemplate);
    m_lblCopyright->setText(copyright.Productname() + copyright.ProgrammId() + copyright.Version()
                            + copyright.Copyright());
}

void fMain::SetDisplayMode(int index)
{
    const DeviceProfile& profile = deviceProfile();
    if (profile.setDisplayMode) {
        profile.setDisplayMode(*this, index);
    } else if (profile.displayMode) {
        const QString format = index != 0 ? UsFormat : QString();
        for (const DisplayMode::Editors& editors : profile.displayMode->editors)
            for (int k = editors.first; k < editors.first + editors.count; ++k)
                if (!lns::setMember(control(editors.array, k), "Vis_Format", format)) {
                    lns::showMessage(profile.displayMode->failureMessage);
                    showDisplayMode();   // the checks stay as they were
                    return;
                }
        MeasureFormat = format;
    }
    showDisplayMode();
}

void fMain::showDisplayMode()
{
    const bool us = MeasureFormat == UsFormat;
    // A checkable item changes its check when chosen; the checks follow the
    // display format alone, whatever the switch did.
    for (int i = 0; i < 2; ++i)
        if (QAction* item = m_smnuMeasurement[i])
            item->setChecked(item->isCheckable() && (i == 1) == us);
    if (deviceProfile().displayMode && !m_captionBase.isEmpty())
        setWindowTitle(m_captionBase + MeasureFormat);
}

} // namespace fw

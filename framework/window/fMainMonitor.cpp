// Monitoring follows the tab: the NVs of the selected tab are tagged with
// their rows' monitor tags, every other tagged NV is untagged. Updates come
// back through the Object Server's events.
#include "framework/window/fMain.h"

#include "framework/engine/StepRunner.h"
#include "framework/window/Hourglass.h"
#include "framework/window/RowControl.h"
#include "framework/window/fProgress.h"
#include "platform/controls/EchLog.h"
#include "platform/controls/EchStsBar.h"
#include "platform/controls/TabControl.h"
#include "platform/objectserver/ReadScope.h"

#include <QAction>
#include <QApplication>

namespace fw {

bool fMain::SetNvMonitoring(bool enable)
{
    if (ConfiguredOnline) {
        Hourglass hourglass;
        // The NVs are looked up in one read transaction instead of one each;
        // a box waits with none open, and a retry reads anew.
        const lns::ReadScope reads(CurrentDevice);
        StepBox box;
        box.beforeBox = [&reads] { reads.renew(); };
        auto aborted = [] {
            fProgress::unload();
            return false;
        };
        const QString tab = m_tabData->caption();
        const lns::System system = currentSystem();
        if (runStep(box, [&] { system.SetBooleanSetting(true); }) == StepResult::Aborted)
            return aborted();
        readNvsOfRows();
        for (const NvCpEntry& row : m_table) {
            if (!row.isNv())
                continue;
            const bool current = enable && row.Group == tab;
            const StepResult r = runStep(box, [&] {
                const lns::NetworkVariable nv = nvOfRow(row);
                if (current) {
                    fProgress::DisplayStatus(QStringLiteral("Enable network variable: ") + nv.Name());
                    nv.SetMonitorTag(row.MonitorTag);
                    nv.SetMonitorEnable(true);
                } else if (nv.MonitorTag() != 0) {
                    fProgress::DisplayStatus(QStringLiteral("Disable network variable: ") + nv.Name());
                    nv.SetMonitorTag(0);
                }
            });
            if (r == StepResult::Aborted)
                return aborted();
        }
        if (runStep(box, [&] { system.SetBooleanSetting(false); }) == StepResult::Aborted)
            return aborted();
        MonitorOn = enable;
        fProgress::unload();
    } else {
        MonitorOn = false;
    }
    m_smnuMonitor[0]->setChecked(MonitorOn);
    m_smnuMonitor[1]->setChecked(!MonitorOn);
    m_echStsBar->setMonitorEnabled(MonitorOn);
    return MonitorOn;
}

bool fMain::SelectStartTab()
{
    const int previous = m_tabData->tab();
    // Selecting another tab raises the tab control's click, which switches
    // the monitoring; staying on the first tab raises nothing.
    m_tabData->setTab(0);
    if (previous == 0)
        SetNvMonitoring(ConfiguredOnline);
    return true;
}

bool fMain::SetMonitorDisplayText(NvCpEntry& row, const QVariant& value)
{
    if (!value.canConvert<QString>())
        return false;
    return setControlText(row.Control, value.toString());
}

void fMain::NvUpdateEvent(long tag, const QVariant& value)
{
    const long index = tag - 1;
    if (index < 0 || index >= m_table.size())
        return;
    NvCpEntry& row = m_table[int(index)];
    // A control that shows an edit keeps it; Apply or Cancel decides.
    if (!row.isNv() || row.MonitorTag != tag || showsEdit(row.Control))
        return;
    if (SetMonitorDisplayText(row, value))
        row.LastValue = value.toString();
}

void fMain::NvUpdateErrorEvent(long tag)
{
    for (const NvCpEntry& row : m_table) {
        if (row.isNv() && row.MonitorTag == tag) {
            m_echLog->setLogError(QStringLiteral("Nv update error: ") + row.Name);
            return;
        }
    }
}

void fMain::RepaintEvent()
{
    if (QWidget* active = QApplication::activeWindow())
        active->update();
}

} // namespace fw

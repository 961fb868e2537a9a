// A director's command for an application device: the resource check, the
// LonMark objects' modes, the template label, the device table, the device
// state, the NV boxes, the start tab, the values, then the profile's binding.
#include "framework/window/fMain.h"

#include "framework/FrameworkConstants.h"
#include "framework/ProcessState.h"
#include "framework/engine/DeviceProfile.h"
#include "framework/engine/DeviceState.h"
#include "framework/engine/StepRunner.h"
#include "framework/engine/TableFill.h"
#include "framework/window/Binding.h"
#include "framework/window/Hourglass.h"
#include "framework/window/RowControl.h"
#include "framework/window/TextBox.h"
#include "framework/window/fProgress.h"
#include "platform/controls/EchLog.h"
#include "platform/controls/EchStsBar.h"
#include "platform/controls/TabControl.h"
#include "platform/objectserver/ObjectServerErrors.h"
#include "platform/objectserver/ReadScope.h"

#include <QLabel>
#include <QPushButton>

namespace fw {

namespace {

bool askToGoOn(const QString& question)
{
    return lns::showMessage(question, lns::Buttons::YesNo, lns::Icon::Exclamation) == lns::Answer::Yes;
}

// The procedure's box; the progress window closes before it shows.
StepBox boxClosingProgress(const char* procedure)
{
    StepBox box = StepBox::titled(procedureTitle(procedure));
    box.beforeBox = [] { fProgress::unload(); };
    return box;
}

bool failed()
{
    fProgress::unload();
    return false;
}

// The NV index a row's address gives, a whole number of 16 bits; for any
// other address none, and `error` tells what a look-up of the row's NV raises.
std::optional<int> nvIndexOf(const NvCpEntry& row, lns::ErrorCode* error = nullptr)
{
    bool ok = false;
    const int index = QStringView(row.Address).trimmed().toInt(&ok);
    if (ok && index >= -32768 && index <= 32767)
        return index;
    if (error)
        *error = ok ? lns::ErrorCode::Overflow : lns::ErrorCode::TypeMismatch;
    return std::nullopt;
}

} // namespace

void fMain::processDeviceCommand(const lns::AppDevice& device, const SupportedCommand& command)
{
    dropPendingEdits();
    CurrentDevice = device;
    m_cpFinder.reset();
    m_nvsOfCurrentDevice = false;
    const DeviceProfile& profile = deviceProfile();
    const bool resourcesPresent = !profile.checkResourceFiles || profile.checkResourceFiles();
    if (!resourcesPresent) {
        if (!askToGoOn(QStringLiteral(
                "The resource files required for this device are not present on this computer. Browsing and data "
                "formating capabilities might be restricted to standard types and standard functional profile "
                "templates. Do you want to continue?")))
            return;
    } else if (!processState().RemoteMode && !DrfLookUp()) {
        if (!askToGoOn(QStringLiteral("Unable to set the Mode for the LonMark Objects, do you want to proceed?")))
            return;
    }
    if (!SetDevTemplateLabel() || !InitDevice())
        return;
    InitUCPTControls(device, command);
}

void fMain::dropPendingEdits()
{
    // The previous device's edits, colours, holds and monitor tags never reach the next one.
    for (NvCpEntry& row : m_table) {
        const bool edited = showsEdit(row.Control);
        if (edited)
            setControlColor(row.Control, lns::Colors::ButtonText);
        if (!row.isNv())
            continue;
        try {
            const lns::NetworkVariable nv = nvOfRow(row);
            if (edited && row.Kind == RowKind::Input)
                nv.SetUpdateHold(false);
            if (nv.MonitorTag() != 0)
                nv.SetMonitorTag(0);
        } catch (const lns::LnsError&) {
            // The previous device may be gone; nothing of it is needed any more.
        }
    }
    MonitorOn = false;
    setModified(false);
}

lns::NetworkVariable fMain::nvOfRow(const NvCpEntry& row) const
{
    lns::ErrorCode error{};
    const std::optional<int> index = nvIndexOf(row, &error);
    if (!index)
        throw lns::objectServerError(error);
    return DeviceNetworkVariables.Item(*index);
}

void fMain::readNvsOfRows() const
{
    QList<int> indexes;
    for (const NvCpEntry& row : m_table)
        if (row.isNv())
            if (const std::optional<int> index = nvIndexOf(row))
                indexes.append(*index);
    try {
        DeviceNetworkVariables.readIndexes(indexes);
    } catch (const lns::LnsError&) {
        // Each row then reads its own NV, and what fails shows at its row.
    }
}

lns::ConfigPropertyFinder& fMain::cpFinder()
{
    // NV owners come from the NVs the window reads, once it holds those of
    // this device.
    if (!m_cpFinder && m_nvsOfCurrentDevice)
        m_cpFinder.emplace(CurrentDevice.Interface(), DeviceNetworkVariables);
    else if (!m_cpFinder)
        m_cpFinder.emplace(CurrentDevice.Interface());
    return *m_cpFinder;
}

void fMain::readCpsOfRows()
{
    QList<QString> paths;
    for (const NvCpEntry& row : m_table)
        if (asTextBox(row.Control) && !row.isNv() && row.Kind == RowKind::Property)
            paths.append(row.Address);
    if (paths.isEmpty())
        return;
    try {
        cpFinder().readAhead(paths);
    } catch (const lns::LnsError&) {
        // Each row then looks up its own property, and what fails shows at
        // its row.
    }
}

bool fMain::SetDevTemplateLabel()
{
    const StepBox box = boxClosingProgress("SetDevTemplateLabel");
    QString templateName;
    QString programId;
    if (runStep(box, [&] { templateName = CurrentDevice.DeviceTemplate().Name(); }) == StepResult::Aborted)
        return failed();
    if (runStep(box, [&] { programId = CurrentDevice.ProgramId(); }) == StepResult::Aborted)
        return failed();
    QString rest;
    const QString name = lns::splitAtFirst(templateName, QLatin1Char('['), &rest);
    m_lblDeviceTemplate->setText(manufacturerName() + QLatin1Char(' ') + name + QStringLiteral(" (") + programId
                                 + QLatin1Char(')'));
    return true;
}

void fMain::clearStaleValues()
{
    // Editors of NV rows keep what they showed unless told otherwise; the
    // boxes are emptied below, and the binding hands the editors this
    // device's values (or none).
    for (NvCpEntry& row : m_table)
        if (row.isNv() && !asTextBox(row.Control))
            clearControlValue(row.Control);
}

void fMain::InitNvCpTable()
{
    clearStaleValues();
    const auto& rows = deviceProfile().rows;
    fillTable(m_table, rows ? rows() : QVector<RowSpec>(), m_controls);
    for (int i = 0; i < m_table.size(); ++i) {
        NvCpEntry& row = m_table[i];
        // What Cancel restores is set anew from this device's values.
        row.LastValue.clear();
        if (TextBox* box = asTextBox(row.Control)) {
            box->setTag(QString::number(i));
            box->setForeColor(lns::Colors::ButtonText);
            // No box shows a value of the previous device: what is not read
            // for this one stays empty. (An empty box is left alone: setting
            // a text, even the same, re-lays out the box.)
            if (!box->text().isEmpty())
                box->setText(QString());
        }
    }
}

bool fMain::InitDevice()
{
    QString state;
    StepBox box = boxClosingProgress("InitDevice");
    box.onIgnore = [&state](const QString& description) { state = description; };
    ConfiguredOnline = false;

    if (runStep(box, [&] { InitNvCpTable(); }) == StepResult::Aborted)
        return failed();
    if (runStep(box, [&] {
            DeviceNetworkVariables = CurrentDevice.Interface().NetworkVariables();
            m_nvsOfCurrentDevice = true;
        }) == StepResult::Aborted)
        return failed();
    m_echStsBar->setCommandObjectName(processState().CommandObjectPath);

    // The first rule that applies gives the state text. An ignored failure of
    // a test counts as the test having held, but for the commissioned test,
    // which goes on with the device test.
    bool offNet = false;
    StepResult r = runStep(box, [&] { offNet = currentSystem().MgmtMode() == 1; });
    if (r == StepResult::Aborted)
        return failed();
    if (offNet || r == StepResult::Ignored) {
        state = OffNetText;
    } else {
        bool commissioned = true;
        r = runStep(box, [&] { commissioned = CurrentDevice.Commissioned(); });
        if (r == StepResult::Aborted)
            return failed();
        if (!commissioned && r == StepResult::Done) {
            state = NotCommissionedText;
        } else {
            int testResult = 0;
            r = runStep(box, [&] {
                fProgress::DisplayStatus(QStringLiteral("Testing the device..."));
                testResult = CurrentDevice.Test();
            });
            if (r == StepResult::Aborted)
                return failed();
            if (testResult != 0 || r == StepResult::Ignored) {
                state = UnknownStateText;
            } else {
                int code = 0;
                r = runStep(box, [&] {
                    fProgress::DisplayStatus(QStringLiteral("Reading the device state..."));
                    code = CurrentDevice.State();
                });
                if (r == StepResult::Aborted)
                    return failed();
                if (r == StepResult::Done && state.isEmpty()) {
                    state = deviceStateText(code);
                    ConfiguredOnline = isConfiguredOnline(code);
                }
            }
        }
    }
    m_echStsBar->setDeviceState(state);

    if (!EnableNvTextBoxes(ConfiguredOnline) || !SelectStartTab() || !ReadInitValues())
        return failed();
    m_echStsBar->setTheAppDevice(CurrentDevice);
    fProgress::unload();
    return true;
}

bool fMain::EnableNvTextBoxes(bool online)
{
    for (const NvCpEntry& row : m_table) {
        TextBox* box = asTextBox(row.Control);
        if (!box || !row.isNv())
            continue;
        box->setEnabled(online);
        if (row.Kind == RowKind::Input)
            box->setBackColor(online ? lns::Colors::WindowBackground : lns::Colors::ButtonFace);
    }
    return true;
}

bool fMain::ReadInitValues()
{
    Hourglass hourglass;
    // Every value of the device from one snapshot, in one read transaction.
    const lns::ReadScope reads(CurrentDevice);
    StepBox box = StepBox::titled(procedureTitle("ReadInitValues"));
    // While the box waits, the device may change: a retry reads it anew.
    box.beforeBox = [&reads] { reads.renew(); };
    readNvsOfRows();
    readCpsOfRows();
    const QString tab = m_tabData->caption();
    const bool markFailures = deviceProfile().readFailure == ReadFailurePolicy::MarkAndLog;
    for (NvCpEntry& row : m_table) {
        TextBox* textBox = asTextBox(row.Control);
        if (!textBox)
            continue;
        const auto read = [&] {
            if (row.isNv()) {
                // The NV is looked up even when its value is not read.
                const lns::NetworkVariable nv = nvOfRow(row);
                // Besides the current tab's NVs, those whose editors go into
                // configuration files: a file holds the device's values.
                const int index = int(&row - m_table.data());
                if (!ConfiguredOnline || (row.Group != tab && !registersRow(deviceProfile().bindings, index)))
                    return;
                fProgress::DisplayStatus(QStringLiteral("Reading Network variable: ") + nv.Name() + QStringLiteral(" ..."));
                textBox->setText(nv.Value());
            } else if (row.Kind == RowKind::Property) {
                const std::optional<lns::ConfigProperty> cp = FindConfigProperty(row.Address);
                if (!cp)
                    throw lns::objectServerError(lns::ErrorCode::NoObject);
                fProgress::DisplayStatus(QStringLiteral("Reading Configuration Property: ") + cp->Name() + QStringLiteral("..."));
                textBox->setText(cp->Value());
            } else {
                return;
            }
            row.LastValue = textBox->text();
        };
        if (markFailures) {
            // A value that cannot be read shows as "?" with one log line; the
            // reading goes on without a box.
            try {
                read();
            } catch (const lns::LnsError& e) {
                textBox->setText(QStringLiteral("?"));
                row.LastValue = textBox->text();
                m_echLog->setLogError(row.Name + QStringLiteral(": ") + e.description());
            }
            continue;
        }
        if (runStep(box, read) == StepResult::Aborted)
            return failed();
    }
    fProgress::unload();
    return true;
}

std::optional<lns::ConfigProperty> fMain::FindConfigProperty(const QString& cpPath)
{
    StepBox box;
    box.text = [](const QString& description, long number) { return description + QLatin1Char(' ') + QString::number(number); };
    std::optional<lns::ConfigProperty> found;
    if (runStep(box, [&] { found = cpFinder().find(cpPath); }) != StepResult::Done)
        return std::nullopt;
    return found;
}

} // namespace fw

// The Device menu's Exit, the file buttons and the sensor tables' Import Tab
// and Export Tab, all through the store controls by member name.
#include "framework/window/fMain.h"

#include "common/FileDialog.h"
#include "common/MessageBox.h"
#include "framework/ActiveProfile.h"
#include "framework/ProcessState.h"
#include "framework/engine/DeviceProfile.h"
#include "platform/controls/EchLog.h"
#include "framework/window/Binding.h"

namespace fw {

namespace {

void invoke(QObject* store, const char* member)
{
    if (store)
        QMetaObject::invokeMethod(store, member, Qt::DirectConnection);
}

} // namespace

void fMain::mnuExit_Click()
{
    endFocusedEdit();
    const int directors = processState().DirectorCount;
    if (directors > 0) {
        const QString question =
            directors == 1
                ? QStringLiteral("A director is using this plug-in.  Exiting may cause the director to experience "
                                 "errors.  Are you sure that you want to exit?")
                : QStringLiteral("There are ") + QString::number(directors)
                      + QStringLiteral(" directors using this plug-in.  Exiting may cause the directors to "
                                       "experience errors.  Are you sure that you want to exit?");
        lns::MessageBoxRequest box;
        box.text = question;
        box.title = profileConstants().pluginName;
        box.buttons = lns::Buttons::YesNo;
        box.defaultButton = 1;   // No
        if (lns::showMessage(box) != lns::Answer::Yes)
            return;
    }
    EndPlugIn();
}

void fMain::Command1_Click()
{
    endFocusedEdit();
    invoke(m_xprinter1, "Save_Click");
}

void fMain::Command2_Click()
{
    endFocusedEdit();
    invoke(m_xprinter1, "Load_Click");
}

void fMain::Command3_Click(int index)
{
    withSensorTable(index, "Load_Click");
}

void fMain::Command4_Click(int index)
{
    withSensorTable(index, "Save_Click");
}

void fMain::withSensorTable(int index, const char* command)
{
    endFocusedEdit();
    if (!MeasureFormat.isEmpty()) {
        lns::showMessage(QStringLiteral("You have to select: \r\n|Device|->|Display mode|->|METRIC|(\u00B0C)\r\n"
                                        "for proceeding file I/O!"));
        return;
    }
    // The table is in the store only for this one command; a refused
    // registration (another control under the same key) loads or saves nothing.
    const SensorTables& tables = deviceProfile().sensorTables;
    const int number = tables.firstIndex + index;
    QObject* table = m_controls.at(tables.array, number);
    if (!table)   // placed as single controls named UCPTSensorTab1 ... rather than as an array
        table = m_controls.at(tables.array + QString::number(number), 0);
    if (!table) {
        m_echLog->setLogError(QStringLiteral("Sensor table %1(%2) is not on this window").arg(tables.array).arg(number));
        return;
    }
    if (!registerWithStore(m_xprinter2, table, true)) {
        m_echLog->setLogError(QStringLiteral("Sensor table %1(%2) could not be registered for the file")
                                  .arg(tables.array).arg(number));
        return;
    }
    struct Deregistration {
        QObject* store;
        QObject* table;
        ~Deregistration() { deregisterFromStore(store, table); }
    } deregistration{m_xprinter2, table};
    invoke(m_xprinter2, command);
}

void fMain::XPrinter_SetDevice(QString& Device, QString& InitDir)
{
    Device = profileConstants().deviceName;
    InitDir = lns::documentsFolder();
}

} // namespace fw

// The Device menu's Exit, the file buttons and the sensor tables' Import Tab
// and Export Tab, all through the store controls by member name.
#include "framework/window/fMain.h"

#include "common/FileDialog.h"
#include "common/MessageBox.h"
#include "framework/ActiveProfile.h"
#include "framework/ProcessState.h"
#include "framework/window/Binding.h"

namespace fw {

namespace {

inline const QString SensorTables = QStringLiteral("UCPTSensorTab");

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
    QObject* table = m_controls.at(SensorTables, index + 1);
    if (!table)   // placed as a single control named UCPTSensorTab1 ... rather than as an array
        table = m_controls.at(SensorTables + QString::number(index + 1), 0);
    if (!registerWithStore(m_xprinter2, table, true))
        return;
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

/*
 * Tests the status bar that shows the command object, the device, its state and a monitor
 * indicator. Values are set by property name or by setter and read back, and the device may be a
 * plain value, an object or a string. The last test measures the labels in bars of decreasing
 * width.
 */
#include "platform/controls/EchStsBar.h"

#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

using namespace lns;

namespace {

// A device as a plain value. It is no QObject, so it has no "Name" property that could be asked
// for.
struct Device {
    QString name;
    QString Name() const { return name; }
};

class NamedObject : public QObject {
public:
    // The class declares no such property, so this call creates a dynamic one on the object.
    NamedObject() { setProperty("Name", QStringLiteral("Sorvik_2")); }
};

TEST(EchStsBar, MembersAreReachedByName)
{
    EchStsBar bar;
    ASSERT_TRUE(bar.setProperty("CommandObjectName", QStringLiteral("Subsystem 1/Sorvik_1")));
    ASSERT_TRUE(bar.setProperty("DeviceState", QStringLiteral("Cnfg Online")));
    ASSERT_TRUE(bar.setProperty("MonitorEnabled", true));
    EXPECT_EQ(bar.property("CommandObjectName").toString(), QStringLiteral("Subsystem 1/Sorvik_1"));
    EXPECT_EQ(bar.property("DeviceState").toString(), QStringLiteral("Cnfg Online"));
    EXPECT_TRUE(bar.property("MonitorEnabled").toBool());
    EXPECT_EQ(bar.monitorText(), QStringLiteral("Monitor on"));
    bar.setMonitorEnabled(false);
    EXPECT_EQ(bar.monitorText(), QStringLiteral("Monitor off"));
}

TEST(EchStsBar, DeviceIsHeldAndShownByItsName)
{
    EchStsBar bar;
    bar.setTheAppDevice(Device{QStringLiteral("Sorvik_1")});
    EXPECT_EQ(bar.deviceName(), QStringLiteral("Sorvik_1"));
    EXPECT_EQ(bar.theAppDevice().value<Device>().name, QStringLiteral("Sorvik_1"));

    NamedObject object;
    // Replaces the plain value held so far by an object pointer. The shown name must change with
    // it, and the property must return the same pointer.
    ASSERT_TRUE(bar.setProperty("TheAppDevice", QVariant::fromValue<QObject*>(&object)));
    EXPECT_EQ(bar.deviceName(), QStringLiteral("Sorvik_2"));
    EXPECT_EQ(bar.property("TheAppDevice").value<QObject*>(), &object);
}

} // namespace

// In a narrow window the names give way: the state and the monitor indicator
// (either of its texts) stay whole, and every panel stays inside the bar.
TEST(EchStsBar, TheShortPanelsStayWholeInANarrowBar)
{
    EchStsBar bar;
    // A fixed family and size keep the text widths from depending on the application's default
    // font.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(9);
    bar.setFont(font);
    bar.setTheAppDevice(QVariant(QStringLiteral("Floor1/A device with a long name")));
    bar.setCommandObjectName(QStringLiteral("Demo/Demo/Floor1/A device with a long name"));
    bar.setDeviceState(QStringLiteral("Cnfg Offline"));
    for (const int width : {600, 400, 300}) {
        bar.resize(width, 17);
        for (const bool monitor : {false, true}) {
            bar.setMonitorEnabled(monitor);
            bar.show();
            // Showing the bar and handling pending events lets the layout settle; geometry read
            // earlier could still belong to the previous width or monitor text.
            QApplication::processEvents();
            for (const char* name : {"state", "monitor"}) {
                auto* pane = bar.findChild<QLabel*>(QString::fromLatin1(name));
                ASSERT_NE(pane, nullptr);
                // The label's inner width must hold the full text, or it would be cut off.
                EXPECT_GE(pane->contentsRect().width(), pane->fontMetrics().horizontalAdvance(pane->text()))
                    << name << " at " << width << ": " << pane->text().toStdString();
            }
            // Covers each label, including those with the long names, which have to shrink instead
            // of pushing others out.
            for (const QLabel* pane : bar.findChildren<QLabel*>())
                EXPECT_TRUE(bar.rect().contains(pane->geometry())) << pane->objectName().toStdString() << width;
        }
    }
}

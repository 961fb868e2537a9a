#include "../composite/CompositeTest.h"
#include "controls/composite/SensorTablePage.h"
#include "controls/composite/UCPTSensorTab.h"
#include "controls/composite/UCPTSensorTabX.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace orvalistest;
using orvalis::SensorTab_;
using orvalis::SensorTabX_;
using orvalis::UCPTSensorTab;
using orvalis::UCPTSensorTabX;

namespace {

// The designer: the page works on tables placed on a form being designed.
struct SensorTablePages : ::testing::Test {
    DesignModeGuard design;
    UCPTSensorTab first;
    UCPTSensorTab second;
    SensorTablePages()
    {
        first.initProperties();
        second.initProperties();
        first.setUcptName(QStringLiteral("UCPTSensorTab_1"));
        first.setLabelSensorType(QStringLiteral("Typ"));
        second.setUcptName(QStringLiteral("UCPTSensorTab_2"));
    }
};

} // namespace

TEST_F(SensorTablePages, OneTableShowsAndTakesAllFiveTexts)
{
    SensorTab_ page;
    page.setSelectedControls({&first});
    EXPECT_TRUE(page.nameBox()->isEnabled());
    EXPECT_EQ(page.nameBox()->text(), QStringLiteral("UCPTSensorTab_1"));
    EXPECT_EQ(page.temperatureBox()->text(), QStringLiteral("Temp..."));
    EXPECT_EQ(page.resistanceBox()->text(), QStringLiteral("Res.."));
    EXPECT_EQ(page.sensorTypeBox()->text(), QStringLiteral("Typ"));
    EXPECT_EQ(page.messTypeBox()->text(), QString());
    EXPECT_FALSE(page.changed()); // filling the boxes is no edit

    page.show();
    page.temperatureBox()->setFocus();
    page.temperatureBox()->selectAll();
    QTest::keyClicks(page.temperatureBox(), QStringLiteral("Temp"));
    EXPECT_TRUE(page.changed());
    page.nameBox()->setText(QStringLiteral("UCPTSensorTab_9"));
    page.resistanceBox()->setText(QStringLiteral("R"));
    page.sensorTypeBox()->setText(QStringLiteral("Sensor"));
    page.messTypeBox()->setText(QStringLiteral("Messart"));
    page.applyChanges();
    EXPECT_FALSE(page.changed());
    EXPECT_EQ(first.ucptName(), QStringLiteral("UCPTSensorTab_9"));
    EXPECT_EQ(first.temperatureLabel(0)->text(), QStringLiteral("Temp[0]"));
    EXPECT_EQ(first.temperatureLabel(9)->text(), QStringLiteral("Temp[9]"));
    EXPECT_EQ(first.resistanceLabel(4)->text(), QStringLiteral("R[4]"));
    EXPECT_EQ(first.labelSensorType(), QStringLiteral("Sensor"));
    EXPECT_EQ(first.messTypeLabel()->text(), QStringLiteral("Messart"));
}

TEST_F(SensorTablePages, SeveralTablesShareTheStemsOnly)
{
    SensorTab_ page;
    page.setSelectedControls({&first, &second});
    EXPECT_FALSE(page.nameBox()->isEnabled());
    EXPECT_EQ(page.nameBox()->text(), QStringLiteral("UCPTSensorTab_1"));
    page.temperatureBox()->setText(QStringLiteral("T"));
    page.resistanceBox()->setText(QStringLiteral("R"));
    page.sensorTypeBox()->setText(QStringLiteral("Sensor"));
    page.messTypeBox()->setText(QStringLiteral("Messart"));
    page.applyChanges();
    EXPECT_EQ(first.ucptName(), QStringLiteral("UCPTSensorTab_1"));
    EXPECT_EQ(second.ucptName(), QStringLiteral("UCPTSensorTab_2"));
    for (UCPTSensorTab* t : {&first, &second}) {
        EXPECT_EQ(t->labelTemperatur(), QStringLiteral("T"));
        EXPECT_EQ(t->labelWiderstand(), QStringLiteral("R"));
    }
    EXPECT_EQ(first.labelSensorType(), QStringLiteral("Sensor"));
    EXPECT_EQ(first.labelMessType(), QStringLiteral("Messart"));
    EXPECT_EQ(second.labelSensorType(), QString());
    EXPECT_EQ(second.labelMessType(), QString());
}

TEST_F(SensorTablePages, EachPageSetsTheStemsOfItsOwnTableType)
{
    UCPTSensorTabX x;
    x.initProperties();
    SensorTabX_ pageX;
    pageX.setSelectedControls({&x, &first});
    pageX.temperatureBox()->setText(QStringLiteral("T"));
    pageX.applyChanges();
    EXPECT_EQ(x.labelTemperatur(), QStringLiteral("T"));
    EXPECT_EQ(first.labelTemperatur(), QStringLiteral("Temp..."));
    EXPECT_EQ(x.ucptName(), QStringLiteral("UCPTSensorTabX_"));

    SensorTab_ page;
    page.setSelectedControls({});
    page.applyChanges(); // nothing selected: nothing to do
    EXPECT_EQ(page.windowTitle(), QStringLiteral("Allgemein"));
    EXPECT_EQ(page.findChild<QLabel*>(QStringLiteral("Label3"))->text(), QStringLiteral("Bezeichner: Widerstand"));
}

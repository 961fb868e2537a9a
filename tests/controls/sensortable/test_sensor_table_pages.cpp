/*
 * Checks the two property pages that edit sensor tables in the designer. A page is given a
 * selection, keeps the tables of its own type, fills its boxes from the first of them and writes
 * the boxes back in applyChanges. The name and the two type texts go to a single table, the
 * temperature and resistance stems to each table kept. The tests also follow a table deleted while
 * selected, and writes refused outside design mode, which leave the page marked as changed.
 */
#include "../composite/CompositeTest.h"
#include "controls/composite/SensorTablePage.h"
#include "controls/composite/UCPTSensorTab.h"
#include "controls/composite/UCPTSensorTabX.h"
#include "support/ScriptedDialogs.h"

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
    // Declared before the tables, so design mode is on before they are built and initialised.
    // Outside it, setLabelSensorType in the constructor would be refused.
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
    // Typed instead of set, because this is the step that must mark the page as changed.
    QTest::keyClicks(page.temperatureBox(), QStringLiteral("Temp"));
    EXPECT_TRUE(page.changed());
    page.nameBox()->setText(QStringLiteral("UCPTSensorTab_9"));
    page.resistanceBox()->setText(QStringLiteral("R"));
    page.sensorTypeBox()->setText(QStringLiteral("Sensor"));
    page.messTypeBox()->setText(QStringLiteral("Messart"));
    page.applyChanges();
    EXPECT_FALSE(page.changed());
    EXPECT_EQ(first.ucptName(), QStringLiteral("UCPTSensorTab_9"));
    // The stem is a prefix: the table appends the row index in brackets to it, so Temp gives
    // Temp[0] to Temp[9].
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
    // With two tables the name is shown but locked, since one name written to both would make them
    // indistinguishable.
    EXPECT_FALSE(page.nameBox()->isEnabled());
    EXPECT_EQ(page.nameBox()->text(), QStringLiteral("UCPTSensorTab_1"));
    page.temperatureBox()->setText(QStringLiteral("T"));
    page.resistanceBox()->setText(QStringLiteral("R"));
    page.sensorTypeBox()->setText(QStringLiteral("Sensor"));
    page.messTypeBox()->setText(QStringLiteral("Messart"));
    page.applyChanges();
    EXPECT_EQ(first.ucptName(), QStringLiteral("UCPTSensorTab_1"));
    EXPECT_EQ(second.ucptName(), QStringLiteral("UCPTSensorTab_2"));
    // The stems reach both tables. The two type texts below reach the first table only, and the
    // second keeps its empty ones.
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
    // The selection holds one table of each type, and the X page may write to x alone. first keeps
    // its default stem although it was selected too.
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

// The designer deletes a selected table and selects nothing new: the page
// writes no table's name into another.
TEST_F(SensorTablePages, ATableThatGoesAwayTakesItsNameWithIt)
{
    // Two situations: the first selected table goes and one is left, or a middle one goes and two
    // are left.
    for (const bool firstGoes : {true, false}) {
        // A plain pointer, because the test itself deletes the table while the page still has it
        // selected.
        auto* gone = new UCPTSensorTab;
        gone->initProperties();
        gone->setUcptName(QStringLiteral("Weg"));
        SensorTab_ page;
        if (firstGoes)
            page.setSelectedControls({gone, &second});
        else
            page.setSelectedControls({&first, gone, &second});
        EXPECT_FALSE(page.nameBox()->isEnabled());
        // No call to the page follows before the checks, so it must notice the deletion by itself,
        // refill its boxes and drop the pointer.
        delete gone;

        const UCPTSensorTab& kept = firstGoes ? second : first;
        // If the first table went, the box must now show the name of second. A box still holding
        // Weg would write the deleted table's name into second on the next apply.
        EXPECT_EQ(page.nameBox()->text(), kept.ucptName()) << firstGoes;
        EXPECT_EQ(page.nameBox()->isEnabled(), firstGoes) << firstGoes; // one table left, or two
        page.temperatureBox()->setText(QStringLiteral("T"));
        EXPECT_TRUE(page.applyChanges());
        EXPECT_EQ(first.ucptName(), QStringLiteral("UCPTSensorTab_1"));
        EXPECT_EQ(second.ucptName(), QStringLiteral("UCPTSensorTab_2"));
        EXPECT_EQ(second.labelTemperatur(), QStringLiteral("T"));
        EXPECT_EQ(page.selectedControls().size(), firstGoes ? 1 : 2);
    }
}

// A selection mixing the two table types (or other controls): each page
// reads from and writes to tables of its own type only.
TEST_F(SensorTablePages, OtherControlsGetNothingFromThePage)
{
    UCPTSensorTabX x;
    x.initProperties();
    x.setLabelSensorType(QStringLiteral("X-Typ"));
    QLabel plain;
    SensorTab_ page;
    // x comes first on purpose: a page that simply read the first selected object would show its
    // X-Typ instead of Typ.
    page.setSelectedControls({&x, &plain, &first});
    EXPECT_TRUE(page.nameBox()->isEnabled()); // one table of the page's type
    EXPECT_EQ(page.nameBox()->text(), QStringLiteral("UCPTSensorTab_1"));
    EXPECT_EQ(page.sensorTypeBox()->text(), QStringLiteral("Typ"));
    EXPECT_EQ(page.selectedControls(), QList<QObject*>{&first});

    page.nameBox()->setText(QStringLiteral("Neu"));
    for (QLineEdit* box : {page.temperatureBox(), page.resistanceBox(), page.sensorTypeBox(), page.messTypeBox()})
        box->setText(QStringLiteral("S"));
    EXPECT_TRUE(page.applyChanges());
    EXPECT_EQ(first.ucptName(), QStringLiteral("Neu"));
    EXPECT_EQ(first.labelTemperatur(), QStringLiteral("S"));
    EXPECT_EQ(first.labelMessType(), QStringLiteral("S"));
    EXPECT_EQ(x.ucptName(), QStringLiteral("UCPTSensorTabX_"));
    EXPECT_EQ(x.labelTemperatur(), QStringLiteral("Temp..."));
    EXPECT_EQ(x.labelSensorType(), QStringLiteral("X-Typ"));
    EXPECT_EQ(x.labelMessType(), QString());
    // Setting an undeclared property by name on a QObject adds it as a dynamic one, so an empty
    // list shows that the page wrote nothing to the label by name.
    EXPECT_TRUE(plain.dynamicPropertyNames().isEmpty());
}

// Outside design mode the tables refuse their label texts: the page stays
// changed and says what was not taken.
TEST_F(SensorTablePages, RefusedWritesLeaveThePageChangedAndAreReported)
{
    SensorTab_ page;
    page.setSelectedControls({&first, &second});
    page.show();
    page.temperatureBox()->setFocus();
    // The key is added after the existing text, which gives the Temp...X expected at the end of
    // the test.
    QTest::keyClicks(page.temperatureBox(), QStringLiteral("X"));
    ASSERT_TRUE(page.changed());

    // Switched off after the page was filled and edited, so that only the writes of applyChanges
    // meet the refusal.
    lns::setDesignMode(false);
    // Must exist before applyChanges, which reports the refusal in a message box; the box is
    // recorded here and can be inspected below.
    lnstest::ScriptedMessageBoxes boxes;
    EXPECT_FALSE(page.applyChanges());
    EXPECT_TRUE(page.changed());
    EXPECT_EQ(first.labelTemperatur(), QStringLiteral("Temp..."));
    ASSERT_EQ(boxes.shown.size(), 1);
    const QString text = boxes.shown[0].text;
    // Each refused write is listed as table name and property name. LabelWiderstand is among them
    // although only the temperature box was edited, so applying writes the other boxes as well.
    for (const char* line : {"UCPTSensorTab_1: LabelTemperatur", "UCPTSensorTab_2: LabelWiderstand",
                             "UCPTSensorTab_1: LabelMessType"})
        EXPECT_TRUE(text.contains(QLatin1String(line))) << line << " in " << text.toStdString();
    // The type texts are never written to the second table, so no refusal of them may be reported
    // for it.
    EXPECT_FALSE(text.contains(QLatin1String("UCPTSensorTab_2: LabelMessType"))) << text.toStdString();
    EXPECT_EQ(boxes.shown[0].icon, lns::Icon::Exclamation);
    EXPECT_EQ(boxes.shown[0].title, QStringLiteral("Allgemein"));

    // Back in design mode the same page applies, and is no longer changed.
    lns::setDesignMode(true);
    // The page kept the typed text through the refusal, so a second apply succeeds without typing
    // again, and no further message box appears.
    EXPECT_TRUE(page.applyChanges());
    EXPECT_FALSE(page.changed());
    EXPECT_EQ(first.labelTemperatur(), QStringLiteral("Temp...X"));
    EXPECT_EQ(boxes.shown.size(), 1);
}

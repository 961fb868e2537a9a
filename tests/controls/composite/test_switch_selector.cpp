/*
 * Checks a selector of four presets, each a pair of level and state, with a switch editor inside
 * it. A text goes through the switch editor, which clamps and formats it, and the resulting level
 * and state decide the option, or -1 where no preset fits. Clicks, applied outside values and
 * leaving a field of the editor raise KeyPress with 0 whatever the option, so a host has to read
 * text or selectedOption to learn the choice. The fixture fixes the comma as decimal mark, on
 * which the expected texts depend.
 */
#include "CompositeTest.h"
#include "controls/composite/SHAPE_SWITCH_4x.h"
#include "controls/editors/SWITCH.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace orvalistest;
using orvalis::SHAPE_SWITCH_4x;

namespace {

// The order of the members matters: locale comes first, so the comma is in force when the selector
// is constructed and until it is destroyed.
struct SwitchSelector : ::testing::Test {
    LocaleGuard locale{QLatin1Char(',')};
    SHAPE_SWITCH_4x selector;
    SwitchSelector() { selector.initProperties(); }
};

} // namespace

TEST_F(SwitchSelector, TextSelectsThePresetOfLevelAndState)
{
    struct Case { QString text; QString reads; int selected; };
    // As whole percent 99,5 counts as 100 and 0,5 as 0, so both find a preset although the text
    // keeps its decimal. A level that cannot be read becomes 0, and the state beside it is still
    // used.
    const Case cases[] = {
        {QStringLiteral("100 1"), QStringLiteral("+100,0 1"), 0},
        {QStringLiteral("0 0"), QStringLiteral("+0,0 0"), 1},
        {QStringLiteral("100 -1"), QStringLiteral("+100,0 -1"), 2},
        {QStringLiteral("0 -1"), QStringLiteral("+0,0 -1"), 3},
        {QStringLiteral("99,5 1"), QStringLiteral("+99,5 1"), 0}, // the level counts as whole percent
        {QStringLiteral("0,5 0"), QStringLiteral("+0,5 0"), 1},
        {QStringLiteral("150 5"), QStringLiteral("+100,0 1"), 0},  // clamped by the switch editor
        {QStringLiteral("50 1"), QStringLiteral("+50,0 1"), -1},
        {QStringLiteral("100 0"), QStringLiteral("+100,0 0"), -1},
        {QStringLiteral("0 1"), QStringLiteral("+0,0 1"), -1},
        {QStringLiteral("x,x 1"), QStringLiteral("+0,0 1"), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        ControlEvents events(&selector);
        EXPECT_TRUE(selector.setText(c.text));
        EXPECT_EQ(selector.text(), c.reads);
        EXPECT_EQ(selector.selectedOption(), c.selected);
        EXPECT_TRUE(events.keys.isEmpty());
        EXPECT_EQ(selector.foreColor(), lns::Colors::Black);
    }
}

TEST_F(SwitchSelector, PointLocaleAndTheStartState)
{
    // Replaces the fixture's comma for this test and stands before s, so that s already starts
    // with the point.
    LocaleGuard point(QLatin1Char('.'));
    SHAPE_SWITCH_4x s;
    s.initProperties();
    EXPECT_EQ(s.selectedOption(), 1); // level 0, state 0
    s.setText(QStringLiteral("99.5 1"));
    EXPECT_EQ(s.text(), QStringLiteral("+99.5 1"));
    EXPECT_EQ(s.selectedOption(), 0);
    s.setText(QStringLiteral("100 1"));
    EXPECT_EQ(s.text(), QStringLiteral("+100.0 1"));
}

TEST_F(SwitchSelector, EmptyTextKeepsTheValueAndItsOption)
{
    selector.setText(QStringLiteral("0 -1"));
    // False tells that nothing was taken; the text and option 3 remain from the call before.
    EXPECT_FALSE(selector.setText(QString()));
    EXPECT_EQ(selector.text(), QStringLiteral("+0,0 -1"));
    EXPECT_EQ(selector.selectedOption(), 3);
}

TEST_F(SwitchSelector, EveryClickRaisesKeyPressZero)
{
    for (int n = 0; n < 4; ++n) {
        SCOPED_TRACE(n);
        // Each round starts anew at level 0, state 0, which is option 1. The click for n = 1
        // therefore hits the option already selected and must raise its KeyPress all the same.
        SHAPE_SWITCH_4x s;
        s.initProperties();
        ControlEvents events(&s);
        s.optionButton(n)->click();
        // The presets read back in the switch editor's format, with sign, one decimal and the
        // fixture's comma.
        const QString expected[] = {QStringLiteral("+100,0 1"), QStringLiteral("+0,0 0"), QStringLiteral("+100,0 -1"),
                                    QStringLiteral("+0,0 -1")};
        EXPECT_EQ(s.text(), expected[n]);
        EXPECT_EQ(s.selectedOption(), n);
        EXPECT_EQ(events.keys, QList<short>{0});
        EXPECT_EQ(s.foreColor(), lns::Colors::Edited);
        EXPECT_EQ(s.buttonColor(), lns::Colors::Edited);
    }
}

TEST_F(SwitchSelector, ADesignedValueBetweenThePresets)
{
    {
        DesignModeGuard design;
        // 50 1 matches none of the four presets, so only the designed value can lead to it.
        selector.setProperty("Value_0", QStringLiteral("50 1"));
    }
    ControlEvents events(&selector);
    selector.optionButton(0)->click();
    EXPECT_EQ(selector.text(), QStringLiteral("+50,0 1"));
    EXPECT_EQ(selector.selectedOption(), 0);
    EXPECT_EQ(events.keys, QList<short>{0});
    // setText goes by the fixed presets and not by Value_0, so the same text that the click sent
    // now selects nothing.
    selector.setText(QStringLiteral("50 1"));
    EXPECT_EQ(selector.selectedOption(), -1);
}

TEST_F(SwitchSelector, ModifyByExtern)
{
    selector.setText(QStringLiteral("100 1"));
    ControlEvents events(&selector);
    // This is exactly what text() returns for 100 1, so nothing is applied and no key is raised.
    EXPECT_TRUE(selector.Modify_byExtern(QStringLiteral("+100,0 1")));
    EXPECT_TRUE(events.keys.isEmpty());
    EXPECT_EQ(selector.foreColor(), lns::Colors::Black);
    EXPECT_TRUE(selector.Modify_byExtern(QStringLiteral("0 -1")));
    EXPECT_EQ(selector.selectedOption(), 3);
    EXPECT_EQ(events.keys, QList<short>{0});
    EXPECT_EQ(selector.foreColor(), selector.switchEditor()->activeColor());
    // The buttons change colour along with the text when an outside value is applied.
    EXPECT_EQ(selector.buttonColor(), lns::Colors::Edited);
    EXPECT_TRUE(selector.Modify_byExtern(QStringLiteral("50 1"))); // no option matches
    EXPECT_EQ(selector.selectedOption(), -1);
    // The second 0 comes although no option matches; there is no -1 as with the level selectors.
    EXPECT_EQ(events.keys, (QList<short>{0, 0}));
    EXPECT_FALSE(selector.Modify_byExtern(QString()));
    EXPECT_EQ(events.keys.size(), 2);
}

TEST_F(SwitchSelector, LeavingTheInnerEditorRaisesZeroAlsoWhenNothingChanged)
{
    selector.setText(QStringLiteral("0 0"));
    selector.show();
    selector.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&selector));
    selector.switchEditor()->valueField()->setFocus();
    QApplication::processEvents();
    // Attached after the field has the focus, so the list begins with the exit itself.
    ControlEvents events(&selector);
    // Nothing was typed, yet the exit alone raises KeyPress.
    selector.switchEditor()->EndEdit();
    EXPECT_EQ(selector.selectedOption(), 1);
    EXPECT_EQ(events.keys, QList<short>{0});
    selector.switchEditor()->valueField()->selectAll();
    QTest::keyClicks(selector.switchEditor()->valueField(), QStringLiteral("100"));
    // Moving on to the other field of the same editor counts as leaving and commits the typed
    // level.
    selector.switchEditor()->stateField()->setFocus(); // leaves the value field
    QApplication::processEvents();
    // The typed level joins the old state 0. No preset has 100 with 0, so option 1 is given up and
    // -1 remains.
    EXPECT_EQ(selector.text(), QStringLiteral("+100,0 0"));
    EXPECT_EQ(selector.selectedOption(), -1);
    EXPECT_EQ(events.keys, (QList<short>{0, 0}));
}

TEST_F(SwitchSelector, OnlyTheValueTextsAreFixedAtRunTime)
{
    ControlEvents events(&selector);
    // Written in user mode, so it is dropped, while the caption, info and visibility below take
    // effect.
    selector.setProperty("Value_2", QStringLiteral("0 0"));
    EXPECT_EQ(selector.property("Value_2").toString(), QStringLiteral("100 -1"));
    selector.setProperty("Caption_2", QStringLiteral("X"));
    selector.setProperty("Info_2", QStringLiteral("Y"));
    EXPECT_EQ(selector.optionButton(2)->text(), QStringLiteral("X"));
    EXPECT_EQ(selector.optionButton(2)->toolTip(), QStringLiteral("Y"));
    selector.setProperty("Visible_3", false);
    EXPECT_TRUE(selector.optionButton(3)->isHidden());
    selector.setProperty("Visible_3", true);
    EXPECT_FALSE(selector.optionButton(3)->isHidden());
    EXPECT_EQ(selector.optionButton(3)->x(), 168); // 2520 twips: hidden buttons keep their places
    // The dropped Value_2 leaves no mark, and each of the two writes to Visible_3 leaves its own.
    EXPECT_EQ(events.marked, (QStringList{QStringLiteral("Caption_2"), QStringLiteral("Info_2"),
                                          QStringLiteral("Visible_3"), QStringLiteral("Visible_3")}));
}

TEST_F(SwitchSelector, ForwardedMembers)
{
    EXPECT_EQ(selector.property("SNVT_Index").toInt(), 95);
    EXPECT_EQ(selector.property("SNVT_Name").toString(), QStringLiteral("SNVT_switch"));
    selector.setText(QStringLiteral("100 1"));
    // The raw level counts in half percent: 100 becomes 200, and the state stays as it is.
    EXPECT_EQ(selector.property("RawValue").toString(), QStringLiteral("200 1"));
    const QStringList lines = selector.descriptor().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[3], QStringLiteral(" see LON :  SNVT_switch (95)").leftJustified(80));
    // Switching the selector off has to reach all four buttons.
    selector.setSelectorEnabled(false);
    for (int n = 0; n < 4; ++n)
        EXPECT_FALSE(selector.optionButton(n)->isEnabled());
    EXPECT_EQ(orvalis::memberHelp(&selector, "Value_2"), QStringLiteral("SNVT_switch - Standardwert"));
    EXPECT_EQ(orvalis::memberHelp(&selector, "Visible_1"), QStringLiteral("Darstellung Button 1"));
}

TEST_F(SwitchSelector, PropertyBag)
{
    SHAPE_SWITCH_4x empty;
    // The defaults must come from readProperties alone, as no initProperties runs here.
    empty.readProperties(lns::PropertyBag{});
    EXPECT_TRUE(empty.selectorEnabled());
    EXPECT_TRUE(empty.monitor());
    for (int n = 0; n < 4; ++n)
        EXPECT_TRUE(empty.optionVisible(n));
    EXPECT_EQ(empty.optionValue(2), QStringLiteral("100 -1"));
    EXPECT_EQ(empty.optionInfo(0), QStringLiteral("Automatik EIN"));
    EXPECT_EQ(empty.optionCaption(3), QStringLiteral("H-AUS"));
    EXPECT_EQ(empty.ucptFormat(), QStringLiteral("UCPTSwitch4x"));
    EXPECT_EQ(empty.ucptName(), QStringLiteral("UCPTSwitch4x"));
    EXPECT_EQ(empty.ucptKennung(), QStringLiteral("0"));

    // The windows' forms: two own captions, every option hidden, no monitor.
    lns::PropertyBag form{{QStringLiteral("Caption_0"), QStringLiteral("EIN")},
                          {QStringLiteral("Caption_1"), QStringLiteral("AUS")},
                          {QStringLiteral("Visible_0"), false}, {QStringLiteral("Visible_1"), false},
                          {QStringLiteral("Visible_2"), false}, {QStringLiteral("Visible_3"), false},
                          {QStringLiteral("Monitor"), false}};
    // Loaded from a form that hides all four options; the writes below then show two of them again
    // at run time.
    SHAPE_SWITCH_4x placed;
    placed.readProperties(form);
    EXPECT_FALSE(placed.optionVisible(2));
    EXPECT_TRUE(placed.innerEditor()->isHidden());
    placed.setProperty("Visible_0", true);
    placed.setProperty("Visible_1", true);
    lns::PropertyBag saved;
    placed.writeProperties(saved);
    // Visible is the default, so the entry is left out even though the loaded form held false; the
    // options still hidden are written.
    EXPECT_FALSE(saved.contains(QStringLiteral("Visible_0")));
    EXPECT_EQ(saved.read(QStringLiteral("Visible_2")), QVariant(false));
    EXPECT_EQ(saved.read(QStringLiteral("Caption_0")), QVariant(QStringLiteral("EIN")));
    EXPECT_EQ(saved.read(QStringLiteral("Monitor")), QVariant(false));
}

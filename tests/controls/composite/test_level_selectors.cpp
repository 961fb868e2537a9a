/*
 * Drives two level selectors, each a set of option buttons with an inner editor, through setText,
 * clicks, Modify_byExtern, leaving the inner editor, named properties and the property bag. A
 * plain setText moves the selection silently and leaves the text black, whereas a click, an
 * applied outside value or an exit from the editor raises KeyPress with an option index, or -1
 * where none is found. Selectors come from newSelector with their defaults set, or are constructed
 * bare and filled by readProperties. A ControlEvents is attached after the preparing calls, so it
 * holds only the signals under test. Option texts are changed under a DesignModeGuard whose block
 * ends before the run-time checks.
 */
#include "CompositeTest.h"
#include "controls/composite/SHAPE_LEVDISC_ON_OFF.h"
#include "controls/composite/SHAPE_LEVDISC_TRIPLE.h"
#include "controls/editors/ControlFactory.h"
#include "controls/editors/LEVDISC.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace orvalistest;
using orvalis::OptionSelector;
using orvalis::SHAPE_LEVDISC_ON_OFF;
using orvalis::SHAPE_LEVDISC_TRIPLE;

namespace {

// Runs initProperties before handing the selector out, because the tests count on the start value:
// ST_OFF with option 1 selected. A selector that is to load a bag is constructed directly, with
// readProperties in the place of this call.
template<typename Selector>
std::unique_ptr<Selector> newSelector()
{
    auto s = std::make_unique<Selector>();
    s->initProperties();
    return s;
}

// Leaves the inner editor after typing a text into its field, as a user does.
void typeIntoInner(OptionSelector& selector, const QString& typed)
{
    // The field takes the keyboard focus only in an active window, so the selector is shown and
    // activated first. The assertion leaves just this helper when the wait fails; the calling test
    // goes on to its own checks.
    selector.show();
    selector.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&selector));
    orvalis::EditField* field = selector.innerEditor()->field();
    field->setFocus();
    QApplication::processEvents();
    // With the old text selected, the typed keys replace it instead of being added to it.
    field->selectAll();
    QTest::keyClicks(field, typed);
    // Called directly, so the exit does not depend on another widget taking the focus.
    selector.innerEditor()->EndEdit();
}

} // namespace

TEST(LevelSelectors, TextSelectsByTheFixedLevelNamesWithoutAnEvent)
{
    // onOff and triple are the option index expected from the two-button and the three-button
    // selector, with -1 for no option. The ST_MED row tells them apart: -1 in the first, 2 in the
    // second.
    struct Case { QString text; QString reads; int onOff; int triple; };
    const Case cases[] = {
        {QStringLiteral("st_on"), QStringLiteral("ST_ON"), 0, 0},
        {QStringLiteral("ST_OFF"), QStringLiteral("ST_OFF"), 1, 1},
        {QStringLiteral("st_med"), QStringLiteral("ST_MED"), -1, 2},
        {QStringLiteral("ST_HIGH"), QStringLiteral("ST_HIGH"), -1, -1},
        {QStringLiteral("ST_LOW"), QStringLiteral("ST_LOW"), -1, -1},
        {QStringLiteral("XYZ"), QStringLiteral("ST_NUL"), -1, -1},
    };
    // An unknown name is accepted too: for XYZ setText returns true, the text reads ST_NUL and no
    // option stays selected.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // Both classes pass the same checks through their common base. The first pair spells out
        // the element type, which the second pair of braces takes over.
        for (const auto& [selector, expected] :
             {std::pair<std::shared_ptr<OptionSelector>, int>{newSelector<SHAPE_LEVDISC_ON_OFF>(), c.onOff},
              {newSelector<SHAPE_LEVDISC_TRIPLE>(), c.triple}}) {
            ControlEvents events(selector.get());
            EXPECT_TRUE(selector->setText(c.text));
            EXPECT_EQ(selector->text(), c.reads);
            EXPECT_EQ(selector->selectedOption(), expected);
            EXPECT_TRUE(events.keys.isEmpty());
            EXPECT_TRUE(events.marked.isEmpty());
            // Black marks a value that came through setText; a click would turn it to Edited.
            EXPECT_EQ(selector->foreColor(), lns::Colors::Black);
        }
    }
}

TEST(LevelSelectors, StartWithTheOffOptionAndEmptyTextKeepsTheValue)
{
    auto s = newSelector<SHAPE_LEVDISC_ON_OFF>();
    EXPECT_EQ(s->text(), QStringLiteral("ST_OFF"));
    EXPECT_EQ(s->selectedOption(), 1);
    s->setText(QStringLiteral("ST_ON"));
    // Empty text is refused with false, unlike an unknown name, and both the text and the option
    // from the call before stay.
    EXPECT_FALSE(s->setText(QString()));
    EXPECT_EQ(s->text(), QStringLiteral("ST_ON"));
    EXPECT_EQ(s->selectedOption(), 0);
}

TEST(LevelSelectors, AClickSendsTheOptionValueAndRaisesItsIndexOnce)
{
    for (int n : {0, 1}) {
        auto s = newSelector<SHAPE_LEVDISC_ON_OFF>();
        // Starts from the other option's value, so the click has to move text and selection: for n
        // = 0 from ST_OFF to ST_ON.
        s->setText(n == 0 ? QStringLiteral("ST_OFF") : QStringLiteral("ST_ON"));
        ControlEvents events(s.get());
        s->optionButton(n)->click();
        EXPECT_EQ(s->text(), s->optionValue(n));
        EXPECT_EQ(s->selectedOption(), n);
        // Comparing the whole list proves that there was one KeyPress and no second one from the
        // change of text or selection. The cast is needed because braces allow no narrowing from
        // int.
        EXPECT_EQ(events.keys, QList<short>{short(n)});
        EXPECT_EQ(s->foreColor(), lns::Colors::Edited);
        EXPECT_EQ(s->buttonColor(), lns::Colors::Edited);
    }
    auto t = newSelector<SHAPE_LEVDISC_TRIPLE>();
    ControlEvents events(t.get());
    t->optionButton(2)->click();
    EXPECT_EQ(t->text(), QStringLiteral("ST_MED"));
    EXPECT_EQ(events.keys, QList<short>{2});
    EXPECT_EQ(t->foreColor(), lns::Colors::Edited);
}

TEST(LevelSelectors, AClickOnAnOptionWithADesignedValueKeepsItSelected)
{
    auto t = newSelector<SHAPE_LEVDISC_TRIPLE>();
    {
        DesignModeGuard design;
        // ST_HIGH is a level that no button stands for by its fixed name, so only the designed
        // value connects it with option 2.
        t->setProperty("Value_2", QStringLiteral("ST_HIGH"));
    }
    ControlEvents events(t.get());
    t->optionButton(2)->click();
    EXPECT_EQ(t->text(), QStringLiteral("ST_HIGH"));
    EXPECT_EQ(t->selectedOption(), 2);
    EXPECT_EQ(events.keys, QList<short>{2});
    // The same text by the other route: setText looks at the fixed level names and not at Value_2,
    // so the selection drops from 2 to -1.
    t->setText(QStringLiteral("ST_HIGH"));
    EXPECT_EQ(t->selectedOption(), -1);
}

TEST(LevelSelectors, ModifyByExternAppliesADifferingValue)
{
    // key counts only where applied is true; the 0 in the first row is never compared.
    struct Case { QString from; QString given; bool applied; int selected; short key; };
    const Case cases[] = {
        {QStringLiteral("ST_OFF"), QStringLiteral("st_off"), false, 1, 0},
        {QStringLiteral("ST_ON"), QStringLiteral("ST_OFF"), true, 1, 1},
        {QStringLiteral("ST_OFF"), QStringLiteral("st_on"), true, 0, 0},
        {QStringLiteral("ST_OFF"), QStringLiteral("ST_LOW"), true, -1, -1},
        {QStringLiteral("ST_OFF"), QStringLiteral("nonsense"), true, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.from + QLatin1String(" <- ") + c.given).toStdString());
        auto s = newSelector<SHAPE_LEVDISC_ON_OFF>();
        s->setText(c.from);
        ControlEvents events(s.get());
        // True means that the value was not refused. It is also returned for st_off on ST_OFF,
        // where letter case makes no difference and nothing is applied.
        EXPECT_TRUE(s->Modify_byExtern(c.given));
        EXPECT_EQ(s->selectedOption(), c.selected);
        EXPECT_EQ(events.keys, c.applied ? QList<short>{c.key} : QList<short>{});
        // An applied outside value takes the inner editor's activeColor, while a click is checked
        // against Colors::Edited.
        EXPECT_EQ(s->foreColor(), c.applied ? s->innerEditor()->activeColor() : lns::Colors::Black);
    }
    auto t = newSelector<SHAPE_LEVDISC_TRIPLE>();
    t->setText(QStringLiteral("ST_ON"));
    ControlEvents events(t.get());
    EXPECT_TRUE(t->Modify_byExtern(QStringLiteral("ST_MED")));
    EXPECT_EQ(t->selectedOption(), 2);
    EXPECT_EQ(events.keys, QList<short>{2});
    // The level is already ST_MED, so the count stays at 1 instead of rising to 2.
    EXPECT_TRUE(t->Modify_byExtern(QStringLiteral("st_med")));
    EXPECT_EQ(events.keys.size(), 1);
}

TEST(LevelSelectors, ModifyByExternWithAnEmptyTextIsNoEdit)
{
    auto s = newSelector<SHAPE_LEVDISC_ON_OFF>();
    ControlEvents events(s.get());
    EXPECT_FALSE(s->Modify_byExtern(QString()));
    EXPECT_EQ(s->text(), QStringLiteral("ST_OFF"));
    EXPECT_TRUE(events.keys.isEmpty());
    // Refused names the member that turned the value down, which lets a host tell a refusal from
    // an equal value that raised nothing.
    EXPECT_EQ(events.refused, QStringList{QStringLiteral("Modify_byExtern")});
    EXPECT_EQ(s->foreColor(), lns::Colors::Black);
}

TEST(LevelSelectors, ModifyByExternFindsItsKeyByTheValueTexts)
{
    // The selection follows the fixed names, the key the options' own values
    // with letter case counting.
    auto s = newSelector<SHAPE_LEVDISC_ON_OFF>();
    {
        DesignModeGuard design;
        s->setProperty("Value_1", QStringLiteral("st_off"));
    }
    // Moves away from ST_OFF first; an equal value would not be applied and would raise no key at
    // all.
    s->setText(QStringLiteral("ST_ON"));
    ControlEvents events(s.get());
    // Option 1 is selected by its fixed name, but the search for the key compares ST_OFF with the
    // values ST_ON and st_off, matches neither and sends -1.
    s->Modify_byExtern(QStringLiteral("ST_OFF"));
    EXPECT_EQ(s->selectedOption(), 1);
    EXPECT_EQ(events.keys, QList<short>{-1});
}

TEST(LevelSelectors, LeavingTheInnerEditorSelectsAndRaisesTheIndex)
{
    auto s = newSelector<SHAPE_LEVDISC_TRIPLE>();
    ControlEvents events(s.get());
    typeIntoInner(*s, QStringLiteral("st_med"));
    EXPECT_EQ(s->text(), QStringLiteral("ST_MED"));
    EXPECT_EQ(s->selectedOption(), 2);
    EXPECT_EQ(events.keys, QList<short>{2});
    EXPECT_EQ(s->buttonColor(), lns::Colors::ButtonText); // no colour change for the buttons
    // Drops the first key, so the next list shows the second exit alone.
    events.clear();
    // ST_LOW is a valid level without a button: the selection empties and KeyPress still comes,
    // with -1.
    typeIntoInner(*s, QStringLiteral("ST_LOW"));
    EXPECT_EQ(s->selectedOption(), -1);
    EXPECT_EQ(events.keys, QList<short>{-1});
}

TEST(LevelSelectors, OptionTextsAreWrittenInDesignModeOnly)
{
    auto s = newSelector<SHAPE_LEVDISC_ON_OFF>();
    ControlEvents events(s.get());
    // In user mode the writes are dropped without a PropertyChanged, and the defaults read back
    // below.
    for (const char* member : {"Value_0", "Info_0", "Caption_1"})
        s->setProperty(member, QStringLiteral("X"));
    EXPECT_EQ(s->property("Value_0").toString(), QStringLiteral("ST_ON"));
    EXPECT_EQ(s->property("Info_0").toString(), QStringLiteral("EIN"));
    EXPECT_EQ(s->property("Caption_1").toString(), QStringLiteral("AUS"));
    EXPECT_TRUE(events.marked.isEmpty());
    {
        DesignModeGuard design;
        for (const char* member : {"Value_0", "Info_0", "Caption_1"})
            s->setProperty(member, QStringLiteral("X"));
    }
    // The three kinds of text land in different places: the value is what a click sends, the info
    // becomes the button's tooltip and the caption its label.
    EXPECT_EQ(s->optionValue(0), QStringLiteral("X"));
    EXPECT_EQ(s->optionButton(0)->toolTip(), QStringLiteral("X"));
    EXPECT_EQ(s->optionButton(1)->text(), QStringLiteral("X"));
    // One mark for each write, in the order of writing, and none left over from the dropped writes
    // above.
    EXPECT_EQ(events.marked, (QStringList{QStringLiteral("Value_0"), QStringLiteral("Info_0"), QStringLiteral("Caption_1")}));

    auto t = newSelector<SHAPE_LEVDISC_TRIPLE>();
    t->setProperty("Value_2", QStringLiteral("ST_LOW"));
    EXPECT_EQ(t->property("Value_2").toString(), QStringLiteral("ST_MED"));
}

TEST(LevelSelectors, ForwardedMembers)
{
    auto s = newSelector<SHAPE_LEVDISC_ON_OFF>();
    ControlEvents events(s.get());
    // One switch reaches the inner field and both buttons, so no part stays usable alone.
    s->setProperty("Enabled", false);
    EXPECT_FALSE(s->property("Enabled").toBool());
    EXPECT_FALSE(s->innerEditor()->fieldEnabled());
    EXPECT_FALSE(s->optionButton(0)->isEnabled());
    EXPECT_FALSE(s->optionButton(1)->isEnabled());
    // The top bit is set, so the number is written and read as unsigned; it does not fit a signed
    // 32-bit int.
    s->setProperty("ForeColor", 0x80000012u);
    EXPECT_EQ(s->property("ForeColor").toUInt(), 0x80000012u);
    s->setProperty("UCPT_Name", QStringLiteral("nciInvrtOut"));
    EXPECT_EQ(s->innerEditor()->ucptName(), QStringLiteral("nciInvrtOut"));
    // Three properties were written but only two are marked: the ForeColor write raises no
    // PropertyChanged.
    EXPECT_EQ(events.marked, (QStringList{QStringLiteral("Enabled"), QStringLiteral("UCPT_Name")}));
    s->setText(QStringLiteral("ST_ON"));
    EXPECT_EQ(s->property("RawValue").toString(), QStringLiteral("4"));
    EXPECT_EQ(s->property("SNVT_Index").toInt(), 22);
    EXPECT_EQ(s->property("SNVT_Name").toString(), QStringLiteral("SNVT_lev_disc"));
    EXPECT_EQ(s->property("UCPT_Descriptor").toString(), orvalis::LEVDISC().descriptor());
    // The leading space belongs to the expected help text.
    EXPECT_EQ(orvalis::memberHelp(s.get(), "Value_1"), QStringLiteral(" SNVT_switch - Standardwert"));
}

TEST(LevelSelectors, MonitorShowsTheInnerEditorAlsoFromTheBag)
{
    auto s = newSelector<SHAPE_LEVDISC_ON_OFF>();
    ControlEvents events(s.get());
    s->setProperty("Monitor", false);
    // isHidden reports an explicit hide even though the selector was never shown; isVisible would
    // be false here in either case.
    EXPECT_TRUE(s->innerEditor()->isHidden());
    EXPECT_FALSE(s->property("Monitor").toBool());
    EXPECT_EQ(events.marked, QStringList{QStringLiteral("Monitor")});

    // No initProperties here: readProperties alone has to apply Monitor to the inner editor.
    SHAPE_LEVDISC_ON_OFF loaded;
    loaded.readProperties(lns::PropertyBag{{QStringLiteral("Monitor"), false}});
    EXPECT_TRUE(loaded.innerEditor()->isHidden());
}

// A window that places the selector narrower than its inner editor's place
// shows the options alone: no sliver of the editor's frame beside them.
TEST(LevelSelectors, TheInnerEditorShowsOnlyWhereItFitsWhole)
{
    auto s = newSelector<SHAPE_LEVDISC_ON_OFF>();
    s->show();
    const QRect place = s->innerEditor()->geometry();
    // QRect::right() is the last pixel inside, so one more is the smallest width that holds the
    // editor. A place of x 168 and width 105 ends at 272 and needs 273.
    s->resize(place.right() + 1, s->height());
    QApplication::processEvents();
    EXPECT_FALSE(s->innerEditor()->isHidden());
    // Leaves only five pixels of the editor's place, which is too little, so it is hidden as a
    // whole.
    s->resize(place.left() + 5, s->height());
    QApplication::processEvents();
    EXPECT_TRUE(s->innerEditor()->isHidden());
    s->resize(place.right() + 1, s->height());
    QApplication::processEvents();
    EXPECT_FALSE(s->innerEditor()->isHidden()) << "Monitor still asks for it";
}

TEST(LevelSelectors, LayoutInTwips)
{
    auto t = newSelector<SHAPE_LEVDISC_TRIPLE>();
    // At 15 twips to a pixel, 5010 / 15 = 334.
    EXPECT_EQ(t->width(), 334); // 5010 twips
    // Option 2 covers x 112 to 168 and the inner editor starts at 168, so the two share one pixel
    // column.
    EXPECT_EQ(t->optionButton(2)->geometry(), QRect(112, 0, 57, 21));
    EXPECT_EQ(t->innerEditor()->geometry(), QRect(168, 0, 105, 21));
    t->show(); // a hidden widget hears of its size only when shown
    // Only the height changes; buttons and inner editor both follow it.
    t->resize(t->width(), 30);
    EXPECT_EQ(t->optionButton(0)->height(), 30);
    EXPECT_EQ(t->innerEditor()->height(), 30);
}

TEST(LevelSelectors, PropertyBag)
{
    SHAPE_LEVDISC_TRIPLE empty;
    // An empty bag has to yield the complete set of defaults, the selected option included.
    empty.readProperties(lns::PropertyBag{});
    EXPECT_TRUE(empty.selectorEnabled());
    EXPECT_TRUE(empty.monitor());
    EXPECT_EQ((QStringList{empty.optionValue(0), empty.optionValue(1), empty.optionValue(2)}),
              (QStringList{QStringLiteral("ST_ON"), QStringLiteral("ST_OFF"), QStringLiteral("ST_MED")}));
    EXPECT_EQ(empty.optionInfo(2), QStringLiteral("TRI"));
    EXPECT_EQ(empty.optionCaption(1), QStringLiteral("AUS"));
    EXPECT_EQ(empty.ucptFormat(), QStringLiteral("UCPTLevDiscOnOff"));
    EXPECT_EQ(empty.ucptName(), QStringLiteral("UCPTLevDiscOnOff_"));
    EXPECT_EQ(empty.ucptKennung(), QStringLiteral("0"));
    EXPECT_FALSE(empty.ucptOption());
    EXPECT_EQ(empty.selectedOption(), 1);

    auto s = newSelector<SHAPE_LEVDISC_ON_OFF>();
    lns::PropertyBag fresh;
    s->writeProperties(fresh);
    // Only Enabled is written when everything stands at its default, so a bag lists little more
    // than what differs.
    EXPECT_EQ(fresh.names(), QStringList{QStringLiteral("Enabled")});
    {
        DesignModeGuard design;
        s->setProperty("Caption_0", QStringLiteral("R"));
        s->setProperty("Info_1", QStringLiteral("voltage"));
    }
    // Monitor and the Kennung can be set outside design mode, unlike the caption and info above.
    s->setMonitor(false);
    s->setUcptKennung(QStringLiteral("7"));
    s->setText(QStringLiteral("ST_ON")); // not stored
    lns::PropertyBag saved;
    s->writeProperties(saved);
    EXPECT_FALSE(saved.contains(QStringLiteral("Text")));
    SHAPE_LEVDISC_ON_OFF loaded;
    loaded.readProperties(saved);
    EXPECT_EQ(loaded.optionCaption(0), QStringLiteral("R"));
    EXPECT_EQ(loaded.optionInfo(1), QStringLiteral("voltage"));
    EXPECT_FALSE(loaded.monitor());
    EXPECT_EQ(loaded.ucptKennung(), QStringLiteral("7"));
    // The loaded selector starts at ST_OFF although ST_ON was showing when the bag was written.
    EXPECT_EQ(loaded.text(), QStringLiteral("ST_OFF"));

    // The lower-case name with its prefix finds the class as well. The pointer comes back raw, and
    // the unique_ptr takes over deleting it.
    std::unique_ptr<QWidget> made(orvalis::createControl(QStringLiteral("orvalis.shape_levdisc_triple")));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->property("Caption_2").toString(), QStringLiteral("TRI"));
}

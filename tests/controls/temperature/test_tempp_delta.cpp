/*
 * Drives the TEMPP_DELTA editor through its public face: Text, display switch, range limits,
 * leaving the field, outside changes and stored properties. Two units are at work: Text speaks the
 * system unit, while the field, RangeMin and RangeMax speak the display unit, and conversion
 * between them uses the factor 1.8 with no offset. Values beyond the type range of -273.17 to
 * 327.66 are cut to its ends, and 327.67 stands for an invalid value. Where events are counted,
 * the recorder is created after the preparing steps, so that these leave no trace in it.
 */
#include "TemperatureTest.h"
#include "controls/editors/ControlFactory.h"
#include "controls/editors/TEMPP_DELTA.h"

#include <QLabel>

using namespace orvalistest;
using orvalis::TEMPP_DELTA;

// The columns begin with system format, display format, the text set, the field's content and Text
// read back. The field shows at least one decimal, Text two. With display "#US", 21.37 × 1.8 is
// 38.466 and shows as +38.47. A number too large for the fixed-point type counts as unreadable and
// gives the invalid value, not the maximum. In the point locale the comma is skipped, so 12,5 is
// read as 125.
TEST(TEMPP_DELTA, TextInEachUnitSystem)
{
    checkTextCases<TEMPP_DELTA>(pointLocale(), {
        {"", "", "21.5", "+21.5", "+21.50", Normal, "+21.50"},
        {"", "", "21.25", "+21.25", "+21.25", Normal, "+21.25"},
        {"", "", "21.125", "+21.12", "+21.12", Normal, "+21.12"}, // ties to even
        {"", "", "21.135", "+21.14", "+21.14", Normal, "+21.14"},
        {"", "", "-3.25", "-3.25", "-3.25", Normal, "-3.25"},
        {"", "", "0", "+0.0", "+0.00", Normal, "+0.00"},
        {"", "", "400", "+327.66", "+327.66", Warning, nullptr},
        {"", "", "-300", "-273.17", "-273.17", Warning, nullptr},
        {"", "", "327.67", "+327.67", "+327.67", Warning, "+327.67"}, // the invalid value
        {"", "", "abc", "+327.67", "+327.67", Warning, "+327.67"},
        {"", "", "99999999999999999999", "+327.67", "+327.67", Warning, "+327.67"},
        {"", "", "12,5", "+125.0", "+125.00", Normal, "+125.00"},
        {"", "#US", "10", "+18.0", "+10.00", Normal, "+10.00"},
        {"", "#US", "21.37", "+38.47", "+21.37", Normal, "+21.37"},
        {"", "#US", "327.67", "+589.81", "+327.67", Warning, "+327.67"},
        {"", "#US", "abc", "+589.81", "+327.67", Warning, "+327.67"},
        {"", "#US", "327.66", "+589.79", "+327.66", Normal, "+327.66"},
        {"", "#US_diff", "20", "+36.0", "+20.00", Normal, "+20.00"}, // never the +68.0 of a temperature
        {"SCPTminDeltaTemp#US", "", "18", "+10.0", "+18.00", Normal, "+18.00"},
        {"#US", "", "589.81", "+327.67", "+589.81", Warning, "+589.81"},
        {"#US", "", "600", "+327.66", "+589.79", Warning, nullptr},
        {"#US", "#US", "38.47", "+38.47", "+38.47", Normal, "+38.47"},
    });
    checkTextCases<TEMPP_DELTA>(commaLocale(), {
        {"", "", "21,5", "+21,5", "+21,50", Normal, "+21,50"},
        {"", "#US", "21,37", "+38,47", "+21,37", Normal, "+21,37"},
    });
}

TEST(TEMPP_DELTA, NewEditor)
{
    LocaleGuard guard(pointLocale());
    // Made by its full name; the property bag test uses the bare class name, and the factory
    // accepts both. No parent is given, so the pointer owns the widget.
    std::unique_ptr<QWidget> widget(orvalis::createControl(QStringLiteral("Orvalis.TEMPP_DELTA")));
    auto* editor = qobject_cast<TEMPP_DELTA*>(widget.get());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->field()->fieldText(), QStringLiteral("+0.0"));
    EXPECT_EQ(editor->unitLabel()->text(), QStringLiteral("°C"));
    EXPECT_EQ(editor->text(), QStringLiteral("+0.00"));
    EXPECT_EQ(editor->rawValue(), QStringLiteral("+0.00"));
    EXPECT_EQ(editor->property("SNVT_Index").toInt(), 105);
    EXPECT_EQ(editor->property("SNVT_Name").toString(), QStringLiteral("SNVT_temp_p"));
    EXPECT_EQ(editor->ucptFormat(), QStringLiteral("UCPTTemppDelta"));
    EXPECT_EQ(editor->ucptName(), QStringLiteral("UCPTTemppDelta_"));
    EXPECT_DOUBLE_EQ(editor->rangeMin().toDouble(), -273.17);
    EXPECT_DOUBLE_EQ(editor->rangeMax().toDouble(), 327.66);
    EXPECT_EQ(editor->size(), QSize(100, 19)); // 1500 × 285 twips
    EXPECT_EQ(editor->field()->maxLength(), 8);
    editor->show();
    EXPECT_EQ(editor->field()->toolTip(), QStringLiteral(" SYS-mode:[] -273.17...327.66 DSP-mode:[] -273.17...327.66"
                                                         " Resolution:0.01 InvalidVal:327.67"));
    const QStringList lines = descriptorLines(editor->descriptor());
    // Asserted, since lines[3] is read next; its 29 characters and 51 spaces fill a line of 80.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[3], QStringLiteral(" see LON :  SNVT_temp_p (105)") + QString(51, QLatin1Char(' ')));
    EXPECT_EQ(editor->descriptor().size(), 410);
    // QString() equals any empty string, so null and empty help both pass.
    for (const char* member : {"UCPT_Option", "UCPT_Name", "UCPT_Descriptor", "Text", "RangeMax", "ForeColor",
                               "SNVT_Index", "SNVT_Name"})
        EXPECT_EQ(orvalis::memberHelp(editor, member), QString()) << member;
}

TEST(TEMPP_DELTA, EmptyTextOnlyResetsTheBackground)
{
    LocaleGuard guard(pointLocale());
    auto editor = boundEditor<TEMPP_DELTA>("", "");
    // Sets the clamped value and the warning colour first; otherwise the reset to Normal could not
    // be seen.
    editor->setText(QStringLiteral("400"));
    EditorEvents events(editor.get());
    // Empty text is refused with false and leaves the field as it was, unlike an emptied field on
    // leaving, which gives the invalid value.
    EXPECT_FALSE(editor->setText(QString()));
    EXPECT_EQ(editor->field()->fieldText(), QStringLiteral("+327.66"));
    EXPECT_EQ(editor->backColor(), Normal);
    EXPECT_TRUE(events.changes.isEmpty());
    EXPECT_TRUE(events.marked.isEmpty());
}

TEST(TEMPP_DELTA, DisplayUnitSwitch)
{
    LocaleGuard guard(pointLocale());
    auto editor = boundEditor<TEMPP_DELTA>("", "");
    editor->setText(QStringLiteral("21.37"));
    editor->setVisFormat(QStringLiteral("#US"));
    EXPECT_EQ(editor->field()->fieldText(), QStringLiteral("+38.47"));
    EXPECT_EQ(editor->unitLabel()->text(), QStringLiteral("°F"));
    EXPECT_DOUBLE_EQ(editor->rangeMin().toDouble(), -491.71);
    EXPECT_DOUBLE_EQ(editor->rangeMax().toDouble(), 589.79);
    EXPECT_EQ(editor->text(), QStringLiteral("+21.37"));
    editor->setVisFormat(QString());
    EXPECT_DOUBLE_EQ(editor->rangeMin().toDouble(), -273.17);
    EXPECT_DOUBLE_EQ(editor->rangeMax().toDouble(), 327.66);
    EXPECT_EQ(editor->field()->fieldText(), QStringLiteral("+21.37"));

    // For a difference "#US_diff" is reduced to "#US", and in a text with both suffixes "#SI"
    // wins, though it stands last here.
    editor->setVisFormat(QStringLiteral("#US_diff"));
    EXPECT_EQ(editor->visFormat(), QStringLiteral("#US"));
    editor->setVisFormat(QStringLiteral("#US and #SI"));
    EXPECT_EQ(editor->visFormat(), QStringLiteral("#SI"));
    editor->setUcptFormat(QStringLiteral("SCPTminDeltaTemp#US"));
    EXPECT_EQ(editor->sysFormat(), QStringLiteral("#US"));
    EXPECT_EQ(editor->ucptFormat(), QStringLiteral("SCPTminDeltaTemp#US"));
    EXPECT_EQ(editor->text(), QStringLiteral("+38.47")); // the shown number, now taken in °F

    // A narrowed range keeps its temperatures, rounded to hundredths.
    auto narrowed = boundEditor<TEMPP_DELTA>("", "");
    narrowed->setRangeMax(100);
    narrowed->setRangeMin(-10.01);
    narrowed->setVisFormat(QStringLiteral("#US"));
    // -10.01 × 1.8 is -18.018, so the limit itself is rounded and not just its display.
    EXPECT_DOUBLE_EQ(narrowed->rangeMin().toDouble(), -18.02);
    EXPECT_DOUBLE_EQ(narrowed->rangeMax().toDouble(), 180);
    // The narrowed limits appear in the DSP part alone; the SYS part keeps the full type range.
    // The invalid value is given in the display unit.
    EXPECT_EQ(narrowed->field()->toolTip(), QStringLiteral(" SYS-mode:[] -273.17...327.66 DSP-mode:[#US] -18.02...180"
                                                           " Resolution:0.01 InvalidVal:589.81"));
}

// A RangeMax below the type minimum becomes that minimum plus one, -273.17 + 1 = -272.17; a
// RangeMin above the type maximum becomes the maximum less one. In the first row 150 after 100
// ends at the type maximum, not at 150.
TEST(TEMPP_DELTA, RangeLimits)
{
    checkRangeCases<TEMPP_DELTA>({
        {"", {{"RangeMax", 100}, {"RangeMax", 150}}, -273.17, 327.66},
        {"", {{"RangeMax", -300}}, -273.17, -272.17},
        {"", {{"RangeMin", 400}}, 326.66, 327.66},
        {"", {{"RangeMin", -300}}, -273.17, 327.66},
        {"", {{"RangeMax", 100.125}}, -273.17, 100.12}, // hundredths, ties to even
        {"", {{"RangeMin", 50}, {"RangeMax", 20}}, 50, -272.17}, // at or below RangeMin
        {"#US", {{"RangeMax", 1000}}, -491.71, 589.79},
        {"#US", {{"RangeMax", -500}}, -491.71, -490.71},
        {"#US", {{"RangeMin", 600}}, 588.79, 589.79},
    });
}

// 200 lies inside the type range but above RangeMax, so the value is cut without the warning
// colour, and the change event reports +100.00 instead of the 200 that was set.
TEST(TEMPP_DELTA, SubRangeClampByTextKeepsTheNormalLookAndCarriesTheLimit)
{
    LocaleGuard guard(pointLocale());
    auto editor = boundEditor<TEMPP_DELTA>("", "");
    editor->setRangeMax(100);
    EditorEvents events(editor.get());
    editor->setText(QStringLiteral("200"));
    EXPECT_EQ(editor->field()->fieldText(), QStringLiteral("+100.0"));
    EXPECT_EQ(editor->backColor(), Normal);
    EXPECT_EQ(events.changes, QStringList{QStringLiteral("+100.00")});
}

// A valid entry stays as typed: 21.375 remains in the field while the value becomes +21.38, a tie
// rounded to even. In the last row the limit is 100 °F, handed on as 100 / 1.8 = 55.56 °C.
TEST(TEMPP_DELTA, LeavingTheField)
{
    checkLeaveCases<TEMPP_DELTA>("", {
        {"", nullptr, "400", "+327.66", Warning, "+327.66"},
        {"", nullptr, "-300", "-273.17", Warning, "-273.17"},
        {"", nullptr, "", "+327.67", Warning, "+327.67"},
        {"", nullptr, "abc", "+327.67", Warning, "+327.67"},
        {"", nullptr, "327.67", "+327.67", Warning, "+327.67"},
        {"#US", nullptr, "abc", "+589.81", Warning, "+327.67"},
        {"", nullptr, "21.5", "21.5", Normal, "+21.50"},
        {"", nullptr, "21.375", "21.375", Normal, "+21.38"},
        // Outside RangeMin..RangeMax the field shows the limit Text hands on.
        {"", "100", "200", "+100.0", Normal, "+100.00"},
        {"#US", "100", "200", "+100.0", Normal, "+55.56"},
    });
}

TEST(TEMPP_DELTA, ModifyByExtern)
{
    LocaleGuard guard(pointLocale());
    auto editor = boundEditor<TEMPP_DELTA>("", "");
    editor->setText(QStringLiteral("21.5"));
    EditorEvents events(editor.get());
    EXPECT_TRUE(editor->Modify_byExtern(QStringLiteral("21.5")));
    // 21.504 rounds to the present 21.50, so it is accepted as no change and raises no key event.
    EXPECT_TRUE(editor->Modify_byExtern(QStringLiteral("21.504")));
    EXPECT_TRUE(events.keys.isEmpty());
    // Unreadable text is refused here and leaves the field alone, where Text would show the
    // invalid value.
    EXPECT_FALSE(editor->Modify_byExtern(QStringLiteral("abc")));
    EXPECT_EQ(editor->field()->fieldText(), QStringLiteral("+21.5"));
    EXPECT_TRUE(events.keys.isEmpty());

    EXPECT_TRUE(editor->Modify_byExtern(QStringLiteral("22")));
    EXPECT_EQ(editor->field()->fieldText(), QStringLiteral("+22.0"));
    EXPECT_EQ(editor->foreColor(), lns::ColorNumber(255));
    EXPECT_EQ(events.keys, QList<short>{0});

    // The value is cut to the type maximum as with Text, but the background stays Normal.
    EXPECT_TRUE(editor->Modify_byExtern(QStringLiteral("400")));
    EXPECT_EQ(editor->field()->fieldText(), QStringLiteral("+327.66"));
    EXPECT_EQ(editor->backColor(), Normal);
    EXPECT_TRUE(events.changes.isEmpty());
}

TEST(TEMPP_DELTA, PropertyBag)
{
    LocaleGuard guard(pointLocale());
    auto editor = boundEditor<TEMPP_DELTA>("SCPTminDeltaTemp#SI", "#US");
    editor->setRangeMax(100);
    lns::PropertyBag bag;
    editor->writeProperties(bag);
    EXPECT_TRUE(bag.contains(QStringLiteral("Font")));
    // Text is not stored, so the loaded editor below starts at +0.0.
    EXPECT_FALSE(bag.contains(QStringLiteral("Text")));
    EXPECT_EQ(bag.read(QStringLiteral("Vis_Format")).toString(), QStringLiteral("#US"));
    EXPECT_EQ(bag.read(QStringLiteral("Sys_Format")).toString(), QStringLiteral("#SI"));
    // Limits are stored as they stand in the display unit and must be loaded without conversion:
    // RangeMax 100 means 100 °F before and after.
    EXPECT_DOUBLE_EQ(bag.read(QStringLiteral("RangeMin")).toDouble(), -491.71);

    // The stored UCPT_Format is kept as it is; the system unit comes from Sys_Format.
    bag.write(QStringLiteral("UCPT_Format"), QStringLiteral("SCPTminDeltaTemp#US"));
    std::unique_ptr<QWidget> widget(orvalis::createControl(QStringLiteral("TEMPP_DELTA"), nullptr, &bag));
    auto* loaded = qobject_cast<TEMPP_DELTA*>(widget.get());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->sysFormat(), QStringLiteral("#SI"));
    EXPECT_EQ(loaded->ucptFormat(), QStringLiteral("SCPTminDeltaTemp#US"));
    EXPECT_EQ(loaded->visFormat(), QStringLiteral("#US"));
    EXPECT_DOUBLE_EQ(loaded->rangeMax().toDouble(), 100);
    EXPECT_DOUBLE_EQ(loaded->rangeMin().toDouble(), -491.71);
    EXPECT_EQ(loaded->unitLabel()->text(), QStringLiteral("°F"));
    EXPECT_EQ(loaded->field()->fieldText(), QStringLiteral("+0.0"));
    loaded->setText(QStringLiteral("327.67"));
    EXPECT_EQ(loaded->field()->fieldText(), QStringLiteral("+589.81")); // the display unit's invalid value
}

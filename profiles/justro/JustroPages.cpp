/*
 * Lays out the five tabs as lists of placed labels, boxes and editors. Each row of tableRows()
 * gets a label and a text box on the page of its tab; where an editor shows the value, the box is
 * placed hidden. Rows are addressed by table index and editors by array name and element, so both
 * have to agree with bindingList().
 */
#include "JustroPages.h"

#include "JustroTable.h"
#include "framework/engine/PagePlacements.h"

namespace justro {

namespace {

using fw::editorAt;

// The labels start left of the lines so that the longest names fit the dialog
// font before the value column.
constexpr int LabelLeft = 120, LabelWidth = 1665, ValueLeft = 1800, Height = 285;
// The right boxes end at 5160 + 1095 = 6255 twips, level with the selectors, which end at 1800 +
// 4455.
constexpr int RightLabelLeft = 3600, RightLabelWidth = 1500, RightBoxLeft = 5160, BoxWidth = 1095;
// A counter ends at 1800 + 1695 = 3495, short of the right labels at 3600, so both fit on one
// line, as at 2160 on the channel tabs.
constexpr int SelectorWidth = 4455, CountWidth = 1695;

// The label of a row that the window never shows.
fw::PagePlacement hiddenLabel(int row)
{
    // The final false hides the label, so its position at 0, 0 covers nothing.
    return fw::rowLabel(tableRows(), row, 0, 0, 1200, fw::RowLabelHeight, false);
}

// The line under the tab captions of a channel tab: one array for both.
fw::PagePlacement channelLine(int index)
{
    // The index is the element of Line4: 0 on the first channel tab, 1 on the second.
    return fw::place(fw::ControlClass::Line, QStringLiteral("Line4"), index, 240, 600, 6120, 15);
}

// A switch selector of a contact pair or relay contact: "close" and "open".
fw::PagePlacement selector(int index, int top, const char* closed, const char* opened)
{
    return editorAt("SHAPE_SWITCH_4x", "SHAPE_SWITCH_4x1", index, ValueLeft, top, SelectorWidth, Height,
                    {{"Monitor", false},
                     {"Caption_0", "close"},
                     {"Caption_1", "open"},
                     {"Info_0", closed},
                     {"Info_1", opened},
                     {"Visible_0", false},
                     {"Visible_1", false},
                     {"Visible_2", false},
                     {"Visible_3", false}});
}

// Elements 0 and 1 edit UCPTModus with a range up to 1; elements 2 and 3 edit nviOutput1c and
// nviOutput2c with a range up to 2.
fw::PagePlacement counter(int index, int top, int rangeMax, const QString& toolTip)
{
    fw::PagePlacement p = editorAt("COUNT", "COUNT1", index, ValueLeft, top, CountWidth, Height,
                                   {{"RangeMax", rangeMax}, {"Text", "0"}});
    p.toolTip = toolTip;
    return p;
}

// A row and its value control, on the left or the right column.
QVector<fw::PagePlacement> shown(int row, int top, bool right = false, int boxWidth = BoxWidth)
{
    const int labelLeft = right ? RightLabelLeft : LabelLeft;
    const int labelWidth = right ? RightLabelWidth : LabelWidth;
    const int boxLeft = right ? RightBoxLeft : ValueLeft;
    // Label and box come back as one list, which a page appends in a single step.
    return {fw::rowLabel(tableRows(), row, labelLeft, top, labelWidth, Height),
            fw::rowBox(tableRows(), row, boxLeft, top, boxWidth, Height)};
}

fw::WindowPage informationPage()
{
    fw::WindowPage page{QStringLiteral("Information"), {}};
    auto& c = page.controls;
    c << fw::lineAt("Line1", 240, 600, 6120) << fw::rowLabel(tableRows(), 3, LabelLeft, 720, LabelWidth, Height)
      << editorAt("TIMESEC", "TIMESEC1", -1, ValueLeft, 720, 1365, Height);
    for (int row : {0, 1, 2})
        c << hiddenLabel(row) << fw::hiddenBox(tableRows(), row);
    // TIMESEC1 shows this row's value, so the box is hidden although the label is visible.
    c << fw::hiddenBox(tableRows(), 3);
    return page;
}

fw::WindowPage digitalInPage()
{
    fw::WindowPage page{QStringLiteral("DigIn"), {}};
    auto& c = page.controls;
    // The BitMask text below is the same as DirectionMask, which the binding uses; a change to the
    // editable bits has to reach both.
    c << fw::lineAt("Line2", 240, 600, 6120) << fw::rowLabel(tableRows(), 11, LabelLeft, 720, LabelWidth, Height)
      << editorAt("SHAPE_STATE_X", "SHAPE_STATE_X1", -1, ValueLeft, 720, 4695, Height,
                  {{"Height", 255}, {"BitMask", "1,1,1,1,1,1,0,0,0,0,0,0,0,0,0,0"}})
      << shown(10, 1080, false, 4620);
    // Rows 4 to 9 run down in steps of 360, from 1440 to 3240 for nvoIn_switch6. The state word,
    // row 10, stands above them at 1080 although it follows them in the table.
    for (int k = 0; k < 6; ++k)
        c << shown(4 + k, 1440 + 360 * k);
    c << fw::hiddenBox(tableRows(), 11);
    return page;
}

fw::WindowPage digitalOutPage()
{
    fw::WindowPage page{QStringLiteral("DigOut"), {}};
    auto& c = page.controls;
    c << fw::lineAt("Line3", 240, 600, 6120) << fw::rowLabel(tableRows(), 12, LabelLeft, 720, LabelWidth, Height)
      << selector(0, 720, "contact pair S1-S1 closed", "contact pair S1-S1 opened") << shown(14, 1080)
      << fw::rowLabel(tableRows(), 13, LabelLeft, 1680, LabelWidth, Height)
      << selector(1, 1680, "contact pair S2-S2 closed", "contact pair S2-S2 opened") << shown(15, 2040)
      << fw::hiddenBox(tableRows(), 12) << fw::hiddenBox(tableRows(), 13);
    return page;
}

// The two channel tabs place their lines at 2160 and 2520 differently.
fw::WindowPage channel1Page()
{
    fw::WindowPage page{QStringLiteral("Channel 1"), {}};
    auto& c = page.controls;
    c << channelLine(0) << fw::rowLabel(tableRows(), 16, LabelLeft, 720, LabelWidth, Height)
      << selector(2, 720, "relay contact 11-14 is closed", "relay contact 11-14 is opened") << shown(18, 1080)
      << fw::rowLabel(tableRows(), 17, LabelLeft, 1440, LabelWidth, Height)
      << selector(3, 1440, "relay contact 11-24 is closed", "relay contact 11-24 is opened") << shown(19, 1800)
      << fw::rowLabel(tableRows(), 22, LabelLeft, 2160, LabelWidth, Height)
      << counter(2, 2160, 2, QStringLiteral("sequence of manual factory setting")) << shown(21, 2160, true)
      << shown(23, 2520) << shown(20, 2520, true) << fw::rowLabel(tableRows(), 24, LabelLeft, 3000, LabelWidth, Height)
      << counter(0, 3000, 1, QStringLiteral("sequence of the manual control switch"));
    // These are the rows shown by a selector or counter; the other five rows of the channel have
    // visible boxes from shown().
    for (int row : {16, 17, 22, 24})
        c << fw::hiddenBox(tableRows(), row);
    return page;
}

// Row numbers are those of the first channel plus 9, but the positions are not a plain copy: row
// 32 stands right at 2160, where the first channel has row 21, the counterpart of row 30.
fw::WindowPage channel2Page()
{
    fw::WindowPage page{QStringLiteral("Channel 2"), {}};
    auto& c = page.controls;
    c << channelLine(1) << fw::rowLabel(tableRows(), 25, LabelLeft, 720, LabelWidth, Height)
      << selector(4, 720, "relay contact 11-34 is closed", "relay contact 11-34 is opened") << shown(27, 1080)
      << fw::rowLabel(tableRows(), 26, LabelLeft, 1440, LabelWidth, Height)
      << selector(5, 1440, "relay contact 11-44 is closed", "relay contact 11-44 is opened") << shown(28, 1800)
      << fw::rowLabel(tableRows(), 31, LabelLeft, 2160, LabelWidth, Height)
      << counter(3, 2160, 2, QStringLiteral(" [relay contact 0: 11-14-24 open")) << shown(32, 2160, true)
      << shown(29, 2520) << shown(30, 2520, true) << fw::rowLabel(tableRows(), 33, LabelLeft, 3000, LabelWidth, Height)
      << counter(1, 3000, 1, QStringLiteral("sequence of the manual control switch "));
    for (int row : {25, 26, 31, 33})
        c << fw::hiddenBox(tableRows(), row);
    return page;
}

} // namespace

const QVector<fw::WindowPage>& windowPages()
{
    static const QVector<fw::WindowPage> pages{informationPage(), digitalInPage(), digitalOutPage(), channel1Page(),
                                               channel2Page()};
    return pages;
}

} // namespace justro

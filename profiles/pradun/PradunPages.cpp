/*
 * Lays out the information page and one page per digital output, taking labels and boxes from the
 * device table by row number. Each of the 36 rows gets one label and one box, shown or not, while
 * the editors lie where the user enters values. Control names and array indexes have to match the
 * binding list, which looks for the same editors. The finished pages are built once and then
 * shared.
 */
#include "PradunPages.h"

#include "PradunTable.h"
#include "framework/engine/PagePlacements.h"

namespace pradun {

namespace {

using fw::editorAt;

// The labels start left of the lines so that the longest names fit the dialog
// font before the value column.
constexpr int LabelLeft = 120, LabelWidth = 1665, ValueLeft = 1800, Height = 285;
// Top of line k, counted from 0: line(3) is 720 + 1080 = 1800.
int line(int k) { return 720 + 360 * k; }

// The label of a row that the window never shows.
fw::PagePlacement hiddenLabel(int row)
{
    return fw::rowLabel(tableRows(), row, 0, 0, 1200, fw::RowLabelHeight, false);
}

fw::WindowPage informationPage()
{
    // The ZEV selector is never shown, yet stays in configuration files.
    fw::PagePlacement zev = editorAt("SHAPE_LEVDISC_ON_OFF", "SHAPE_LEVDISC_ON_OFF1", -1, ValueLeft, line(2), 2655,
                                     Height,
                                     {{"Monitor", false},
                                      {"Caption_0", "ON"},
                                      {"Caption_1", "OFF"},
                                      {"Info_0", "activate ZEV object"},
                                      {"Info_1", "deactivate ZEV object"}});
    // The placement is made like that of a visible editor and then switched off, so its binding
    // still finds a control.
    zev.visible = false;
    fw::WindowPage page{QStringLiteral("Information"), {}};
    // A reference, so that what is added below ends up in the page; a copy would leave the page
    // empty.
    auto& c = page.controls;
    c << fw::lineAt("Line1", 240, 600, 6120) << fw::rowLabel(tableRows(), 3, LabelLeft, line(0), LabelWidth, Height)
      << editorAt("TIMESEC", "TIMESEC1", 0, ValueLeft, line(0), 1365, Height)
      << fw::rowLabel(tableRows(), 4, LabelLeft, line(1), LabelWidth, Height)
      << editorAt("SHAPE_STATE_X", "SHAPE_STATE_X1", -1, ValueLeft, line(1), 4695, Height, {{"Height", 255}})
      << zev;
    // Rows 3 and 4 are left out because their labels are already placed above, in view. The boxes
    // of all eight rows are hidden, as the next loop shows.
    for (int row : {0, 1, 2, 5, 6, 7})
        c << hiddenLabel(row);
    for (int row : {0, 1, 2, 3, 4, 5, 6, 7})
        c << fw::hiddenBox(tableRows(), row);
    return page;
}

// Channel n: the switch and percent inputs and the two CPs of the percent
// input on editors, the three feedback outputs in boxes below them.
fw::WindowPage channelPage(int n)
{
    // First row of output n, after eight information rows and seven per earlier output: n = 3
    // gives 8 + 14 = 22, and the page covers rows 22 to 28.
    const int b = 8 + 7 * (n - 1);
    // Only the lower limit is set; the upper one stays as the editor has it.
    const lns::PropertyBag percent{{"RangeMin", "0"}};
    fw::WindowPage page{QStringLiteral("DigOut %1").arg(n), {}};
    auto& c = page.controls;
    // Indexes for output 2: switch 1, percent input 1, drive time 2 and default scale 5. Drive
    // time is not shifted down by one because TIMESEC1 element 0 is on the information page;
    // default scale uses the second group of four in LEVPERCENT1.
    c << fw::lineAt(QStringLiteral("Line%1").arg(n + 1), 240, 600, 6120)
      << fw::rowLabel(tableRows(), b, LabelLeft, line(0), LabelWidth, Height)
      << editorAt("SHAPE_SWITCH_4x", "SHAPE_SWITCH_4x1", n - 1, ValueLeft, line(0), 4575, Height,
                  {{"Caption_0", "On"},
                   {"Caption_1", "Off"},
                   {"Info_0", "Channel ON"},
                   {"Info_1", "Channel OFF"},
                   {"Visible_0", false},
                   {"Visible_1", false},
                   {"Visible_2", false},
                   {"Visible_3", false}})
      << fw::rowLabel(tableRows(), b + 1, LabelLeft, line(1), LabelWidth, Height)
      << editorAt("LEVPERCENT", "LEVPERCENT1", n - 1, ValueLeft, line(1), 1365, Height, percent)
      << fw::rowLabel(tableRows(), b + 2, LabelLeft, line(2), LabelWidth, Height)
      << editorAt("TIMESEC", "TIMESEC1", n, ValueLeft, line(2), 1365, Height)
      << fw::rowLabel(tableRows(), b + 3, LabelLeft, line(3), LabelWidth, Height)
      << editorAt("LEVPERCENT", "LEVPERCENT1", n + 3, ValueLeft, line(3), 1365, Height, percent);
    // The feedback rows b + 4 to b + 6 start at 2400 rather than at line(4), which is 2160, and so
    // leave a gap below the editors.
    for (int k = 0; k < 3; ++k)
        c << fw::rowLabel(tableRows(), b + 4 + k, LabelLeft, 2400 + 360 * k, LabelWidth, Height)
          << fw::rowBox(tableRows(), b + 4 + k, ValueLeft, 2400 + 360 * k, 1095, Height);
    // The four rows with editors still need a box each. These are invisible, so they can all lie
    // on one spot.
    for (int row : {b, b + 1, b + 2, b + 3})
        c << fw::rowBox(tableRows(), row, ValueLeft, 3480, 1095, Height, false);
    return page;
}

} // namespace

const QVector<fw::WindowPage>& windowPages()
{
    static const QVector<fw::WindowPage> pages = [] {
        QVector<fw::WindowPage> p{informationPage()};
        for (int n = 1; n <= 4; ++n)
            p << channelPage(n);
        return p;
    }();
    return pages;
}

} // namespace pradun

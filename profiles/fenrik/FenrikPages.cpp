/*
 * Builds the information page and, with one function for all channels, the four output pages. Row
 * numbers and element indexes link the controls to tableRows() and bindings(). Each table row gets
 * one label and one box; the box is hidden where an editor shows the value or the row is not
 * shown.
 */
#include "FenrikPages.h"

#include "FenrikTable.h"
#include "framework/engine/PagePlacements.h"

namespace fenrik {

namespace {

using fw::PagePlacement;
using fw::WindowPage;

constexpr int Height = 285;
// Labels end at 240 + 1500 = 1740, which leaves 60 twips before the values.
constexpr int LabelLeft = 240, LabelWidth = 1500, ValueLeft = 1800;
constexpr int TimeWidth = 1335, SwitchWidth = 4335, InvertWidth = 1695, BoxWidth = 1075;

PagePlacement label(int row, int top) { return fw::rowLabel(tableRows(), row, LabelLeft, top, LabelWidth, Height); }

PagePlacement hiddenLabel(int row) { return fw::rowLabel(tableRows(), row, 0, 0, LabelWidth, Height, false); }

PagePlacement timeEditor(int index, int top)
{
    return fw::editorAt(QStringLiteral("TIMESEC"), QStringLiteral("TIMESEC1"), index, ValueLeft, top, TimeWidth);
}

// Pages count from 0 but line names from 1: the information page has Line1, channel 4 has Line5.
PagePlacement line(int page) { return fw::lineAt(QStringLiteral("Line%1").arg(page + 1), 240, 600, 6120); }

WindowPage informationPage()
{
    WindowPage page{QStringLiteral("Information"), {}};
    page.controls << line(0) << label(3, 720) << timeEditor(0, 720);
    for (int row : {0, 1, 2, 4, 5, 6})
        page.controls << hiddenLabel(row);
    // Row 3 is included here but not in the loop above: its label is visible, while its value
    // stands in the time editor.
    for (int row = 0; row <= 6; ++row)
        page.controls << fw::hiddenBox(tableRows(), row);
    return page;
}

// Output channel n: the switching input, the two settings of its feedback,
// then the feedback and the manual feedback as text.
WindowPage channelPage(int n)
{
    // Channel 3 starts at row 17. Its selectors are element n - 1 = 2, but its time editor is
    // element n = 3, because element 0 is the maximum send time.
    const int r = 7 + 5 * (n - 1);
    WindowPage page{QStringLiteral("DO %1").arg(n), {}};
    page.controls << line(n) << label(r, 720)
                  << fw::editorAt(QStringLiteral("SHAPE_SWITCH_4x"), QStringLiteral("SHAPE_SWITCH_4x1"), n - 1,
                                  ValueLeft, 720, SwitchWidth, Height, switchSelectorDesign())
                  << label(r + 2, 1080)
                  << fw::editorAt(QStringLiteral("SHAPE_LEVDISC_ON_OFF"), QStringLiteral("SHAPE_LEVDISC_ON_OFF1"),
                                  n - 1, ValueLeft, 1080, InvertWidth, Height, invertSelectorDesign())
                  << label(r + 3, 1440) << timeEditor(n, 1440)
                  << label(r + 1, 2040) << fw::rowBox(tableRows(), r + 1, ValueLeft, 2040, BoxWidth, Height)
                  << label(r + 4, 2400) << fw::rowBox(tableRows(), r + 4, ValueLeft, 2400, BoxWidth, Height);
    // The switching input, inversion and delay time, whose values stand in editors; the two
    // feedback rows already have visible boxes.
    for (int row : {r, r + 2, r + 3})
        page.controls << fw::hiddenBox(tableRows(), row);
    return page;
}

} // namespace

// All four channels share these values.
lns::PropertyBag switchSelectorDesign()
{
    return {{"Monitor", false},
            {"Caption_0", "A-ON"},
            {"Info_0", "automatic mode on"},
            {"Caption_1", "A-OFF"},
            {"Info_1", "automatic mode off"},
            {"Visible_0", false},
            {"Visible_1", false},
            {"Visible_2", false},
            {"Visible_3", false}};
}

lns::PropertyBag invertSelectorDesign()
{
    return {{"Monitor", false},
            {"Caption_0", "open"},
            {"Info_0", "contact open"},
            {"Caption_1", "close"},
            {"Info_1", "contact close"}};
}

const QVector<fw::WindowPage>& windowPages()
{
    static const QVector<fw::WindowPage> pages = [] {
        // The information page goes first, so channel n is at index n, in the order of the tab
        // captions.
        QVector<fw::WindowPage> p{informationPage()};
        for (int n = 1; n <= 4; ++n)
            p << channelPage(n);
        return p;
    }();
    return pages;
}

} // namespace fenrik

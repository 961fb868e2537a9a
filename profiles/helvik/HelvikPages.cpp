#include "HelvikPages.h"

#include "HelvikTable.h"
#include "framework/engine/PagePlacements.h"

namespace helvik {

namespace {

using fw::PagePlacement;
using fw::WindowPage;

// Two columns: labels, then value controls; the on/off selectors start
// further left, so their labels are narrower.
struct Column {
    int label, value, selector;
};
constexpr Column Columns[] = {{240, 1800, 1560}, {3480, 5040, 4800}};
constexpr int Height = 285;
constexpr int LabelWidth = 1500, SelectorLabelWidth = 1260;
constexpr int TimeWidth = 1335, SwitchWidth = 4335, InvertWidth = 1695, BoxWidth = 1075, StateWidth = 3015;
// One group of three lines, and the step to the next group.
constexpr int FirstTop = 720, LineStep = 360, GroupStep = 1320;

PagePlacement label(int row, const Column& c, int top, int width = LabelWidth)
{
    return fw::rowLabel(tableRows(), row, c.label, top, width, Height);
}

PagePlacement box(int row, const Column& c, int top, int width = BoxWidth)
{
    return fw::rowBox(tableRows(), row, c.value, top, width, Height);
}

PagePlacement timeEditor(int index, const Column& c, int top)
{
    return fw::editorAt(QStringLiteral("TIMESEC"), QStringLiteral("TIMESEC1"), index, c.value, top, TimeWidth);
}

PagePlacement line(int number) { return fw::lineAt(QStringLiteral("Line%1").arg(number), 240, 600, 6120); }

void addHiddenBoxes(WindowPage& page, std::initializer_list<int> rows)
{
    for (int row : rows)
        page.controls << fw::hiddenBox(tableRows(), row);
}

WindowPage informationPage()
{
    WindowPage page{QStringLiteral("Information"), {}};
    page.controls << line(1) << label(3, Columns[0], FirstTop) << timeEditor(0, Columns[0], FirstTop);
    for (int row : {0, 1, 2})
        page.controls << fw::rowLabel(tableRows(), row, 0, 0, LabelWidth, Height, false);
    addHiddenBoxes(page, {0, 1, 2, 3});
    return page;
}

// Inputs 1 and 2 in the left column, 3 and 4 in the right: the minimum send
// time, the inversion, the switch output; the state word below them.
WindowPage inputPage()
{
    WindowPage page{QStringLiteral("DigIn"), {}};
    page.controls << line(2);
    for (int n = 1; n <= 4; ++n) {
        const int r = 4 + 3 * (n - 1);
        const Column& c = Columns[(n - 1) / 2];
        const int top = FirstTop + ((n - 1) % 2) * GroupStep;
        page.controls << label(r + 1, c, top) << timeEditor(n, c, top)
                      << label(r + 2, c, top + LineStep, SelectorLabelWidth)
                      << fw::editorAt(QStringLiteral("SHAPE_LEVDISC_ON_OFF"), QStringLiteral("SHAPE_LEVDISC_ON_OFF1"),
                                      n - 1, c.selector, top + LineStep, InvertWidth, Height, invertSelectorDesign())
                      << label(r, c, top + 2 * LineStep) << box(r, c, top + 2 * LineStep);
    }
    page.controls << label(16, Columns[0], 3240) << box(16, Columns[0], 3240, StateWidth);
    addHiddenBoxes(page, {5, 6, 8, 9, 11, 12, 14, 15});
    return page;
}

// Two outputs one below the other: the input on its switch selector, the
// feedback's delay time, the feedback. `firstRow` is the first input's row,
// `firstSwitch` and `firstTime` the first elements of the editors.
WindowPage outputPage(const QString& tab, int lineNumber, int firstRow, int firstSwitch, int firstTime)
{
    WindowPage page{tab, {}};
    page.controls << line(lineNumber);
    const Column& c = Columns[0];
    for (int j = 0; j < 2; ++j) {
        const int input = firstRow + j, feedback = firstRow + 2 + 2 * j, delay = feedback + 1;
        const int top = FirstTop + j * GroupStep;
        page.controls << label(input, c, top)
                      << fw::editorAt(QStringLiteral("SHAPE_SWITCH_4x"), QStringLiteral("SHAPE_SWITCH_4x1"),
                                      firstSwitch + j, c.value, top, SwitchWidth, Height,
                                      switchSelectorDesign(firstSwitch + j))
                      << label(delay, c, top + LineStep) << timeEditor(firstTime + j, c, top + LineStep)
                      << label(feedback, c, top + 2 * LineStep) << box(feedback, c, top + 2 * LineStep);
    }
    addHiddenBoxes(page, {firstRow, firstRow + 1, firstRow + 3, firstRow + 5});
    return page;
}

} // namespace

lns::PropertyBag switchSelectorDesign(int element)
{
    const bool relay = element >= 2;
    lns::PropertyBag design{{"Monitor", false},
                            {"Caption_0", "active"},
                            {"Info_0", relay ? "relay activated" : "digital output activated"},
                            {"Caption_1", "release"},
                            {"Info_1", relay ? "relay released" : "digital output released"},
                            {"Visible_0", false},
                            {"Visible_1", false},
                            {"Visible_2", false},
                            {"Visible_3", false}};
    // The second relay's form stores this tip with two blanks.
    if (element == 3)
        design.write(QStringLiteral("Info_1"), QStringLiteral("relay  released"));
    return design;
}

lns::PropertyBag invertSelectorDesign()
{
    return {{"Monitor", false},
            {"Caption_0", "open"},
            {"Info_0", "Open input contact"},
            {"Caption_1", "close"},
            {"Info_1", "Close input contact"}};
}

const QVector<fw::WindowPage>& windowPages()
{
    static const QVector<fw::WindowPage> pages{
        informationPage(),
        inputPage(),
        outputPage(QStringLiteral("DigOut"), 3, 17, 0, 5),
        outputPage(QStringLiteral("Relay"), 4, 23, 2, 7),
    };
    return pages;
}

} // namespace helvik

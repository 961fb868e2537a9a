#include "HelvikPages.h"

#include "HelvikTable.h"
#include "profiles/shared/PageBuilder.h"

namespace helvik {

namespace {

// Two columns: labels, then value controls; the on/off selectors start
// further left.
struct Column {
    int label, value, selector;
};
constexpr Column Columns[] = {{240, 1800, 1560}, {3480, 5040, 4800}};
// Labels reach to 60 twips before their value control.
constexpr int LabelWidth = 1500, SelectorLabelWidth = 1260;
constexpr int TimeWidth = 1335, SwitchWidth = 4335, InvertWidth = 1695, BoxWidth = 1075, StateWidth = 3015;
// One group of three lines, and the gap to the next group.
constexpr int FirstTop = 720, LineStep = 360, GroupStep = 1320;

const QString Time = QStringLiteral("TIMESEC");
const QString TimeArray = QStringLiteral("TIMESEC1");

fw::WindowPage informationPage()
{
    profiles::PageBuilder b(tableRows(), QStringLiteral("Information"));
    b.line(QStringLiteral("Line1"), 240, 600, 6120)
        .label(3, Columns[0].label, FirstTop, LabelWidth)
        .editor(Time, TimeArray, 0, Columns[0].value, FirstTop, TimeWidth)
        .hiddenLabels({0, 1, 2})
        .hiddenBoxes({0, 1, 2, 3});
    return b.page();
}

// Inputs 1 and 2 in the left column, 3 and 4 in the right: the minimum send
// time, the inversion, the switch output; the state word below them.
fw::WindowPage inputPage()
{
    profiles::PageBuilder b(tableRows(), QStringLiteral("DigIn"));
    b.line(QStringLiteral("Line2"), 240, 600, 6120);
    for (int n = 1; n <= 4; ++n) {
        const int r = 4 + 3 * (n - 1);
        const Column& c = Columns[(n - 1) / 2];
        const int top = FirstTop + ((n - 1) % 2) * GroupStep;
        b.label(r + 1, c.label, top, LabelWidth)
            .editor(Time, TimeArray, n, c.value, top, TimeWidth)
            .label(r + 2, c.label, top + LineStep, SelectorLabelWidth)
            .editor(QStringLiteral("SHAPE_LEVDISC_ON_OFF"), QStringLiteral("SHAPE_LEVDISC_ON_OFF1"), n - 1, c.selector,
                    top + LineStep, InvertWidth, invertSelectorDesign())
            .label(r, c.label, top + 2 * LineStep, LabelWidth)
            .box(r, c.value, top + 2 * LineStep, BoxWidth);
    }
    b.label(16, Columns[0].label, 3240, LabelWidth)
        .box(16, Columns[0].value, 3240, StateWidth)
        .hiddenBoxes({5, 6, 8, 9, 11, 12, 14, 15});
    return b.page();
}

// Two outputs one below the other: the input on its switch selector, the
// feedback's delay time, the feedback. `firstRow` is the first input's row,
// `firstSwitch` and `firstTime` the first elements of the editors.
fw::WindowPage outputPage(const QString& tab, int line, int firstRow, int firstSwitch, int firstTime)
{
    profiles::PageBuilder b(tableRows(), tab);
    b.line(QStringLiteral("Line%1").arg(line), 240, 600, 6120);
    const Column& c = Columns[0];
    for (int j = 0; j < 2; ++j) {
        const int input = firstRow + j, feedback = firstRow + 2 + 2 * j, delay = feedback + 1;
        const int top = FirstTop + j * GroupStep;
        b.label(input, c.label, top, LabelWidth)
            .editor(QStringLiteral("SHAPE_SWITCH_4x"), QStringLiteral("SHAPE_SWITCH_4x1"), firstSwitch + j, c.value,
                    top, SwitchWidth, switchSelectorDesign(firstSwitch + j))
            .label(delay, c.label, top + LineStep, LabelWidth)
            .editor(Time, TimeArray, firstTime + j, c.value, top + LineStep, TimeWidth)
            .label(feedback, c.label, top + 2 * LineStep, LabelWidth)
            .box(feedback, c.value, top + 2 * LineStep, BoxWidth);
    }
    b.hiddenBoxes({firstRow, firstRow + 1, firstRow + 3, firstRow + 5});
    return b.page();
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

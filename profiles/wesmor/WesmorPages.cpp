#include "WesmorPages.h"

#include "WesmorTable.h"
#include "framework/engine/PagePlacements.h"

namespace wesmor {

namespace {

using fw::PagePlacement;
using fw::WindowPage;

constexpr int Height = 285;
constexpr int LineStep = 360;
constexpr int LabelWidth = 1500;
constexpr int FeedbackBoxWidth = 1000;

PagePlacement label(int row, int left, int top)
{
    return fw::rowLabel(tableRows(), row, left, top, LabelWidth, Height);
}

PagePlacement box(int row, int left, int top)
{
    return fw::rowBox(tableRows(), row, left, top, FeedbackBoxWidth, Height);
}

// A row the page holds without showing it: its box until the binding.
PagePlacement hiddenBox(int row)
{
    return fw::hiddenBox(tableRows(), row);
}

PagePlacement editor(const char* cls, const char* array, int index, int left, int top, int width,
                     const lns::PropertyBag& design = {})
{
    return fw::editorAt(QString::fromLatin1(cls), QString::fromLatin1(array), index, left, top, width, Height, design);
}

// The setpoints of channel 1 reach 150 %; every other percent editor 100 %.
PagePlacement percentEditor(int index, int left, int top)
{
    const bool wide = index == 4 || index == 8 || index == 12;
    return editor("LEVPERCENT", "LEVPERCENT1", index, left, top, 1380,
                  {{"RangeMax", wide ? 150 : 100}, {"RangeMin", 0}});
}

// The fixed-value switch: options 0 and 1 keep the selector's own values.
PagePlacement fixedValueSelector(int index, int left, int top)
{
    return editor("SHAPE_SWITCH_4x", "SHAPE_SWITCH_4x1", index, left, top, 4095,
                  {{"Caption_0", "x,x 1"},
                   {"Caption_1", "x,x 0"},
                   {"Info_0", "output = SCPmaxSetpoint"},
                   {"Info_1", "output = nviAnalog OR nviOutput"},
                   {"Visible_0", false},
                   {"Visible_1", false},
                   {"Visible_2", false},
                   {"Visible_3", false}});
}

WindowPage informationPage()
{
    WindowPage page{QStringLiteral("Information"), {}};
    // TIMESEC1 is one control, not an array.
    page.controls << label(3, 240, 600) << editor("TIMESEC", "TIMESEC1", -1, 1800, 600, 1335) << hiddenBox(3);
    for (int row : {0, 1, 2})
        page.controls << fw::rowLabel(tableRows(), row, 0, 0, LabelWidth, Height, false) << hiddenBox(row);
    return page;
}

// Channel n: the switch input and the two feedbacks on the first lines, a
// frame with the percent input and its limits, a frame with the fixed value
// and its setpoint. Controls inside a frame stand at the frame's corner plus
// their own position.
WindowPage channelPage(int n)
{
    const int b = 4 + 8 * (n - 1);
    WindowPage page{QStringLiteral("UOut %1").arg(n), {}};
    auto& c = page.controls;
    const int top = 600;
    c << label(b + 3, 240, top) << editor("SWITCH", "SWITCH1", n - 1, 1800, top, 1620)
      << label(b + 7, 3600, top) << box(b + 7, 5160, top)
      << label(b + 6, 3600, top + LineStep) << box(b + 6, 5160, top + LineStep);

    const int fx = 240, fy = 1380;
    c << fw::frameAt(QStringLiteral("Frame%1").arg(2 * n - 1), fx, fy, 6375, 1335);
    const int analogRows[] = {b, b + 1, b + 2};
    const int analogEditors[] = {n - 1, 3 + n, 7 + n};
    for (int i = 0; i < 3; ++i)
        c << label(analogRows[i], fx + 120, fy + 240 + i * LineStep)
          << percentEditor(analogEditors[i], fx + 1680, fy + 240 + i * LineStep);

    const int gy = 2820;
    c << fw::frameAt(QStringLiteral("Frame%1").arg(2 * n), fx, gy, 6375, 975)
      << label(b + 4, fx + 120, gy + 240) << fixedValueSelector(n - 1, fx + 1680, gy + 240)
      << label(b + 5, fx + 120, gy + 240 + LineStep) << percentEditor(11 + n, fx + 1680, gy + 240 + LineStep);

    for (int row : {b, b + 1, b + 2, b + 3, b + 4, b + 5})
        c << hiddenBox(row);
    return page;
}

} // namespace

const QVector<fw::WindowPage>& windowPages()
{
    static const QVector<WindowPage> pages = [] {
        QVector<WindowPage> p{informationPage()};
        for (int n = 1; n <= 4; ++n)
            p << channelPage(n);
        return p;
    }();
    return pages;
}

} // namespace wesmor

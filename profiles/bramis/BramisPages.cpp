/*
 * Lays out the window's three pages as lists of placed controls. Controls refer to the device
 * table by row number and to editors by element index, so both must stay in step with tableRows()
 * and bindings(). Each of the 27 rows has one box on one page: a visible one where the value is
 * shown as text, otherwise a hidden one. windowPages() builds the pages once and then returns the
 * same list.
 */
#include "BramisPages.h"

#include "BramisTable.h"
#include "framework/engine/PagePlacements.h"

namespace bramis {

namespace {

using fw::PagePlacement;
using fw::WindowPage;

constexpr int Height = 285;
constexpr int TimeWidth = 1365, SelectorWidth = 1695, BoxWidth = 1095, StateWidth = 3255;
constexpr int LabelWidth = 1200;
constexpr int FrameLabelWidth = 1500;   // up to 60 twips before the value

PagePlacement label(int row, int left, int top, int width = LabelWidth)
{
    return fw::rowLabel(tableRows(), row, left, top, width, Height);
}

PagePlacement box(int row, int left, int top, int width = BoxWidth)
{
    return fw::rowBox(tableRows(), row, left, top, width, Height);
}

PagePlacement timeEditor(int index, int left, int top)
{
    return fw::editorAt(QStringLiteral("TIMESEC"), QStringLiteral("TIMESEC1"), index, left, top, TimeWidth);
}

// Gives a box to each row whose value has no visible one, because an editor shows it or the page
// leaves it out.
void addHiddenBoxes(WindowPage& page, std::initializer_list<int> rows)
{
    for (int row : rows)
        page.controls << fw::hiddenBox(tableRows(), row);
}

WindowPage informationPage()
{
    WindowPage page{QStringLiteral("Information"), {}};
    page.controls << fw::lineAt(QStringLiteral("Line1"), 240, 600, 6120) << label(3, 240, 720, 1500)
                  << timeEditor(0, 1920, 720);
    // The node object's three NVs are placed at 0, 0 with the last argument false; only row 3, the
    // maximum send time, has a visible line here.
    for (int row : {0, 1, 2})
        page.controls << fw::rowLabel(tableRows(), row, 0, 0, LabelWidth, Height, false);
    addHiddenBoxes(page, {0, 1, 2, 3});
    return page;
}

// One frame per input: inputs 1 and 2 on the left, 3 and 4 on the right
// (the frames are numbered across, the inputs down). Inside a frame the
// controls stand at the frame's corner plus their own position.
WindowPage inputPage()
{
    struct InputFrame {
        int number, left, top;
    };
    // Indexed by input number minus one, not by frame number: input 2 takes Frame3 at the lower
    // left, input 3 takes Frame2 at the upper right.
    const InputFrame frames[] = {{1, 120, 480}, {3, 120, 1920}, {2, 3360, 480}, {4, 3360, 1920}};
    WindowPage page{QStringLiteral("DigIn 1 - 4"), {}};
    for (int n = 1; n <= 4; ++n) {
        // Input n has rows r to r + 2: switch output, minimum send time, inversion. For n = 2
        // these are 7, 8 and 9. Its time editor is element n, because element 0 is the maximum
        // send time, while its inversion selector is element n - 1.
        const int r = 4 + 3 * (n - 1);
        const InputFrame& f = frames[n - 1];
        // For input 2 the switch value stands at 120 + 1680 = 1800, 1920 + 240 = 2160. The
        // inversion label keeps the default width, so it ends at 120 + 1200 = 1320, just where its
        // selector begins.
        const int x = f.left, y = f.top;
        page.controls << fw::frameAt(QStringLiteral("Frame%1").arg(f.number), x, y, 3135, 1335,
                                     QStringLiteral("DIG-IN %1").arg(n))
                      << label(r, x + 120, y + 240, FrameLabelWidth) << box(r, x + 1680, y + 240)
                      << label(r + 1, x + 120, y + 600, FrameLabelWidth) << timeEditor(n, x + 1680, y + 600)
                      << label(r + 2, x + 120, y + 960)
                      << fw::editorAt(QStringLiteral("SHAPE_LEVDISC_ON_OFF"), QStringLiteral("SHAPE_LEVDISC_ON_OFF1"),
                                      n - 1, x + 1320, y + 960, SelectorWidth, Height, invertSelectorDesign());
    }
    page.controls << label(16, 240, 3360) << box(16, 1440, 3360, StateWidth);
    // These are the send time and inversion rows of the four inputs, whose values stand in
    // editors.
    addHiddenBoxes(page, {5, 6, 8, 9, 11, 12, 14, 15});
    return page;
}

// Relay 1 on the left, relay 2 on the right: the switching input, the
// feedback, its delay time, the manual feedback and its count.
WindowPage relayPage()
{
    struct RelayColumn {
        int label, value, selector;
        int inputLabel, countLabel;   // two labels stand apart from the column
        int inputLabelWidth;
    };
    // Relay 2's input label is narrower because it starts further right: 3600 + 1080 = 4680 is the
    // left edge of its selector, and the default 1200 would run under it.
    const RelayColumn columns[] = {{240, 1800, 1560, 240, 240, LabelWidth}, {3480, 4920, 4680, 3600, 3360, 1080}};
    WindowPage page{QStringLiteral("R 1/2"), {}};
    page.controls << fw::lineAt(QStringLiteral("Line2"), 240, 600, 6120);
    for (int k = 1; k <= 2; ++k) {
        // Relay k's rows start at 17 and 22. Its delay time uses TIMESEC1 element 4 + k, so 5 and
        // 6, following elements 0 to 4 of the send times on the other two pages.
        const int r = 17 + 5 * (k - 1);
        const RelayColumn& c = columns[k - 1];
        page.controls << label(r, c.inputLabel, 720, c.inputLabelWidth)
                      << fw::editorAt(QStringLiteral("SHAPE_SWITCH_4x"), QStringLiteral("SHAPE_SWITCH_4x1"), k - 1,
                                      c.selector, 720, SelectorWidth, Height, relaySelectorDesign())
                      << label(r + 1, c.label, 1080) << box(r + 1, c.value, 1080)
                      << label(r + 2, c.label, 1440) << timeEditor(4 + k, c.value, 1440)
                      << label(r + 3, c.label, 1800) << box(r + 3, c.value, 1800)
                      << label(r + 4, c.countLabel, 2160) << box(r + 4, c.value, 2160);
    }
    // The switching input and the delay time of each relay, both shown by editors.
    addHiddenBoxes(page, {17, 19, 22, 24});
    return page;
}

} // namespace

lns::PropertyBag relaySelectorDesign()
{
    return {{"Caption_0", "active"}, {"Info_0", "relay activated"}, {"Caption_1", "release"},
            {"Info_1", "relay released"}, {"Caption_2", "ON"}, {"Caption_3", "OFF"},
            {"Visible_0", false}, {"Visible_1", false}, {"Visible_2", false}, {"Visible_3", false}};
}

lns::PropertyBag invertSelectorDesign()
{
    return {{"Caption_0", "open"}, {"Info_0", "open input contact"}, {"Caption_1", "close"},
            {"Info_1", "closed input contact"}};
}

const QVector<fw::WindowPage>& windowPages()
{
    static const QVector<fw::WindowPage> pages{informationPage(), inputPage(), relayPage()};
    return pages;
}

} // namespace bramis

#include "BramisPages.h"

#include "BramisTable.h"
#include "profiles/shared/PageBuilder.h"

namespace bramis {

namespace {

constexpr int TimeWidth = 1365, SelectorWidth = 1695, BoxWidth = 1095, StateWidth = 3255;
constexpr int LabelWidth = 1200;
constexpr int FrameLabelWidth = 1500;   // up to 60 twips before the value

const QString Time = QStringLiteral("TIMESEC");
const QString TimeArray = QStringLiteral("TIMESEC1");

fw::WindowPage informationPage()
{
    profiles::PageBuilder b(tableRows(), QStringLiteral("Information"));
    b.line(QStringLiteral("Line1"), 240, 600, 6120)
        .label(3, 240, 720, 1500)
        .editor(Time, TimeArray, 0, 1920, 720, TimeWidth)
        .hiddenLabels({0, 1, 2})
        .hiddenBoxes({0, 1, 2, 3});
    return b.page();
}

// One frame per input: inputs 1 and 2 on the left, 3 and 4 on the right
// (the frames are numbered across, the inputs down).
fw::WindowPage inputPage()
{
    struct InputFrame {
        int number, left, top;
    };
    const InputFrame frames[] = {{1, 120, 480}, {3, 120, 1920}, {2, 3360, 480}, {4, 3360, 1920}};
    profiles::PageBuilder b(tableRows(), QStringLiteral("DigIn 1 - 4"));
    for (int n = 1; n <= 4; ++n) {
        const int r = 4 + 3 * (n - 1);
        const InputFrame& f = frames[n - 1];
        b.frame(QStringLiteral("Frame%1").arg(f.number), f.left, f.top, 3135, 1335, QStringLiteral("DIG-IN %1").arg(n))
            .label(r, 120, 240, FrameLabelWidth)
            .box(r, 1680, 240, BoxWidth)
            .label(r + 1, 120, 600, FrameLabelWidth)
            .editor(Time, TimeArray, n, 1680, 600, TimeWidth)
            .label(r + 2, 120, 960, LabelWidth)
            .editor(QStringLiteral("SHAPE_LEVDISC_ON_OFF"), QStringLiteral("SHAPE_LEVDISC_ON_OFF1"), n - 1, 1320, 960,
                    SelectorWidth, invertSelectorDesign())
            .endFrame();
    }
    b.label(16, 240, 3360, LabelWidth).box(16, 1440, 3360, StateWidth).hiddenBoxes({5, 6, 8, 9, 11, 12, 14, 15});
    return b.page();
}

// Relay 1 on the left, relay 2 on the right: the switching input, the
// feedback, its delay time, the manual feedback and its count.
fw::WindowPage relayPage()
{
    struct RelayColumn {
        int label, value, selector;
        int inputLabel, countLabel;   // two labels stand apart from the column
        int inputLabelWidth;
    };
    const RelayColumn columns[] = {{240, 1800, 1560, 240, 240, LabelWidth}, {3480, 4920, 4680, 3600, 3360, 1080}};
    profiles::PageBuilder b(tableRows(), QStringLiteral("R 1/2"));
    b.line(QStringLiteral("Line2"), 240, 600, 6120);
    for (int k = 1; k <= 2; ++k) {
        const int r = 17 + 5 * (k - 1);
        const RelayColumn& c = columns[k - 1];
        b.label(r, c.inputLabel, 720, c.inputLabelWidth)
            .editor(QStringLiteral("SHAPE_SWITCH_4x"), QStringLiteral("SHAPE_SWITCH_4x1"), k - 1, c.selector, 720,
                    SelectorWidth, relaySelectorDesign())
            .label(r + 1, c.label, 1080, LabelWidth)
            .box(r + 1, c.value, 1080, BoxWidth)
            .label(r + 2, c.label, 1440, LabelWidth)
            .editor(Time, TimeArray, 4 + k, c.value, 1440, TimeWidth)
            .label(r + 3, c.label, 1800, LabelWidth)
            .box(r + 3, c.value, 1800, BoxWidth)
            .label(r + 4, c.countLabel, 2160, LabelWidth)
            .box(r + 4, c.value, 2160, BoxWidth);
    }
    b.hiddenBoxes({17, 19, 22, 24});
    return b.page();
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

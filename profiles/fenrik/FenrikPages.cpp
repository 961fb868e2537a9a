#include "FenrikPages.h"

#include "FenrikTable.h"
#include "profiles/shared/PageBuilder.h"

namespace fenrik {

namespace {

constexpr int LabelLeft = 240, LabelWidth = 1500, ValueLeft = 1800;
constexpr int TimeWidth = 1335, SwitchWidth = 4335, InvertWidth = 1695, BoxWidth = 1075;

const QString Time = QStringLiteral("TIMESEC");
const QString TimeArray = QStringLiteral("TIMESEC1");

QString lineName(int page) { return QStringLiteral("Line%1").arg(page + 1); }

fw::WindowPage informationPage()
{
    profiles::PageBuilder b(tableRows(), QStringLiteral("Information"));
    b.line(lineName(0), 240, 600, 6120)
        .label(3, LabelLeft, 720, LabelWidth)
        .editor(Time, TimeArray, 0, ValueLeft, 720, TimeWidth)
        .hiddenLabels({0, 1, 2, 4, 5, 6})
        .hiddenBoxes({0, 1, 2, 3, 4, 5, 6});
    return b.page();
}

// Output channel n: the switching input, the two settings of its feedback,
// then the feedback and the manual feedback as text.
fw::WindowPage channelPage(int n)
{
    const int r = 7 + 5 * (n - 1);
    profiles::PageBuilder b(tableRows(), QStringLiteral("DO %1").arg(n));
    b.line(lineName(n), 240, 600, 6120)
        .label(r, LabelLeft, 720, LabelWidth)
        .editor(QStringLiteral("SHAPE_SWITCH_4x"), QStringLiteral("SHAPE_SWITCH_4x1"), n - 1, ValueLeft, 720,
                SwitchWidth, switchSelectorDesign())
        .label(r + 2, LabelLeft, 1080, LabelWidth)
        .editor(QStringLiteral("SHAPE_LEVDISC_ON_OFF"), QStringLiteral("SHAPE_LEVDISC_ON_OFF1"), n - 1, ValueLeft,
                1080, InvertWidth, invertSelectorDesign())
        .label(r + 3, LabelLeft, 1440, LabelWidth)
        .editor(Time, TimeArray, n, ValueLeft, 1440, TimeWidth)
        .label(r + 1, LabelLeft, 2040, LabelWidth)
        .box(r + 1, ValueLeft, 2040, BoxWidth)
        .label(r + 4, LabelLeft, 2400, LabelWidth)
        .box(r + 4, ValueLeft, 2400, BoxWidth)
        .hiddenBoxes({r, r + 2, r + 3});
    return b.page();
}

} // namespace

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
        QVector<fw::WindowPage> p{informationPage()};
        for (int n = 1; n <= 4; ++n)
            p << channelPage(n);
        return p;
    }();
    return pages;
}

} // namespace fenrik

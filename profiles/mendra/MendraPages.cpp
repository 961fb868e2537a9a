/*
 * Lays out the thirteen tabs by computing table rows and editor elements from the channel number.
 * Rows 0 to 4 belong to the node, then come 17 rows for each input from row 5, 4 for each output
 * from row 73 and one for each sensor table from row 89. Each row gets a label and a text box on
 * its page, hidden where an editor or nothing shows the value. The same row and element numbers
 * are used by bindings() and displayMode(), so a change to the arrays concerns them too.
 */
#include "MendraPages.h"

#include "MendraTable.h"
#include "framework/engine/PagePlacements.h"

namespace mendra {

namespace {

using fw::PagePlacement;
using fw::WindowPage;
namespace Class = fw::ControlClass;

constexpr int BoxWidth = 1000;
constexpr int EditorWidth = 1350;
constexpr int EditorHeight = 255;

PagePlacement label(int row, int left, int top, int width, bool visible = true)
{
    return fw::rowLabel(tableRows(), row, left, top, width, fw::RowLabelHeight, visible);
}

// A row whose value the page shows in its text box.
PagePlacement box(int row, int left, int top, int width = BoxWidth)
{
    return fw::rowBox(tableRows(), row, left, top, width);
}

// A row shown by an editor, or not at all, keeps its text box hidden.
PagePlacement hiddenBox(int row)
{
    return fw::hiddenBox(tableRows(), row);
}

// The design-time values the window stores for the controls of a class.
lns::PropertyBag designValues(const QString& className)
{
    // The lookup is by class, so all elements of an array placed through editor() start with the
    // same values.
    if (className == QLatin1String("SHAPE_LEVDISC_ON_OFF"))
        return {{"Caption_0", "ON"}, {"Caption_1", "OFF"}, {"Info_0", "ON"}, {"Info_1", "OFF"}, {"Monitor", false}};
    // The binding shows options 0 and 1. The selector keeps its Monitor: its
    // inner editor stands beyond the selector's width.
    if (className == QLatin1String("SHAPE_SWITCH_4x"))
        return {{"Caption_0", "ON"},
                {"Caption_1", "OFF"},
                {"Info_0", "Betriebsart: Schalten - EIN"},
                {"Info_1", "Betriebsart: Schalten - AUS"},
                {"Visible_0", false},
                {"Visible_1", false},
                {"Visible_2", false},
                {"Visible_3", false}};
    if (className == QLatin1String("NVO_T_UNI"))
        return {{"Enabled", true}, {"Text", "0"}};
    // Other classes, such as TEMP_UNI and TIMESEC, get an empty bag.
    return {};
}

PagePlacement editor(const char* cls, const char* array, int index, int left, int top, int width = EditorWidth,
                     int height = EditorHeight)
{
    const QString className = QString::fromLatin1(cls);
    return fw::editorAt(className, QString::fromLatin1(array), index, left, top, width, height, designValues(className));
}

PagePlacement frame(int number, int left, int top, int width, int height)
{
    return fw::frameAt(QStringLiteral("Frame%1").arg(number), left, top, width, height);
}

WindowPage informationPage()
{
    WindowPage page{QStringLiteral("Information"), {}};
    page.controls << label(3, 360, 1200, 1980)
                  << editor("TIMESEC", "TIMESEC1", 0, 2400, 1200, 1500, fw::RowControlHeight)
                  << label(4, 360, 1680, 1980) << box(4, 2400, 1560, 3250);
    // The node NVs are not shown.
    for (int row : {0, 1, 2})
        page.controls << label(row, 0, 0, 1200, false) << hiddenBox(row);
    // Row 3 is shown by TIMESEC1, row 4 by its own box, so only row 3 joins the hidden ones.
    page.controls << hiddenBox(3);
    return page;
}

// Input n: the temperature frame, the low and high switch frames, and two
// columns below them.
WindowPage inputPage(int n)
{
    const int i = n - 1;
    // Input 3 has i = 2 and starts at row 39; input 4 ends at row 72, just before the outputs.
    const int b = 5 + 17 * i;   // the input's first row
    WindowPage page{QStringLiteral("Input %1").arg(n), {}};
    auto& p = page.controls;

    // Each input owns three frame numbers, with the temperature frame last: 1 to 3 for input 1, 10
    // to 12 for input 4. TEMP_UNI1 is shared in blocks of four: maximum from 0, minimum from 4,
    // high threshold from 8, low threshold from 12.
    p << frame(3 * n, 240, 840, 6855, 975)
      << label(b, 360, 1080, 1260)
      << editor("NVO_T_UNI", "NVO_T_UNI1", i, 1680, 1080, i == 0 ? 1000 : 1005, fw::RowControlHeight)
      << label(b + 2, 3960, 1080, 1260) << editor("TEMP_UNI", "TEMP_UNI1", 4 + i, 5280, 1080)
      << label(b + 1, 3960, 1440, 1260) << editor("TEMP_UNI", "TEMP_UNI1", i, 5280, 1440);

    struct Switch {
        int frameNumber, frameLeft, labelLeft, controlLeft;
        int nvRow, thresholdEditor, selector;   // the threshold and invert rows follow the NV's
    };
    // For input 3 the low switch takes row 49, threshold editor 14 and selector 6; the high switch
    // takes row 46, editor 10 and selector 2. The right frame ends at 3840 + 3255 = 7095, level
    // with the temperature frame above.
    const Switch switches[] = {
        {3 * n - 2, 240, 360, 1680, b + 10, 12 + i, 4 + i},   // low
        {3 * n - 1, 3840, 3960, 5280, b + 7, 8 + i, i},       // high
    };
    // The NV has its own visible box; the two rows after it are shown by editors, which is why
    // their boxes are hidden further down.
    for (const Switch& s : switches) {
        p << frame(s.frameNumber, s.frameLeft, 1920, 3255, 1335)
          << label(s.nvRow, s.labelLeft, 2160, 1260) << box(s.nvRow, s.controlLeft, 2160)
          << label(s.nvRow + 1, s.labelLeft, 2520, 1260)
          << editor("TEMP_UNI", "TEMP_UNI1", s.thresholdEditor, s.controlLeft, 2520)
          << label(s.nvRow + 2, s.labelLeft, 2880, 1260)
          << editor("SHAPE_LEVDISC_ON_OFF", "SHAPE_LEVDISC_ON_OFF1", s.selector, s.controlLeft, 2880, 1695,
                    fw::RowControlHeight);
    }

    p << label(b + 3, 360, 3600, 1260)
      << editor("NVO_T_UNI", "NVO_T_UNI2", i, 1680, 3600, 1005, fw::RowControlHeight);
    // Starting at 3960 with steps of 360 keeps these rows level with the last three of the right
    // column.
    int top = 3960;
    for (int row : {b + 4, b + 5, b + 6}) {   // nvoVoltage, nvoPercent, nvoResistance
        p << label(row, 360, top, 1260) << box(row, 1680, top);
        top += 360;
    }
    struct Column {
        int row;
        const char *cls, *array;
        int index, top;
    };
    // TIMESEC1 starts at 1 + i because element 0 is the send time on the information page.
    // TEMPP_DELTA1 serves two rows: row b + 16 uses elements 0 to 3, row b + 15 elements 4 to 7.
    const Column right[] = {
        {b + 13, "TEMP_DELTA", "TEMP_DELTA1", i, 3600},
        {b + 14, "TIMESEC", "TIMESEC1", 1 + i, 3960},
        {b + 15, "TEMPP_DELTA", "TEMPP_DELTA1", 4 + i, 4320},
        {b + 16, "TEMPP_DELTA", "TEMPP_DELTA1", i, 4680},
    };
    for (const Column& c : right)
        p << label(c.row, 3960, c.top, 1500) << editor(c.cls, c.array, c.index, 5520, c.top, 1500, fw::RowControlHeight);

    // The offsets left out, 4 to 7 and 10, are the rows whose boxes are visible above.
    for (int k : {0, 1, 2, 3, 8, 9, 11, 12, 13, 14, 15, 16})
        p << hiddenBox(b + k);
    return page;
}

WindowPage outputPage(int n)
{
    const int i = n - 1;
    // Output 1 starts at row 73 and output 4 at row 85. The last of the four rows stands at the
    // top of the page and is the one shown in its box.
    const int b = 73 + 4 * i;
    WindowPage page{QStringLiteral("Output %1").arg(n), {}};
    page.controls << label(b + 3, 360, 1200, 1620) << box(b + 3, 2040, 1200, 1125)
                  << label(b, 360, 1920, 1620)
                  // Narrower than 3360: the switch's inner editor stays out of view.
                  << editor("SHAPE_SWITCH_4x", "SHAPE_SWITCH_4x1", i, 2040, 1920, i == 1 ? 3135 : 3255)
                  << label(b + 1, 360, 2280, 1620) << editor("LEVPERCENT", "LEVPERCENT1", i, 2040, 2280, 1335)
                  << label(b + 2, 360, 2640, 1620) << editor("TIMESEC", "TIMESEC2", i, 2040, 2640, 1335)
                  << hiddenBox(b) << hiddenBox(b + 1) << hiddenBox(b + 2);
    return page;
}

WindowPage sensorPage(int n)
{
    // Sensor tables 1 to 4 are rows 89 to 92, the end of the table.
    const int row = 88 + n;
    WindowPage page{QStringLiteral("SensorTab %1").arg(n), {}};
    const lns::PropertyBag table{{"LabelTemperatur", "Temp"},
                                 {"LabelWiderstand", "Res"},
                                 {"Text", ""},
                                 {"UCPT_Name", QStringLiteral("UCPTSensorTabX_%1").arg(n)}};
    // The table's element number is n itself, from 1 to 4, as in the binding, while the buttons
    // count from 0. Tables 2 to 4 end at 960 + 3705 = 4665, just above the buttons at 4680.
    page.controls << fw::editorAt(QStringLiteral("UCPTSensorTabX"), QStringLiteral("UCPTSensorTabX"), n,
                                  n == 1 ? 480 : 360, n == 1 ? 840 : 960, 6135, 3705, table)
                  << fw::importTabButton(n - 1, 480, 4680, 1335) << fw::exportTabButton(n - 1, 1920, 4680, 1335)
                  // The table's frame carries its name; the row's label stays hidden.
                  << label(row, 0, 0, 1200, false) << hiddenBox(row);
    return page;
}

} // namespace

const QVector<fw::WindowPage>& windowPages()
{
    // Pages are added kind by kind, not channel by channel, to match the order of the tab captions
    // in constants().
    static const QVector<WindowPage> pages = [] {
        QVector<WindowPage> p{informationPage()};
        for (int n = 1; n <= 4; ++n)
            p << inputPage(n);
        for (int n = 1; n <= 4; ++n)
            p << outputPage(n);
        for (int n = 1; n <= 4; ++n)
            p << sensorPage(n);
        return p;
    }();
    return pages;
}

} // namespace mendra

/*
 * Lays out the Information page, eight channel pages and eight sensor pages, built once in that
 * order and then shared. Every page finds its rows by index in tableRows(): 0 to 6 for the node,
 * 16 per channel from row 7, and the sensor tables from row 135. The editor arrays run across all
 * pages, so each page computes its own elements from n, and these have to match the rows and
 * elements named in the binding list.
 */
#include "SorvikPages.h"

#include "SorvikTable.h"
#include "framework/engine/PagePlacements.h"

namespace sorvik {

namespace {

using fw::PagePlacement;
using fw::WindowPage;
namespace Class = fw::ControlClass;

constexpr int LabelHeight = 255;
constexpr int BoxWidth = 1095;
constexpr int BoxHeight = 285;
constexpr int EditorWidth = 1305;
constexpr int EditorHeight = 285;
constexpr int SelectorWidth = 1695;

// row is the index in the whole device table, not within a channel.
PagePlacement label(int row, int left, int top, int width, bool visible = true)
{
    return fw::rowLabel(tableRows(), row, left, top, width, LabelHeight, visible);
}

// A row's text box; hidden unless the page shows the row's value in it.
PagePlacement box(int row, int left = 0, int top = 0, bool visible = false)
{
    return fw::rowBox(tableRows(), row, left, top, BoxWidth, BoxHeight, visible);
}

// The design-time values the window stores for the controls of a class.
lns::PropertyBag designValues(const QString& className)
{
    // The class name decides, so every control of a class starts with the same values.
    if (className == QLatin1String("SHAPE_LEVDISC_ON_OFF"))
        return {{"Caption_0", "ON"}, {"Caption_1", "OFF"}, {"Info_0", "ON"}, {"Info_1", "OFF"}};
    if (className == QLatin1String("UCPTSensorTab"))
        return {{"LabelSensorType", "Def Sensor"}, {"LabelMessType", "Def Mess"}, {"Text", ""}};
    if (className == QLatin1String("NVO_T_UNI"))
        return {{"Text", "0"}};
    // Other classes get an empty bag, which createStandardControl turns into a null design,
    // leaving the control at its defaults.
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
    page.controls << fw::lineAt(QStringLiteral("Line1"), 240, 1080, 6600)
                  << label(3, 240, 1320, 1620) << editor("TIMESEC", "TIMESEC1", 0, 1920, 1320)
                  << label(4, 240, 1650, 1620) << editor("TEMPP_DELTA", "TEMPP_DELTA1", 0, 1920, 1680);
    // These rows have no visible line, so both label and box are hidden.
    for (int row : {0, 1, 2, 5, 6})
        page.controls << label(row, 0, 0, 1200, false) << box(row);
    // Rows 3 and 4 show their value in an editor; their text boxes are still placed, but hidden.
    page.controls << box(3) << box(4);
    return page;
}

// Channel n: the temperature frame, the low and high switch frames, and two
// columns below them. Controls inside a frame are placed at the frame's
// position plus their own.
WindowPage channelPage(int n)
{
    // First table row of the channel: 7 for channel 1, 23 for channel 2, 119 for channel 8. The
    // offsets added to b below are places within its 16 rows.
    const int b = 7 + 16 * (n - 1);
    const int i = n - 1;
    WindowPage page{QStringLiteral("Channel %1").arg(n), {}};
    auto& c = page.controls;

    const int tx = 240, ty = 1080;
    // TEMP_UNI1 holds four blocks of eight: row b + 1 uses 0 to 7, b + 2 uses 8 to 15, and the
    // high and low thresholds below use 16 to 23 and 24 to 31. For channel 3 the two editors here
    // are elements 10 and 2.
    c << frame(n, tx, ty, 6615, 975)
      << label(b, tx + 120, ty + 240, 1260) << editor("NVO_T_UNI", "NVO_T_UNI1", i, tx + 1440, ty + 240, BoxWidth)
      << label(b + 2, tx + 3360, ty + 240, 1380) << editor("TEMP_UNI", "TEMP_UNI1", n + 7, tx + 4800, ty + 240)
      << label(b + 1, tx + 3360, ty + 600, 1380) << editor("TEMP_UNI", "TEMP_UNI1", n - 1, tx + 4800, ty + 600);

    struct Switch {
        int frameNumber, left, nvRow, thresholdRow, thresholdEditor, invertRow, selector;
    };
    // Frame numbers must not repeat across the channel pages: the temperature frames take 1 to 8,
    // the low ones 9 to 16 and the high ones 17 to 24. The selectors are the other way round, high
    // 0 to 7 and low 8 to 15.
    const Switch switches[] = {
        {n + 8, 240, b + 10, b + 11, n + 23, b + 12, n + 7},    // low
        {n + 16, 3600, b + 7, b + 8, n + 15, b + 9, n - 1},     // high
    };
    for (const Switch& s : switches) {
        const int fy = 2160;
        c << frame(s.frameNumber, s.left, fy, 3255, 1335)
          << label(s.nvRow, s.left + 120, fy + 240, 1260) << box(s.nvRow, s.left + 1440, fy + 240, true)
          << label(s.thresholdRow, s.left + 120, fy + 600, 1260)
          << editor("TEMP_UNI", "TEMP_UNI1", s.thresholdEditor, s.left + 1440, fy + 600)
          << label(s.invertRow, s.left + 120, fy + 960, 1260)
          << editor("SHAPE_LEVDISC_ON_OFF", "SHAPE_LEVDISC_ON_OFF1", s.selector, s.left + 1440, fy + 960, SelectorWidth);
    }

    c << label(b + 3, 360, 3720, 1260) << editor("NVO_T_UNI", "NVO_T_UNI2", i, 1680, 3720, BoxWidth);
    // These three rows have no editor, so their text boxes stay visible, at 4080, 4440 and 4800.
    int top = 4080;
    for (int row : {b + 4, b + 5, b + 6}) {
        c << label(row, 360, top, 1260) << box(row, 1680, top, true);
        top += 360;
    }
    // TIMESEC1 and TEMPP_DELTA1 are indexed by n rather than n - 1, because element 0 of each sits
    // on the Information page.
    c << label(b + 13, 3720, 3720, 1500) << editor("TEMP_DELTA", "TEMP_DELTA1", i, 5280, 3720)
      << label(b + 14, 3720, 4080, 1500) << editor("TIMESEC", "TIMESEC1", n, 5280, 4080)
      << label(b + 15, 3720, 4440, 1500) << editor("TEMPP_DELTA", "TEMPP_DELTA1", n, 5280, 4440);

    // The rows shown by editors keep a hidden text box on the page.
    for (int row : {b, b + 1, b + 2, b + 3, b + 8, b + 9, b + 11, b + 12, b + 13, b + 14, b + 15})
        c << box(row);
    return page;
}

WindowPage sensorPage(int n)
{
    // Sensor 1 is row 135, right after channel 8, whose last row is 119 + 15 = 134.
    const int row = 134 + n;
    WindowPage page{QStringLiteral("Sensor %1").arg(n), {}};
    // The table editor counts from 1, as its binding does, while the import and export buttons
    // count from 0.
    page.controls << editor("UCPTSensorTab", "UCPTSensorTab", n, 240, 1200, 6375, 3705)
                  << fw::importTabButton(n - 1, 360, 4920, 1455, QStringLiteral("Tabellenwerte aus einem File importieren"))
                  << fw::exportTabButton(n - 1, 1920, 4920, 1455)
                  << box(row) << label(row, 0, 0, 1200, false);
    return page;
}

} // namespace

const QVector<fw::WindowPage>& windowPages()
{
    static const QVector<WindowPage> pages = [] {
        QVector<WindowPage> p{informationPage()};
        for (int n = 1; n <= 8; ++n)
            p << channelPage(n);
        for (int n = 1; n <= 8; ++n)
            p << sensorPage(n);
        return p;
    }();
    return pages;
}

} // namespace sorvik

#include "MendraPages.h"

#include "MendraTable.h"
#include "framework/engine/TableFill.h"

namespace mendra {

namespace {

using fw::PagePlacement;
using fw::WindowPage;
namespace Class = fw::ControlClass;

constexpr int LabelHeight = 255;
constexpr int BoxHeight = 285;
constexpr int EditorHeight = 255;
constexpr int EditorWidth = 1350;

PagePlacement label(int row, int left, int top, int width, bool visible = true)
{
    PagePlacement p = fw::place(Class::Label, QStringLiteral("lblNv"), row, left, top, width, LabelHeight,
                                tableRows()[row].Name + QLatin1Char(':'));
    p.visible = visible;
    return p;
}

// Element k of a text-box array; the rows of one kind take the boxes of
// their array in row order (txtNvi, txtNvo, txtCp).
PagePlacement box(const QString& array, int k, int left = 0, int top = 0, int width = 1000, bool visible = false)
{
    PagePlacement p = fw::place(Class::TextBox, array, k, left, top, width, BoxHeight);
    p.visible = visible;
    return p;
}

PagePlacement shownBox(const QString& array, int k, int left, int top, int width = 1000)
{
    return box(array, k, left, top, width, true);
}

// The design-time values the window stores for the controls of a class.
lns::PropertyBag designValues(const QString& className)
{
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
    return {};
}

PagePlacement editor(const char* cls, const char* array, int index, int left, int top, int width = EditorWidth,
                     int height = EditorHeight)
{
    PagePlacement p = fw::place(QString::fromLatin1(cls), QString::fromLatin1(array), index, left, top, width, height);
    p.design = designValues(p.className);
    return p;
}

PagePlacement frame(int number, int left, int top, int width, int height)
{
    return fw::place(Class::Frame, QStringLiteral("Frame%1").arg(number), -1, left, top, width, height);
}

WindowPage informationPage()
{
    WindowPage page{QStringLiteral("Information"), {}};
    page.controls << label(3, 360, 1200, 1980) << editor("TIMESEC", "TIMESEC1", 0, 2400, 1200, 1500, BoxHeight)
                  << label(4, 360, 1680, 1980) << shownBox(fw::PropertyBoxes, 1, 2400, 1560, 3250);
    // The node NVs are not shown.
    for (int row : {0, 1, 2})
        page.controls << label(row, 0, 0, 1200, false);
    page.controls << box(fw::InputBoxes, 0) << box(fw::OutputBoxes, 0) << box(fw::OutputBoxes, 1)
                  << box(fw::PropertyBoxes, 0);
    return page;
}

// Input n: the temperature frame, the low and high switch frames, and two
// columns below them.
WindowPage inputPage(int n)
{
    const int i = n - 1;
    const int b = 5 + 17 * i;   // the input's first row
    const int o = 2 + 7 * i;    // its first txtNvo element
    const int c = 2 + 10 * i;   // its first txtCp element
    WindowPage page{QStringLiteral("Input %1").arg(n), {}};
    auto& p = page.controls;

    p << frame(3 * n, 240, 840, 6855, 975)
      << label(b, 360, 1080, 1260) << editor("NVO_T_UNI", "NVO_T_UNI1", i, 1680, 1080, i == 0 ? 1000 : 1005, BoxHeight)
      << label(b + 2, 3960, 1080, 1260) << editor("TEMP_UNI", "TEMP_UNI1", 4 + i, 5280, 1080)
      << label(b + 1, 3960, 1440, 1260) << editor("TEMP_UNI", "TEMP_UNI1", i, 5280, 1440);

    struct Switch {
        int frameNumber, frameLeft, labelLeft, controlLeft;
        int nvRow, nvBox, thresholdRow, thresholdEditor, invertRow, selector;
    };
    const Switch switches[] = {
        {3 * n - 2, 240, 360, 1680, b + 10, o + 6, b + 11, 12 + i, b + 12, 4 + i},   // low
        {3 * n - 1, 3840, 3960, 5280, b + 7, o + 5, b + 8, 8 + i, b + 9, i},         // high
    };
    for (const Switch& s : switches) {
        p << frame(s.frameNumber, s.frameLeft, 1920, 3255, 1335)
          << label(s.nvRow, s.labelLeft, 2160, 1260) << shownBox(fw::OutputBoxes, s.nvBox, s.controlLeft, 2160)
          << label(s.thresholdRow, s.labelLeft, 2520, 1260)
          << editor("TEMP_UNI", "TEMP_UNI1", s.thresholdEditor, s.controlLeft, 2520)
          << label(s.invertRow, s.labelLeft, 2880, 1260)
          << editor("SHAPE_LEVDISC_ON_OFF", "SHAPE_LEVDISC_ON_OFF1", s.selector, s.controlLeft, 2880, 1695, 285);
    }

    p << label(b + 3, 360, 3600, 1260) << editor("NVO_T_UNI", "NVO_T_UNI2", i, 1680, 3600, 1005, BoxHeight);
    int top = 3960;
    for (int k : {2, 3, 4}) {   // nvoVoltage, nvoPercent, nvoResistance
        p << label(b + 2 + k, 360, top, 1260) << shownBox(fw::OutputBoxes, o + k, 1680, top);
        top += 360;
    }
    p << label(b + 13, 3960, 3600, 1500) << editor("TEMP_DELTA", "TEMP_DELTA1", i, 5520, 3600, 1500, BoxHeight)
      << label(b + 14, 3960, 3960, 1500) << editor("TIMESEC", "TIMESEC1", 1 + i, 5520, 3960, 1500, BoxHeight)
      << label(b + 15, 3960, 4320, 1500) << editor("TEMPP_DELTA", "TEMPP_DELTA1", 4 + i, 5520, 4320, 1500, BoxHeight)
      << label(b + 16, 3960, 4680, 1500) << editor("TEMPP_DELTA", "TEMPP_DELTA1", i, 5520, 4680, 1500, BoxHeight);

    // The rows shown by editors keep a hidden text box on the page.
    p << box(fw::OutputBoxes, o) << box(fw::OutputBoxes, o + 1);
    for (int k = 0; k < 10; ++k)
        p << box(fw::PropertyBoxes, c + k);
    return page;
}

WindowPage outputPage(int n)
{
    const int i = n - 1;
    const int b = 73 + 4 * i;
    WindowPage page{QStringLiteral("Output %1").arg(n), {}};
    page.controls << label(b + 3, 360, 1200, 1620) << shownBox(fw::OutputBoxes, 30 + i, 2040, 1200, 1125)
                  << label(b, 360, 1920, 1620)
                  // Narrower than 3360: the switch's inner editor stays out of view.
                  << editor("SHAPE_SWITCH_4x", "SHAPE_SWITCH_4x1", i, 2040, 1920, i == 1 ? 3135 : 3255)
                  << label(b + 1, 360, 2280, 1620) << editor("LEVPERCENT", "LEVPERCENT1", i, 2040, 2280, 1335)
                  << label(b + 2, 360, 2640, 1620) << editor("TIMESEC", "TIMESEC2", i, 2040, 2640, 1335)
                  << box(fw::InputBoxes, 2 * n - 1) << box(fw::InputBoxes, 2 * n) << box(fw::PropertyBoxes, 42 + i);
    return page;
}

WindowPage sensorPage(int n)
{
    const int row = 88 + n;
    WindowPage page{QStringLiteral("SensorTab %1").arg(n), {}};
    PagePlacement table = editor("UCPTSensorTabX", "UCPTSensorTabX", n, n == 1 ? 480 : 360, n == 1 ? 840 : 960, 6135,
                                 3705);
    table.design = {{"LabelTemperatur", "Temp"},
                    {"LabelWiderstand", "Res"},
                    {"Text", ""},
                    {"UCPT_Name", QStringLiteral("UCPTSensorTabX_%1").arg(n)}};
    page.controls << table
                  << fw::place(Class::Button, QStringLiteral("Command3"), n - 1, 480, 4680, 1335, 375,
                               QStringLiteral("Import Tab"))
                  << fw::place(Class::Button, QStringLiteral("Command4"), n - 1, 1920, 4680, 1335, 375,
                               QStringLiteral("Export Tab"))
                  // The table's frame carries its name; the row's label stays hidden.
                  << label(row, 0, 0, 1200, false) << box(fw::PropertyBoxes, 45 + n);
    return page;
}

} // namespace

const QVector<fw::WindowPage>& windowPages()
{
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

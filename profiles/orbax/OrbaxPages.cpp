/*
 * Lays out the KT-Orbax tab pages from the device table, addressing rows by number and editors by
 * array index. Each table row gets one label and one box, even where neither is shown, and each
 * configuration property also gets an editor. The row and index arithmetic here has to agree with
 * OrbaxTable and with the binding list, since an editor placed under another index would not be
 * the one that its property is bound to.
 */
#include "OrbaxPages.h"

#include "OrbaxTable.h"
#include "framework/engine/PagePlacements.h"

namespace orbax {

namespace {

using fw::PagePlacement;
using fw::WindowPage;

constexpr int Height = 285;
constexpr int LabelLeft = 240, LabelWidth = 1500;
constexpr int ValueLeft = 1800;
constexpr int NvBoxWidth = 1075;
// The configuration properties' boxes only carry a value until the binding.
constexpr int CpBoxLeft = 6240, CpBoxWidth = 150;

// The lines of a page, top to bottom.
enum Line { SendDelta = 960, MinSendTime = 1320, MaxSetpoint = 1680, Mode = 2040, Value = 2520, Alarm = 2880,
            // The step is 360 except before Value, where 480 sets the network variables apart from
            // the properties above them. Voltage pages leave Mode and WireBreak empty.
            WireBreak = 3240 };

PagePlacement label(int row, int top)
{
    return fw::rowLabel(tableRows(), row, LabelLeft, top, LabelWidth, Height);
}

PagePlacement nvBox(int row, int top)
{
    return fw::rowBox(tableRows(), row, ValueLeft, top, NvBoxWidth, Height);
}

PagePlacement cpBox(int row, int top)
{
    // The closing false keeps the box invisible; the user works with the editor on the same line.
    return fw::rowBox(tableRows(), row, CpBoxLeft, top, CpBoxWidth, Height, false);
}

PagePlacement timeEditor(int index, int top, int width)
{
    // Elements of TIMESEC1 are shared out over the pages: 0 for the node, 1 to 4 for the current
    // inputs, 5 to 8 for the voltage inputs.
    return fw::editorAt(QStringLiteral("TIMESEC"), QStringLiteral("TIMESEC1"), index, ValueLeft, top, width);
}

PagePlacement percentEditor(int index, int top)
{
    // LEVPERCENT1 runs in groups of four: 0 to 3 send delta and 4 to 7 maximum setpoint of the
    // current inputs, then 8 to 11 and 12 to 15 for the same two properties of the voltage inputs.
    return fw::editorAt(QStringLiteral("LEVPERCENT"), QStringLiteral("LEVPERCENT1"), index, ValueLeft, top, 1380,
                        Height, {{"RangeMax", "100"}, {"RangeMin", "0"}});
}

// The measuring range of a current input: options 0 and 1 keep the
// selector's own values, "100 1" and "0 0".
PagePlacement modeSelector(int index, int top)
{
    return fw::editorAt(QStringLiteral("SHAPE_SWITCH_4x"), QStringLiteral("SHAPE_SWITCH_4x1"), index, ValueLeft, top,
                        4095, Height,
                        {{"Caption_0", "4...20mA"},
                         {"Caption_1", "0...20mA"},
                         {"Info_0", "measuring range 4...20mA"},
                         {"Info_1", "measuring range 0...20mA"},
                         {"Visible_0", false},
                         {"Visible_1", false},
                         {"Visible_2", false},
                         {"Visible_3", false}});
}

PagePlacement line(int number)
{
    // The number is part of the control's name and is used once per window: 1 to 4 on the current
    // pages, 5 to 8 on the voltage pages, 9 on the information page.
    return fw::lineAt(QStringLiteral("Line%1").arg(number), 240, 840, 6120);
}

WindowPage informationPage()
{
    WindowPage page{QStringLiteral("Information"), {}};
    page.controls << line(9) << label(3, SendDelta) << timeEditor(0, SendDelta, 1335) << cpBox(3, SendDelta);
    // The three node NVs are not shown, but their labels and boxes are still created.
    for (int row : {0, 1, 2})
        page.controls << fw::rowLabel(tableRows(), row, 0, 0, LabelWidth, Height, false) << fw::hiddenBox(tableRows(), row);
    return page;
}

WindowPage currentPage(int n)
{
    // First table row of input n, after four node rows and seven rows per earlier input: n = 3
    // gives 4 + 14 = 18, so its send delta is row 19.
    const int b = 4 + 7 * (n - 1);
    WindowPage page{QStringLiteral("CurrIn %1").arg(n), {}};
    // The order on the page is not the table's: maximum setpoint (b + 6) stands above mode (b +
    // 3), and alarm (b + 5) above wire break (b + 4).
    page.controls << line(n)
                  << label(b + 1, SendDelta) << percentEditor(n - 1, SendDelta) << cpBox(b + 1, SendDelta)
                  << label(b + 2, MinSendTime) << timeEditor(n, MinSendTime, 1380) << cpBox(b + 2, MinSendTime)
                  << label(b + 6, MaxSetpoint) << percentEditor(n + 3, MaxSetpoint) << cpBox(b + 6, MaxSetpoint)
                  << label(b + 3, Mode) << modeSelector(n - 1, Mode) << cpBox(b + 3, Mode)
                  << label(b, Value) << nvBox(b, Value)
                  << label(b + 5, Alarm) << nvBox(b + 5, Alarm)
                  << label(b + 4, WireBreak) << nvBox(b + 4, WireBreak);
    return page;
}

WindowPage voltagePage(int n)
{
    // The voltage rows follow the 4 + 28 rows before them: n = 2 gives 32 + 5 = 37, with its alarm
    // in row 40.
    const int b = 32 + 5 * (n - 1);
    WindowPage page{QStringLiteral("VoltIn %1").arg(n), {}};
    page.controls << line(4 + n)
                  << label(b + 1, SendDelta) << percentEditor(n + 7, SendDelta) << cpBox(b + 1, SendDelta)
                  << label(b + 2, MinSendTime) << timeEditor(n + 4, MinSendTime, 1335) << cpBox(b + 2, MinSendTime)
                  << label(b + 4, MaxSetpoint) << percentEditor(n + 11, MaxSetpoint) << cpBox(b + 4, MaxSetpoint)
                  << label(b, Value) << nvBox(b, Value)
                  << label(b + 3, Alarm) << nvBox(b + 3, Alarm);
    return page;
}

} // namespace

const QVector<fw::WindowPage>& windowPages()
{
    // The pages are added in the order of the tab captions in OrbaxConstants.
    static const QVector<WindowPage> pages = [] {
        QVector<WindowPage> p{informationPage()};
        for (int n = 1; n <= 4; ++n)
            p << currentPage(n);
        for (int n = 1; n <= 4; ++n)
            p << voltagePage(n);
        return p;
    }();
    return pages;
}

} // namespace orbax

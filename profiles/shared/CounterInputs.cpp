/*
 * Derives the table, tabs, pages and bindings of a counter input module from its input count and
 * inputs per tab. counterInputRows fixes the row order, and the page and binding functions address
 * its rows by plain index: 0 to 7 for the node rows, then a switch row and a counter row per
 * input. A change of that order has to be carried into informationPage, inputPage and
 * counterInputBindings. counterInputProfile joins the parts into one profile. inputsPerTab must be
 * at least 1, since the tab arithmetic divides by it.
 */
#include "profiles/shared/CounterInputs.h"

#include "profiles/shared/BindRecipes.h"
#include "profiles/shared/DeviceWindow.h"
#include "framework/engine/PagePlacements.h"
#include "profiles/shared/StandardControls.h"

namespace profiles {

namespace {

// Equals the number of fixed rows at the head of counterInputRows; a row added there must raise it
// too.
constexpr int FirstInputRow = 8;
constexpr int LineTop = 720;
constexpr int LinePitch = 360;
constexpr int Height = 285;
// The labels start left of the lines so that the longest names fit the dialog
// font before the value column.
constexpr int LabelLeft = 120;
// Labels end at 120 + 1665 = 1785, just short of the value column at 1800.
constexpr int LabelWidth = 1665;
constexpr int InputBoxWidth = 1000;

// n counts from 1, and the input's counter row follows directly: input 3 has its switch in row 12
// and its counter in row 13.
int switchRow(int n) { return FirstInputRow + 2 * (n - 1); }
// Rounds up so that a partly filled last tab counts: 6 inputs at 4 per tab give (6 + 3) / 4 = 2.
int tabCount(const CounterInputModule& m) { return (m.inputs + m.inputsPerTab - 1) / m.inputsPerTab; }

// tab counts from 0. The caption stops at the real input count: with 6 inputs at 4 per tab, tab 1
// is "DigIn 5 - 6", not "5 - 8".
QString inputTab(const CounterInputModule& m, int tab)
{
    const int first = tab * m.inputsPerTab + 1;
    return QStringLiteral("DigIn %1 - %2").arg(first).arg(std::min(first + m.inputsPerTab - 1, m.inputs));
}

// Takes the caption from inputTab so that a row's group and its page's name agree. At 4 per tab,
// input 4 falls on tab 0 and input 5 on tab 1.
QString groupOf(const CounterInputModule& m, int n) { return inputTab(m, (n - 1) / m.inputsPerTab); }

// Row 7 comes first with a visible text box; rows 3 to 6 follow with an editor each. The editor
// arrays and indices are the ones counterInputBindings names, so both have to change together.
fw::WindowPage informationPage(const QVector<fw::RowSpec>& rows)
{
    fw::WindowPage page{QStringLiteral("Information"), {}};
    auto& c = page.controls;
    auto line = [](int k) { return LineTop + LinePitch * k; };
    c << fw::lineAt(QStringLiteral("Line1"), 240, 600, 6120)
      << fw::rowLabel(rows, 7, LabelLeft, line(0), LabelWidth, Height)
      << fw::rowBox(rows, 7, 1800, line(0), 3000, Height)
      << fw::rowLabel(rows, 3, LabelLeft, line(1), LabelWidth, Height)
      << fw::editorAt(QStringLiteral("TIMESEC"), QStringLiteral("TIMESEC1"), 0, 1800, line(1), 1365, Height)
      << fw::rowLabel(rows, 4, LabelLeft, line(2), LabelWidth, Height)
      << fw::editorAt(QStringLiteral("TIMESEC"), QStringLiteral("TIMESEC1"), 1, 1800, line(2), 1365, Height)
      << fw::rowLabel(rows, 5, LabelLeft, line(3), LabelWidth, Height)
      << fw::editorAt(QStringLiteral("SHAPE_STATE_X"), QStringLiteral("SHAPE_STATE_X1"), -1, 1800, line(3), 4695,
                      Height)
      << fw::rowLabel(rows, 6, LabelLeft, line(4), LabelWidth, Height)
      << fw::editorAt(QStringLiteral("COUNT"), QStringLiteral("COUNT1"), -1, 1800, line(4), 1695, Height);
    for (int row : {0, 1, 2})
        c << fw::rowLabel(rows, row, 0, 0, 1200, fw::RowLabelHeight, false);
    // Row 7 is left out because its visible box is already placed above.
    for (int row = 0; row <= 6; ++row)
        c << fw::hiddenBox(rows, row);
    return page;
}

// One line per input: the switch output on the left, its counter on the right.
fw::WindowPage inputPage(const CounterInputModule& m, const QVector<fw::RowSpec>& rows, int tab)
{
    fw::WindowPage page{inputTab(m, tab), {}};
    auto& c = page.controls;
    // Line1 belongs to the Information page, so the input tabs count on from Line2.
    c << fw::lineAt(QStringLiteral("Line%1").arg(tab + 2), 240, 600, 6120);
    const int first = tab * m.inputsPerTab + 1;
    for (int n = first; n <= std::min(first + m.inputsPerTab - 1, m.inputs); ++n) {
        const int top = LineTop + LinePitch * (n - first);
        const int row = switchRow(n);
        c << fw::rowLabel(rows, row, LabelLeft, top, LabelWidth, Height)
          << fw::rowBox(rows, row, m.switchBoxLeft, top, InputBoxWidth, Height)
          << fw::rowLabel(rows, row + 1, 3600, top, 1740, Height)
          << fw::rowBox(rows, row + 1, 5400, top, InputBoxWidth, Height);
    }
    return page;
}

} // namespace

QVector<fw::RowSpec> counterInputRows(const CounterInputModule& m)
{
    const QString node = QStringLiteral("NodeObject");
    const QString info = QStringLiteral("Information");
    // NV numbers run on without a gap: switches, counters, then nvoIn_state. With 4 inputs these
    // are 3 to 6, 7 to 10, and 3 + 2 * 4 = 11.
    QVector<fw::RowSpec> rows{
        {"nviRequest", "NVI", info, "0", "SNVT_obj_request", node},
        {"nvoStatus", "NVO", info, "1", "SNVT_obj_status", node},
        {"nvoFileDirectory", "NVO", info, "2", "SNVT_address", node},
        {"SCPTmaxSendTime", "CP", info, "F:0/C:0:49", "SCPTmaxSendTime", node},
        {"SCPTminSendTime", "CP", info, "F:0/C:0:52", "SCPTminSendTime", node},
        {"UCPTInvert", "CP", info, "F:0/C:3:23", "UCPTInvert", node},
        {"UCPTSendOnDelta", "CP", info, "F:0/C:3:15", "UCPTSendOnDelta", node},
        {"nvoIn_state", "NVO", info, QString::number(3 + 2 * m.inputs), "SNVT_state", "Network Variables:0"},
    };
    for (int n = 1; n <= m.inputs; ++n) {
        const QString owner = QStringLiteral("DigitalIn[%1]").arg(n - 1);
        rows << fw::RowSpec{QStringLiteral("nvoDiValue_%1").arg(n), "NVO", groupOf(m, n), QString::number(2 + n),
                            "SNVT_switch", owner}
             << fw::RowSpec{QStringLiteral("nvoDiValueCnt_%1").arg(n), "NVO", groupOf(m, n),
                            QString::number(2 + m.inputs + n), "SNVT_count", owner};
    }
    return rows;
}

QStringList counterInputTabs(const CounterInputModule& m)
{
    QStringList tabs{QStringLiteral("Information")};
    for (int t = 0; t < tabCount(m); ++t)
        tabs << inputTab(m, t);
    return tabs << QStringLiteral("Copyright");
}

QString invertMask(int inputs)
{
    QStringList flags;
    // The mask has sixteen flags whatever the count: 0 inputs give all zeros, 16 or more all ones.
    for (int bit = 0; bit < 16; ++bit)
        flags << (bit < inputs ? QStringLiteral("1") : QStringLiteral("0"));
    return flags.join(QLatin1Char(','));
}

QVector<fw::WindowPage> counterInputPages(const CounterInputModule& m)
{
    const QVector<fw::RowSpec> rows = counterInputRows(m);
    QVector<fw::WindowPage> pages{informationPage(rows)};
    for (int t = 0; t < tabCount(m); ++t)
        pages << inputPage(m, rows, t);
    return pages;
}

QVector<fw::Binding> counterInputBindings(const CounterInputModule& m)
{
    // The recipe is shared between modules, so the mask, which depends on the input count, is set
    // on the binding itself.
    fw::Binding invert = fw::bindRow(5, QStringLiteral("SHAPE_STATE_X1"), -1, recipe::StateProperty);
    invert.bitMask = invertMask(m.inputs);
    return {
        fw::bindRows(3, 1, 2, QStringLiteral("TIMESEC1"), 0, fw::Recipe::Property),   // max and min send time
        invert,
        fw::bindRow(6, QStringLiteral("COUNT1"), -1, fw::Recipe::Property),           // send on delta
    };
}

fw::DeviceProfile counterInputProfile(const CounterInputModule& m)
{
    fw::DeviceProfile p = moduleProfile();
    // The lambda keeps its own copy of m, because it can be called after the caller's module is
    // gone.
    p.rows = [m] { return counterInputRows(m); };
    p.shell = deviceWindowShell(DeviceWindowTabs, m.menu);
    p.pages = counterInputPages(m);
    p.windowControls = deviceWindowControls(m.deviceImage, m.deviceToolTip, {120, 480});
    p.bindings = counterInputBindings(m);
    return p;
}

} // namespace profiles

#include "ZeltraPages.h"

#include "ZeltraTable.h"
#include "framework/engine/PagePlacements.h"

namespace zeltra {

namespace {

using fw::PagePlacement;
using fw::WindowPage;

constexpr int Height = 285;
constexpr int LabelLeft = 240, LabelWidth = 1500;
constexpr int ValueLeft = 1800;
constexpr int FeedbackBoxWidth = 1095;
constexpr int SelectorWidth = 4095;
// Two groups of three lines on every page.
constexpr int Lines[] = {720, 1080, 1440, 2040, 2400, 2760};

PagePlacement label(int row, int line)
{
    return fw::rowLabel(tableRows(), row, LabelLeft, Lines[line], LabelWidth, Height);
}

// Used for rows 6, 7, 14 and 17, which the binding list moves to no editor, so their values stay
// in this box.
PagePlacement feedbackBox(int row, int line)
{
    return fw::rowBox(tableRows(), row, ValueLeft, Lines[line], FeedbackBoxWidth, Height);
}

// Each row in the binding list has a hidden box on its page besides its editor, since the row
// starts on a box and goes to the editor when bound. A newly bound row needs one too.
PagePlacement hiddenBox(int row)
{
    return fw::hiddenBox(tableRows(), row);
}

PagePlacement editor(const char* cls, const char* array, int index, int line, int width,
                     const lns::PropertyBag& design = {})
{
    return fw::editorAt(QString::fromLatin1(cls), QString::fromLatin1(array), index, ValueLeft, Lines[line], width,
                        Height, design);
}

PagePlacement timeEditor(int index, int line)
{
    return editor("TIMESEC", "TIMESEC1", index, line, 1335);
}

// The maximum setpoints of the fixed values reach 90 %, every other percent
// editor 100 %.
PagePlacement percentEditor(int index, int line)
{
    // Elements 2 and 3 belong to rows 11 and 13. The others are the analog inputs of rows 8 and 9
    // (0 and 1) and SCPTsndDelta of rows 15 and 18 (4 and 5).
    const bool fixedValueSetpoint = index == 2 || index == 3;
    return editor("LEVPERCENT", "LEVPERCENT1", index, line, 1380,
                  {{"RangeMax", fixedValueSetpoint ? 90 : 100}, {"RangeMin", 0}});
}

// A switch selector showing options 0 and 1 once bound; their values are the
// selector's own, "100 1" and "0 0".
PagePlacement selector(int index, int line, const char* caption0, const char* caption1, const char* info0,
                       const char* info1)
{
    return editor("SHAPE_SWITCH_4x", "SHAPE_SWITCH_4x1", index, line, SelectorWidth,
                  {{"Caption_0", caption0},
                   {"Caption_1", caption1},
                   {"Info_0", info0},
                   {"Info_1", info1},
                   {"Visible_0", false},
                   {"Visible_1", false},
                   {"Visible_2", false},
                   {"Visible_3", false}});
}

PagePlacement digitalOutSelector(int index, int line)
{
    // The first tool tip ends in a blank.
    return selector(index, line, "close", "open", "digital output is closed ", "digital output is open");
}

PagePlacement fixedValueSelector(int index, int line)
{
    return selector(index, line, "voltage 1", "voltage 2", "output = SCPTmaxSetpoint", "output = nviAOut");
}

WindowPage informationPage()
{
    WindowPage page{QStringLiteral("Information"), {}};
    page.controls << label(3, 0) << timeEditor(0, 0) << hiddenBox(3);
    // Rows 0 to 2 are in no binding and take no line on the page, hence the label position 0, 0.
    for (int row : {0, 1, 2})
        page.controls << fw::rowLabel(tableRows(), row, 0, 0, LabelWidth, Height, false) << hiddenBox(row);
    return page;
}

WindowPage digitalOutPage()
{
    WindowPage page{QStringLiteral("DigOut"), {}};
    page.controls << label(4, 0) << digitalOutSelector(0, 0) << label(6, 1) << feedbackBox(6, 1)
                  << label(5, 3) << digitalOutSelector(1, 3) << label(7, 4) << feedbackBox(7, 4)
                  << hiddenBox(4) << hiddenBox(5);
    return page;
}

WindowPage analogOutPage()
{
    // The lines do not follow the table order: each group runs setpoint, percent input, selector.
    // Output 2 takes rows 13, 9 and 12 with percent elements 3 and 1 and selector element 3.
    // Selector elements 0 and 1 are already in use on the DigOut page.
    WindowPage page{QStringLiteral("AOut"), {}};
    page.controls << label(11, 0) << percentEditor(2, 0) << label(8, 1) << percentEditor(0, 1)
                  << label(10, 2) << fixedValueSelector(2, 2)
                  << label(13, 3) << percentEditor(3, 3) << label(9, 4) << percentEditor(1, 4)
                  << label(12, 5) << fixedValueSelector(3, 5);
    for (int row : {8, 9, 10, 11, 12, 13})
        page.controls << hiddenBox(row);
    return page;
}

WindowPage analogInPage()
{
    // Input 1 uses rows 14 to 16 and input 2 rows 17 to 19. Time element 0 belongs to the
    // Information page, so the inputs take elements 1 and 2.
    WindowPage page{QStringLiteral("AIn"), {}};
    page.controls << label(15, 0) << percentEditor(4, 0) << label(16, 1) << timeEditor(1, 1)
                  << label(14, 2) << feedbackBox(14, 2)
                  << label(18, 3) << percentEditor(5, 3) << label(19, 4) << timeEditor(2, 4)
                  << label(17, 5) << feedbackBox(17, 5);
    for (int row : {15, 16, 18, 19})
        page.controls << hiddenBox(row);
    return page;
}

} // namespace

const QVector<fw::WindowPage>& windowPages()
{
    static const QVector<WindowPage> pages{informationPage(), digitalOutPage(), analogOutPage(), analogInPage()};
    return pages;
}

} // namespace zeltra

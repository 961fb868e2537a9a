#include "VarnelPages.h"

#include "VarnelTable.h"
#include "framework/engine/PagePlacements.h"

namespace varnel {

namespace {

using fw::WindowPage;

constexpr int LineTop = 480;
constexpr int FirstLineTop = 720;
constexpr int LineSpacing = 360;

// Wide boxes end where the right column's boxes end.
enum Width { Wide = 4455, Medium = 2055, Narrow = 735 };

struct Column {
    int labelLeft, labelWidth, boxLeft;
};
// The left column's boxes stand far enough right for its longest names
// ("SCPTmaxSendTime:") in the dialog font.
constexpr Column Left{240, 1650, 1920};
constexpr Column Right{4200, 1380, 5640};

// A row's place on its page: the row (offset from the page's first row), its
// box's width, the column and the line from the top.
struct Slot {
    int rowOffset;
    Width width;
    Column column;
    int line;
    bool enabled = true;
};

// From top to bottom.
const Slot InformationSlots[] = {
    {2, Wide, Left, 0},     // nvoStatus
    {3, Wide, Left, 1},     // nvoFileDirectory
    {4, Medium, Left, 2},   // nvoTime
    {0, Wide, Left, 3},     // nviRequest
    {1, Medium, Left, 4},   // nviTimeSet
    {5, Medium, Left, 5},   // SCPTmaxSendTime
    {6, Medium, Left, 6},   // SCPTminSendTime
};

// Channel n; the version boxes show the block's version and take no edits.
const Slot ChannelSlots[] = {
    {0, Wide, Left, 0},             // nviHistTime_n
    {1, Wide, Left, 1},             // nvoMeterVal_n
    {2, Wide, Left, 2},             // SCPTsndDelta
    {3, Medium, Left, 3},           // SCPTinvrtOut of the meter value
    {4, Wide, Left, 4},             // nvoHistVal_n
    {5, Medium, Left, 5},           // SCPTtimePeriod
    {6, Wide, Left, 6},             // SCPTlocation
    {10, Medium, Left, 7},          // SCPTpulseValue
    {11, Medium, Left, 8},          // SCPTbaseValue
    {12, Medium, Left, 9},          // SCPTinvrtOut of the block
    {7, Narrow, Right, 7},          // SCPTnumDigits
    {8, Narrow, Right, 8, false},   // SCPTobjMajVer
    {9, Narrow, Right, 9, false},   // SCPTobjMinVer
};

template <std::size_t N>
WindowPage page(const QString& tab, int lineNumber, int firstRow, const Slot (&slots)[N])
{
    const auto& rows = tableRows();
    WindowPage p{tab, {fw::lineAt(QStringLiteral("Line%1").arg(lineNumber), 240, LineTop, 6135)}};
    for (const Slot& s : slots) {
        const int row = firstRow + s.rowOffset;
        const int top = FirstLineTop + s.line * LineSpacing;
        fw::PagePlacement box = fw::rowBox(rows, row, s.column.boxLeft, top, s.width);
        box.enabled = s.enabled;
        p.controls << fw::rowLabel(rows, row, s.column.labelLeft, top + 30, s.column.labelWidth) << box;
    }
    return p;
}

} // namespace

const QVector<fw::WindowPage>& windowPages()
{
    static const QVector<WindowPage> pages = [] {
        QVector<WindowPage> p{page(QStringLiteral("Information"), 1, 0, InformationSlots)};
        for (int n = 1; n <= 4; ++n)
            p << page(QStringLiteral("Kanal %1").arg(n), n + 1, channelFirstRow(n), ChannelSlots);
        return p;
    }();
    return pages;
}

} // namespace varnel

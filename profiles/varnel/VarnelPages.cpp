#include "VarnelPages.h"

#include "VarnelTable.h"

namespace varnel {

namespace {

using fw::PagePlacement;
using fw::WindowPage;
namespace Class = fw::ControlClass;

constexpr int LineTop = 480;
constexpr int FirstLineTop = 720;
constexpr int LineSpacing = 360;
constexpr int LabelHeight = 255;
constexpr int BoxHeight = 285;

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
// text box (element perChannel * n + offset of the array, n the channel),
// the box's width, the column and the line from the top.
struct Slot {
    int rowOffset;
    const char* array;
    int perChannel;
    int offset;
    Width width;
    Column column;
    int line;
    bool enabled = true;
};

// From top to bottom.
const Slot InformationSlots[] = {
    {2, "txtNvo", 0, 0, Wide, Left, 0},     // nvoStatus
    {3, "txtNvo", 0, 1, Wide, Left, 1},     // nvoFileDirectory
    {4, "txtNvo", 0, 2, Medium, Left, 2},   // nvoTime
    {0, "txtNvi", 0, 0, Wide, Left, 3},     // nviRequest
    {1, "txtNvi", 0, 1, Medium, Left, 4},   // nviTimeSet
    {5, "txtCp", 0, 0, Medium, Left, 5},    // SCPTmaxSendTime
    {6, "txtCp", 0, 1, Medium, Left, 6},    // SCPTminSendTime
};

// Channel n; the version boxes show the block's version and take no edits.
const Slot ChannelSlots[] = {
    {0, "txtNvi", 1, 1, Wide, Left, 0},        // nviHistTime_n
    {1, "txtNvo", 2, 1, Wide, Left, 1},        // nvoMeterVal_n
    {2, "txtCp", 10, -8, Wide, Left, 2},       // SCPTsndDelta
    {3, "txtCp", 10, -7, Medium, Left, 3},     // SCPTinvrtOut of the meter value
    {4, "txtNvo", 2, 2, Wide, Left, 4},        // nvoHistVal_n
    {5, "txtCp", 10, -6, Medium, Left, 5},     // SCPTtimePeriod
    {6, "txtCp", 10, -5, Wide, Left, 6},       // SCPTlocation
    {10, "txtCp", 10, -1, Medium, Left, 7},    // SCPTpulseValue
    {11, "txtCp", 10, 0, Medium, Left, 8},     // SCPTbaseValue
    {12, "txtCp", 10, 1, Medium, Left, 9},     // SCPTinvrtOut of the block
    {7, "txtCp", 10, -4, Narrow, Right, 7},    // SCPTnumDigits
    {8, "txtCp", 10, -3, Narrow, Right, 8, false},   // SCPTobjMajVer
    {9, "txtCp", 10, -2, Narrow, Right, 9, false},   // SCPTobjMinVer
};

template <std::size_t N>
WindowPage page(const QString& tab, int lineNumber, int n, int firstRow, const Slot (&slots)[N])
{
    WindowPage p{tab, {}};
    p.controls << fw::place(Class::Line, QStringLiteral("Line%1").arg(lineNumber), -1, 240, LineTop, 6135, 15);
    for (const Slot& s : slots) {
        const int row = firstRow + s.rowOffset;
        const int top = FirstLineTop + s.line * LineSpacing;
        p.controls << fw::place(Class::Label, QStringLiteral("lblNv"), row, s.column.labelLeft, top + 30,
                                s.column.labelWidth, LabelHeight, tableRows()[row].Name + QLatin1Char(':'));
        PagePlacement box = fw::place(Class::TextBox, QString::fromLatin1(s.array), s.perChannel * n + s.offset,
                                      s.column.boxLeft, top, s.width, BoxHeight);
        box.enabled = s.enabled;
        p.controls << box;
    }
    return p;
}

} // namespace

const QVector<fw::WindowPage>& windowPages()
{
    static const QVector<WindowPage> pages = [] {
        QVector<WindowPage> p{page(QStringLiteral("Information"), 1, 0, 0, InformationSlots)};
        for (int n = 1; n <= 4; ++n)
            p << page(QStringLiteral("Kanal %1").arg(n), n + 1, n, channelFirstRow(n), ChannelSlots);
        return p;
    }();
    return pages;
}

} // namespace varnel

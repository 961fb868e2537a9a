/*
 * Collects the controls of one page through chained calls, each appending to m_page in call order
 * until page() hands out a copy. The current origin is the state the calls share: frame() and
 * endFrame() move it, and placed() adds it to what line, label, box and editor place. The table is
 * held by reference, so it must outlive the builder.
 */
#include "profiles/shared/PageBuilder.h"

#include "framework/engine/TableFill.h"

namespace profiles {

namespace {

// Hidden boxes only hold a value between reading and binding.
constexpr int HiddenBoxWidth = 150;

} // namespace

PageBuilder::PageBuilder(const QVector<fw::RowSpec>& rows, const QString& tab, int height)
    : m_rows(rows)
    , m_page{tab, {}}
    , m_height(height)
{
}

fw::PagePlacement PageBuilder::placed(const QString& className, const QString& array, int index, int left, int top,
                                      int width, int height, const QString& caption) const
{
    return fw::place(className, array, index, m_originLeft + left, m_originTop + top, width, height, caption);
}

PageBuilder& PageBuilder::frame(const QString& name, int left, int top, int width, int height, const QString& caption)
{
    // Placed without the current origin, so a frame is measured from the tab control even when the
    // one before it was not ended.
    m_page.controls << fw::place(fw::ControlClass::Frame, name, -1, left, top, width, height, caption);
    m_originLeft = left;
    m_originTop = top;
    return *this;
}

PageBuilder& PageBuilder::endFrame()
{
    m_originLeft = 0;
    m_originTop = 0;
    return *this;
}

PageBuilder& PageBuilder::line(const QString& name, int left, int top, int width)
{
    m_page.controls << placed(fw::ControlClass::Line, name, -1, left, top, width, 15);
    return *this;
}

PageBuilder& PageBuilder::label(int row, int left, int top, int width)
{
    // Labels are indexed by table row, unlike text boxes, which box() counts per kind.
    m_page.controls << placed(fw::ControlClass::Label, QStringLiteral("lblNv"), row, left, top, width, m_height,
                              m_rows.at(row).Name + QLatin1Char(':'));
    return *this;
}

PageBuilder& PageBuilder::box(int row, int left, int top, int width)
{
    const QString& kind = m_rows.at(row).Kind;
    // For the kinds NVI, NVO, NVO, CP, CP, row 4 has one earlier CP and so gets element 1 of the
    // CP array.
    int element = 0;
    for (int i = 0; i < row; ++i)
        element += m_rows[i].Kind == kind;
    m_page.controls << placed(fw::ControlClass::TextBox, fw::boxArrayOf(kind), element, left, top, width, m_height);
    return *this;
}

PageBuilder& PageBuilder::hiddenLabels(std::initializer_list<int> rows)
{
    for (int row : rows) {
        label(row, 0, 0, 1200);
        // label() has just appended its control, so the last one is the one to hide.
        m_page.controls.last().visible = false;
    }
    return *this;
}

PageBuilder& PageBuilder::hiddenBoxes(std::initializer_list<int> rows)
{
    for (int row : rows) {
        box(row, 0, 0, HiddenBoxWidth);
        m_page.controls.last().visible = false;
    }
    return *this;
}

PageBuilder& PageBuilder::editor(const QString& className, const QString& array, int index, int left, int top,
                                 int width, const lns::PropertyBag& design)
{
    fw::PagePlacement p = placed(className, array, index, left, top, width, m_height);
    p.design = design;
    m_page.controls << p;
    return *this;
}

PageBuilder& PageBuilder::add(const fw::PagePlacement& placement)
{
    // The origin is not added here: inside a frame the caller has to give positions from the tab
    // control.
    m_page.controls << placement;
    return *this;
}

} // namespace profiles

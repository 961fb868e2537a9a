/*
 * Holds GoogleTest checks that a profile's row table and its window agree. expectSoundTable() and
 * expectWorkedRows() need row data only, while the other two inspect the controls of a window that
 * already exists. A failed ASSERT leaves just the check it stands in, so the caller goes on and
 * later rows or pages of that check stay untested.
 */
#include "support/ProfileChecks.h"

#include "framework/engine/ControlArrays.h"
#include "framework/engine/TableFill.h"
#include "framework/window/TextBox.h"
#include "framework/window/fMain.h"
#include "platform/controls/TabControl.h"

#include <QLabel>
#include <QSet>
#include <gtest/gtest.h>
#include <memory>

namespace lnstest {

void expectSoundTable(const QVector<fw::RowSpec>& rows, int rowCount)
{
    ASSERT_EQ(rows.size(), rowCount);
    fw::ControlArrays arrays;
    std::vector<std::unique_ptr<QObject>> boxes;
    QHash<QString, int> perKind;
    // Plain QObjects are enough as controls here, because only their identity is compared; `boxes`
    // owns them until the function ends. The index counts per array and starts at 0, so the kinds
    // NVI, NVO, NVI get the indexes 0, 0 and 1.
    for (const fw::RowSpec& r : rows) {
        ASSERT_TRUE(r.Kind == "NVI" || r.Kind == "NVO" || r.Kind == "CP") << r.Name.toStdString();
        const QString array = fw::boxArrayOf(r.Kind);
        boxes.push_back(std::make_unique<QObject>());
        arrays.add(array, perKind[array]++, boxes.back().get());
    }
    fw::NvCpTable table;
    fw::fillTable(table, rows, arrays);
    ASSERT_EQ(table.size(), rowCount);
    QSet<QObject*> controls;
    QSet<int> nvIndexes;
    for (int i = 0; i < table.size(); ++i) {
        const fw::NvCpEntry& row = table[i];
        SCOPED_TRACE(QStringLiteral("row %1 %2").arg(i).arg(row.Name).toStdString());
        ASSERT_NE(row.Control, nullptr);
        EXPECT_FALSE(controls.contains(row.Control.data()));
        controls.insert(row.Control.data());
        if (row.isNv()) {
            // Tags start at 1, so row 0 has tag 1 and the value 0 is left to mean a CP row.
            EXPECT_EQ(row.MonitorTag, i + 1);
            bool ok = false;
            const int index = row.Address.toInt(&ok);
            ASSERT_TRUE(ok);
            // toInt() also accepts spellings such as "03" or "+3"; turning the number back into
            // text gives "3" and exposes them.
            EXPECT_EQ(QString::number(index), row.Address);
            EXPECT_FALSE(nvIndexes.contains(index)) << "NV index " << index << " twice";
            nvIndexes.insert(index);
        } else {
            EXPECT_EQ(row.MonitorTag, 0);
            EXPECT_TRUE(row.Address.contains(QLatin1String("C:"))) << row.Address.toStdString();
        }
    }
}

void expectWorkedRows(const QVector<fw::RowSpec>& rows, std::initializer_list<WorkedRow> cases)
{
    for (const WorkedRow& e : cases) {
        SCOPED_TRACE(e.row);
        ASSERT_LT(e.row, rows.size());
        const fw::RowSpec& r = rows[e.row];
        EXPECT_EQ(r.Name, e.name);
        EXPECT_EQ(r.Kind, e.kind);
        EXPECT_EQ(r.Group, e.group);
        EXPECT_EQ(r.Address, e.address);
        EXPECT_EQ(r.TypeName, e.type);
        EXPECT_EQ(r.Owner, e.owner);
    }
}

void expectEveryRowHasItsBoxAndLabel(const fw::fMain& window, const QVector<fw::RowSpec>& rows)
{
    QMap<int, int> boxesOfRow;
    int boxes = 0;
    // A box names its row through its tag. The total and the count per row work together: with six
    // rows and six boxes, a box wrongly tagged 7 keeps the total right but leaves some row with a
    // count of 0.
    for (const QString& array : {fw::InputBoxes, fw::OutputBoxes, fw::PropertyBoxes})
        for (int k = 0; k < window.controls().count(array); ++k) {
            auto* box = qobject_cast<fw::TextBox*>(window.control(array, k));
            ASSERT_NE(box, nullptr) << array.toStdString() << k;
            ++boxesOfRow[box->tag().toInt()];
            ++boxes;
        }
    EXPECT_EQ(boxes, rows.size());
    for (int row = 0; row < rows.size(); ++row) {
        EXPECT_EQ(boxesOfRow.value(row), 1) << "row " << row;
        auto* label = qobject_cast<QLabel*>(window.control(QStringLiteral("lblNv"), row));
        ASSERT_NE(label, nullptr) << "label of row " << row;
        EXPECT_EQ(label->text(), rows[row].Name + ':');
    }
}

namespace {

// Frames are told by their object name, not their class, so a frame named otherwise is treated as
// an ordinary control and fails the overlap check.
bool isFrame(const QWidget* w)
{
    return w->objectName().startsWith(QLatin1String("Frame"));
}

} // namespace

void expectPagesLaidOut(const fw::fMain& window)
{
    lns::TabControl* tabs = window.tabData();
    for (int t = 0; t < tabs->tabs(); ++t) {
        QWidget* page = tabs->page(t);
        SCOPED_TRACE(tabs->TabCaption(t).toStdString());
        QList<QWidget*> shown;
        // Direct children share the page's coordinates, so their geometries can be compared as
        // they are. isHidden() is used because isVisible() would be false for everything on a tab
        // that isn't in front.
        for (QWidget* w : page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (!w->isHidden())
                shown << w;
        // Frames are siblings of the controls they surround, not their parents, so containment has
        // to be worked out from the rectangles.
        QList<QRect> frames;
        for (QWidget* w : shown)
            if (isFrame(w))
                frames << w->geometry();
        for (int a = 0; a < shown.size(); ++a) {
            const QRect ra = shown[a]->geometry();
            EXPECT_TRUE(page->rect().contains(ra)) << shown[a]->objectName().toStdString();
            if (isFrame(shown[a]))
                continue;
            // Starting at a + 1 tests each pair once. Controls may touch: one at x 0 with width
            // 100 covers 0 to 99, and a neighbour at x 100 passes.
            for (int b = a + 1; b < shown.size(); ++b) {
                if (!isFrame(shown[b])) {
                    EXPECT_FALSE(ra.intersects(shown[b]->geometry()))
                        << shown[a]->objectName().toStdString() << " overlaps "
                        << shown[b]->objectName().toStdString();
                }
            }
            for (const QRect& f : frames) {
                if (f.intersects(ra)) {
                    EXPECT_TRUE(f.contains(ra)) << shown[a]->objectName().toStdString() << " leaves its frame";
                }
            }
        }
    }
}

} // namespace lnstest

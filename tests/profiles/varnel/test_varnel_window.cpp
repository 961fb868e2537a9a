// The KT-Varnel window: text boxes on six tabs, no editors, no store, and
// monitoring that follows the selected tab.
#include "VarnelFixture.h"

#include "common/Twips.h"
#include "support/ProfileChecks.h"

#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

using namespace varneltest;

namespace {

class VarnelWindow : public VarnelFixture {};

} // namespace

TEST_F(VarnelWindow, SixTabsInOneRow)
{
    configure();
    lns::TabControl* tabs = window().tabData();
    const QStringList expected{"Information", "Kanal 1", "Kanal 2", "Kanal 3", "Kanal 4", "Copyright"};
    // The loop below indexes the expected captions by tab number, so a surplus tab has to end the
    // test here.
    ASSERT_EQ(tabs->tabs(), expected.size());
    for (int i = 0; i < tabs->tabs(); ++i)
        EXPECT_EQ(tabs->TabCaption(i), expected[i]);
    EXPECT_GE(tabs->tabsPerRow(), 6);
    EXPECT_EQ(tabs->tab(), 0);
}

TEST_F(VarnelWindow, EveryRowStaysOnItsTextBoxWithoutStoreFileButtonsOrDisplayMenu)
{
    configure();
    lnstest::expectEveryRowHasItsBoxAndLabel(window(), varnel::tableRows());
    // box() casts the row's control to a text box, so a row handed over to another kind of editor
    // comes back as null.
    for (int row = 0; row < window().table().size(); ++row)
        EXPECT_NE(box(row), nullptr) << "row " << row << " left its text box";
    EXPECT_EQ(window().XPrinter1(), nullptr);
    EXPECT_EQ(window().findChild<QPushButton*>("Command1"), nullptr);
    EXPECT_EQ(window().findChild<QPushButton*>("Command2"), nullptr);
    EXPECT_EQ(window().findChild<QMenu*>("mnuDisplayMode"), nullptr);
    EXPECT_NE(window().findChild<QMenu*>("mnuMonitor"), nullptr);
    auto* client = window().findChild<QWidget*>("client");
    ASSERT_NE(client, nullptr);
    // 598 by 537 pixels, at 15 twips to the pixel.
    EXPECT_EQ(client->size(), QSize(lns::twipsToPixels(8970), lns::twipsToPixels(8055)));
}

TEST_F(VarnelWindow, PagesAreLaidOut)
{
    configure();
    lnstest::expectPagesLaidOut(window());
}

// The table and the pages agree: each row's box lies on the tab of its
// group, on the line of its own label.
TEST_F(VarnelWindow, EachBoxStandsBesideItsLabelOnItsTab)
{
    configure();
    const QStringList captions = varnel::constants().tabCaptions;
    for (int row = 0; row < window().table().size(); ++row) {
        const fw::NvCpEntry& entry = window().table()[row];
        SCOPED_TRACE(QStringLiteral("row %1 %2").arg(row).arg(entry.Name).toStdString());
        auto* label = qobject_cast<QLabel*>(window().control("lblNv", row));
        ASSERT_NE(label, nullptr);
        // A row's group is the caption of its tab, so the table alone tells the page.
        QWidget* page = window().tabData()->page(int(captions.indexOf(entry.Group)));
        EXPECT_EQ(box(row)->parentWidget(), page);
        EXPECT_EQ(label->parentWidget(), page);
        // Both positions count from the same page, as the parents were compared just before.
        EXPECT_LT(label->geometry().right(), box(row)->x());
        // Label and box may differ in height, so their centre lines are compared, with 2 pixels to
        // spare.
        EXPECT_LE(std::abs(label->geometry().center().y() - box(row)->geometry().center().y()), 2);
    }
}

TEST_F(VarnelWindow, BoxesOfTheWorkedRows)
{
    configure();
    // The index in a box name counts rows of one kind in table order. Rows 0 and 1 take txtNvi(0)
    // and (1), so row 7 is txtNvi(2); rows 2 to 4 are outputs, so row 8 is txtNvo(3). Row 58 is
    // the 42nd property, 2 + 4 x 10, hence txtCp(41).
    const struct {
        int row;
        const char* box;
    } cases[] = {{0, "txtNvi(0)"}, {2, "txtNvo(0)"},  {4, "txtNvo(2)"},   {5, "txtCp(0)"},   {6, "txtCp(1)"},
                 {7, "txtNvi(2)"}, {8, "txtNvo(3)"},  {9, "txtCp(2)"},    {11, "txtNvo(4)"}, {19, "txtCp(11)"},
                 {20, "txtNvi(3)"}, {32, "txtCp(21)"}, {46, "txtNvi(5)"}, {50, "txtNvo(10)"}, {58, "txtCp(41)"}};
    for (const auto& c : cases) {
        EXPECT_EQ(box(c.row)->objectName(), c.box) << c.row;
        EXPECT_EQ(box(c.row)->tag(), QString::number(c.row));
    }
}

TEST_F(VarnelWindow, OutputAndVersionBoxesShowTheirValuesButTakeNoEdits)
{
    configure();
    // Brings the page to the front, so its output variables are read and its boxes can be sent
    // keys.
    selectTab("Kanal 2");
    const int b = varnel::channelFirstRow(2);
    for (int n = 1; n <= 4; ++n) {
        const int first = varnel::channelFirstRow(n);
        EXPECT_FALSE(box(first + 8)->isEnabled()) << "SCPTobjMajVer of channel " << n;
        EXPECT_FALSE(box(first + 9)->isEnabled()) << "SCPTobjMinVer of channel " << n;
        EXPECT_TRUE(box(first + 7)->isEnabled()) << "SCPTnumDigits of channel " << n;
    }
    EXPECT_EQ(box(b + 8)->text(), "1");
    EXPECT_EQ(box(b + 9)->text(), "2");
    // With b = 20 these are the two outputs, rows 21 and 24, and the two version numbers, rows 28
    // and 29.
    for (int row : {b + 1, b + 4, b + 8, b + 9}) {
        // Compared with the text before the key, so the test does not depend on what the outputs
        // hold.
        const QString before = box(row)->text();
        QTest::keyClicks(box(row), "9");
        EXPECT_EQ(box(row)->text(), before) << row;
        EXPECT_NE(box(row)->foreColor(), lns::Colors::Edited) << row;
    }
    EXPECT_FALSE(window().Modified);
    EXPECT_FALSE(window().cmdApply()->isEnabled());
}

TEST_F(VarnelWindow, MonitoringFollowsTheSelectedTab)
{
    configure();
    // A tag is the table row plus 1, and 0 means not monitored: on "Kanal 2" NV 6 is row 20 and
    // has tag 21, NV 10 has 22 and NV 14 has 25. "Information" comes last because the window
    // starts on it, so the selection is a real change of tab.
    const struct {
        const char* tab;
        QList<long> tags;   // monitor tags of NVs 0 to 16
    } cases[] = {
        {"Kanal 2", {0, 0, 0, 0, 0, 0, 21, 0, 0, 0, 22, 0, 0, 0, 25, 0, 0}},
        {"Kanal 1", {0, 0, 0, 0, 0, 8, 0, 0, 0, 9, 0, 0, 0, 12, 0, 0, 0}},
        {"Kanal 4", {0, 0, 0, 0, 0, 0, 0, 0, 47, 0, 0, 0, 48, 0, 0, 0, 51}},
        {"Copyright", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"Information", {1, 2, 3, 4, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        selectTab(c.tab);
        QList<long> tags;
        for (int nv = 0; nv <= 16; ++nv)
            tags << window().DeviceNetworkVariables.Item(nv).MonitorTag();
        EXPECT_EQ(tags, c.tags) << c.tab;
        EXPECT_TRUE(window().MonitorOn) << c.tab;
    }
}

TEST_F(VarnelWindow, TheCopyrightLabelNamesTheProgramAndStaysTheSame)
{
    // Before the first configure command the label holds only this word; the program's name and ID
    // come with the device.
    EXPECT_EQ(window().lblCopyright()->text(), "Copyright");
    configure();
    const QString label = window().lblCopyright()->text();
    EXPECT_TRUE(label.startsWith("KT-Varnel PlugIn")) << label.toStdString();
    EXPECT_TRUE(label.contains("Programm-Id: 9C4B72053D0A0480")) << label.toStdString();
    EXPECT_TRUE(label.contains("Copyright (C) TALV Linwave GmbH")) << label.toStdString();
    EXPECT_EQ(window().lblCopyright()->parentWidget(), window().tabData()->page(5));
    // A second run must build the text afresh and not add to the one already there.
    configure();
    EXPECT_EQ(window().lblCopyright()->text(), label);
}

TEST_F(VarnelWindow, TheResourceCheckOpensTheCatalogOnceAndAsksNothing)
{
    configure();
    // This flag records that the catalog has been opened, and it outlasts the configure command.
    EXPECT_TRUE(fw::processState().ResourcesPresent);
    EXPECT_TRUE(fw::Resources().isEmpty());
    // A catalog that could no longer be opened is not opened again (the
    // LonMark objects' look-up, which would open it too, is off on a remote
    // server): no resource question.
    ASSERT_TRUE(QDir(demo.process.root.file("Types")).removeRecursively());
    fw::processState().RemoteMode = true;
    configure();
    EXPECT_TRUE(demo.process.boxes.shown.isEmpty()) << demo.process.boxes.texts().join('|').toStdString();
    // The second run did not just stay silent, it also got as far as reading the values.
    EXPECT_EQ(box(5)->text(), "+900.0");
}
TEST_F(VarnelWindow, EveryLabelTextFitsItsLabel)
{
    configure();
    for (int row = 0; row < window().table().size(); ++row) {
        auto* label = qobject_cast<QLabel*>(window().control("lblNv", row));
        ASSERT_NE(label, nullptr);
        // Measured in the label's own font, as a text that is too wide would be cut off without
        // any error.
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
            << label->text().toStdString() << " " << label->fontMetrics().horizontalAdvance(label->text());
    }
}

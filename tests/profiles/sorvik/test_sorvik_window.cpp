// The KT-Sorvik window as its pages lay it out.
#include "SorvikFixture.h"

#include "common/Twips.h"
#include "framework/window/TextBox.h"
#include "profiles/sorvik/SorvikTable.h"
#include "support/ProfileChecks.h"

#include <QLabel>
#include <QPushButton>

using namespace sorviktest;

namespace {

class SorvikWindow : public SorvikFixture {};

} // namespace

// The captions come from the profile's constants, so a renamed tab is changed there and not here;
// only the count and the row length are written out.
TEST_F(SorvikWindow, EighteenTabsInThreeRowsOfSix)
{
    configure();
    lns::TabControl* tabs = window().tabData();
    // A wrong count ends the test here, so the loop below asks only for captions of tabs that
    // exist.
    ASSERT_EQ(tabs->tabs(), 18);
    EXPECT_EQ(tabs->tabsPerRow(), 6);
    const QStringList expected = sorvik::constants().tabCaptions;
    for (int i = 0; i < 18; ++i)
        EXPECT_EQ(tabs->TabCaption(i), expected[i]);
}

// Each box carries its table row in its tag. The test walks the three control arrays, counts the
// boxes per tag, and then goes through the table to find rows with no box or with more than one.
TEST_F(SorvikWindow, EveryRowHasItsLabelAndExactlyOneTextBox)
{
    configure();
    const auto& rows = sorvik::tableRows();
    QMap<int, int> boxesOfRow;
    for (const char* array : {"txtNvi", "txtNvo", "txtCp"})
        for (int k = 0; k < window().controls().count(QString::fromLatin1(array)); ++k) {
            auto* box = qobject_cast<fw::TextBox*>(control(array, k));
            ASSERT_NE(box, nullptr) << array << k;
            // A row not met before starts at 0. A tag that is no number also reads as 0, so such a
            // box would show up as a second one on row 0.
            ++boxesOfRow[box->tag().toInt()];
        }
    // 2 + 59 + 82 = 143 boxes, which matches rows 0 to 142.
    EXPECT_EQ(window().controls().count("txtNvi"), 2);
    EXPECT_EQ(window().controls().count("txtNvo"), 59);
    EXPECT_EQ(window().controls().count("txtCp"), 82);
    for (int row = 0; row < rows.size(); ++row) {
        // value() gives 0 for a row that no box named, so a missing box fails here just as a
        // double one does.
        EXPECT_EQ(boxesOfRow.value(row), 1) << row;
        auto* label = qobject_cast<QLabel*>(control("lblNv", row));
        ASSERT_NE(label, nullptr) << row;
        EXPECT_EQ(label->text(), rows[row].Name + ':');
    }
}

TEST_F(SorvikWindow, OnlyTheFortyMeasuredValueBoxesAreVisible)
{
    configure();
    int visible = 0;
    for (const char* array : {"txtNvi", "txtNvo", "txtCp"})
        for (int k = 0; k < window().controls().count(QString::fromLatin1(array)); ++k) {
            auto* box = qobject_cast<QWidget*>(control(array, k));
            // isHidden() asks about the box itself. isVisible() would also be false when a parent
            // is hidden, and boxes on pages behind the selected tab would drop out of the count.
            if (!box->isHidden()) {
                ++visible;
                const QString name = window().table()[qobject_cast<fw::TextBox*>(box)->tag().toInt()].Name;
                EXPECT_TRUE(name.startsWith("nvoVoltage_") || name.startsWith("nvoPercent_")
                            || name.startsWith("nvoResistance_") || name.startsWith("nvoHigh_")
                            || name.startsWith("nvoLow_"))
                    << name.toStdString();
            }
        }
    EXPECT_EQ(visible, 40);
    // The labels are checked on a few rows only, the first and the last (142) among them.
    for (int row : {0, 1, 2, 5, 6, 135, 142})
        EXPECT_TRUE(qobject_cast<QWidget*>(control("lblNv", row))->isHidden()) << row;
}

TEST_F(SorvikWindow, VisibleControlsLieInsideTheirPageOrFrameAndNeverOverlap)
{
    configure();
    lnstest::expectPagesLaidOut(window());
}

TEST_F(SorvikWindow, ChannelPagesHoldTheirOwnEditors)
{
    configure();
    lns::TabControl* tabs = window().tabData();
    const int channel3 = int(sorvik::constants().tabCaptions.indexOf("Channel 3"));
    QWidget* page = tabs->page(channel3);
    // Only the first entry names std::pair; the element type is deduced from it and the braced
    // rest convert to it. Index 2 is channel 3 counted from 0, and further editors of the same
    // array on this page follow 8 apart: 2, 10, 18, 26. TIMESEC1 and TEMPP_DELTA1 use 3 for the
    // same page.
    for (auto [array, index] : {std::pair{"TEMP_UNI1", 2}, {"TEMP_UNI1", 10}, {"TEMP_UNI1", 18}, {"TEMP_UNI1", 26},
                                {"SHAPE_LEVDISC_ON_OFF1", 2}, {"SHAPE_LEVDISC_ON_OFF1", 10}, {"TEMP_DELTA1", 2},
                                {"TIMESEC1", 3}, {"TEMPP_DELTA1", 3}, {"NVO_T_UNI1", 2}, {"NVO_T_UNI2", 2}}) {
        auto* w = qobject_cast<QWidget*>(control(array, index));
        ASSERT_NE(w, nullptr) << array << index;
        EXPECT_EQ(w->parentWidget(), page) << array << index;
    }
    // Index 2 again belongs to number 3, but this button sits on the page of the sensor and not on
    // that of the channel.
    auto* import = qobject_cast<QPushButton*>(control("Command3", 2));
    ASSERT_NE(import, nullptr);
    EXPECT_EQ(import->text(), "Import Tab");
    EXPECT_EQ(import->toolTip(), "Tabellenwerte aus einem File importieren");
    EXPECT_EQ(import->parentWidget(), tabs->page(int(sorvik::constants().tabCaptions.indexOf("Sensor 3"))));
}

TEST_F(SorvikWindow, DeviceImageBesideTheTabsKeepsItsSize)
{
    configure();
    auto* image = window().findChild<QWidget*>("ZEVRavlin_QORV_US1");
    ASSERT_NE(image, nullptr);
    // At 15 twips to the pixel 2100 gives 140, 2910 gives 194 and 1320 gives 88; 100 gives 6.67,
    // which rounds to 7.
    EXPECT_EQ(image->size(), QSize(140, 194));   // 2100 x 2910 twips
    EXPECT_EQ(image->pos(), QPoint(7, 88));      // 100, 1320 twips
    auto* tip = image->findChild<QLabel*>("lab_LON_Modulinfo");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->toolTip(), "virtual QORV device");
    EXPECT_FALSE(window().tabData()->geometry().intersects(image->geometry()));
}

TEST_F(SorvikWindow, EveryTextFitsItsControl)
{
    configure();
    // Pictures of the tabs are written only when the variable names a folder; an ordinary run
    // leaves no files.
    if (const QByteArray folder = qgetenv("LNS_WINDOW_PICTURES"); !folder.isEmpty())
        lnstest::saveTabPictures(window(), QString::fromLocal8Bit(folder), QStringLiteral("kt-sorvik"));
    const QStringList cut = lnstest::textsCutOff(window());
    EXPECT_TRUE(cut.isEmpty()) << cut.size() << " texts cut off:\n" << cut.join('\n').toStdString();

    // The measure sees a label made too narrow.
    auto* label = qobject_cast<QWidget*>(control("lblNv", 3));
    // Done after the real measurement, because the halved label stays halved for the rest of the
    // test.
    label->resize(label->width() / 2, label->height());
    const QStringList narrow = lnstest::textsCutOff(window());
    ASSERT_EQ(narrow.size(), 1);
    EXPECT_TRUE(narrow[0].contains("lblNv(3)")) << narrow[0].toStdString();
}

// Each label left of its control, the controls 285 twips high: the editors
// and displays as the value boxes.
TEST_F(SorvikWindow, TheControlsOfTheInformationAndChannelPagesAre285TwipsHigh)
{
    configure();
    // 19 pixels, at 15 twips to the pixel.
    const int height = lns::twipsToPixels(285);
    for (int tab = 0; tab <= 8; ++tab) {
        // Direct children only: what lies inside a frame, or inside a control made of several
        // widgets, has heights of its own.
        for (QWidget* w : window().tabData()->page(tab)->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            const QString name = w->objectName();
            if (w->isHidden() || name.startsWith("lblNv") || name.startsWith("Frame") || name.startsWith("Line"))
                continue;
            EXPECT_EQ(w->height(), height) << name.toStdString() << " on tab " << tab;
        }
    }
}

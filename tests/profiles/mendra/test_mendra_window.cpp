// The KT-Mendra window as its pages lay it out.
#include "MendraFixture.h"

#include "common/Twips.h"
#include "controls/composite/OptionSelector.h"
#include "framework/window/TextBox.h"
#include "platform/controls/TabControl.h"
#include "profiles/mendra/MendraTable.h"
#include "support/ProfileChecks.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace mendratest;

namespace {

// Looks up tab pages by caption, so that the tests do not depend on page numbers.
class MendraWindow : public MendraFixture {
protected:
    QWidget* page(const char* caption)
    {
        // The caption must match an entry of tabCaptions exactly, as indexOf gives -1 for an
        // unknown one.
        const int tab = int(mendra::constants().tabCaptions.indexOf(QString::fromLatin1(caption)));
        return window().tabData()->page(tab);
    }
    // The controls a tab page shows, in the order they were placed.
    QList<QWidget*> shownOn(const char* caption)
    {
        QList<QWidget*> shown;
        // Direct children are enough here, and the inner parts of composite controls stay out of
        // the list. isHidden() is asked rather than isVisible(), because a control on a page that
        // is not in front is not visible although nothing has hidden it.
        for (QWidget* w : page(caption)->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (!w->isHidden())
                shown << w;
        return shown;
    }
};

} // namespace

TEST_F(MendraWindow, FourteenTabsInTwoRowsOfSeven)
{
    configure();
    lns::TabControl* tabs = window().tabData();
    const QStringList expected{"Information", "Input 1",     "Input 2",     "Input 3",     "Input 4",
                               "Output 1",    "Output 2",    "Output 3",    "Output 4",    "SensorTab 1",
                               "SensorTab 2", "SensorTab 3", "SensorTab 4", "Copyright"};
    // Stops the test on a wrong count, as the loop below reads 14 captions.
    ASSERT_EQ(tabs->tabs(), 14);
    EXPECT_EQ(tabs->rows(), 2);
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(tabs->TabCaption(i), expected[i]);
    // The four numbers are left, top, width and height in twips, converted before the comparison
    // with the pixel geometry.
    EXPECT_EQ(tabs->geometry(), lns::twipsRect(2280, 360, 7455, 5415));
}

TEST_F(MendraWindow, EveryRowHasItsBoxAndLabelAndThePagesAreLaidOut)
{
    configure();
    lnstest::expectEveryRowHasItsBoxAndLabel(window(), mendra::tableRows());
    lnstest::expectPagesLaidOut(window());
    // Nothing a page shows lies under the tab captions.
    lns::TabControl* tabs = window().tabData();
    for (int t = 0; t < tabs->tabs(); ++t)
        for (QWidget* w : tabs->page(t)->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (!w->isHidden()) {
                // y() counts from the top of the page, so a smaller value would put the control
                // behind the captions.
                EXPECT_GE(w->y(), tabs->captionAreaHeight()) << w->objectName().toStdString();
            }
}

TEST_F(MendraWindow, OnlyTheMeasuredValuesAndTheDirectionHaveVisibleBoxes)
{
    configure();
    // Collects row names rather than box names. The tag of each box holds its row number, which
    // leads back to the table entry.
    QStringList shown;
    for (const char* array : {"txtNvi", "txtNvo", "txtCp"})
        for (int k = 0; k < window().controls().count(QString::fromLatin1(array)); ++k)
            if (auto* box = qobject_cast<fw::TextBox*>(control(array, k)); !box->isHidden())
                shown << window().table()[box->tag().toInt()].Name;
    // One direction box and six kinds of value on four inputs or outputs make 1 + 6 * 4 = 25, so a
    // further visible box of another kind would break the count.
    EXPECT_EQ(shown.size(), 25);
    EXPECT_EQ(shown.count("SCPTdirection"), 1);
    for (const char* kind : {"nvoVoltage_", "nvoPercent_", "nvoResistance_", "nvoHigh_", "nvoLow_", "nvoFeedback_"})
        EXPECT_EQ(shown.filter(QString::fromLatin1(kind)).size(), 4) << kind;
    // The node NVs and the sensor rows show no label.
    for (int row : {0, 1, 2, 89, 92})
        EXPECT_TRUE(widget("lblNv", row)->isHidden()) << row;
}

TEST_F(MendraWindow, TheInformationTabShowsTheTwoNodeProperties)
{
    configure();
    QStringList values;
    for (QWidget* w : shownOn("Information"))
        if (!qobject_cast<QLabel*>(w))
            values << w->objectName();
    // The order counts as well as the names. The box txtCp(0) of SCPTmaxSendTime is absent from
    // the list, with TIMESEC1(0) shown instead, while SCPTdirection keeps its plain box txtCp(1).
    EXPECT_EQ(values, QStringList({"TIMESEC1(0)", "txtCp(1)"}));
    EXPECT_FALSE(qobject_cast<fw::TextBox*>(control("txtCp", 1))->isReadOnly());
}

TEST_F(MendraWindow, AnOutputTabShowsTwoSwitchOptionsAPercentATimeAndTheFeedback)
{
    configure();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        auto* selector = qobject_cast<orvalis::OptionSelector*>(control("SHAPE_SWITCH_4x1", i));
        // The pointer is used from here on, so a missing selector has to end the test.
        ASSERT_NE(selector, nullptr);
        const QStringList captions{"ON", "OFF"};
        const QStringList tips{"Betriebsart: Schalten - EIN", "Betriebsart: Schalten - AUS"};
        for (int n = 0; n < 4; ++n) {
            QRadioButton* option = selector->optionButton(n);
            // The selector has four option buttons, of which 0 and 1 are shown and 2 and 3 stay
            // hidden.
            EXPECT_EQ(option->isHidden(), n >= 2) << n;
            if (n < 2) {
                EXPECT_EQ(option->text(), captions[n]);
                EXPECT_EQ(option->toolTip(), tips[n]);
            }
        }
        // The selector keeps its Monitor; its inner editor lies beyond its width.
        EXPECT_TRUE(selector->monitor());
        EXPECT_LT(selector->width(), lns::twipsToPixels(3360));
        // An x at or past the selector's width puts the editor outside the visible area, so the
        // selector must not be made wider without checking this.
        EXPECT_GE(selector->innerEditor()->x(), selector->width());
        // The second selector is narrower than the other three. Both widths stay under the 3360
        // twips checked above.
        EXPECT_EQ(selector->width(), lns::twipsToPixels(i == 1 ? 3135 : 3255));
    }
    const QList<QWidget*> shown = shownOn("Output 1");
    // Box 30 of txtNvo belongs to nvoFeedback_1, the last of the four rows of Output 1.
    for (auto [array, index] : {std::pair{"SHAPE_SWITCH_4x1", 0}, {"LEVPERCENT1", 0}, {"TIMESEC2", 0}, {"txtNvo", 30}})
        EXPECT_TRUE(shown.contains(widget(array, index))) << array;
    EXPECT_TRUE(qobject_cast<fw::TextBox*>(control("txtNvo", 30))->isReadOnly());
    // Rows 73 to 76 are the rows of Output 1: value, percent, drive time and feedback.
    for (int row : {73, 74, 75, 76})
        EXPECT_TRUE(shown.contains(widget("lblNv", row))) << row;
}

TEST_F(MendraWindow, TheLimitSelectorsCarryTheirDesignTexts)
{
    configure();
    for (int i = 0; i < 8; ++i) {
        auto* selector = qobject_cast<orvalis::OptionSelector*>(control("SHAPE_LEVDISC_ON_OFF1", i));
        ASSERT_NE(selector, nullptr) << i;
        EXPECT_EQ(selector->optionCaption(0), "ON");
        EXPECT_EQ(selector->optionCaption(1), "OFF");
        EXPECT_EQ(selector->optionInfo(0), "ON");
        EXPECT_EQ(selector->optionInfo(1), "OFF");
        // Here Monitor is off, unlike on the switch selectors of the output tabs.
        EXPECT_FALSE(selector->monitor());
        // The rectangle serves just to convert the size from twips, so its position is left at 0.
        EXPECT_EQ(selector->size(), lns::twipsRect(0, 0, 1695, 285).size());
    }
}

TEST_F(MendraWindow, EachSensorTabHoldsItsTableAndItsTwoButtons)
{
    configure();
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        const QString tab = QStringLiteral("SensorTab %1").arg(n);
        // The temporary byte array lives until the end of this statement, which is long enough for
        // page() to read the pointer.
        QWidget* expectedPage = page(tab.toLatin1().constData());
        EXPECT_EQ(widget("UCPTSensorTabX", n)->parentWidget(), expectedPage);
        EXPECT_EQ(lns::member(control("UCPTSensorTabX", n), "LabelTemperatur").toString(), "Temp");
        EXPECT_EQ(lns::member(control("UCPTSensorTabX", n), "LabelWiderstand").toString(), "Res");
        // The buttons count from 0 and the tables from 1, so SensorTab 1 has UCPTSensorTabX(1) but
        // Command3(0).
        auto* import = qobject_cast<QPushButton*>(control("Command3", n - 1));
        auto* exportButton = qobject_cast<QPushButton*>(control("Command4", n - 1));
        ASSERT_NE(import, nullptr);
        ASSERT_NE(exportButton, nullptr);
        EXPECT_EQ(import->text(), "Import Tab");
        EXPECT_EQ(exportButton->text(), "Export Tab");
        EXPECT_EQ(import->parentWidget(), expectedPage);
        EXPECT_EQ(exportButton->parentWidget(), expectedPage);
    }
}

TEST_F(MendraWindow, TheDevicePictureStandsLeftOfTheTabs)
{
    configure();
    auto* image = window().findChild<QWidget*>("ZEVRavlin_QMEN_GE1");
    ASSERT_NE(image, nullptr);
    // Checks the position alone, as the zero width and height are dropped by topLeft().
    EXPECT_EQ(image->pos(), lns::twipsRect(100, 1320, 0, 0).topLeft());
    auto* tip = image->findChild<QLabel*>("lab_LON_Modulinfo");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->toolTip(), "virtual LON device (IPC 65)");
    // geometry() is relative to the parent widget, so this comparison holds good while the picture
    // and the tabs share one parent.
    EXPECT_FALSE(window().tabData()->geometry().intersects(image->geometry()));
}

TEST_F(MendraWindow, EveryTextFitsItsControl)
{
    configure();
    // Pictures of the tabs are saved when LNS_WINDOW_PICTURES names a folder. With the variable
    // unset or empty the step is skipped, and the check below runs either way.
    if (const QByteArray folder = qgetenv("LNS_WINDOW_PICTURES"); !folder.isEmpty())
        lnstest::saveTabPictures(window(), QString::fromLocal8Bit(folder), QStringLiteral("kt-mendra"));
    const QStringList cut = lnstest::textsCutOff(window());
    EXPECT_TRUE(cut.isEmpty()) << cut.size() << " texts cut off:\n" << cut.join('\n').toStdString();
}

// How the window's own controls look: text boxes by their state, the output
// boxes, the copyright label, the window icon.
#include "WindowFixture.h"

#include "common/Colors.h"
#include "framework/window/TextLabel.h"
#include "support/ProfileChecks.h"

#include <QApplication>
#include <QImage>
#include <functional>

namespace {

// Whether any pixel of the picture is the colour (give or take smoothing).
bool showsColour(const QImage& picture, const QColor& colour)
{
    // Adds up the differences of red, green and blue and takes less than 60 as the same colour.
    // Against pure red, a pixel of (230, 20, 10) differs by 25 + 20 + 10 = 55 and counts; a mid
    // grey of (128, 128, 128) differs by 383 and does not.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                    std::abs(c.blue() - colour.blue()) < 60)
                return true;
        }
    return false;
}

// The first and last columns and rows holding dark ink.
QRect inkOf(const QImage& picture)
{
    // Starts as a null rectangle, which a union ignores, so the first dark pixel sets it and later
    // ones widen it. A picture without ink gives the null rectangle back, whose left and top are
    // 0. Smoothed edges with a lightness of 100 or more are not counted.
    QRect ink;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, y).lightness() < 100)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

TEST(TextBoxLook, ADisabledBoxShowsItsTextGreyedNotInItsColour)
{
    fw::TextBox box;
    box.resize(120, 19);
    box.setText(QStringLiteral("WWWWWW"));
    box.setForeColor(lns::Colors::Edited);
    const QColor red = lns::toQColor(lns::Colors::Edited);
    EXPECT_TRUE(showsColour(box.grab().toImage(), red));
    box.setEnabled(false);
    EXPECT_FALSE(showsColour(box.grab().toImage(), red));
    EXPECT_EQ(box.foreColor(), lns::Colors::Edited) << "ForeColor stays what the program set";
    // The colour is not set again here: enabling alone has to bring the red back, from the
    // ForeColor the box kept.
    box.setEnabled(true);
    EXPECT_TRUE(showsColour(box.grab().toImage(), red));
}

TEST(TextBoxLook, AColourNamingTheSameColourRepaintsAPaletteChangedFromOutside)
{
    // Button text and window text are one colour: the second number alone
    // changes nothing, unless the palette was changed since.
    ASSERT_EQ(lns::toQColor(lns::Colors::ButtonText), lns::toQColor(lns::Colors::WindowText));
    fw::TextBox box;
    box.setForeColor(lns::Colors::ButtonText);
    const QColor black = lns::toQColor(lns::Colors::ButtonText);
    QPalette red = box.palette();
    // Without a colour group setColor() changes all groups, so the active and the inactive text
    // both turn red and both are looked at below. The box's own ForeColor knows nothing of this
    // change.
    red.setColor(QPalette::Text, lns::toQColor(lns::Colors::Edited));
    box.setPalette(red);
    box.setForeColor(lns::Colors::WindowText);
    EXPECT_EQ(box.palette().color(QPalette::Active, QPalette::Text), black);
    EXPECT_EQ(box.palette().color(QPalette::Inactive, QPalette::Text), black);
}

TEST(TextLabelLook, LinesWithCarriageReturnsStartAtTheTopLeftAndTheTextStaysExact)
{
    const QString text = QStringLiteral("Plug\n\rPlug\n\rPlug\n\r");
    fw::TextLabel label(text);
    label.resize(200, 120);
    EXPECT_EQ(label.text(), text);
    const QImage picture = label.grab().toImage();
    // The picture is cut into strips of this height, one for each line, so that the left edge of
    // each line's ink can be compared with that of the first.
    const int lineHeight = label.fontMetrics().lineSpacing();
    QList<int> starts;
    for (int line = 0; line < 3; ++line)
        starts << inkOf(picture.copy(0, line * lineHeight, picture.width(), lineHeight)).left();
    EXPECT_EQ(starts[1], starts[0]) << "no blank before the second line";
    EXPECT_EQ(starts[2], starts[0]) << "no blank before the third line";
    EXPECT_LT(inkOf(picture).top(), lineHeight) << "the text stands at the top";
    // Three lines and two pixels of leeway: at a line height of 15 the ink must end above 47. If
    // the carriage returns broke the line as well, the second and third lines would stand lower
    // and go past this.
    EXPECT_LT(inkOf(picture).bottom(), 3 * lineHeight + 2) << "one line break for each line end";
}

class WindowLooks : public lnstest::WindowFixture {};

TEST_F(WindowLooks, OutputBoxesShowTheButtonFace)
{
    configure();
    const int outputs = window().controls().count(QStringLiteral("txtNvo"));
    // Without any output box the loop would check nothing and the test would pass.
    ASSERT_GT(outputs, 0);
    const QColor face = lns::toQColor(lns::Colors::ButtonFace);
    for (int k = 0; k < outputs; ++k) {
        auto* box = qobject_cast<fw::TextBox*>(window().control(QStringLiteral("txtNvo"), k));
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isReadOnly());
        EXPECT_EQ(box->backColor(), lns::Colors::ButtonFace);
        const QImage picture = box->grab().toImage();
        // Looks at a painted pixel near the right end, at half height, because backColor() tells
        // what was set and not what is drawn.
        EXPECT_EQ(picture.pixelColor(picture.width() - 4, picture.height() / 2), face) << k;
    }
}

TEST_F(WindowLooks, TheWindowCarriesThePluginsIcon)
{
    const QIcon icon = window().windowIcon();
    ASSERT_FALSE(icon.isNull());
    // QIcon may give a smaller pixmap than asked for but does not enlarge one, so the full width
    // shows that the icon holds a picture of at least this size.
    for (const int size : {16, 32})
        EXPECT_EQ(icon.pixmap(size).width(), size);
    // Equal cache keys mean that both are the same icon and not two that look alike.
    EXPECT_EQ(QApplication::windowIcon().cacheKey(), icon.cacheKey()) << "the process's other windows carry it too";
}

} // namespace

namespace {

class FitMeasure : public lnstest::WindowFixture {
protected:
    // Gives null when the array has no such control or it is no widget; the cases below use the
    // result unchecked, so they must name controls the test window has.
    QWidget* widget(const char* array, int index)
    {
        return qobject_cast<QWidget*>(window().control(QString::fromLatin1(array), index));
    }
};

// The fit measure sees a text cut by its own width, by a control lying over
// it and by the edge of what holds it; a whole text passes.
TEST_F(FitMeasure, SeesTextsCutByTheirWidthAControlAboveThemOrTheirPagesEdge)
{
    configure();
    // No text may be cut before anything is spoiled, or a finding in the loop could not be put
    // down to the case.
    ASSERT_TRUE(lnstest::textsCutOff(window()).isEmpty()) << lnstest::textsCutOff(window()).join('\n').toStdString();
    struct Case {
        const char* what;
        std::function<void(QWidget* label, QWidget* box)> spoil;
    };
    const Case cases[] = {
        {"too narrow", [](QWidget* label, QWidget*) { label->resize(label->width() / 4, label->height()); }},
        {"covered", [](QWidget* label, QWidget* box) {
             // Puts the box 20 pixels into the label. The label's coordinates name the same place
             // for the box as long as both have the same parent, and raise() brings the box above
             // the label, which it might otherwise lie under.
             box->move(label->x() + 20, label->y());
             box->raise();
         }},
        {"past the page", [](QWidget* label, QWidget*) {
             // Leaves 20 pixels of the label inside its parent; its own width is unchanged, so the
             // parent's edge is what cuts the text.
             label->move(label->parentWidget()->width() - 20, label->y());
         }},
    };
    for (const Case& c : cases) {
        QWidget* label = widget("lblNv", 2);   // "SCPTmaxSendTime:" on the first tab
        QWidget* box = widget("txtNvi", 0);
        // Kept so that both can be put back at the end of the loop; otherwise a label still
        // spoiled by one case would make the next one pass.
        const QRect labelAt = label->geometry(), boxAt = box->geometry();
        c.spoil(label, box);
        const QStringList cut = lnstest::textsCutOff(window());
        ASSERT_FALSE(cut.isEmpty()) << c.what;
        // Asks for the spoiled label by name, since a list that is merely not empty could be about
        // some other control.
        EXPECT_TRUE(cut.join('\n').contains("lblNv(2)")) << c.what << ": " << cut.join('\n').toStdString();
        label->setGeometry(labelAt);
        box->setGeometry(boxAt);
    }
}

} // namespace

#include "controls/editors/EditField.h"

#include <QEvent>
#include <gtest/gtest.h>

using orvalis::EditField;

namespace {
// Counts the palette changes a field goes through.
class PaletteChanges : public QObject {
public:
    explicit PaletteChanges(QWidget* w) { w->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::PaletteChange)
            ++count;
        return false;
    }
};

void expectShows(const EditField& f, lns::ColorNumber back, lns::ColorNumber fore)
{
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        EXPECT_EQ(f.palette().color(group, QPalette::Base), lns::toQColor(back));
        EXPECT_EQ(f.palette().color(group, QPalette::Text), lns::toQColor(fore));
    }
}
} // namespace

TEST(EditField, ColoursAreSetOnceAndComeBackAfterAnyOtherPalette)
{
    EditField field;
    field.setBackColor(lns::Colors::Warning);
    field.setTextColor(lns::Colors::Edited);
    expectShows(field, lns::Colors::Warning, lns::Colors::Edited);

    // The same colours again change nothing: no palette is set.
    PaletteChanges changes(&field);
    for (int i = 0; i < 3; ++i) {
        field.setBackColor(lns::Colors::Warning);
        field.setTextColor(lns::Colors::Edited);
    }
    EXPECT_EQ(changes.count, 0);

    // A palette set from outside is no reason to keep it: the field's own
    // colours come back at the next set, even of the same colour.
    struct Outside { const char* what; QPalette palette; };
    QPalette red = field.palette();
    red.setColor(QPalette::Base, Qt::red);
    QPalette blueText = field.palette();
    blueText.setColor(QPalette::Text, Qt::blue);
    for (const Outside& o : {Outside{"other base", red}, Outside{"other text", blueText},
                             Outside{"the default", QPalette()}}) {
        SCOPED_TRACE(o.what);
        field.setPalette(o.palette);
        field.setBackColor(lns::Colors::Warning);
        expectShows(field, lns::Colors::Warning, lns::Colors::Edited);
        EXPECT_TRUE(field.testAttribute(Qt::WA_SetPalette));
    }
}

// Binding steps that show a selector's options.
#include "framework/window/Binding.h"
#include "framework/window/TextBox.h"

#include <gtest/gtest.h>

namespace {

// A selector's members as the binding reaches them.
class Selector : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool Monitor MEMBER monitor)
    Q_PROPERTY(bool Visible_0 MEMBER visible0)
    Q_PROPERTY(bool Visible_1 MEMBER visible1)

public:
    // The start values are the opposite of what the steps set, so a change, or its absence, can be
    // seen in each of the three.
    bool monitor = true;
    bool visible0 = false;
    bool visible1 = false;
};

struct Bound {
    bool monitor, visible0, visible1;
    QStringList errors;
};

// Runs a single step on row 0 of a one-row table and returns the selector's members as the step
// left them. The binder finds the selector by the array name "SHAPE1" and index 0.
Bound bindWith(fw::BindStep step)
{
    fw::TextBox box;
    Selector selector;
    fw::ControlArrays controls;
    controls.add(QStringLiteral("SHAPE1"), 0, &selector);
    fw::NvCpTable table(1);
    table[0].Kind = QStringLiteral("NVI");
    // The row starts with the text box, so the check after the run proves that the binding put the
    // selector in its place.
    table[0].Control = &box;
    Bound out{};
    fw::Binder binder({table, controls, nullptr, QString(), [&out](const QString& line) { out.errors << line; }});
    binder.run(fw::bindRow(0, QStringLiteral("SHAPE1"), 0, {step}, fw::KeyForm::None, false));
    out.monitor = selector.monitor;
    out.visible0 = selector.visible0;
    out.visible1 = selector.visible1;
    EXPECT_EQ(table[0].Control, &selector);
    return out;
}

} // namespace

TEST(BindingSteps, FirstTwoOptionsShowsTheOptionsAndLeavesMonitorAsStored)
{
    const Bound b = bindWith(fw::BindStep::FirstTwoOptions);
    EXPECT_TRUE(b.visible0);
    EXPECT_TRUE(b.visible1);
    EXPECT_TRUE(b.monitor);
    EXPECT_TRUE(b.errors.isEmpty()) << b.errors.join('\n').toStdString();
}

TEST(BindingSteps, SelectorOptionsAlsoTurnsMonitorOff)
{
    const Bound b = bindWith(fw::BindStep::SelectorOptions);
    EXPECT_TRUE(b.visible0);
    EXPECT_TRUE(b.visible1);
    // Monitor started as true, so this is the one effect that sets this step apart from
    // FirstTwoOptions.
    EXPECT_FALSE(b.monitor);
}

#include "test_binding_steps.moc"

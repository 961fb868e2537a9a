// Binding steps: those that show a selector's options, the members moved
// from the rows' text boxes, and the log lines of steps that fail.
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
    // The start values are the opposite of what the steps should leave: the options start hidden,
    // and Monitor starts on, so a step that turns it off shows.
    bool monitor = true;
    bool visible0 = false;
    bool visible1 = false;
};

// What is left of one run of bindWith. The selector is a local there, so its members are copied
// out before it goes.
struct Bound {
    bool monitor, visible0, visible1;
    QStringList errors;
};

// Binds the single row of a one-row table to SHAPE1(0) with just the given step, and returns the
// selector's members and the logged lines. Whatever differs from the selector's start values was
// done by that one step.
Bound bindWith(fw::BindStep step)
{
    fw::TextBox box;
    Selector selector;
    fw::ControlArrays controls;
    controls.add(QStringLiteral("SHAPE1"), 0, &selector);
    fw::NvCpTable table(1);
    table[0].Kind = QStringLiteral("NVI");
    table[0].Control = &box;
    Bound out{};
    // The log function holds out by reference, so out has to be declared before the binder and
    // outlive it.
    fw::Binder binder({table, controls, nullptr, QString(), [&out](const QString& line) { out.errors << line; }});
    binder.run(fw::bindRow(0, QStringLiteral("SHAPE1"), 0, {step}, fw::KeyForm::None, false));
    out.monitor = selector.monitor;
    out.visible0 = selector.visible0;
    out.visible1 = selector.visible1;
    // The row's Control must have moved from the text box to the selector, though the step itself
    // touches no text. It is checked here because both objects are gone once the function returns.
    // It is an EXPECT because a fatal ASSERT cannot stand in a function that returns a value.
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
    EXPECT_FALSE(b.monitor);
}

namespace {

// An editor as the binding reaches it: it refuses the Text "bad" and the
// name "taken", raising Refused as the editors do.
class Editor : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Text READ text WRITE setText)
    Q_PROPERTY(bool Enabled MEMBER enabled)
    Q_PROPERTY(QString UCPT_Name READ name WRITE setName)

public:
    QString text() const { return m_text; }
    // Each setter gives take() its own field, its own refused word and the member name that
    // Refused will carry, so "taken" is accepted as a Text and "bad" as a name.
    void setText(const QString& text) { take(m_text, text, u"bad", QStringLiteral("Text")); }
    QString name() const { return m_name; }
    void setName(const QString& name) { take(m_name, name, u"taken", QStringLiteral("UCPT_Name")); }
    // Writes the field directly, past take(), so it can never raise Refused. "(none)" tells a
    // cleared editor from one whose text was never written, which is empty.
    Q_INVOKABLE void ClearValue() { m_text = QStringLiteral("(none)"); }
    bool enabled = true;

Q_SIGNALS:
    void Refused(const QString& member, const QVariant& value);

private:
    // A refused value leaves the field as it was and raises Refused; any other value is stored
    // without a signal. With "1.5" in the editor, setText("bad") keeps "1.5" and emits
    // Refused("Text", "bad").
    void take(QString& field, const QString& value, QStringView refused, const QString& member)
    {
        if (value == refused)
            Q_EMIT Refused(member, value);
        else
            field = value;
    }

    QString m_text;
    QString m_name;
};

// One that declares its Tag.
class TaggedEditor : public Editor {
    Q_OBJECT
    Q_PROPERTY(QString Tag MEMBER tag)

public:
    // Declared as a property, so setProperty("Tag") writes this member. On a plain Editor the same
    // call creates a dynamic property, which is what the test below tells apart.
    QString tag;
};

// Three rows with a text box each and three editors to bind them to. The window owns the boxes and
// editors through its two lists; the table and the control arrays are just given pointers to them.
struct Window {
    QList<fw::TextBox*> boxes;
    QList<Editor*> editors;
    fw::ControlArrays controls;
    fw::NvCpTable table{3};
    QStringList errors;

    // Rows nvo0 .. nvo2 with texts and keys; editors ED(0) .. ED(2), the
    // second one declaring its Tag.
    Window(const QStringList& texts, const QStringList& names)
    {
        // Row i gets tag 10 + i, so the tags are "10", "11" and "12" and cannot be mistaken for
        // row numbers. Row 2 is the one with a disabled box.
        for (int i = 0; i < 3; ++i) {
            auto* box = new fw::TextBox;
            box->setTag(QString::number(10 + i));
            box->setText(texts[i]);
            box->setEnabled(i != 2);
            boxes << box;
            table[i].Name = names[i];
            table[i].Control = box;
            Editor* editor = i == 1 ? new TaggedEditor : new Editor;
            editors << editor;
            controls.add(QStringLiteral("ED"), i, editor);
        }
    }
    // Deletes from the lists and not through the table: after a run a row's Control points to an
    // editor, and its text box could no longer be reached from there.
    ~Window()
    {
        qDeleteAll(boxes);
        qDeleteAll(editors);
    }
    void run(const fw::Binding& binding)
    {
        // Each run has its own binder, while table, controls and errors stay, so a second run
        // starts from the rows as the first one left them.
        fw::Binder binder({table, controls, nullptr, QString(), [this](const QString& line) { errors << line; }});
        binder.run(binding);
    }
};

using S = fw::BindStep;

} // namespace

TEST(BindingSteps, TheRowsTextBoxesGiveTheirTagTextAndEnabled)
{
    Window w({QStringLiteral("1.5"), QStringLiteral("bad"), QString()},
             {QStringLiteral("nvoA"), QStringLiteral("taken"), QStringLiteral("nvoC")});
    w.run(fw::bindRows(0, 1, 3, QStringLiteral("ED"), 0, {S::CopyTag, S::CopyText, S::CopyEnabled, S::NameKey},
                       fw::KeyForm::Bare, false));
    // Only the editor that refused is named, once for each refusal; an empty
    // text clears the editor as a refused one does.
    EXPECT_EQ(w.errors, QStringList({QStringLiteral("Binding ED(1).Text: the control refused \"bad\""),
                                     QStringLiteral("Binding ED(1).UCPT_Name: the control refused \"taken\"")}));
    EXPECT_EQ(w.editors[0]->text(), QStringLiteral("1.5"));
    EXPECT_EQ(w.editors[1]->text(), QStringLiteral("(none)"));
    EXPECT_EQ(w.editors[2]->text(), QStringLiteral("(none)"));
    EXPECT_EQ(w.editors[0]->name(), QStringLiteral("nvoA"));
    EXPECT_EQ(w.editors[2]->name(), QStringLiteral("nvoC"));
    // A declared Tag is written; an editor without one carries it dynamically.
    EXPECT_EQ(static_cast<TaggedEditor*>(w.editors[1])->tag, QStringLiteral("11"));
    // A dynamic Tag beside the declared one would mean that the value had gone past the member.
    EXPECT_FALSE(w.editors[1]->dynamicPropertyNames().contains("Tag"));
    EXPECT_EQ(w.editors[0]->property("Tag").toString(), QStringLiteral("10"));
    EXPECT_EQ(w.editors[2]->property("Tag").toString(), QStringLiteral("12"));
    EXPECT_EQ(QList<bool>({w.editors[0]->enabled, w.editors[1]->enabled, w.editors[2]->enabled}),
              QList<bool>({true, true, false}));
    // Row 1 is bound as well, although its editor refused both the text and the name: a refusal is
    // logged but does not keep the row on its text box.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(w.table[i].Control, w.editors[i]);

    // Bound again, the rows' controls are the editors: their members are
    // read by name.
    w.editors[0]->setText(QStringLiteral("2.5"));
    w.editors[0]->enabled = false;
    w.run(fw::bindRow(0, QStringLiteral("ED"), 2, {S::CopyTag, S::CopyText, S::CopyEnabled}));
    EXPECT_EQ(w.editors[2]->text(), QStringLiteral("2.5"));
    EXPECT_FALSE(w.editors[2]->enabled);
    // The first run gave this editor "12". Row 0's editor carries "10" as a dynamic property, so
    // the step also reads a Tag that is not declared.
    EXPECT_EQ(w.editors[2]->property("Tag").toString(), QStringLiteral("10"));
}

TEST(BindingSteps, AStepThatFailsIsLoggedWithTheEditorNamed)
{
    struct Case {
        fw::Binding binding;
        QString error;
    };
    // The cases fail at different points: a member the editor lacks, a row outside the table, and
    // a control that is not there. Index -1 leaves the "(n)" out of the logged name. In the third
    // case rows 1, 2 and 3 go to ED(0), ED(1) and ED(2); the table ends at row 2, so the last one
    // alone is logged.
    const Case cases[] = {
        {fw::bindRow(0, QStringLiteral("ED"), 1, {S::BitMask}),
         QStringLiteral("Binding ED(1).BitMask: the control has no such member")},
        {fw::bindRow(0, QStringLiteral("ED"), -1, {S::Format}),
         QStringLiteral("Binding ED.UCPT_Format: the control has no such member")},
        {fw::bindRows(1, 1, 3, QStringLiteral("ED"), 0, {S::CopyTag}),
         QStringLiteral("Binding ED(2): row 3 is not in the device table")},
        {fw::bindRow(2, QStringLiteral("ED"), 7, {S::CopyTag}),
         QStringLiteral("Binding ED(7): the window has no such control for nvoC")},
        {fw::bindRow(0, QStringLiteral("NONE"), -1, {S::CopyTag}),
         QStringLiteral("Binding NONE: the window has no such control for nvoA")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error.toStdString());
        // A new window for each case, so that errors holds the lines of this binding alone and the
        // rows still have their text boxes.
        Window w({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")},
                 {QStringLiteral("nvoA"), QStringLiteral("nvoB"), QStringLiteral("nvoC")});
        w.run(c.binding);
        // The whole list is compared, so a further line following from the same failure would fail
        // the test too.
        EXPECT_EQ(w.errors, QStringList{c.error});
    }
}

#include "test_binding_steps.moc"

/*
 * Drives a SWITCH, an editor with a value field and a state field, through text, partner calls and
 * typing. A text such as "100 1" is split at the blank; the value snaps to steps of 0.5 and is
 * limited to 0 to 100, the state is rounded and limited to 0 or 1, with -1 as the invalid state.
 * The result is read back composed, "+100.0 1", and raw, "200 1", where the value counts half
 * steps. Value texts depend on the decimal sign of the locale, so tests that rely on it install a
 * LocaleGuard before they create the editor.
 */
#include "PartnerEvents.h"
#include "controls/count/EditorHost.h"
#include "controls/editors/ControlFactory.h"
#include "controls/editors/EditorTest.h"
#include "controls/editors/SWITCH.h"

#include "common/LateBinding.h"
#include "common/PropertyBag.h"

using namespace orvalistest;
using orvalis::SWITCH;
using Colors = lns::ColorNumber;

namespace {
constexpr Colors Normal = lns::Colors::WindowBackground;
constexpr Colors Warning = lns::Colors::Warning;

// The two backgrounds are separate because each part of the text is judged by itself: "150 1"
// warns in the value field only, "20 2" in the state field only.
struct TextCase {
    const char* given;
    const char* text;
    const char* raw;
    Colors valueBack;
    Colors stateBack;
};

// Every non-empty Text raises Change once, also when a part was clamped or
// invalid.
void checkTextCases(const lns::LocaleSettings& locale, const std::vector<TextCase>& cases)
{
    // Must stand before the first editor is made, since the value is both parsed and composed with
    // the decimal sign of this locale.
    LocaleGuard guard(locale);
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.given);
        // A new editor for each case keeps the warning look of one text from reaching the next.
        SWITCH editor;
        editor.initProperties();
        PartnerEvents events(&editor);
        EditorEvents marks(&editor);
        EXPECT_TRUE(editor.setText(QString::fromLatin1(c.given)));
        EXPECT_EQ(editor.text(), QString::fromLatin1(c.text));
        EXPECT_EQ(editor.rawValue(), QString::fromLatin1(c.raw));
        EXPECT_EQ(editor.valueField()->backColor(), c.valueBack);
        EXPECT_EQ(editor.stateField()->backColor(), c.stateBack);
        // Change carries the raw pair, so "50.75 1" is reported as "Change 102 1", that is 51.0 in
        // half steps.
        EXPECT_EQ(events.log, QStringList{QStringLiteral("Change ") + QString::fromLatin1(c.raw)});
        EXPECT_EQ(marks.marked, QStringList{QStringLiteral("Text")});
        EXPECT_EQ(editor.foreColor(), Colors(0));
    }
}
} // namespace

TEST(SWITCH, TextSetsValueAndState)
{
    // The state is rounded first and judged afterwards: 0.5 becomes 0 and looks normal, while 1.5
    // becomes 2 and is cut to 1 with a warning. A rounded -1 is kept as the invalid state, so -1.4
    // gives -1, but -5 is cut to 0. A value that is no number counts as 0 with a warning.
    checkTextCases(pointLocale(), {
        {"100 1", "+100.0 1", "200 1", Normal, Normal},
        {"0 0", "+0.0 0", "0 0", Normal, Normal},
        {"50.25 0", "+50.0 0", "100 0", Normal, Normal}, // 100.5 steps tie to 100
        {"50.75 1", "+51.0 1", "102 1", Normal, Normal}, // 101.5 ties to 102
        {"50.2 1", "+50.0 1", "100 1", Normal, Normal},
        {"+100.0 1", "+100.0 1", "200 1", Normal, Normal},
        {"150 1", "+100.0 1", "200 1", Warning, Normal},
        {"100.3 1", "+100.0 1", "200 1", Warning, Normal}, // snaps to 100.5 first
        {"-3 0", "+0.0 0", "0 0", Warning, Normal},
        {"abc 1", "+0.0 1", "0 1", Warning, Normal},
        {"nan 1", "+0.0 1", "0 1", Warning, Normal},
        {"100", "+0.0 -1", "0 -1", Normal, Warning}, // no blank: value 0, invalid state
        {"20 x", "+20.0 -1", "40 -1", Normal, Warning},
        {"20 2", "+20.0 1", "40 1", Normal, Warning},
        {"20 -5", "+20.0 0", "40 0", Normal, Warning},
        {"20 0.5", "+20.0 0", "40 0", Normal, Normal},   // ties to even
        {"20 1.5", "+20.0 1", "40 1", Normal, Warning},  // 2, above 1
        {"20 -1", "+20.0 -1", "40 -1", Normal, Warning},
        {"20 -1.4", "+20.0 -1", "40 -1", Normal, Warning},
        {"20 1 2", "+20.0 -1", "40 -1", Normal, Warning}, // more text after the state
        {"20  1", "+20.0 1", "40 1", Normal, Normal},
        {" 1", "+0.0 1", "0 1", Warning, Normal}, // the value part is the blank alone
    });
}

TEST(SWITCH, TextUnderCommaLocale)
{
    // The point is the grouping mark here and drops out before the number is read, so "1.234,5" is
    // 1234.5 and is cut to 100. The composed text uses the comma, and feeding it back gives the
    // same value without a warning.
    checkTextCases(commaLocale(), {
        {"50,5 1", "+50,5 1", "101 1", Normal, Normal},
        {"50.5 1", "+100,0 1", "200 1", Warning, Normal}, // a lone grouping mark goes: 505
        {"1.234,5 0", "+100,0 0", "200 0", Warning, Normal},
        {"+100,0 1", "+100,0 1", "200 1", Normal, Normal},
    });
}

TEST(SWITCH, AnEmptyTextDoesNothingAtAll)
{
    SWITCH editor;
    editor.initProperties();
    // Both parts are out of range, so both fields carry the warning look before the empty text
    // arrives.
    editor.setText(QStringLiteral("150 5"));
    PartnerEvents events(&editor);
    EditorEvents marks(&editor);
    // Unlike LEVDISC, which resets its background on an empty text, this editor keeps the value,
    // both warnings and the absence of a Text mark.
    EXPECT_FALSE(editor.setText(QString()));
    EXPECT_EQ(editor.text(), QStringLiteral("+100.0 1"));
    EXPECT_EQ(editor.valueField()->backColor(), Warning);
    EXPECT_EQ(editor.stateField()->backColor(), Warning);
    EXPECT_TRUE(events.log.isEmpty());
    EXPECT_TRUE(marks.marked.isEmpty());
}

TEST(SWITCH, NewAndLoadedEditorsStartAtZero)
{
    std::unique_ptr<QWidget> created(orvalis::createControl(QStringLiteral("Orvalis.SWITCH")));
    auto* editor = qobject_cast<SWITCH*>(created.get());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("+0.0 0"));
    EXPECT_EQ(editor->rawValue(), QStringLiteral("0 0"));
    EXPECT_EQ(editor->backColor(), Normal);
    EXPECT_EQ(editor->ucptFormat(), QStringLiteral("UCPTSwitch"));
    EXPECT_EQ(editor->ucptName(), QStringLiteral("UCPTSwitch_"));
    EXPECT_EQ(editor->property("SNVT_Index").toInt(), 95);
    EXPECT_EQ(editor->property("SNVT_Name").toString(), QStringLiteral("SNVT_switch"));
    // An invalid QVariant means that the control has no such property, whereas LEVDISC has both
    // Unit and RangeMax.
    EXPECT_FALSE(editor->property("Unit").isValid());
    EXPECT_FALSE(editor->property("RangeMax").isValid());

    // A value other than the default is needed here, or its absence from the bag would prove
    // nothing.
    editor->setText(QStringLiteral("100 1"));
    lns::PropertyBag bag;
    editor->writeProperties(bag);
    EXPECT_FALSE(bag.contains(QStringLiteral("Text"))); // the value is not stored
    bag.write(QStringLiteral("UCPT_Name"), QStringLiteral("nvoSwitch[0]"));
    // The bag written by the first editor now loads a second one: the added UCPT_Name comes
    // through, and the value starts again at zero.
    std::unique_ptr<QWidget> loaded(orvalis::createControl(QStringLiteral("SWITCH"), nullptr, &bag));
    auto* again = qobject_cast<SWITCH*>(loaded.get());
    EXPECT_EQ(again->rawValue(), QStringLiteral("0 0"));
    EXPECT_EQ(again->text(), QStringLiteral("+0.0 0"));
    EXPECT_EQ(again->ucptName(), QStringLiteral("nvoSwitch[0]"));
}

TEST(SWITCH, ReceiverAnswersWithKeyPressForThatOneText)
{
    LocaleGuard guard(pointLocale());
    SWITCH editor;
    editor.initProperties();
    PartnerEvents events(&editor);
    ASSERT_TRUE(lns::setMember(&editor, "Receiver", QStringLiteral("100 -1"))); // the partner reaches it by name
    EXPECT_EQ(editor.text(), QStringLiteral("+100.0 -1"));
    // The invalid state -1 is passed on in the raw value and turns the state field to the warning
    // look, and the partner still gets its KeyPress.
    EXPECT_EQ(editor.rawValue(), QStringLiteral("200 -1"));
    EXPECT_EQ(editor.stateField()->backColor(), Warning);
    EXPECT_EQ(events.log, QStringList{QStringLiteral("KeyPress 0")});
    EXPECT_EQ(editor.foreColor(), Colors(0)); // the partner colours the editor itself

    // The next ordinary text raises Change again, so the partner's mark was used up by the first
    // one.
    editor.setText(QStringLiteral("0 0"));
    EXPECT_EQ(events.log, (QStringList{QStringLiteral("KeyPress 0"), QStringLiteral("Change 0 0")}));
}

TEST(SWITCH, AReceiverTextThatRaisesNothingLeavesNoMarkBehind)
{
    SWITCH editor;
    editor.initProperties();
    PartnerEvents events(&editor);
    // The empty text is refused before any event, so the mark for the partner has to be dropped at
    // that point too; otherwise the text below would answer with KeyPress.
    EXPECT_FALSE(editor.setReceiver(QString()));
    editor.setText(QStringLiteral("100 1"));
    EXPECT_EQ(events.log, QStringList{QStringLiteral("Change 200 1")});
}

TEST(SWITCH, ATextTheHostWritesWhileAnsweringReceiverIsItsOwn)
{
    SWITCH editor;
    editor.initProperties();
    PartnerEvents events(&editor);
    bool once = true;
    // Connected after the recorder, and Qt calls slots in the order of connection, so KeyPress 0
    // is logged before the Change of the nested text.
    QObject::connect(&editor, &orvalis::EditorFrame::KeyPress, &editor, [&](short&) {
        // The flag limits the handler to one nested text; should that text raise KeyPress again,
        // the handler would otherwise call itself without end.
        if (std::exchange(once, false))
            editor.setText(QStringLiteral("0 0"));
    });
    editor.setReceiver(QStringLiteral("100 1"));
    // The partner's mark must be gone before KeyPress is raised, or the nested text would be
    // answered with a second KeyPress instead of Change.
    EXPECT_EQ(events.log, (QStringList{QStringLiteral("KeyPress 0"), QStringLiteral("Change 0 0")}));
}

TEST(SWITCH, ModifyByExternComparesWithTheComposedText)
{
    LocaleGuard guard(pointLocale());
    SWITCH editor;
    editor.initProperties();
    editor.setText(QStringLiteral("100 1"));
    PartnerEvents events(&editor);
    // Equal to the composed text, so the call succeeds without raising anything.
    EXPECT_TRUE(editor.Modify_byExtern(QStringLiteral("+100.0 1")));
    EXPECT_TRUE(events.log.isEmpty());
    // The same value in another spelling: the comparison is between strings, so "100 1" differs
    // from "+100.0 1" and raises Change and KeyPress although nothing moves.
    EXPECT_TRUE(editor.Modify_byExtern(QStringLiteral("100 1")));
    EXPECT_EQ(events.log, (QStringList{QStringLiteral("Change 200 1"), QStringLiteral("KeyPress 0")}));
    EXPECT_EQ(editor.valueField()->textColor(), Colors(255));
    EXPECT_EQ(editor.stateField()->textColor(), Colors(255));
}

TEST(SWITCH, ForeColorAndEnabledReachBothFields)
{
    SWITCH editor;
    editor.initProperties();
    editor.setForeColor(255);
    EXPECT_EQ(editor.stateField()->textColor(), Colors(255));
    // The number is handed to both fields and read back as it was given, high bit included.
    editor.setForeColor(0x80000012);
    EXPECT_EQ(editor.foreColor(), Colors(0x80000012));
    EXPECT_EQ(editor.stateField()->textColor(), Colors(0x80000012));
    editor.setFieldEnabled(false);
    EXPECT_FALSE(editor.stateField()->isEnabled());
    EXPECT_FALSE(editor.fieldEnabled());
}

TEST(SWITCH, ToolTipsAndDescription)
{
    // The resolution in the tip is written with the decimal sign of the locale, so each pass
    // installs its locale before the editor is created.
    for (const auto& [locale, valueTip] : {std::pair{pointLocale(), "Type Range: 0...100 Type Resolution: 0.5"},
                                           std::pair{commaLocale(), "Type Range: 0...100 Type Resolution: 0,5"}}) {
        LocaleGuard guard(locale);
        SWITCH editor;
        editor.initProperties();
        editor.show();
        EXPECT_EQ(editor.valueField()->toolTip(), QString::fromLatin1(valueTip));
        EXPECT_EQ(editor.stateField()->toolTip(), QStringLiteral("Type Range: 0...1 Type Resolution: 1 Invalid Value: -1"));
    }
    SWITCH editor;
    const QStringList lines = editor.descriptor().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[3], QStringLiteral(" see LON :  SNVT_switch (95)").leftJustified(80, QLatin1Char(' ')));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(lines[i].size(), 80);
}

// --- the user at the fields -------------------------------------------------

TEST(SWITCH, TypingMarksBothFieldsAndLeavingRaisesSenderWithoutChange)
{
    LocaleGuard guard(pointLocale());
    EditorHost<SWITCH> host;
    SWITCH* editor = host.editor;
    editor->setText(QStringLiteral("20 1"));
    ASSERT_TRUE(host.focus(editor->valueField()));
    PartnerEvents events(editor);
    // Typing in the value field marks the state field as edited too, since the colour belongs to
    // the whole editor.
    host.typeOver(editor->valueField(), QStringLiteral("55"));
    EXPECT_EQ(editor->stateField()->textColor(), Colors(255));
    EXPECT_EQ(editor->text(), QStringLiteral("+20.0 1")); // the last validated text while typing
    // Tab moves to the state field inside the same editor, and that already counts as leaving the
    // value field and raises Sender.
    QTest::keyClick(editor->valueField(), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_TRUE(editor->stateField()->hasFocus());
    // Each typed 5 gives one KeyPress with its character code, 53. Sender follows with the
    // composed text, and no Change is raised although the raw value goes from 40 to 110.
    EXPECT_EQ(events.log,
              (QStringList{QStringLiteral("KeyPress 53"), QStringLiteral("KeyPress 53"), QStringLiteral("Sender +55.0 1")}));
    EXPECT_EQ(editor->rawValue(), QStringLiteral("110 1"));
    // The qualified call reads the text of the line edit itself, which leaving has rewritten from
    // "55" to the composed form.
    EXPECT_EQ(editor->valueField()->QLineEdit::text(), QStringLiteral("+55.0"));
}

TEST(SWITCH, LeavingAFieldValidatesOnlyThatField)
{
    LocaleGuard guard(pointLocale());
    struct Case {
        int field; // 0 value, 1 state
        const char* typed;
        const char* sent;
        Colors back;
    };
    // An emptied field counts as 0 without a warning, while "x" also gives 0 but warns. The field
    // that was not typed in keeps its part of "20 1": a typed state of 7 is cut to 1 and the value
    // stays at 20.
    const Case cases[] = {
        {0, "120", "+100.0 1", Warning},
        {0, "", "+0.0 1", Normal},
        {0, "x", "+0.0 1", Warning},
        {0, "33,3", "+100.0 1", Warning}, // the lone grouping mark goes: 333
        {1, "", "+20.0 0", Normal},
        {1, "-1", "+20.0 -1", Warning},
        {1, "7", "+20.0 1", Warning},
        {1, "0", "+20.0 0", Normal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EditorHost<SWITCH> host;
        SWITCH* editor = host.editor;
        editor->setText(QStringLiteral("20 1"));
        orvalis::EditField* f = editor->field(c.field);
        ASSERT_TRUE(host.focus(f));
        host.typeOver(f, QString::fromLatin1(c.typed));
        // Created after the typing, so the KeyPress of each character stays out and Sender is the
        // single entry.
        PartnerEvents events(editor);
        EditorEvents marks(editor);
        host.leave();
        EXPECT_EQ(events.log, QStringList{QStringLiteral("Sender ") + QString::fromLatin1(c.sent)});
        EXPECT_EQ(editor->text(), QString::fromLatin1(c.sent));
        EXPECT_EQ(f->backColor(), c.back);
        EXPECT_TRUE(marks.marked.isEmpty());
        EXPECT_EQ(editor->foreColor(), Colors(255)); // typing marked it; leaving keeps the colour
    }
}

TEST(SWITCH, EndEditLeavesTheFieldForTheHost)
{
    EditorHost<SWITCH> host;
    ASSERT_TRUE(host.focus(host.editor->stateField()));
    host.typeOver(host.editor->stateField(), QStringLiteral("1"));
    PartnerEvents events(host.editor);
    // The host can finish the edit without moving the focus itself; the typed state is validated
    // and Sender raised as when the user leaves.
    EXPECT_TRUE(host.editor->EndEdit());
    EXPECT_EQ(events.log, QStringList{QStringLiteral("Sender +0.0 1")});
}

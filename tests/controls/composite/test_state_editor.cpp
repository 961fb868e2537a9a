/*
 * Checks an editor that shows sixteen state bits as check boxes, box i standing for bit i of the
 * raw number. setText loads the bits from a text of flags and raises Change without a KeyPress; a
 * click, the space key or an applied Modify_byExtern is an edit and raises KeyPress 0. A separate
 * mask decides which boxes the user can operate and leaves their bits alone, so an edit rebuilds
 * the text from locked and free boxes together. The fixture supplies an initialised editor, while
 * tables and bag tests construct their own.
 */
#include "CompositeTest.h"
#include "controls/composite/SHAPE_STATE_X.h"
#include "controls/editors/ControlFactory.h"
#include "controls/editors/EditorFrame.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace orvalistest;
using orvalis::SHAPE_STATE_X;

namespace {

// The first flag belongs to bit 0. As a mask, 0 locks a box and 1 frees it; the table of texts
// also uses allLocked as the text of a value with no bit set.
const QString allLocked = QStringLiteral("0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
const QString allFree = QStringLiteral("1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1");
const QString firstFour = QStringLiteral("1,1,1,1,0,0,0,0,0,0,0,0,0,0,0,0");

// Builds the number from the boxes themselves, so it checks the display independently of rawValue.
// With boxes 0 and 15 ticked it gives 1 + 32768 = 0x8001.
quint16 boxBits(const SHAPE_STATE_X& editor)
{
    quint16 bits = 0;
    for (int i = 0; i < 16; ++i)
        if (editor.bitBox(i)->isChecked())
            bits |= quint16(1u << i);
    return bits;
}

// One entry per bit in bit order, so a wrong box shows by its place in the list and not just by a
// count.
QList<bool> enabledBoxes(const SHAPE_STATE_X& editor)
{
    QList<bool> on;
    for (int i = 0; i < 16; ++i)
        on << editor.bitBox(i)->isEnabled();
    return on;
}

// The expected counterpart to enabledBoxes: firstN(4) is four times true, then twelve times false.
QList<bool> firstN(int n)
{
    QList<bool> on;
    for (int i = 0; i < 16; ++i)
        on << (i < n);
    return on;
}

// GoogleTest constructs the fixture anew for each test, so no mask, value or warning colour
// carries over.
struct StateEditor : ::testing::Test {
    SHAPE_STATE_X editor;
    StateEditor() { editor.initProperties(); }
};

} // namespace

TEST_F(StateEditor, TextSetsTheBoxesOrShowsTheWarningBackground)
{
    struct Case { QString text; bool taken; quint16 bits; QString kept; };
    // The second text loses its outer spaces but keeps its semicolons. The third has 39 characters
    // and is cut to 32, which leaves sixteen flags and a closing comma.
    const Case cases[] = {
        {QStringLiteral("0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0"), true, 2, QStringLiteral("0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0")},
        {QStringLiteral("  1;0;0;0;0;0;0;0;0;0;0;0;0;0;0;1 "), true, 0x8001, QStringLiteral("1;0;0;0;0;0;0;0;0;0;0;0;0;0;0;1")},
        {QStringLiteral("1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1"), true, 0xFFFF, QStringLiteral("1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,")},
        {QStringLiteral("1,0,0"), false, 0, allLocked},
        {QStringLiteral("2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"), false, 0, allLocked},
        {QStringLiteral("a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p"), false, 0, allLocked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // Each row needs a new editor: the refused rows expect the untouched start value, not the
        // 0xFFFF left by the third row.
        SHAPE_STATE_X e;
        e.initProperties();
        ControlEvents events(&e);
        // ControlEvents does not connect Change itself, so the test fills its list here.
        QObject::connect(&e, &SHAPE_STATE_X::Change, &e, [&](const QString& raw) { events.changes << raw; });
        EXPECT_EQ(e.setText(c.text), c.taken);
        EXPECT_EQ(e.text(), c.kept);
        EXPECT_EQ(boxBits(e), c.bits);
        EXPECT_EQ(e.rawValue(), QString::number(c.bits));
        // Change carries the raw number as text, once for a text that was taken and not at all for
        // a refused one.
        EXPECT_EQ(events.changes, c.taken ? QStringList{QString::number(c.bits)} : QStringList{});
        EXPECT_EQ(e.backColor(), c.taken ? lns::Colors::ButtonFace : lns::Colors::Warning);
        EXPECT_TRUE(events.keys.isEmpty());
        EXPECT_EQ(e.foreColor(), lns::Colors::Black);
        // Text is marked as changed for refused texts as well.
        EXPECT_TRUE(events.marked.contains(QStringLiteral("Text")));
    }
}

TEST_F(StateEditor, EmptyTextChangesNothingAndAWarningStaysUntilAnEdit)
{
    editor.setText(QStringLiteral("1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"));
    // Blanks alone count as empty: refused, but without the warning that the 9 brings below.
    EXPECT_FALSE(editor.setText(QStringLiteral("   ")));
    EXPECT_EQ(editor.rawValue(), QStringLiteral("1"));
    EXPECT_FALSE(editor.setText(QStringLiteral("9")));
    EXPECT_EQ(editor.backColor(), lns::Colors::Warning);
    // A valid text keeps the warning look; only an edit through the boxes clears it.
    EXPECT_TRUE(editor.setText(QStringLiteral("0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0")));
    EXPECT_EQ(editor.backColor(), lns::Colors::Warning);
    // The boxes start locked, and click() does nothing on a disabled button, so the mask has to
    // free them first.
    editor.setBitMask(allFree);
    editor.bitBox(3)->click();
    EXPECT_EQ(editor.backColor(), lns::Colors::ButtonFace);
}

TEST_F(StateEditor, MaskLocksBitsWithoutChangingThem)
{
    struct Case { QString mask; QList<bool> enabled; };
    const Case cases[] = {
        {allLocked, firstN(0)},
        {firstFour, firstN(4)},
        {allFree, firstN(16)},
        {QStringLiteral("1,1"), firstN(2)}, // stops after bit 1: the rest keep their state (locked)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask.toStdString());
        SHAPE_STATE_X e;
        e.initProperties();
        e.setText(QStringLiteral("1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1"));
        e.setBitMask(c.mask);
        EXPECT_EQ(enabledBoxes(e), c.enabled);
        // Locked boxes still show the device's bits; the value is untouched.
        EXPECT_EQ(boxBits(e), 0xFFFF);
        EXPECT_EQ(e.rawValue(), QStringLiteral("65535"));
        // The mask reads back as it was given; the short 1,1 is not filled up to sixteen flags.
        EXPECT_EQ(e.bitMask(), c.mask);
    }
}

TEST_F(StateEditor, ShortMaskLeavesTheLaterBoxesAsTheyWere)
{
    editor.setBitMask(allFree);
    editor.setBitMask(QStringLiteral("0,0"));
    QList<bool> expected = firstN(16);
    // The mask 0,0 speaks only for bits 0 and 1; the others stay free from the mask before it.
    expected[0] = expected[1] = false;
    EXPECT_EQ(enabledBoxes(editor), expected);
}

TEST_F(StateEditor, AnEditKeepsTheLockedBits)
{
    editor.setText(QStringLiteral("0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,1")); // bits 8 and 15 from the device
    editor.setBitMask(firstFour);
    // Attached after the text and the mask are set, so the lists hold only what the click raises.
    ControlEvents events(&editor);
    QObject::connect(&editor, &SHAPE_STATE_X::Change, &editor, [&](const QString& raw) { events.changes << raw; });
    editor.bitBox(2)->click();
    // The text is rebuilt after an edit and now ends in a comma, which the text given above did
    // not.
    EXPECT_EQ(editor.text(), QStringLiteral("0,0,1,0,0,0,0,0,1,0,0,0,0,0,0,1,"));
    // Bit 2 from the click gives 4, the locked bits 8 and 15 add 256 and 32768: 33028 in all.
    // Building the value from free boxes alone would lose the device's bits.
    EXPECT_EQ(editor.rawValue(), QString::number(4 + 256 + 32768));
    EXPECT_EQ(events.keys, QList<short>{0});
    // Change goes with setText; an edit is reported through KeyPress only.
    EXPECT_TRUE(events.changes.isEmpty());
    EXPECT_EQ(editor.foreColor(), lns::Colors::Edited);
}

TEST_F(StateEditor, SpaceOnAFocusedBoxIsAnEdit)
{
    editor.setBitMask(allFree);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    editor.bitBox(5)->setFocus();
    ControlEvents events(&editor);
    QTest::keyClick(editor.bitBox(5), Qt::Key_Space);
    EXPECT_EQ(events.keys, QList<short>{0});
    // Box 5 stands for 1 << 5 = 32.
    EXPECT_EQ(editor.rawValue(), QStringLiteral("32"));
    // A key that changes nothing is no edit.
    QTest::keyClick(editor.bitBox(5), Qt::Key_A);
    EXPECT_EQ(events.keys.size(), 1);
}

TEST_F(StateEditor, ModifyByExternAppliesADifferingTextAndRefusesAnInvalidOne)
{
    editor.setText(QStringLiteral("1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"));
    ControlEvents events(&editor);
    // Equal: nothing at all.
    EXPECT_TRUE(editor.Modify_byExtern(QStringLiteral("1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0")));
    EXPECT_TRUE(events.keys.isEmpty());
    EXPECT_EQ(editor.foreColor(), lns::Colors::Black);
    // The same bits in the rebuilt form differ as text: applied.
    EXPECT_TRUE(editor.Modify_byExtern(QStringLiteral("1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,")));
    EXPECT_EQ(events.keys, QList<short>{0});
    EXPECT_EQ(editor.foreColor(), lns::Colors::Edited);
    // A text the editor refuses is no edit.
    editor.setForeColor(lns::Colors::Black);
    events.clear();
    EXPECT_FALSE(editor.Modify_byExtern(QStringLiteral("1,0,2")));
    EXPECT_TRUE(events.keys.isEmpty());
    EXPECT_EQ(events.refused, QStringList{QStringLiteral("Modify_byExtern")});
    EXPECT_EQ(editor.foreColor(), lns::Colors::Black);
    // The bits of the last accepted text remain; the valid flags at the start of 1,0,2 are not
    // applied in part.
    EXPECT_EQ(editor.rawValue(), QStringLiteral("1"));
    EXPECT_FALSE(editor.Modify_byExtern(QString()));
    EXPECT_TRUE(events.keys.isEmpty());
}

TEST_F(StateEditor, EnabledKeepsLockedBitsLocked)
{
    editor.setBitMask(firstFour);
    editor.setControlEnabled(false);
    EXPECT_EQ(enabledBoxes(editor), firstN(0));
    EXPECT_FALSE(editor.controlEnabled());
    // Applying the mask again while disabled opens no box.
    editor.setBitMask(allFree);
    EXPECT_EQ(enabledBoxes(editor), firstN(0));
    // The mask set last is the one that counts on enabling again: four boxes open, not the sixteen
    // of the mask before it.
    editor.setBitMask(firstFour);
    editor.setControlEnabled(true);
    EXPECT_EQ(enabledBoxes(editor), firstN(4));
}

TEST_F(StateEditor, ShowingAppliesTheStoredMaskAndSetsTheTooltip)
{
    SHAPE_STATE_X stored;
    // Loading only stores the mask. The boxes stay locked until the editor is shown, which is when
    // the mask is applied.
    stored.readProperties(lns::PropertyBag{{QStringLiteral("BitMask"), firstFour}});
    EXPECT_EQ(enabledBoxes(stored), firstN(0));
    stored.show();
    EXPECT_EQ(enabledBoxes(stored), firstN(4));
    EXPECT_EQ(stored.unitLabel()->toolTip(), QStringLiteral("Type Range: bit 0...15 & Maske: ") + firstFour);
    EXPECT_EQ(stored.bitBox(7)->toolTip(), QStringLiteral("bit 7"));
}

TEST_F(StateEditor, DescriptorNamesTheMask)
{
    editor.setBitMask(firstFour);
    const QStringList lines = editor.descriptor().split(QStringLiteral("\r\n"));
    // Seven lines with six breaks between them; a closing break would add an empty eighth entry
    // here.
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0], orvalis::descriptorRuler());
    EXPECT_EQ(lines[4], QStringLiteral(" Bit Mask: ") + firstFour);
    // The expected line is padded with blanks to 80 characters, so trimming it would break the
    // comparison.
    EXPECT_EQ(lines[5], QStringLiteral(" see LON :  SNVT_state (83)").leftJustified(80));
    for (int i : {1, 2, 5})
        EXPECT_EQ(lines[i].size(), 80);
    EXPECT_FALSE(editor.descriptor().endsWith(QStringLiteral("\r\n")));
}

TEST_F(StateEditor, MembersByName)
{
    EXPECT_EQ(editor.property("SNVT_Index").toInt(), 83);
    EXPECT_EQ(editor.property("SNVT_Name").toString(), QStringLiteral("SNVT_state"));
    EXPECT_EQ(editor.property("Unit").toInt(), 83001);
    EXPECT_EQ(editor.unitLabel()->text(), QStringLiteral("state"));
    EXPECT_EQ(editor.property("UCPT_Name").toString(), QStringLiteral("UCPTState_"));
    EXPECT_EQ(editor.property("UCPT_Format").toString(), QStringLiteral("UCPTState"));
    EXPECT_TRUE(editor.setProperty("Text", QStringLiteral("0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0")));
    // The third flag is bit 2, hence 4.
    EXPECT_EQ(editor.property("RawValue").toString(), QStringLiteral("4"));
    // The blank at the end is part of the expected help text.
    EXPECT_EQ(orvalis::memberHelp(&editor, "BitMask"), QStringLiteral("Separate Freigabe/Sperren der Bits von UCPT_state "));
    // The test calls no initProperties on this one: a control from the factory already has its
    // defaults.
    std::unique_ptr<QWidget> made(orvalis::createControl(QStringLiteral("Orvalis.SHAPE_STATE_X")));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->property("UCPT_Name").toString(), QStringLiteral("UCPTState_"));
}

TEST_F(StateEditor, PropertyBagKeepsWhatDiffersFromTheDefaults)
{
    lns::PropertyBag bag;
    editor.writeProperties(bag);
    EXPECT_EQ(bag.names().size(), 2); // Enabled and Font are always written
    EXPECT_TRUE(bag.contains(QStringLiteral("Enabled")));
    EXPECT_TRUE(bag.contains(QStringLiteral("Font")));

    editor.setBitMask(firstFour);
    editor.setUcptName(QStringLiteral("nciDirection"));
    editor.setUcptKennung(QStringLiteral("12"));
    editor.setActiveColor(0x00FF00);
    editor.setControlEnabled(false);
    editor.setText(QStringLiteral("1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0")); // the value is not stored
    lns::PropertyBag saved;
    editor.writeProperties(saved);
    EXPECT_FALSE(saved.contains(QStringLiteral("Text")));
    // The editor handles the Kennung as text but stores it as a number; loading turns 12 back into
    // the text 12.
    EXPECT_EQ(saved.read(QStringLiteral("UCPT_Kennung")), QVariant(qint32(12)));

    SHAPE_STATE_X loaded;
    loaded.readProperties(saved);
    EXPECT_EQ(loaded.bitMask(), firstFour);
    EXPECT_EQ(loaded.ucptName(), QStringLiteral("nciDirection"));
    EXPECT_EQ(loaded.ucptKennung(), QStringLiteral("12"));
    EXPECT_EQ(loaded.activeColor(), lns::ColorNumber(0x00FF00));
    EXPECT_FALSE(loaded.controlEnabled());
    // The mask of the saved editor comes back, its value does not, so the bits start at 0.
    EXPECT_EQ(loaded.rawValue(), QStringLiteral("0"));

    SHAPE_STATE_X empty;
    empty.readProperties(lns::PropertyBag{});
    EXPECT_TRUE(empty.controlEnabled());
    EXPECT_EQ(empty.bitMask(), allLocked);
    EXPECT_EQ(empty.ucptFormat(), QStringLiteral("UCPTState"));
    EXPECT_EQ(empty.ucptKennung(), QStringLiteral("0"));
    // 285 twips are 19 pixels at 15 twips each.
    EXPECT_EQ(empty.heightTwips(), 285);
    // Showing applies the stored mask, and the default mask locks every bit.
    empty.show();
    EXPECT_EQ(enabledBoxes(empty), firstN(0));
}

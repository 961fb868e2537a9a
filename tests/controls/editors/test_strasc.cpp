/*
 * Checks the text editor, whose RangeMax is a length in characters instead of a numeric bound.
 * Text set from code is cut to that length and read back padded with blanks, while the field and
 * the raw value keep it unpadded. Further tests cover Modify_byExtern, typing, the limits of
 * RangeMax, and saving and loading through a property bag. The event recorder is attached after
 * the setup steps, so its lists start empty at the action being tested.
 */
#include "EditorTest.h"
#include "controls/editors/STRASC.h"

#include <QTest>

using namespace orvalistest;
using orvalis::STRASC;
using Colors = lns::ColorNumber;

TEST(STRASC, TextFitsOrIsCutOnTheWarningBackground)
{
    STRASC editor;
    editor.initProperties();
    editor.setRangeMax(31);
    EditorEvents events(&editor);
    editor.setText(QStringLiteral("PT100"));
    EXPECT_EQ(editor.field()->fieldText(), QStringLiteral("PT100"));
    // text() fills up to RangeMax: 5 characters and 26 blanks make 31. Code that needs the text as
    // entered has to read rawValue() or the field.
    EXPECT_EQ(editor.text(), QStringLiteral("PT100") + QString(26, QLatin1Char(' ')));
    EXPECT_EQ(editor.rawValue(), QStringLiteral("PT100"));
    EXPECT_EQ(events.changes, QStringList{QStringLiteral("PT100")});

    const QString forty(40, QLatin1Char('x'));
    // 40 characters are cut to the first 31. The cut text is stored but raises no Change event, so
    // the list still holds the one from PT100.
    editor.setText(forty);
    EXPECT_EQ(editor.rawValue(), forty.left(31));
    EXPECT_EQ(editor.backColor(), lns::Colors::Warning);
    EXPECT_EQ(events.changes.size(), 1);

    // An empty text does not clear the editor. It keeps the 31 characters and only takes back the
    // warning background.
    editor.setText(QString());
    EXPECT_EQ(editor.rawValue(), forty.left(31));
    EXPECT_EQ(editor.backColor(), lns::Colors::WindowBackground);

    // A padded text keeps its blanks.
    const QString padded = QStringLiteral("AB") + QString(29, QLatin1Char(' '));
    // Exactly 31 characters, so nothing is cut, and the trailing blanks count as content in the
    // raw value too.
    editor.setText(padded);
    EXPECT_EQ(editor.text(), padded);
    EXPECT_EQ(editor.rawValue(), padded);
    // Any character is taken unchanged.
    editor.setText(QStringLiteral("Fühler \u20AC"));
    EXPECT_EQ(editor.rawValue(), QStringLiteral("Fühler \u20AC"));
}

TEST(STRASC, ModifyByExternComparesThePaddedText)
{
    STRASC editor;
    editor.initProperties(); // RangeMax 30
    editor.setText(QStringLiteral("PT100"));
    EditorEvents events(&editor);
    // Lower case still counts as equal, so the comparison ignores case. The argument comes from
    // text() and therefore carries the padding up to 30.
    EXPECT_TRUE(editor.Modify_byExtern(editor.text().toLower()));
    EXPECT_TRUE(events.keys.isEmpty());
    EXPECT_TRUE(editor.Modify_byExtern(QStringLiteral("PT100"))); // differs in its padding
    // The raw value is PT100 before and after, yet Change is raised, because the padded texts
    // decide whether anything differs.
    EXPECT_EQ(events.changes, QStringList{QStringLiteral("PT100")});
    EXPECT_EQ(events.keys, QList<short>{0});
    EXPECT_EQ(editor.foreColor(), Colors(255));
}

TEST(STRASC, RangeMaxIsTheFieldLength)
{
    struct Case { QVariant given; int length; };
    // Numbers outside the limits fall back to 31. Halves go to the even number: 30.5 gives 30 and
    // 29.5 also gives 30, while 31.5 would give 32 and is held at 31. A numeric string is
    // converted first.
    for (const Case& c : {Case{40, 31}, Case{-1, 31}, Case{31.5, 31}, Case{30.5, 30}, Case{29.5, 30}, Case{10, 10},
                          Case{QStringLiteral("12"), 12}}) {
        STRASC editor;
        editor.initProperties();
        SCOPED_TRACE(c.given.toString().toStdString());
        EXPECT_TRUE(editor.setProperty("RangeMax", c.given));
        EXPECT_EQ(editor.property("RangeMax").toInt(), c.length);
        EXPECT_EQ(editor.field()->maxLength(), c.length);
    }
    STRASC editor;
    editor.initProperties();
    // Text that is no number is refused and leaves the previous length in place.
    EXPECT_FALSE(editor.setRangeMax(QStringLiteral("many")));
    EXPECT_EQ(editor.rangeMax().toInt(), 30);

    editor.setRangeMax(10);
    showAndFocus(&editor);
    // Twelve characters are typed, and the field stops after the tenth.
    QTest::keyClicks(editor.field(), QStringLiteral("abcdefghijkl"));
    EXPECT_EQ(editor.rawValue(), QStringLiteral("abcdefghij"));
    editor.EndEdit(); // leaving changes nothing
    EXPECT_EQ(editor.rawValue(), QStringLiteral("abcdefghij"));
    EXPECT_EQ(editor.field()->toolTip(), QStringLiteral("Type Range: char[0]...char[9] Type Resolution: 1"));
}

TEST(STRASC, NewEditorAndItsProperties)
{
    STRASC editor;
    editor.initProperties();
    EXPECT_EQ(editor.rangeMax().toInt(), 30);
    EXPECT_EQ(editor.property("Unit").toInt(), 100000);
    EXPECT_EQ(editor.property("SNVT_Name").toString(), QStringLiteral("SNVT_str_asc"));
    EXPECT_EQ(editor.property("SNVT_Index").toInt(), 36);
    // Lengths have no lower bound to set, so the property must be absent from the meta-object and
    // not merely ignored.
    EXPECT_EQ(editor.metaObject()->indexOfProperty("RangeMin"), -1);
    editor.show();
    EXPECT_EQ(editor.field()->toolTip(), QStringLiteral("Type Range: char[0]...char[29] Type Resolution: 1"));
    const QStringList lines = editor.descriptor().split(QStringLiteral("\r\n"));
    // Five lines, each ended by CR LF, split into six parts, the last one empty. The loop below
    // therefore stops at five.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[3], QStringLiteral(" see LON :  SNVT_str_asc (36)") + QString(51, QLatin1Char(' ')));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(lines[i].size(), 80);

    lns::PropertyBag bag;
    editor.setText(QStringLiteral("PT100"));
    editor.writeProperties(bag);
    EXPECT_FALSE(bag.contains(QStringLiteral("Font")));
    EXPECT_EQ(bag.read(QStringLiteral("RangeMax")).toInt(), 30);
    EXPECT_EQ(bag.read(QStringLiteral("Text")).toString(), QStringLiteral("PT100"));

    STRASC loaded;
    loaded.readProperties(lns::PropertyBag{{"Text", "Ni1000"}});
    // Loading and initProperties differ in their default: 31 when the bag has no RangeMax, 30 for
    // a new editor.
    EXPECT_EQ(loaded.rangeMax().toInt(), 31); // a stored editor without the property
    EXPECT_EQ(loaded.rawValue(), QStringLiteral("Ni1000"));
}

TEST(STRASC, TypingIsAnEdit)
{
    STRASC editor;
    editor.initProperties();
    showAndFocus(&editor);
    EditorEvents events(&editor);
    QTest::keyClicks(editor.field(), QStringLiteral("Ab"));
    QTest::keyClick(editor.field(), Qt::Key_Backspace);
    // Backspace arrives as code 8, and each key is reported once, in the order typed.
    EXPECT_EQ(events.keys, (QList<short>{'A', 'b', 8}));
    EXPECT_EQ(editor.foreColor(), Colors(255));
    EXPECT_TRUE(events.changes.isEmpty());
    // Here the raw value follows the typing at once, without EndEdit and without a Change event.
    EXPECT_EQ(editor.rawValue(), QStringLiteral("A"));
}

/*
 * Drives a LEVDISC through its properties, by member name and by typing into a hosted field, then
 * compares the shown name, the raw level, the background and the events raised. A level goes in as
 * a name such as ST_MED, is held within RangeMin and RangeMax, and is read back as that name and
 * as the number "2"; an unknown name reads as ST_NUL and "-1". Text raises Change, Receiver raises
 * KeyPress, and leaving the field raises Sender. A PartnerEvents logs from its construction on, so
 * its place in a test decides what counts. The last test compares help texts with those of SWITCH.
 */
#include "PartnerEvents.h"
#include "controls/count/EditorHost.h"
#include "controls/editors/ControlFactory.h"
#include "controls/editors/EditorTest.h"
#include "controls/editors/LEVDISC.h"

#include "common/LateBinding.h"
#include "common/PropertyBag.h"

#include <QLabel>
#include <functional>

using namespace orvalistest;
using orvalis::LEVDISC;
using Colors = lns::ColorNumber;

namespace {
constexpr Colors Normal = lns::Colors::WindowBackground;
constexpr Colors Warning = lns::Colors::Warning;

// One text with the state expected after it. When change is true, the expected event carries raw
// and not the shown name: "st_on" gives ST_ON and "Change 4".
struct TextCase {
    const char* given;
    const char* shown;
    const char* raw;
    Colors back;
    bool change;
};

// Each case on a new editor showing ST_LOW, after the given set-up.
void checkTextCases(const std::function<void(LEVDISC&)>& setUp, const std::vector<TextCase>& cases)
{
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.given);
        LEVDISC editor;
        editor.initProperties();
        setUp(editor);
        // Set before the recorders exist, so its own Change and Text mark stay out of the lists.
        // No case expects raw level 1, so a text that did nothing at all would be noticed.
        editor.setText(QStringLiteral("ST_LOW"));
        PartnerEvents events(&editor);
        EditorEvents marks(&editor);
        // The setter also returns true for an unknown name and for a clamped level; only an empty
        // text is refused, which a later test covers.
        EXPECT_TRUE(editor.setText(QString::fromLatin1(c.given)));
        EXPECT_EQ(editor.text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(editor.rawValue(), QString::fromLatin1(c.raw));
        EXPECT_EQ(editor.backColor(), c.back);
        EXPECT_EQ(events.log, c.change ? QStringList{QStringLiteral("Change ") + QString::fromLatin1(c.raw)} : QStringList{});
        // The Text mark is independent of Change: a clamped text raises no event but still marks
        // the property once.
        EXPECT_EQ(marks.marked, QStringList{QStringLiteral("Text")});
        EXPECT_EQ(editor.foreColor(), Colors(0));
    }
}
} // namespace

TEST(LEVDISC, TextTakesLevelNamesInAnyLetterCase)
{
    // Only the letter case is forgiven. Blanks are not trimmed, the ST_ prefix is required, and
    // "4" is no level although it is the raw value of ST_ON. ST_NUL gets the warning look even
    // when it is given by name.
    checkTextCases([](LEVDISC&) {}, {
        {"ST_HIGH", "ST_HIGH", "3", Normal, true},
        {"st_on", "ST_ON", "4", Normal, true},
        {"St_Med", "ST_MED", "2", Normal, true},
        {"ST_OFF", "ST_OFF", "0", Normal, true},
        {"ON", "ST_NUL", "-1", Warning, true},
        {"4", "ST_NUL", "-1", Warning, true},
        {" ST_ON", "ST_NUL", "-1", Warning, true},
        {"ST_ON ", "ST_NUL", "-1", Warning, true},
        {"ST_NUL", "ST_NUL", "-1", Warning, true},
        {"st_nul", "ST_NUL", "-1", Warning, true},
    });
}

TEST(LEVDISC, TextIsClampedToTheRange)
{
    // With a maximum of 2, ST_ON (4) and ST_HIGH (3) both end at ST_MED with the warning look and
    // no Change. ST_MED itself lies on the limit, so it is taken normally and raises Change 2.
    checkTextCases([](LEVDISC& editor) { editor.setRangeMax(2); }, {
        {"ST_ON", "ST_MED", "2", Warning, false},
        {"st_high", "ST_MED", "2", Warning, false},
        {"ST_MED", "ST_MED", "2", Normal, true},
        {"xyz", "ST_NUL", "-1", Warning, true}, // no level is never compared with the limits
    });
}

TEST(LEVDISC, RangeLimits)
{
    struct Case {
        const char* member;
        QVariant given;
        int stored;
    };
    // Limits are rounded to whole levels with ties to even, so 2.5 gives 2 and 3.5 gives 4. A
    // RangeMax outside 0 to 4 falls back to 4, and a numeric string is converted. RangeMin reads 0
    // after 3 as well as after -1.
    const Case cases[] = {
        {"RangeMax", 7, 4},   {"RangeMax", -1, 4},  {"RangeMax", 2, 2},   {"RangeMax", 2.5, 2},
        {"RangeMax", 3.5, 4}, {"RangeMax", QStringLiteral("1"), 1},    {"RangeMin", 3, 0},
        {"RangeMin", -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.member) + " " + c.given.toString().toStdString());
        LEVDISC editor;
        editor.initProperties();
        EditorEvents marks(&editor);
        // Set by member name, as a host would do; the mark must carry that same name, even where
        // the given value was replaced by another.
        ASSERT_TRUE(editor.setProperty(c.member, c.given));
        EXPECT_EQ(editor.property(c.member), QVariant(c.stored));
        EXPECT_EQ(marks.marked, QStringList{QString::fromLatin1(c.member)});
    }
    LEVDISC editor;
    EditorEvents marks(&editor);
    // A level name is not accepted as a limit, unlike the numeric string "1" above. The setter
    // returns false, the old limit of 4 stays, and the refusal is noted under the property's name.
    EXPECT_FALSE(editor.setRangeMax(QStringLiteral("ST_MED")));
    EXPECT_EQ(editor.rangeMax(), QVariant(4));
    EXPECT_EQ(marks.refused, QStringList{QStringLiteral("RangeMax")});
}

TEST(LEVDISC, AnEmptyTextOnlyResetsTheBackground)
{
    LEVDISC editor;
    editor.initProperties();
    // Leaves ST_NUL with the warning background, so the reset below has something to undo.
    editor.setText(QStringLiteral("xyz"));
    PartnerEvents events(&editor);
    // The setter reports false and keeps the ST_NUL that was shown; only the background goes back
    // to normal, without a Change.
    EXPECT_FALSE(editor.setText(QString()));
    EXPECT_EQ(editor.text(), QStringLiteral("ST_NUL"));
    EXPECT_EQ(editor.backColor(), Normal);
    EXPECT_TRUE(events.log.isEmpty());
}

TEST(LEVDISC, ReceiverAnswersWithKeyPressAndALaterTextRaisesChange)
{
    LEVDISC editor;
    editor.initProperties();
    editor.setText(QStringLiteral("ST_ON"));
    PartnerEvents events(&editor);
    ASSERT_TRUE(lns::setMember(&editor, "Receiver", QStringLiteral("ST_OFF"))); // the partner reaches it by name
    EXPECT_EQ(editor.text(), QStringLiteral("ST_OFF"));
    EXPECT_EQ(editor.rawValue(), QStringLiteral("0"));
    // KeyPress 0 takes the place of Change here, and the text colour stays 0, whereas
    // Modify_byExtern turns it to 255.
    EXPECT_EQ(events.log, QStringList{QStringLiteral("KeyPress 0")});
    EXPECT_EQ(editor.foreColor(), Colors(0));

    // The exchange of Change for KeyPress holds for one text only; the next ordinary text must
    // raise Change again.
    editor.setText(QStringLiteral("ST_MED"));
    EXPECT_EQ(events.log, (QStringList{QStringLiteral("KeyPress 0"), QStringLiteral("Change 2")}));
}

// A clamped or empty text raises nothing: the partner's mark must not wait for
// the host's next Text and turn its Change into a KeyPress.
TEST(LEVDISC, AReceiverTextThatRaisesNothingLeavesNoMarkBehind)
{
    // These are the two ways to raise nothing: with a maximum of 1, ST_ON (4) is clamped, and the
    // empty text is refused.
    for (const char* given : {"ST_ON", ""}) {
        SCOPED_TRACE(given);
        LEVDISC editor;
        editor.initProperties();
        editor.setRangeMax(1);
        PartnerEvents events(&editor);
        editor.setReceiver(QString::fromLatin1(given));
        EXPECT_TRUE(events.log.isEmpty());
        editor.setText(QStringLiteral("ST_OFF"));
        EXPECT_EQ(events.log, QStringList{QStringLiteral("Change 0")});
    }
}

TEST(LEVDISC, ReceiverWithNoLevelAnswersWithKeyPress)
{
    LEVDISC editor;
    editor.initProperties();
    PartnerEvents events(&editor);
    editor.setReceiver(QStringLiteral("bogus"));
    EXPECT_EQ(editor.text(), QStringLiteral("ST_NUL"));
    EXPECT_EQ(editor.backColor(), Warning);
    // An unknown name is still an accepted text, so the partner gets its KeyPress although the
    // level is -1.
    EXPECT_EQ(events.log, QStringList{QStringLiteral("KeyPress 0")});
}

TEST(LEVDISC, ModifyByExtern)
{
    LEVDISC editor;
    editor.initProperties();
    PartnerEvents events(&editor);
    // The editor already stands at ST_OFF, so this names no new level in spite of the letter case:
    // the call succeeds but raises nothing.
    EXPECT_TRUE(editor.Modify_byExtern(QStringLiteral("st_off")));
    EXPECT_TRUE(events.log.isEmpty());
    EXPECT_TRUE(editor.Modify_byExtern(QStringLiteral("ST_MED")));
    // A different level raises both events, Change before KeyPress, and turns the text to the
    // edited colour.
    EXPECT_EQ(events.log, (QStringList{QStringLiteral("Change 2"), QStringLiteral("KeyPress 0")}));
    EXPECT_EQ(editor.foreColor(), Colors(255));
}

TEST(LEVDISC, LeavingTheFieldResolvesTheNameAndRaisesSender)
{
    struct Case {
        const char* typed;
        int rangeMax;
        const char* shown;
        const char* raw;
        Colors back;
    };
    // Leaving follows other rules than Text: an empty field becomes ST_NUL with the warning look
    // instead of keeping the old level, and a clamped name, here 4 cut to 1, is shown as ST_LOW on
    // a normal background.
    const Case cases[] = {
        {"st_med", 4, "ST_MED", "2", Normal},
        {"xyz", 4, "ST_NUL", "-1", Warning},
        {"", 4, "ST_NUL", "-1", Warning},
        {"ST_ON", 1, "ST_LOW", "1", Normal}, // clamped without the warning look
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EditorHost<LEVDISC> host;
        host.editor->setRangeMax(c.rangeMax);
        ASSERT_TRUE(host.focus(host.editor->field()));
        host.typeOver(host.editor->field(), QString::fromLatin1(c.typed));
        // Attached after the typing so that the log holds only what leaving the field raises.
        PartnerEvents events(host.editor);
        EditorEvents marks(host.editor);
        host.leave();
        EXPECT_EQ(host.editor->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(host.editor->rawValue(), QString::fromLatin1(c.raw));
        EXPECT_EQ(host.editor->backColor(), c.back);
        // Sender carries the shown name, not the raw number that Change carries, and no Change
        // comes with it.
        EXPECT_EQ(events.log, QStringList{QStringLiteral("Sender ") + QString::fromLatin1(c.shown)});
        EXPECT_TRUE(marks.marked.isEmpty());
    }
}

TEST(LEVDISC, TheFieldTakesSevenCharacters)
{
    EditorHost<LEVDISC> host;
    ASSERT_TRUE(host.focus(host.editor->field()));
    // ST_HIGHER has nine characters; the field drops the last two, which leaves ST_HIGH, the
    // longest of the level names. The text is read while the field still has the focus.
    host.typeOver(host.editor->field(), QStringLiteral("ST_HIGHER"));
    EXPECT_EQ(host.editor->text(), QStringLiteral("ST_HIGH"));
}

TEST(LEVDISC, NewEditor)
{
    // The control is found with its library prefix and in small letters; LoadedEditor uses the
    // bare name in capitals. The unique_ptr owns the widget, and editor merely points into it.
    std::unique_ptr<QWidget> created(orvalis::createControl(QStringLiteral("orvalis.levdisc")));
    auto* editor = qobject_cast<LEVDISC*>(created.get());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("ST_OFF"));
    EXPECT_EQ(editor->rawValue(), QStringLiteral("0"));
    EXPECT_EQ(editor->unitLabel()->text(), QStringLiteral("lev"));
    EXPECT_EQ(editor->property("Unit").toInt(), 22001);
    EXPECT_EQ(editor->rangeMin(), QVariant(0));
    EXPECT_EQ(editor->rangeMax(), QVariant(4));
    EXPECT_EQ(editor->ucptFormat(), QStringLiteral("UCPTLevDisc"));
    EXPECT_EQ(editor->ucptName(), QStringLiteral("UCPTLevDisc_"));
    EXPECT_EQ(editor->property("SNVT_Index").toInt(), 22);
    EXPECT_EQ(editor->property("SNVT_Name").toString(), QStringLiteral("SNVT_lev_disc"));
    EXPECT_EQ(editor->warningColor(), Warning);
    EXPECT_EQ(editor->activeColor(), Colors(255));
    editor->show();
    EXPECT_EQ(editor->field()->toolTip(),
              QStringLiteral("Type Range: ST_OFF, ST_LOW, ST_MED, ST_HIGH, ST_ON  Type Resolution: 1 Invalid Value: ST_NUL"));

    lns::PropertyBag bag;
    editor->writeProperties(bag);
    // Properties still at their defaults are left out of the bag, the limits and Text among them.
    EXPECT_EQ(bag.names(), (QStringList{QStringLiteral("Enabled"), QStringLiteral("Font")}));

    const QStringList lines = editor->descriptor().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 13); // twelve lines, each followed by CR LF
    // Splitting after the last CR LF leaves an empty thirteenth piece, so the width check stops at
    // twelve.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(lines[i].size(), 80) << i;
    EXPECT_EQ(lines[2], QStringLiteral(" SCPTinvrtOut 16     SNVT_lev_disc       Enumeration                 1 Byte     "));
}

TEST(LEVDISC, LoadedEditor)
{
    const lns::PropertyBag bag{{QStringLiteral("Text"), QStringLiteral("ST_ON")}};
    std::unique_ptr<QWidget> created(orvalis::createControl(QStringLiteral("LEVDISC"), nullptr, &bag));
    auto* editor = qobject_cast<LEVDISC*>(created.get());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("ST_ON"));
    EXPECT_EQ(editor->rawValue(), QStringLiteral("4"));

    // A stored text that names no level does not stop the control from being created; it loads as
    // level -1.
    const lns::PropertyBag bogus{{QStringLiteral("Text"), QStringLiteral("bogus")}};
    std::unique_ptr<QWidget> other(orvalis::createControl(QStringLiteral("LEVDISC"), nullptr, &bogus));
    EXPECT_EQ(qobject_cast<LEVDISC*>(other.get())->rawValue(), QStringLiteral("-1"));
}

// Stored limits are read without bounds; one that names no entry of the table
// makes Text take the text as no level and leaving the field show ST_OFF.
TEST(LEVDISC, AStoredLimitOutsideTheTable)
{
    const lns::PropertyBag bag{{QStringLiteral("RangeMin"), 3}, {QStringLiteral("RangeMax"), 9}};
    EditorHost<LEVDISC> host;
    // Reading the bag keeps the 9, where the RangeMax setter would have put 4 for a number beyond
    // the table.
    host.editor->readProperties(bag);
    PartnerEvents events(host.editor);
    host.editor->setText(QStringLiteral("ST_LOW")); // below 3: the limit's name
    EXPECT_EQ(host.editor->text(), QStringLiteral("ST_HIGH"));
    host.editor->setText(QStringLiteral("ST_ON")); // within 3..9
    EXPECT_EQ(host.editor->text(), QStringLiteral("ST_ON"));

    const lns::PropertyBag broken{{QStringLiteral("RangeMin"), QStringLiteral("abc")}};
    host.editor->readProperties(broken);
    // The same name takes both routes from here on: set as Text it gives ST_NUL and -1, typed and
    // left it gives ST_OFF and 0.
    host.editor->setText(QStringLiteral("ST_MED"));
    EXPECT_EQ(host.editor->text(), QStringLiteral("ST_NUL"));
    EXPECT_EQ(host.editor->rawValue(), QStringLiteral("-1"));
    EXPECT_EQ(host.editor->backColor(), Warning);

    ASSERT_TRUE(host.focus(host.editor->field()));
    host.typeOver(host.editor->field(), QStringLiteral("ST_MED"));
    host.leave();
    EXPECT_EQ(host.editor->text(), QStringLiteral("ST_OFF"));
    EXPECT_EQ(host.editor->rawValue(), QStringLiteral("0"));
}

TEST(SwitchAndLevelEditors, HelpTextsWhereTheyDiffer)
{
    const QString receiver =
        QStringLiteral("Ferngesteuerte Tastatur-Eingabe für die Textfelder und löst ein KeyPress(0) Ereigniss aus. ");
    struct Case {
        const char* control;
        const char* member;
        QString help;
    };
    // The texts are compared character for character, so double blanks, trailing blanks and
    // spelling are part of what is expected. An entry with QString() expects no help: WarningColor
    // has a text on LEVDISC but none on SWITCH.
    const Case cases[] = {
        {"SWITCH", "Receiver", receiver},
        {"LEVDISC", "Receiver", receiver},
        {"SWITCH", "Sender",
         QStringLiteral("Event, das SNVT_switch als String liefert, wenn eines der Textfelder ein Lost_Focus Ereigniss "
                        "ausgelöst hat!")},
        {"SWITCH", "WarningColor", QString()},
        {"SWITCH", "ForeColor", QString()},
        {"LEVDISC", "ForeColor", QString()},
        {"LEVDISC", "WarningColor", QStringLiteral("Textfarbe  im Textfeld, wenn eine unzulässige Eingabe erfolgte. ")},
        {"LEVDISC", "RangeMax", QStringLiteral("Maximaler  SNVT_lev_disc-Wert im Valid-Format (0 bis  5)     ")},
        {"SWITCH", "RawValue", QStringLiteral("Liefert den RawWert von SNVT_switch  als String")},
    };
    for (const Case& c : cases) {
        std::unique_ptr<QWidget> control(orvalis::createControl(QString::fromLatin1(c.control)));
        EXPECT_EQ(orvalis::memberHelp(control.get(), c.member), c.help) << c.control << " " << c.member;
    }
}

/*
 * Drives a load from the bytes of a file to the registered editors and checks the boxes shown and
 * the values that arrive. entry() and config() build the text, load() runs it through the printer
 * as in.cfg, and info() and mismatch() build the expected boxes. The cases fix an order: the
 * device identification is compared, the information box counts the entries, a control able to
 * take the value is sought for each entry, and then the values are handed over in file order. A
 * failure before that last step changes no editor.
 */
#include "StoreFixture.h"

#include "store/ConfigFile.h"
#include "store/StoreMessages.h"

using namespace storetest;

namespace {

const QString ReadFailed = pelmark::text::ReadFailed.toString();

// A field stands between two copies of its marker: %1% descriptor, %2% name, %3% format, %4%
// value. With "a", "f" and "7" the last three lines are %2%a%2%, %3%f%3% and %4%7%4%. Nothing is
// escaped, so markers inside an argument reach the loader as they are.
QByteArray entry(const QByteArray& name, const QByteArray& format, const QByteArray& value)
{
    return "%1%Descriptor\r\n%1%\r\n%2%" + name + "%2%\r\n%3%" + format + "%3%\r\n%4%" + value + "%4%\r\n";
}

QByteArray config(const QByteArray& device, const QByteArray& entries) { return "%0%" + device + "%0%\r\n" + entries; }

// n counts the entries found in the file, not the values applied: loads that end in a mismatch box
// show it too. The rules have 33 underscores, those of the box for no entries 34.
QString info(const QString& path, int n)
{
    return "Info: \r\n" + QString(33, '_') + "\r\nFile   :" + path + "\r\nDevice :KT-Test\r\nUCTP's : "
        + QString::number(n) + "\r\n" + QString(33, '_');
}

// Both lists need three strings, as they are indexed unchecked. Three empty strings for control
// mean that no living control was found; filled ones, that a control was found but did not take
// the value.
QString mismatch(const QStringList& entry, const QStringList& control)
{
    return "DUMP: UCPT-Objekt und UCPT-Control passen nicht zueinander - Abbruch!\r\n" + QString(63, '_')
        + "\r\nObject-Name   : " + entry[0] + "\r\nObject-Format : " + entry[1] + "\r\nObject-Wert   : " + entry[2]
        + "\r\nControl-Name  : " + control[0] + "\r\nControl-Format: " + control[1] + "\r\nControl-Text  : " + control[2];
}

class Loading : public StoreFixture {
protected:
    // EXPECT_TRUE rather than ASSERT_TRUE, which cannot be used in a function returning a value; a
    // failed registration therefore does not stop the test here.
    FakeEditor& registered(const QString& name, const QString& format, const QString& text, bool byFormat = false)
    {
        FakeEditor& e = editor(name, format, text);
        EXPECT_TRUE(printer.Register(&e, byFormat));
        return e;
    }
    // A refused value counts as received too, so this is stricter than "no text changed". Null
    // entries are skipped because a test may destroy an editor through the list.
    bool nothingApplied() const
    {
        for (const auto& e : editors)
            if (e && !e->received.isEmpty())
                return false;
        return true;
    }
};

// The name alone decides: node:A|1 finds Node:a|1, and neither the foreign format x nor an empty
// one matters. The file order a, c, b differs from the order of registration, so matching by
// position would fail.
TEST_F(Loading, ValuesReachTheirControlsThroughModifyByExtern)
{
    auto& a = registered("Node:a|1", "UCPTa", "1");
    auto& b = registered("Node:b|2", "UCPTb", "2");
    auto& c = registered("Node:c|3", "UCPTc", "3");
    load(config("KT-Test", entry("node:A|1", "x", "10") + entry("Node:c|3", "UCPTc", "3") + entry("Node:b|2", "", "  20  ")));
    EXPECT_EQ(boxes.texts(), QStringList{info(path("in.cfg"), 3)});
    EXPECT_EQ(a.received, QStringList{"10"});
    EXPECT_EQ(b.received, QStringList{"  20  "});  // blanks kept as written
    EXPECT_EQ(c.received, QStringList{"3"});
    EXPECT_TRUE(a.edited && b.edited);
    EXPECT_FALSE(c.edited) << "an equal value leaves the editor as it is";
}

TEST_F(Loading, AnEmptyValueIsAppliedAndLaterEntriesToo)
{
    auto& a = registered("a", "f", "1");
    auto& b = registered("b", "f", "2");
    load(config("KT-Test", entry("a", "f", "") + entry("b", "f", "5")));
    // One empty string, not an empty list: the value was handed over, and the editor was not
    // passed by.
    EXPECT_EQ(a.received, QStringList{""});
    EXPECT_EQ(b.received, QStringList{"5"});
}

struct IdCase {
    const char* what;
    QByteArray fileDevice;
    QString device;
    QStringList messages;  // before any information box
    bool applied;
};

// Leading blanks and letter case are ignored, trailing blanks count. The box for "KT-Test " thus
// has two blanks before the <, one from the file and one of its own. An empty host identification
// brings the event's box first and then still a mismatch.
TEST_F(Loading, DeviceIdentificationIsCheckedFirst)
{
    const IdCase cases[] = {
        {"same identification", "KT-Test", "KT-Test", {}, true},
        {"letter case ignored", "kt-TEST", "KT-Test", {}, true},
        {"blanks after the first marker ignored", "  KT-Test", "KT-Test", {}, true},
        {"another plug-in's file", "KT-Other", "KT-Test",
         {"Device-Kennung: KT-Other < > KT-Test unterschiedlich - Abbruch!"}, false},
        {"blanks before the second marker count", "KT-Test ", "KT-Test",
         {"Device-Kennung: KT-Test  < > KT-Test unterschiedlich - Abbruch!"}, false},
        {"no identification in the file", "", "KT-Test", {"Keine Device-Kennung in der Datei - Abbruch!"}, false},
        {"host gave no identification", "KT-Test", "",
         {"Event: SetDevice() Aktuellen Devicebezeichnung nicht initialisiert!",
          "Device-Kennung: KT-Test < >  unterschiedlich - Abbruch!"},
         false},
    };
    for (const auto& c : cases) {
        StoreRig rig;
        rig.deviceId = c.device;
        FakeEditor& a = rig.editor("a", "f", "1");
        ASSERT_TRUE(rig.printer.Register(&a));
        rig.writeBytes(rig.path("in.cfg"), "\"" + config(c.fileDevice, entry("a", "f", "9")) + "\"\r\n");
        rig.dialogs.choose(rig.path("in.cfg"));
        rig.printer.Load_Click();
        QStringList expected = c.messages;
        // The box shows the host's spelling: kt-TEST in the file still gives KT-Test.
        if (c.applied)
            expected << "Info: \r\n" + QString(33, '_') + "\r\nFile   :" + rig.path("in.cfg") + "\r\nDevice :"
                    + c.device + "\r\nUCTP's : 1\r\n" + QString(33, '_');
        EXPECT_EQ(rig.boxes.texts(), expected) << c.what;
        EXPECT_EQ(a.received.size(), c.applied ? 1 : 0) << c.what;
    }
}

TEST_F(Loading, AFileWithoutEntriesShowsTheNoneFoundBox)
{
    auto& a = registered("a", "f", "1");
    load(config("KT-Test", "%1%Descriptor%1%\r\n"));
    EXPECT_EQ(boxes.texts(), QStringList{"Info: \r\n" + QString(34, '_') + "\r\nFile   :" + path("in.cfg")
                                         + "\r\nDevice :KT-Test\r\nUCTP's : KEINE GEFUNDEN! - Abbruch\r\n"
                                         + QString(34, '_')});
    EXPECT_TRUE(a.received.isEmpty());
}

// The second entry opens its value with %4% and never closes it. It is dropped without a box of
// its own, while the complete entry before it is counted and applied.
TEST_F(Loading, AnEntryWithoutItsClosingMarkerIsNotCounted)
{
    auto& a = registered("a", "f", "1");
    auto& b = registered("b", "f", "2");
    load(config("KT-Test", entry("a", "f", "7") + "%2%b%2%%3%f%3%%4%8\r\n"));
    EXPECT_EQ(boxes.texts(), QStringList{info(path("in.cfg"), 1)});
    EXPECT_EQ(a.received, QStringList{"7"});
    EXPECT_TRUE(b.received.isEmpty());
}

// Three causes give the same box and one beep each, without an information box: names that fold to
// one key, a file holding a value of 1,048,576 bytes, and a file that does not exist. The
// duplicate refuses the whole file, so even the first entry's 7 stays out.
TEST_F(Loading, ReadFailuresApplyNothing)
{
    registered("a", "f", "1");
    registered("b", "f", "2");

    load(config("KT-Test", entry("a", "f", "7") + entry("A", "f", "8")));  // names differ only in case
    writeBytes(path("big.cfg"), '"' + config("KT-Test", entry("a", "f", QByteArray(1024 * 1024, '1'))) + "\"\r\n");
    dialogs.choose(path("big.cfg"));
    printer.Load_Click();
    dialogs.choose(path("missing.cfg"));
    printer.Load_Click();

    EXPECT_EQ(boxes.texts(), (QStringList{ReadFailed, ReadFailed, ReadFailed}));
    EXPECT_EQ(boxes.beeps(), 3);
    EXPECT_TRUE(nothingApplied());
}

TEST_F(Loading, CancelledDialogChangesNothing)
{
    registered("a", "f", "1");
    dialogs.cancel();
    printer.Load_Click();
    EXPECT_TRUE(boxes.shown.isEmpty());
    EXPECT_TRUE(nothingApplied());
}

// Entry a comes first and has its control, yet receives nothing: the controls of all entries must
// be found before the first value is handed over.
TEST_F(Loading, AnEntryWithoutAControlAppliesNothing)
{
    registered("a", "fa", "1");
    registered("c", "fc", "3");
    load(config("KT-Test", entry("a", "fa", "10") + entry("b", "fb", "20") + entry("c", "fc", "30")));
    EXPECT_EQ(boxes.texts(), (QStringList{info(path("in.cfg"), 3), mismatch({"b", "fb", "20"}, {"", "", ""})}));
    EXPECT_TRUE(nothingApplied());
}

TEST_F(Loading, ADestroyedControlCountsAsMissing)
{
    registered("a", "fa", "1");
    registered("b", "fb", "2");
    // Destroys the second control while its registration stays in the store. The box must equal
    // the one for a name never registered.
    editors[1].reset();
    load(config("KT-Test", entry("a", "fa", "10") + entry("b", "fb", "20")));
    EXPECT_EQ(boxes.texts().value(1), mismatch({"b", "fb", "20"}, {"", "", ""}));
    EXPECT_TRUE(nothingApplied());
}

TEST_F(Loading, AControlWithoutModifyByExternAppliesNothing)
{
    registered("a", "fa", "1");
    // Four dynamic properties are enough to register, but this object has no ModifyByExtern to
    // call. Unlike the box for a missing control, this one shows the fields of the control found:
    // b, b and 2.
    QObject plain;
    for (const char* m : {"UCPT_Name", "UCPT_Format", "UCPT_Descriptor", "Text"})
        plain.setProperty(m, QByteArray(m) == "Text" ? "2" : "b");
    ASSERT_TRUE(printer.Register(&plain));
    load(config("KT-Test", entry("a", "fa", "10") + entry("b", "fb", "20")));
    EXPECT_EQ(boxes.texts().value(1), mismatch({"b", "fb", "20"}, {"b", "b", "2"}));
    EXPECT_TRUE(nothingApplied());
}

// This refusal comes only at the hand-over, so there is no way back: a keeps its 10, b was offered
// 20 and still shows 2, and c is not reached.
TEST_F(Loading, AControlRefusingItsValueStopsTheLoad)
{
    auto& a = registered("a", "fa", "1");
    auto& b = registered("b", "fb", "2");
    auto& c = registered("c", "fc", "3");
    b.refuse = true;
    load(config("KT-Test", entry("a", "fa", "10") + entry("b", "fb", "20") + entry("c", "fc", "30")));
    EXPECT_EQ(boxes.texts(), (QStringList{info(path("in.cfg"), 3), mismatch({"b", "fb", "20"}, {"b", "fb", "2"})}));
    EXPECT_EQ(a.received, QStringList{"10"});
    EXPECT_EQ(b.received, QStringList{"20"});
    EXPECT_TRUE(c.received.isEmpty());
}

TEST_F(Loading, AValueItsControlCannotReadRefusesTheWholeFile)
{
    auto& a = registered("a", "fa", "1");
    auto& b = registered("b", "fb", "2");
    auto& c = registered("c", "fc", "3");
    // unreadable rejects the text before the hand-over, where refuse rejects it during it. So b
    // also protects a, which stands earlier in the file.
    b.unreadable = QStringList{"0,2,0"};
    load(config("KT-Test", entry("a", "fa", "10") + entry("b", "fb", "0,2,0") + entry("c", "fc", "30")));
    EXPECT_EQ(boxes.texts(), (QStringList{info(path("in.cfg"), 3), mismatch({"b", "fb", "0,2,0"}, {"b", "fb", "2"})}));
    EXPECT_TRUE(nothingApplied()) << "no control is changed before every value is known to be taken";
    EXPECT_FALSE(a.edited || b.edited || c.edited);
}

// Files as long as a file may be, full of markers of one kind: each reads
// as its short form does, with the same entries and the same boxes.
TEST(LoadingManyMarkers, AFileFullOfMarkersReadsAsItsShortFormDoes)
{
    // Entry i: the name e<i>, the value v<i>; editor e<i> holds "old".
    const auto name = [](int i) { return "e" + QByteArray::number(i); };
    const auto value = [](int i) { return "v" + QByteArray::number(i); };
    const auto oneLine = [&](int i) { return "%2%" + name(i) + "%2%%3%f%3%%4%" + value(i) + "%4%"; };
    // `unit` repeated up to the largest text a file may hold (the quotes and the line break take four bytes).
    const auto filled = [](const QByteArray& head, const QByteArray& unit, const QByteArray& tail) {
        QByteArray text = head;
        while (text.size() + unit.size() + tail.size() + 4 <= pelmark::MaxConfigFileSize)
            text += unit;
        return text + tail;
    };
    const auto entriesOnOneLine = [&](const QByteArray& after, int count) {
        QByteArray text = "%0%KT-Test%0%";
        for (int i = 0; i < count; ++i)
            text += oneLine(i) + after;
        return text + "x";
    };
    // With %1% after each entry the text has 997,794 bytes: 24 fixed bytes per entry plus twice
    // the digits of i, and 14 for the identification, its markers and the closing x.
    const int onOneLine = 30000;

    struct Case {
        const char* what;
        QByteArray text;
        int editors;          // e0 .. e<editors - 1> registered
        QList<int> applied;   // the editors that receive their value, in file order
    };
    // In the last case the %1% after e0 closes at the one after e1 and swallows e1; e2 is read
    // again, and so on. Hence the even numbers.
    QList<int> all, even;
    for (int i = 0; i < onOneLine; ++i) {
        all << i;
        if (i % 2 == 0)
            even << i;
    }
    const Case cases[] = {
        {"device markers and no entry (a file of 900 kB)", "%0%KT-Test%0%" + QByteArray("%0%").repeated(300000), 1,
         {}},
        {"device marker pairs before an entry", filled("%0%KT-Test%0%\r\n", "%0%%0%", entry(name(0), "f", value(0))),
         1, {0}},
        {"descriptor markers before an entry", filled("%0%KT-Test%0%\r\n", "%1%", entry(name(0), "f", value(0))),
         1, {0}},
        {"format and value markers after an entry",
         filled(config("KT-Test", entry(name(0), "f", value(0))), "%4%%3%", ""), 1, {0}},
        {"entries joined on one line", entriesOnOneLine("", onOneLine), onOneLine, all},
        // A descriptor marker that ends no line closes at the next one: it
        // steps over the entry after it.
        {"entries joined on one line, each followed by a descriptor marker", entriesOnOneLine("%1%", onOneLine),
         onOneLine, even},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_LE(c.text.size() + 4, pelmark::MaxConfigFileSize);
        StoreRig rig;
        // The editors of swallowed entries are registered as well, so an entry read by mistake
        // would show as a received value and not as a missing control.
        for (int i = 0; i < c.editors; ++i)
            ASSERT_TRUE(rig.printer.Register(&rig.editor(QString::fromLatin1(name(i)), "f", "old")));
        rig.load(c.text);
        EXPECT_EQ(rig.boxes.texts(),
                  QStringList{pelmark::text::loadInfo(rig.path("in.cfg"), "KT-Test", int(c.applied.size()))});
        QList<int> applied;
        for (int i = 0; i < c.editors; ++i) {
            const QStringList received = rig.editors[i]->received;
            if (received.isEmpty())
                continue;
            applied << i;
            EXPECT_EQ(received, QStringList{QString::fromLatin1(value(i))}) << name(i).constData();
        }
        EXPECT_EQ(applied, c.applied);
    }
}

// Windows-1252 assigns these five bytes no character. One of them in a value fails the whole read
// instead of being replaced or dropped.
TEST_F(Loading, BytesWindows1252LeavesUndefinedAreAReadFailure)
{
    registered("a", "f", "1");
    for (const char undefined : {'\x81', '\x8D', '\x8F', '\x90', '\x9D'}) {
        boxes.shown.clear();
        load(config("KT-Test", entry("a", "f", QByteArray("x") + undefined)));
        EXPECT_EQ(boxes.texts(), QStringList{ReadFailed}) << int(uchar(undefined));
    }
    EXPECT_TRUE(nothingApplied());
}

// The store of one sensor table: one control registered by its format.
TEST_F(Loading, AWholeConfigurationLoadedIntoAStoreByFormatAppliesNothing)
{
    // Found by its format, the table would suit the first entry although the names differ. The
    // second entry's format has no control, and that alone keeps the first from being applied.
    auto& table = registered("Node:Tab2|F:0/C:3:2", "UCPTSensorTab", "old", true);
    load(config("KT-Test", entry("Node:Tab1|F:0/C:3:1", "UCPTSensorTab", "table one")
                               + entry("Node:Delay|F:0/C:0:49", "UCPTTimeSec", "1.5")));
    EXPECT_EQ(boxes.texts().value(1),
              mismatch({"Node:Delay|F:0/C:0:49", "UCPTTimeSec", "1.5"}, {"", "", ""}));
    EXPECT_TRUE(table.received.isEmpty());
}

TEST_F(Loading, ATableExportedFromOneTabImportsIntoAnother)
{
    auto& table = registered("Node:Tab2|F:0/C:3:2", "UCPTSensorTab", "old", true);
    // The format is the key here, letter case aside, so Tab1 in the file and Tab2 in the editor do
    // not hinder the match.
    load(config("KT-Test", entry("Node:Tab1|F:0/C:3:1", "ucptsensortab", "table one")));
    EXPECT_EQ(boxes.texts(), QStringList{info(path("in.cfg"), 1)});
    EXPECT_EQ(table.received, QStringList{"table one"});
}

TEST_F(Loading, ModifyByExternTakingItsTextByReferenceIsCalled)
{
    ByReferenceEditor e;
    for (const char* m : {"UCPT_Name", "UCPT_Format", "UCPT_Descriptor"})
        e.setProperty(m, "a");
    ASSERT_TRUE(printer.Register(&e));
    load(config("KT-Test", entry("a", "a", "42")));
    EXPECT_EQ(e.text, "42");
    EXPECT_EQ(boxes.texts(), QStringList{info(path("in.cfg"), 1)});
}

TEST_F(Loading, ModifyByExternAnsweringNothingIsNotTheContract)
{
    // A ModifyByExtern that returns nothing cannot confirm the value, so the load treats it as not
    // taken. The filled control fields show that the control itself was found.
    SilentEditor e;
    for (const char* m : {"UCPT_Name", "UCPT_Format", "UCPT_Descriptor", "Text"})
        e.setProperty(m, "a");
    ASSERT_TRUE(printer.Register(&e));
    load(config("KT-Test", entry("a", "a", "42")));
    EXPECT_EQ(boxes.texts().value(1), mismatch({"a", "a", "42"}, {"a", "a", "a"}));
}

TEST_F(Loading, LoadingNeverChangesTheRegistry)
{
    registered("a", "f", "1");
    // The unknown name must not leave an entry of its own behind.
    load(config("KT-Test", entry("zzz", "f", "1")));
    EXPECT_EQ(printer.registeredCount(), 1);
}

} // namespace

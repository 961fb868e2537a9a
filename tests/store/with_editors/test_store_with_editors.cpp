// Saving and loading real editors: the store reaches them only by member name.
#include "common/LateBinding.h"
#include "common/Locale.h"
#include "controls/editors/ControlFactory.h"
#include "controls/editors/EditorFrame.h"
#include "store/XPrinter.h"
#include "support/LocaleMarks.h"
#include "support/ScriptedDialogs.h"

#include <QLineEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A TIMESEC and a LEVPERCENT as a device window binds them to CP rows.
struct BoundEditors {
    std::unique_ptr<QWidget> time{orvalis::createControl("TIMESEC")};
    std::unique_ptr<QWidget> percent{orvalis::createControl("LEVPERCENT")};
    int keyPresses = 0;

    BoundEditors()
    {
        bind(time.get(), "NodeObject:SCPTmaxSendTime|F:0/C:0:49", "SCPTmaxSendTime");
        bind(percent.get(), "Temp[0]:UCPTLevel|F:1/C:3:20", "SNVT_lev_percent");
    }
    QList<QWidget*> both() const { return {time.get(), percent.get()}; }

private:
    void bind(QWidget* editor, const char* name, const char* format)
    {
        editor->setProperty("UCPT_Name", name);
        editor->setProperty("UCPT_Format", format);
        editor->setProperty("UCPT_Option", true);
        QObject::connect(qobject_cast<orvalis::EditorFrame*>(editor), &orvalis::EditorFrame::KeyPress,
                         [this](short&) { ++keyPresses; });
    }
};

class StoreWithEditors : public ::testing::Test {
protected:
    void answer(pelmark::XPrinter& store)
    {
        QObject::connect(&store, &pelmark::XPrinter::SetDevice, [this](QString& device, QString& initDir) {
            device = "KT-Sorvik";
            initDir = folder.path();
        });
    }
    lnstest::ScriptedMessageBoxes boxes;
    lnstest::ScriptedFileDialogs dialogs;
    QTemporaryDir folder;
    QString file = QDir(folder.path()).filePath("device.cfg");
};

} // namespace

TEST_F(StoreWithEditors, SavedValuesLoadBackAndMarkTheEditorsEdited)
{
    BoundEditors saved;
    saved.time->setProperty("Text", "120.5");
    saved.percent->setProperty("Text", "42.5");
    {
        pelmark::XPrinter store;
        answer(store);
        for (QWidget* e : saved.both())
            ASSERT_TRUE(store.Register(e));
        dialogs.choose(file);
        store.Save_Click();
        ASSERT_TRUE(QFileInfo::exists(file)) << boxes.texts().join('\n').toStdString();
    }

    BoundEditors loaded;
    pelmark::XPrinter store;
    answer(store);
    for (QWidget* e : loaded.both())
        ASSERT_TRUE(store.Register(e));
    dialogs.choose(file);
    store.Load_Click();

    EXPECT_EQ(loaded.time->property("Text"), saved.time->property("Text"));
    EXPECT_EQ(loaded.percent->property("Text"), saved.percent->property("Text"));
    EXPECT_EQ(loaded.keyPresses, 2);
    for (QWidget* e : loaded.both())
        EXPECT_EQ(e->property("ForeColor").toUInt(), 255u) << e->metaObject()->className();
    EXPECT_EQ(saved.keyPresses, 0) << "saving edits nothing";
}

TEST_F(StoreWithEditors, LoadingTheValuesAnEditorAlreadyHoldsMarksNothing)
{
    BoundEditors editors;
    editors.time->setProperty("Text", "30");
    pelmark::XPrinter store;
    answer(store);
    for (QWidget* e : editors.both())
        ASSERT_TRUE(store.Register(e));
    dialogs.choose(file);
    store.Save_Click();
    dialogs.choose(file);
    store.Load_Click();
    EXPECT_EQ(editors.keyPresses, 0);
    EXPECT_NE(editors.time->property("ForeColor").toUInt(), 255u);
}

// An editor the window had no value for holds another device's value, not
// this one's: such a file is refused, never written.
TEST_F(StoreWithEditors, AnEditorWithoutAValueIsNeverSaved)
{
    BoundEditors editors;
    editors.time->setProperty("Text", "30");
    ASSERT_TRUE(QMetaObject::invokeMethod(editors.percent.get(), "ClearValue", Qt::DirectConnection));
    pelmark::XPrinter store;
    answer(store);
    for (QWidget* e : editors.both())
        ASSERT_TRUE(store.Register(e));
    boxes.answer(lns::Answer::Ok);
    store.Save_Click();
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_EQ(boxes.texts().size(), 1);
}

namespace {

// A store of the KT-Sorvik kind over any editors, saving to and loading from one file.
class EditorStore {
public:
    EditorStore(const QString& folder, const QList<QWidget*>& editors)
    {
        QObject::connect(&store, &pelmark::XPrinter::SetDevice, [folder](QString& device, QString& initDir) {
            device = "KT-Sorvik";
            initDir = folder;
        });
        for (QWidget* e : editors)
            EXPECT_TRUE(store.Register(e)) << e->metaObject()->className();
    }
    pelmark::XPrinter store;
};

std::unique_ptr<QWidget> boundEditor(const char* type, const char* name, const QString& text)
{
    std::unique_ptr<QWidget> e(orvalis::createControl(type));
    e->setProperty("UCPT_Name", name);
    e->setProperty("Text", text);
    return e;
}

QByteArray bytesOf(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& file, const QByteArray& bytes)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A table as its cells write it.
const char* const Table = "-50.0 -25.0 +0.0 +25.0 +50.0 +75.0 +100.0 +125.0 +150.0 +200.0 +8.0314E+02 +9.0193E+02 "
                          "+1.0E+03 +1.0973E+03 +1.194E+03 +1.2899E+03 +1.3851E+03 +1.4795E+03 +1.5733E+03 "
                          "+1.7586E+03 PT1000                          ST_ON";

} // namespace

TEST_F(StoreWithEditors, AStringOfBlanksOrWithLeadingBlanksLoadsBackAsWritten)
{
    auto empty = boundEditor("STRASC", "Node:empty|1", "x");
    auto leading = boundEditor("STRASC", "Node:leading|2", "  Room 1");
    // An editor emptied by the user holds blanks only (its text is padded).
    qobject_cast<orvalis::EditorFrame*>(empty.get())->field()->setFieldText(QString());
    const QString emptyText = empty->property("Text").toString();
    ASSERT_EQ(emptyText.trimmed(), QString());
    {
        EditorStore saving(folder.path(), {empty.get(), leading.get()});
        dialogs.choose(file);
        saving.store.Save_Click();
        ASSERT_TRUE(QFileInfo::exists(file)) << boxes.texts().join('\n').toStdString();
    }
    const QString leadingText = leading->property("Text").toString();
    empty->setProperty("Text", "other");
    leading->setProperty("Text", "other");
    boxes.shown.clear();
    EditorStore loading(folder.path(), {empty.get(), leading.get()});
    dialogs.choose(file);
    loading.store.Load_Click();
    EXPECT_EQ(boxes.texts().size(), 1) << "only the information box: " << boxes.texts().join('\n').toStdString();
    EXPECT_EQ(empty->property("Text").toString(), emptyText);
    EXPECT_EQ(leading->property("Text").toString(), leadingText);
}

// A file the editors cannot read whole is refused before any editor changes.
TEST_F(StoreWithEditors, AValueAnEditorCannotReadRefusesTheWholeFile)
{
    auto time = boundEditor("TIMESEC", "Node:time|1", "30");
    auto state = boundEditor("SHAPE_STATE_X", "Node:state|2", "0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    auto table = boundEditor("UCPTSensorTab", "Node:table|3", Table);
    ASSERT_EQ(table->property("Text").toString().toStdString(), std::string(Table));
    {
        EditorStore saving(folder.path(), {time.get(), state.get(), table.get()});
        dialogs.choose(file);
        saving.store.Save_Click();
    }
    const QByteArray saved = bytesOf(file);
    ASSERT_FALSE(saved.isEmpty()) << boxes.texts().join('\n').toStdString();
    time->setProperty("Text", "40");
    const QString timeBefore = time->property("Text").toString();
    const QString stateBefore = state->property("Text").toString();

    struct Case {
        const char* what;
        QByteArray from, to;
    };
    const Case cases[] = {
        {"a state with a flag that is no bit", "%4%0,1,0,", "%4%0,2,0,"},
        {"a sensor table missing one number", "+8.0314E+02 ", ""},
        {"a sensor table of both decimal marks", "-50.0 -25.0 +0.0", "-50,0 -25,0 +0,0"},
    };
    for (const Case& c : cases) {
        QByteArray edited = saved;
        ASSERT_TRUE(edited.contains(c.from)) << c.what;
        edited.replace(edited.indexOf(c.from), c.from.size(), c.to);
        writeBytes(file, edited);
        boxes.shown.clear();
        EditorStore loading(folder.path(), {time.get(), state.get(), table.get()});
        dialogs.choose(file);
        loading.store.Load_Click();
        ASSERT_EQ(boxes.texts().size(), 2) << c.what;
        EXPECT_TRUE(boxes.texts()[1].startsWith("DUMP: UCPT-Objekt und UCPT-Control passen nicht zueinander")) << c.what;
        EXPECT_EQ(time->property("Text").toString(), timeBefore) << c.what << ": the entry before it is not applied";
        EXPECT_EQ(state->property("Text").toString(), stateBefore) << c.what;
        EXPECT_EQ(table->property("Text").toString(), QString::fromLatin1(Table)) << c.what;
        EXPECT_NE(time->property("ForeColor").toUInt(), 255u) << c.what;
    }
}

// A value edited by hand in a file, in every kind of editor: one the editor
// reads as its type loads (the forms the editors write, their invalid values
// and ST_NUL included); a word, a number with more after it or a level name
// the editor does not know refuses the whole file, the mismatch box names
// the entry, and no editor changes, not even the one before it.
TEST_F(StoreWithEditors, AHandEditedValueLoadsOnlyWhenItsEditorReadsItAsItsType)
{
    const QString table = QString::fromLatin1(Table);
    const auto tableWith = [&table](const char* from, const char* to) {
        QString t = table;
        const qsizetype at = t.indexOf(QLatin1String(from));
        EXPECT_GE(at, 0) << from;
        return t.replace(at, qsizetype(qstrlen(from)), QLatin1String(to));
    };
    const QString tripleTable = tableWith("ST_ON", "ST_MED");
    const QString state = QStringLiteral("0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    struct Case {
        const char* type;
        QString start;   // the editor's Text before the load
        QString value;   // the entry's value in the file
        bool loads;
    };
    const Case cases[] = {
        {"TIMESEC", "30", "+75.5", true},
        {"TIMESEC", "30", "75,5", true},
        {"TIMESEC", "30", "+6553.5", true},  // the invalid value, as the editor writes it
        {"TIMESEC", "30", "+12.0  ", true},  // trailing blanks, which the file keeps
        {"TIMESEC", "30", "abc", false},
        {"TIMESEC", "30", "12x", false},
        {"TIMESEC", "30", "+75.5 s", false},
        {"TIMESEC", "30", "1e3", false},
        {"LEVPERCENT", "50", "+42.5", true},
        {"LEVPERCENT", "50", "+163.835", true},
        {"LEVPERCENT", "50", "42%", false},
        {"COUNT", "10", "+1234", true},
        {"COUNT", "10", "12a", false},
        {"COUNTINC", "10", "-12", true},
        {"COUNTINC", "10", "-12-", false},
        {"COUNTF", "10", "+1.5E+03", true},
        {"COUNTF", "10", "1500,25", true},
        {"COUNTF", "10", "1.5E", false},
        {"COUNTF", "10", "viele", false},
        {"RESF", "1000", "+1.0973E+03", true},
        {"RESF", "1000", "1097 Ohm", false},
        {"TEMP_UNI", "80", "+81.5", true},
        {"TEMP_UNI", "80", "abc", false},
        {"TEMP_UNI", "80", "81.5C", false},
        {"TEMP_DELTA", "1", "-2.5", true},
        {"TEMP_DELTA", "1", "-2.5K", false},
        {"SWITCH", "50 1", "+50.5 1", true},
        {"SWITCH", "50 1", "+0.0 -1", true},  // the invalid state
        {"SWITCH", "50 1", "on 1", false},
        {"SWITCH", "50 1", "+50.5 x", false},
        {"SWITCH", "50 1", "+50.5", false},   // no state
        {"LEVDISC", "ST_OFF", "ST_ON", true},
        {"LEVDISC", "ST_OFF", "st_med", true},
        {"LEVDISC", "ST_OFF", "ST_NUL", true},
        {"LEVDISC", "ST_OFF", "ST_MAYBE", false},
        {"LEVDISC", "ST_OFF", "ON", false},
        {"LEVDISC", "ST_OFF", "ST_ON ", false},
        {"SHAPE_LEVDISC_ON_OFF", "ST_OFF", "ST_ON", true},
        {"SHAPE_LEVDISC_ON_OFF", "ST_OFF", "ST_NUL", true},
        {"SHAPE_LEVDISC_ON_OFF", "ST_OFF", "ST_MAYBE", false},
        {"SHAPE_LEVDISC_TRIPLE", "ST_OFF", "ST_MED", true},
        {"SHAPE_LEVDISC_TRIPLE", "ST_OFF", "MED", false},
        {"SHAPE_SWITCH_4x", "0 0", "+100.0 1", true},
        {"SHAPE_SWITCH_4x", "0 0", "100 on", false},
        {"SHAPE_STATE_X", state, "0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0", true},
        {"SHAPE_STATE_X", state, "0,1,x,0,0,0,0,0,0,0,0,0,0,0,0,0", false},
        {"UCPTSensorTab", table, tableWith("-25.0", "-26.0"), true},
        {"UCPTSensorTab", table, tableWith("-25.0", "abc"), false},
        {"UCPTSensorTab", table, tableWith("+25.0", "+25.0x"), false},
        {"UCPTSensorTab", table, tableWith("+1.0E+03", "+1.0E+03Ohm"), false},
        {"UCPTSensorTab", table, tableWith("ST_ON", "ST_MAYBE"), false},
        {"UCPTSensorTabX", tripleTable, tableWith("ST_ON", "ST_OFF"), true},
        {"UCPTSensorTabX", tripleTable, tableWith("ST_ON", "MED"), false},
    };
    for (const auto& [locale, mark] :
         {std::pair{lnstest::pointLocale(), "."}, std::pair{lnstest::commaLocale(), ","}}) {
        lns::setLocaleOverride(locale);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.type) + " '" + c.value.toStdString() + "' under " + mark);
            auto first = boundEditor("TIMESEC", "Node:first|0", QStringLiteral("30"));
            auto edited = boundEditor(c.type, "Node:edited|1", c.start);
            const QString firstBefore = first->property("Text").toString();
            const QString editedBefore = edited->property("Text").toString();
            writeBytes(file, "\"%0%KT-Sorvik%0%\r\n%1%D\r\n%1%\r\n%2%Node:first|0%2%\r\n%3%f%3%\r\n%4%+45.5%4%\r\n"
                             "%1%D\r\n%1%\r\n%2%Node:edited|1%2%\r\n%3%f%3%\r\n%4%"
                                 + c.value.toLatin1() + "%4%\r\n\"\r\n");
            boxes.shown.clear();
            EditorStore loading(folder.path(), {first.get(), edited.get()});
            dialogs.choose(file);
            loading.store.Load_Click();

            const QStringList shown = boxes.texts();
            if (c.loads) {
                EXPECT_EQ(shown.size(), 1) << "only the information box: " << shown.join('\n').toStdString();
                EXPECT_NE(first->property("Text").toString(), firstBefore);
                continue;
            }
            ASSERT_EQ(shown.size(), 2) << shown.join('\n').toStdString();
            EXPECT_TRUE(shown[1].startsWith("DUMP: UCPT-Objekt und UCPT-Control passen nicht zueinander"));
            EXPECT_TRUE(shown[1].contains("\r\nObject-Name   : Node:edited|1\r\n")) << shown[1].toStdString();
            EXPECT_TRUE(shown[1].contains("\r\nObject-Wert   : " + c.value + "\r\n")) << shown[1].toStdString();
            EXPECT_EQ(first->property("Text").toString(), firstBefore);
            EXPECT_EQ(edited->property("Text").toString(), editedBefore);
            for (const auto* e : {first.get(), edited.get()})
                EXPECT_NE(e->property("ForeColor").toUInt(), 255u) << e->metaObject()->className() << " is not marked";
        }
    }
}

// The store asks Accepts_byExtern before it applies any value: every editor
// answers it as its Modify_byExtern then does, and the question changes
// nothing, under either decimal mark, for a value from a file or not.
TEST(EditorsAcceptingByExtern, TheAnswerIsWhatModifyByExternDoesAndChangesNothing)
{
    const char* const types[] = {"TIMESEC", "LEVPERCENT", "TEMP_UNI", "TEMP_DELTA", "TEMPP_DELTA", "RESF", "COUNT",
                                 "COUNTF", "COUNTINC", "STRASC", "LEVDISC", "SWITCH", "SHAPE_STATE_X",
                                 "SHAPE_LEVDISC_ON_OFF", "SHAPE_LEVDISC_TRIPLE", "SHAPE_SWITCH_4x", "UCPTSensorTab",
                                 "UCPTSensorTabX"};
    const QString table = QString::fromLatin1(Table);
    const QStringList values{"", "abc", "12", "+12.5", "+12,5", "1e5", "0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0", "0,2,0",
                             "ST_ON", "+50.0 1", table, table.mid(table.indexOf(' ') + 1)};
    const lns::LocaleSettings locales[] = {{QLocale::MetricSystem, QLatin1Char('.'), QLatin1Char(',')},
                                           {QLocale::MetricSystem, QLatin1Char(','), QLatin1Char('.')}};
    for (const lns::LocaleSettings& locale : locales) {
        lns::setLocaleOverride(locale);
        for (const char* type : types) {
            for (const QString& value : values) {
                for (const bool fromFile : {false, true}) {
                    std::unique_ptr<QWidget> editor(orvalis::createControl(type));
                    ASSERT_TRUE(editor) << type;
                    // The value, then the editor's own text in other letters (an equal value).
                    for (const QString& v : {value, editor->property("Text").toString().toLower()}) {
                        SCOPED_TRACE(std::string(type) + " '" + v.toStdString() + "' under "
                                     + QString(locale.decimalMark).toStdString() + (fromFile ? " from a file" : ""));
                        const QString before = editor->property("Text").toString();
                        const QVariant colour = editor->property("ForeColor");
                        const auto accepts = lns::acceptsByExtern(editor.get(), v, fromFile);
                        ASSERT_TRUE(accepts.has_value());
                        EXPECT_EQ(editor->property("Text").toString(), before);
                        EXPECT_EQ(editor->property("ForeColor"), colour);
                        EXPECT_EQ(lns::modifyByExtern(editor.get(), v, fromFile), accepts);
                    }
                }
            }
        }
    }
}

namespace {

// A sensor table as its cells write it under a decimal mark; the sensor type
// holds marks of both kinds, which are text, never numbers.
QString tableIn(QChar mark, const char* measurement)
{
    QString numbers = QStringLiteral("-50.0 -25.5 +0.0 +25.0 +50.0 +75.0 +100.0 +125.0 +150.0 +200.0 +8.0314E+02 "
                                     "+9.0193E+02 +1.0E+03 +1.0973E+03 +1.194E+03 +1.2899E+03 +1.3851E+03 "
                                     "+1.4795E+03 +1.5733E+03 +1.7586E+03 ");
    numbers.replace(QLatin1Char('.'), mark);
    return numbers + QStringLiteral("PT1000 Kl.B, 2-Leiter").leftJustified(31) + QLatin1Char(' ')
        + QLatin1String(measurement);
}

// Every editor class that holds a number, and both sensor tables, with a
// value given in the "." form: each one's Text under a locale is that value
// as the editor shows it there.
struct NumberEditor {
    const char* type;
    const char* value;  // in the "." form; empty: the sensor table of the type
};
const NumberEditor NumberEditors[] = {
    {"TIMESEC", "120.5"},        {"TEMP_UNI", "81.5"},         {"TEMP_DELTA", "-2.5"},
    {"TEMPP_DELTA", "0.2"},      {"LEVPERCENT", "42.5"},       {"COUNT", "1234"},
    {"COUNTINC", "-12"},         {"COUNTF", "1500.25"},        {"RESF", "1097.3"},
    {"SWITCH", "50.5 1"},        {"SHAPE_SWITCH_4x", "100.0 1"}, {"UCPTSensorTab", ""},
    {"UCPTSensorTabX", ""},
};

// The editors of the table, each bound under a name of its own; with
// `values` each holds its value as set under the current locale.
std::vector<std::unique_ptr<QWidget>> numberEditors(bool values)
{
    const QChar mark = lns::systemLocale().decimalMark;
    std::vector<std::unique_ptr<QWidget>> editors;
    for (const NumberEditor& e : NumberEditors) {
        std::unique_ptr<QWidget> editor(orvalis::createControl(e.type));
        editor->setProperty("UCPT_Name", QStringLiteral("Node:%1|1").arg(QLatin1String(e.type)));
        if (values) {
            // The three-type table takes the third measurement type as well.
            const char* measurement = QByteArray(e.type).endsWith('X') ? "ST_MED" : "ST_ON";
            const QString value =
                *e.value ? QString::fromLatin1(e.value).replace(QLatin1Char('.'), mark) : tableIn(mark, measurement);
            EXPECT_TRUE(editor->setProperty("Text", value)) << e.type;
        }
        editors.push_back(std::move(editor));
    }
    return editors;
}

QStringList textsOf(const std::vector<std::unique_ptr<QWidget>>& editors)
{
    QStringList texts;
    for (const auto& e : editors)
        texts << e->property("Text").toString();
    return texts;
}

QList<QWidget*> pointers(const std::vector<std::unique_ptr<QWidget>>& editors)
{
    QList<QWidget*> list;
    for (const auto& e : editors)
        list << e.get();
    return list;
}

} // namespace

// A file written under one decimal mark brings back the same numbers under
// the other, in every editor that holds one; read back under the locale that
// wrote it, and saved again, it is the same file to the byte.
TEST_F(StoreWithEditors, EveryNumberComesBackTheSameUnderEitherDecimalMark)
{
    struct Case {
        const char* what;
        lns::LocaleSettings writing, reading;
    };
    const Case cases[] = {
        {"written under \".\", read under \",\"", lnstest::pointLocale(), lnstest::commaLocale()},
        {"written under \",\", read under \".\"", lnstest::commaLocale(), lnstest::pointLocale()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lns::setLocaleOverride(c.writing);
        const auto written = numberEditors(true);
        QByteArray bytes;
        {
            EditorStore saving(folder.path(), pointers(written));
            dialogs.choose(file);
            saving.store.Save_Click();
            bytes = bytesOf(file);
            ASSERT_FALSE(bytes.isEmpty()) << boxes.texts().join('\n').toStdString();
        }
        // The same locale: the same values, and a second save writes the same bytes.
        {
            const auto again = numberEditors(false);
            EditorStore loading(folder.path(), pointers(again));
            boxes.shown.clear();
            dialogs.choose(file);
            loading.store.Load_Click();
            EXPECT_EQ(boxes.texts().size(), 1) << boxes.texts().join('\n').toStdString();
            EXPECT_EQ(textsOf(again), textsOf(written));
            const QString copy = QDir(folder.path()).filePath("copy.cfg");
            dialogs.choose(copy);
            loading.store.Save_Click();
            EXPECT_EQ(bytesOf(copy), bytes);
        }
        // The other locale: every editor shows the same number in its own form.
        lns::setLocaleOverride(c.reading);
        const auto expected = numberEditors(true);
        const auto read = numberEditors(false);
        EditorStore loading(folder.path(), pointers(read));
        boxes.shown.clear();
        dialogs.choose(file);
        loading.store.Load_Click();
        EXPECT_EQ(boxes.texts().size(), 1) << "only the information box: " << boxes.texts().join('\n').toStdString();
        const QStringList got = textsOf(read), want = textsOf(expected);
        for (qsizetype i = 0; i < want.size(); ++i)
            EXPECT_EQ(got[i].toStdString(), want[i].toStdString()) << NumberEditors[i].type;
    }
}

// An entry with an empty value is taken as each editor takes an empty Text:
// the editor keeps its value and is not marked as edited, and the entries
// after it are applied as well.
TEST_F(StoreWithEditors, AnEmptyValueKeepsTheEditorsValueAndTheLoadGoesOn)
{
    const char* const types[] = {"TIMESEC", "LEVPERCENT", "TEMP_UNI", "TEMPP_DELTA", "RESF", "COUNT", "COUNTINC",
                                 "STRASC", "LEVDISC", "SWITCH", "SHAPE_STATE_X", "SHAPE_LEVDISC_ON_OFF",
                                 "SHAPE_SWITCH_4x", "UCPTSensorTab", "UCPTSensorTabX"};
    auto last = boundEditor("TIMESEC", "Node:last|99", "30");
    std::vector<std::unique_ptr<QWidget>> editors;
    QByteArray content = "\"%0%KT-Sorvik%0%\r\n";
    for (const char* type : types) {
        editors.push_back(boundEditor(type, type, QString()));
        content += QByteArray("%1%D\r\n%1%\r\n%2%") + type + "%2%\r\n%3%f%3%\r\n%4%%4%\r\n";
    }
    content += "%1%D\r\n%1%\r\n%2%Node:last|99%2%\r\n%3%f%3%\r\n%4%+45.5%4%\r\n\"\r\n";
    writeBytes(file, content);

    QList<QWidget*> all = pointers(editors);
    all << last.get();
    const QStringList before = textsOf(editors);
    EditorStore loading(folder.path(), all);
    dialogs.choose(file);
    loading.store.Load_Click();

    EXPECT_EQ(boxes.texts().size(), 1) << "only the information box: " << boxes.texts().join('\n').toStdString();
    EXPECT_EQ(textsOf(editors), before);
    for (const auto& e : editors)
        EXPECT_NE(e->property("ForeColor").toUInt(), 255u) << e->metaObject()->className() << " is not marked";
    EXPECT_EQ(last->property("Text").toString(), "+45.5");
    EXPECT_EQ(last->property("ForeColor").toUInt(), 255u);
}

// A save that would write another device's value, or a text that loads back
// otherwise, writes nothing and says which controls and why; the message of
// a file that cannot be written is for that alone.
TEST_F(StoreWithEditors, ARefusedSaveNamesEachControlAndItsReason)
{
    auto time = boundEditor("TIMESEC", "NodeObject:SCPTmaxSendTime|F:0/C:0:49", "30");
    auto absent = boundEditor("LEVPERCENT", "Temp[0]:UCPTLevel|F:1/C:3:20", "50");
    ASSERT_TRUE(QMetaObject::invokeMethod(absent.get(), "ClearValue", Qt::DirectConnection));
    auto sensor = boundEditor("STRASC", "Temp[1]:UCPTSensorName|F:2/C:3:7", "A%4%%1%B");
    ASSERT_TRUE(sensor->property("Text").toString().startsWith("A%4%%1%B")) << "the editor takes the text";
    auto table = boundEditor("UCPTSensorTab", "Temp[2]:UCPTSensorTab|F:3/C:3:8", Table);
    ASSERT_TRUE(QMetaObject::invokeMethod(table.get(), "ClearValue", Qt::DirectConnection));

    EditorStore saving(folder.path(), {time.get(), absent.get(), sensor.get(), table.get()});
    saving.store.Save_Click();
    EXPECT_TRUE(dialogs.asked.isEmpty()) << "refused before a file is chosen";
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_EQ(boxes.texts(), QStringList{"Datei nicht gespeichert - Abbruch!\r\n" + QString(63, '_')
                                         + "\r\nControl-Name  : Temp[0]:UCPTLevel|F:1/C:3:20 - no value read from "
                                           "the device"
                                           "\r\nControl-Name  : Temp[1]:UCPTSensorName|F:2/C:3:7 - this text would "
                                           "not load back the same"
                                           "\r\nControl-Name  : Temp[2]:UCPTSensorTab|F:3/C:3:8 - no value read "
                                           "from the device"});
    EXPECT_EQ(boxes.beeps(), 1);
}

// Registering reads each editor's Text, as the window's binding always has:
// a temperature editor (alone or as a table's cell) whose field was cleared
// reads its field back to a value then.
TEST_F(StoreWithEditors, RegisteringAClearedTemperatureEditorPutsItsFieldBack)
{
    auto single = boundEditor("TEMP_UNI", "Temp[0]:UCPTTempMax|F:1/C:3:30", "+45.5");
    auto table = boundEditor("UCPTSensorTab", "Temp[2]:UCPTSensorTab|F:3/C:3:8", Table);
    for (QWidget* e : {single.get(), table.get()})
        ASSERT_TRUE(QMetaObject::invokeMethod(e, "ClearValue", Qt::DirectConnection));
    // The single editor and the table's temperature cells.
    QList<const QWidget*> temperatures{single.get()};
    for (const QWidget* cell : table->findChildren<QWidget*>())
        if (cell->objectName().startsWith(QLatin1String("TEMP_UNI")))
            temperatures << cell;
    ASSERT_EQ(temperatures.size(), 11);
    const auto emptyFields = [&] {
        int empty = 0;
        for (const QWidget* e : temperatures)
            for (const QLineEdit* field : e->findChildren<QLineEdit*>())
                empty += field->text().isEmpty() ? 1 : 0;
        return empty;
    };
    ASSERT_GT(emptyFields(), 0);
    EditorStore registering(folder.path(), {single.get(), table.get()});
    EXPECT_EQ(emptyFields(), 0);
}

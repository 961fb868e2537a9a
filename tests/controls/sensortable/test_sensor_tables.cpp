/*
 * Runs two sensor table controls, one offering two measurement types and one offering three,
 * through their shared SensorTableEditor interface. A test builds a table, usually starts it with
 * initProperties, attaches a TableEvents recorder, and then writes a text, clicks an option, types
 * a key or sets a property. It compares the table's text, cell states and colours with the
 * recorded events. The point at which the recorder is attached matters: it sees only what happens
 * afterwards, so tests often write their starting text first. The sample texts use decimal commas
 * and rely on the comma locale the fixture sets.
 */
#include "../composite/CompositeTest.h"
#include "controls/composite/LevelSelector.h"
#include "controls/composite/UCPTSensorTab.h"
#include "controls/composite/UCPTSensorTabX.h"
#include "controls/editors/ControlFactory.h"
#include "controls/editors/RESF.h"
#include "controls/editors/STRASC.h"
#include "controls/editors/TEMP_UNI.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace orvalistest;
using orvalis::SensorTableEditor;
using orvalis::UCPTSensorTab;
using orvalis::UCPTSensorTabX;

namespace {

// Adds the table's Change signal to the events the base class records. Cell changes go into a list
// of their own, so a test can show that a key was reported while no cell changed.
struct TableEvents : ControlEvents {
    struct Changed {
        short index;
        QString value;
        int typeIndex;
        // The defaulted comparison lets a test check index, value and type index in one step
        // against a braced value.
        bool operator==(const Changed&) const = default;
    };
    QList<Changed> cellChanges;
    explicit TableEvents(SensorTableEditor* table) : ControlEvents(table)
    {
        // The table is both sender and context, so the connection ends with the table. The lambda
        // writes into this recorder, which therefore has to outlive any signal the table still
        // sends.
        QObject::connect(table, &SensorTableEditor::Change, table,
                         [this](short i, const QString& v, int t) { cellChanges.append({i, v, t}); });
    }
};

// Ten temperatures with a plain decimal, then ten resistances with an exponent, 20 numbers
// separated by single blanks. The text does not end in a blank, so callers add the one before the
// sensor type.
QString numbers()
{
    return QStringLiteral("-20,5 -10,0 +0,0 +10,0 +20,0 +30,0 +40,0 +50,0 +60,0 +100,0 "
                          "+9,2E+01 +9,6E+01 +1,0E+02 +1,039E+02 +1,078E+02 +1,117E+02 +1,155E+02 +1,194E+02 "
                          "+1,232E+02 +1,385E+02");
}

// Pads the sensor type to the fixed 31 characters before the measurement follows: "PT100" gets 26
// blanks, then one more as separator. leftJustified does not shorten, so a longer type would give
// a text of another shape.
QString tableText(const QString& sensorType, const QString& measurement = QStringLiteral("ST_ON"))
{
    return numbers() + QLatin1Char(' ') + sensorType.leftJustified(31) + QLatin1Char(' ') + measurement;
}

// Folds the state of 21 cells, the sensor type and ten pairs, into one answer. With one cell open
// and 20 locked, all is false but any is true, and the expectation reports the mismatch; the
// function still returns false, so the caller's own check runs too.
bool cellsEnabled(const SensorTableEditor& t)
{
    bool all = t.sensorTypeCell()->fieldEnabled();
    bool any = all;
    for (int i = 0; i < SensorTableEditor::Points; ++i) {
        for (bool on : {t.temperatureCell(i)->fieldEnabled(), t.resistanceCell(i)->fieldEnabled()}) {
            all = all && on;
            any = any || on;
        }
    }
    EXPECT_EQ(all, any) << "the cells are enabled together";
    return all;
}

// Stands for a newly placed control, which gets its start values from initProperties. A control
// loaded from storage goes through readProperties instead, as the PropertyBag test does.
template<typename Table>
std::unique_ptr<Table> newTable()
{
    auto t = std::make_unique<Table>();
    t->initProperties();
    return t;
}

// The fixture is built before each test body, so the comma locale is in force before the body
// creates its first table.
struct SensorTables : ::testing::Test {
    LocaleGuard locale{QLatin1Char(',')};
};

} // namespace

// Runs each text through both table classes. A refused text must leave no trace: the old text
// stays, nothing is marked and no cell reports a change.
TEST_F(SensorTables, TextsReadBackEqualOrAreRefusedWhole)
{
    struct Case { const char* what; QString text; QString reads; };
    const QString refused; // the table keeps its start text
    const Case cases[] = {
        {"a normal table", tableText(QStringLiteral("PT100")), tableText(QStringLiteral("PT100"))},
        {"inner and leading blanks", tableText(QStringLiteral("  Ni 1000 DIN")), tableText(QStringLiteral("  Ni 1000 DIN"))},
        {"an empty sensor type", tableText(QString()), tableText(QString())},
        {"a lower-case measurement", tableText(QStringLiteral("PT100"), QStringLiteral("st_off")),
         tableText(QStringLiteral("PT100"), QStringLiteral("ST_OFF"))},
        {"a leading blank", QLatin1Char(' ') + tableText(QStringLiteral("KTY")), tableText(QStringLiteral("KTY"))},
        {"21 numbers", QStringLiteral("+0,0 ") + tableText(QStringLiteral("PT100")), refused},
        {"23 numbers", QStringLiteral("+0,0 +0,0 +0,0 ") + tableText(QStringLiteral("PT100")), refused},
        {"no measurement token", numbers() + QLatin1Char(' ') + QStringLiteral("PT100").leftJustified(31), refused},
        {"the stored default text", SensorTableEditor::defaultStoredText(), refused},
        {"an empty text", QString(), refused},
    };
    for (bool three : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (three ? " (three types)" : ""));
            std::unique_ptr<SensorTableEditor> t;
            if (three)
                t = newTable<UCPTSensorTabX>();
            else
                t = newTable<UCPTSensorTab>();
            const QString before = t->text();
            TableEvents events(t.get());
            const bool taken = t->setText(c.text);
            // A null reads stands for refusal. The empty sensor type case is still an accepted
            // one, because its expected text holds the numbers, 31 blanks and the measurement and
            // so is not null.
            EXPECT_EQ(taken, !c.reads.isNull());
            EXPECT_EQ(t->text(), taken ? c.reads : before);
            EXPECT_TRUE(events.keys.isEmpty());
            if (taken) {
                // Checked before the text is written back below, since that second write goes to
                // the same recorder. The round trip then shows that the table accepts its own
                // output unchanged.
                EXPECT_EQ(events.marked, QStringList{QStringLiteral("Text")});
                EXPECT_EQ(t->setText(t->text()), true);
                EXPECT_EQ(t->text(), c.reads);
            } else {
                EXPECT_TRUE(events.marked.isEmpty());
                EXPECT_TRUE(events.cellChanges.isEmpty());
            }
        }
    }
}

TEST_F(SensorTables, TheSelectorsReadingOfTheMeasurementEnablesTheTable)
{
    // An option of -1 means that no button is selected. ST_MED is option 2 of the three-type table
    // but has no button in the two-type one, and ST_HIGH has none in either; the text keeps such a
    // level all the same.
    struct Case { QString token; QString reads; bool enabled; int tabOption; int tabXOption; };
    const Case cases[] = {
        {QStringLiteral("ST_ON"), QStringLiteral("ST_ON"), true, 0, 0},
        {QStringLiteral("st_on"), QStringLiteral("ST_ON"), true, 0, 0},
        {QStringLiteral("ST_OFF"), QStringLiteral("ST_OFF"), false, 1, 1},
        {QStringLiteral("ST_MED"), QStringLiteral("ST_MED"), false, -1, 2},
        {QStringLiteral("st_high"), QStringLiteral("ST_HIGH"), false, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.token.toStdString());
        auto tab = newTable<UCPTSensorTab>();
        auto tabX = newTable<UCPTSensorTabX>();
        // The casts give both pointers the common base type, without which the braced list has no
        // single element type to loop over.
        for (SensorTableEditor* t : {static_cast<SensorTableEditor*>(tab.get()), static_cast<SensorTableEditor*>(tabX.get())}) {
            ASSERT_TRUE(t->setText(tableText(QStringLiteral("PT100"), c.token)));
            EXPECT_EQ(t->tableEnabled(), c.enabled);
            EXPECT_EQ(cellsEnabled(*t), c.enabled);
            EXPECT_TRUE(t->text().endsWith(QLatin1Char(' ') + c.reads));
        }
        EXPECT_EQ(tab->measurementSelector()->selectedOption(), c.tabOption);
        EXPECT_EQ(tabX->measurementSelector()->selectedOption(), c.tabXOption);
    }
}

// Two conditions govern the cells: the control must be enabled and the measurement must be ST_ON.
// The test changes each in turn to show that neither one overrides the other.
TEST_F(SensorTables, EnablingKeepsTheCellsLockedWhileTheMeasurementDisablesThem)
{
    auto t = newTable<UCPTSensorTabX>();
    t->show();
    EXPECT_FALSE(t->tableEnabled());
    EXPECT_FALSE(cellsEnabled(*t));
    // isHidden tells whether the widget itself was hidden, which is not the same as being
    // invisible because a parent is not shown.
    EXPECT_TRUE(t->measurementSelector()->innerEditor()->isHidden());

    // A full off and on cycle gives back the frame and the selector, but the cells stay locked
    // because the start measurement does not enable them.
    t->setTableControlEnabled(false);
    t->setTableControlEnabled(true);
    EXPECT_TRUE(t->isEnabled());
    EXPECT_TRUE(t->frame()->isEnabled());
    EXPECT_TRUE(t->measurementSelector()->selectorEnabled());
    EXPECT_FALSE(cellsEnabled(*t));

    t->setText(tableText(QStringLiteral("PT100")));
    EXPECT_TRUE(cellsEnabled(*t));
    // Now the measurement allows editing, so disabling the control is the only thing that locks
    // the cells, and enabling it opens them again without a new text.
    t->setTableControlEnabled(false);
    EXPECT_FALSE(t->isEnabled());
    EXPECT_FALSE(t->measurementSelector()->selectorEnabled());
    EXPECT_FALSE(cellsEnabled(*t));
    t->setTableControlEnabled(true);
    EXPECT_TRUE(cellsEnabled(*t));

    // Choosing a type: "digital" locks, "R" opens again.
    TableEvents events(t.get());
    t->measurementSelector()->optionButton(2)->click();
    EXPECT_FALSE(cellsEnabled(*t));
    EXPECT_TRUE(t->text().endsWith(QStringLiteral(" ST_MED")));
    t->setTableControlEnabled(false);
    t->setTableControlEnabled(true);
    EXPECT_FALSE(cellsEnabled(*t));
    t->measurementSelector()->optionButton(0)->click();
    EXPECT_TRUE(cellsEnabled(*t));
    // For a selector click the reported key is the option's index, here 2 and then 0. The enable
    // cycle between the clicks adds no entry.
    EXPECT_EQ(events.keys, (QList<short>{2, 0}));
    EXPECT_TRUE(events.cellChanges.isEmpty());
    EXPECT_EQ(t->foreColor(), lns::Colors::Edited);
}

TEST_F(SensorTables, ChoosingVoltageLocksTheCellsAndReportsTheOption)
{
    auto t = newTable<UCPTSensorTab>();
    t->setText(tableText(QStringLiteral("PT100")));
    // Attached after setText, whose 21 cell changes would otherwise fill the list that has to be
    // empty below.
    TableEvents events(t.get());
    t->measurementSelector()->optionButton(1)->click();
    EXPECT_FALSE(cellsEnabled(*t));
    EXPECT_EQ(t->foreColor(), lns::Colors::Edited);
    EXPECT_EQ(events.keys, QList<short>{1});
    EXPECT_TRUE(events.cellChanges.isEmpty());
    EXPECT_EQ(t->measurementSelector()->optionCaption(1), QStringLiteral("U"));
    EXPECT_EQ(t->measurementSelector()->optionInfo(1), QStringLiteral("voltage"));
}

TEST_F(SensorTables, ACellEditIsATableEdit)
{
    auto t = newTable<UCPTSensorTab>();
    t->setText(tableText(QStringLiteral("PT100")));
    t->show();
    t->activateWindow();
    // The cell's field can take the keyboard focus only in an active window, so the test stops
    // here if activation fails.
    ASSERT_TRUE(QTest::qWaitForWindowActive(t.get()));
    orvalis::RESF* cell = t->resistanceCell(3);
    cell->field()->setFocus();
    QApplication::processEvents();
    // Attached once the focus has settled, so the list holds the typed key and nothing from
    // showing or focusing.
    TableEvents events(t.get());
    QTest::keyClicks(cell->field(), QStringLiteral("5"));
    // A typed key is reported by its character code, unlike a selector click, which reports an
    // option index.
    EXPECT_EQ(events.keys, QList<short>{'5'});
    EXPECT_EQ(t->foreColor(), lns::Colors::Edited);
    // The table already counts as edited, while the cell being typed in still shows its active
    // colour.
    EXPECT_EQ(cell->foreColor(), cell->activeColor());

    // A host's answer reaches the cell: 0 discards the key.
    QObject::connect(t.get(), &SensorTableEditor::KeyPress, t.get(), [](short& key) { key = 0; });
    // Read after the first key, so the comparison below concerns only the discarded 7.
    const QString before = cell->field()->text();
    QTest::keyClicks(cell->field(), QStringLiteral("7"));
    EXPECT_EQ(cell->field()->text(), before);
}

TEST_F(SensorTables, ChangeRelaysCarryTheCellIndexAndTypeIndex)
{
    auto t = newTable<UCPTSensorTab>();
    TableEvents events(t.get());
    t->setText(tableText(QStringLiteral("PT100")));
    // 21 changes are ten temperatures, ten resistances and the sensor type; the measurement is not
    // among them. The assertion also guards the indexing below.
    ASSERT_EQ(events.cellChanges.size(), 21);
    EXPECT_EQ(events.cellChanges[0].index, 0);
    EXPECT_EQ(events.cellChanges[0].typeIndex, 39);
    EXPECT_EQ(events.cellChanges[9].index, 9);
    // The index counts within a cell's own group: entry 13 comes after ten temperatures, so it is
    // resistance 3. The type index tells the groups apart, and the single sensor type cell reports
    // index 0.
    EXPECT_EQ(events.cellChanges[13].index, 3);
    EXPECT_EQ(events.cellChanges[13].typeIndex, 60);
    EXPECT_EQ(events.cellChanges[20], (TableEvents::Changed{0, QStringLiteral("PT100").leftJustified(31), 36}));
}

TEST_F(SensorTables, ModifyByExtern)
{
    auto t = newTable<UCPTSensorTab>();
    t->setText(tableText(QStringLiteral("PT100")));
    TableEvents events(t.get());
    // A text that differs only in letter case counts as no change: the call succeeds, but no key
    // is reported and the colour stays black.
    EXPECT_TRUE(t->Modify_byExtern(t->text().toLower()));
    EXPECT_TRUE(events.keys.isEmpty());
    EXPECT_EQ(t->foreColor(), lns::Colors::Black);

    EXPECT_TRUE(t->Modify_byExtern(tableText(QStringLiteral("PT1000"))));
    EXPECT_EQ(t->text(), tableText(QStringLiteral("PT1000")));
    // A real change from outside is reported as key 0, and it colours the whole table: temperature
    // cell 0 turns too, though only the sensor type differs.
    EXPECT_EQ(events.keys, QList<short>{0});
    EXPECT_EQ(t->foreColor(), lns::Colors::Edited);
    EXPECT_EQ(t->temperatureCell(0)->foreColor(), lns::Colors::Edited);

    // A colour that is neither the unedited nor the edited one, so any recolouring by the refused
    // call would show.
    t->setForeColor(lns::Colors::ButtonText);
    events.clear();
    EXPECT_FALSE(t->Modify_byExtern(SensorTableEditor::defaultStoredText()));
    EXPECT_TRUE(events.keys.isEmpty());
    EXPECT_EQ(events.refused, QStringList{QStringLiteral("Modify_byExtern")});
    EXPECT_EQ(t->foreColor(), lns::Colors::ButtonText);
    EXPECT_EQ(t->text(), tableText(QStringLiteral("PT1000")));
}

// One colour set on the table is passed on unchanged to the three kinds of cell and the selector.
// It marks no property as changed.
TEST_F(SensorTables, ColoursReachEveryCell)
{
    auto t = newTable<UCPTSensorTab>();
    TableEvents events(t.get());
    t->setForeColor(0x80000012u);
    EXPECT_EQ(t->foreColor(), 0x80000012u);
    EXPECT_EQ(t->temperatureCell(4)->foreColor(), 0x80000012u);
    EXPECT_EQ(t->resistanceCell(9)->foreColor(), 0x80000012u);
    EXPECT_EQ(t->sensorTypeCell()->foreColor(), 0x80000012u);
    EXPECT_EQ(t->measurementSelector()->foreColor(), 0x80000012u);
    EXPECT_TRUE(events.marked.isEmpty());
    // Writing a text starts over unedited.
    t->setText(tableText(QStringLiteral("PT100")));
    EXPECT_EQ(t->foreColor(), lns::Colors::Black);
}

// A format set on the table is handed to its temperature cells. The text is read before and after,
// so a display unit leaking into it would be noticed.
TEST_F(SensorTables, UnitFormatsGoToTheTemperatureCells)
{
    auto t = newTable<UCPTSensorTab>();
    t->setText(tableText(QStringLiteral("PT100")));
    const QString metric = t->text();
    t->setProperty("Vis_Format", QStringLiteral("#US"));
    EXPECT_EQ(t->temperatureCell(2)->visFormat(), QStringLiteral("#US"));
    EXPECT_EQ(t->text(), metric); // the text stays in the network's units
    EXPECT_EQ(t->property("Vis_Format").toString(), QStringLiteral("#US"));
    t->setProperty("Sys_Format", QStringLiteral("#SI"));
    EXPECT_EQ(t->temperatureCell(7)->sysFormat(), QStringLiteral("#SI"));
}

// Each label shows the property text followed by the cell index in brackets: "Temp..." gives
// "Temp...[0]". Outside design mode a write is dropped without a mark.
TEST_F(SensorTables, LabelsAreWrittenInDesignModeOnly)
{
    auto t = newTable<UCPTSensorTab>();
    t->show();
    EXPECT_EQ(t->temperatureLabel(0)->text(), QStringLiteral("Temp...[0]"));
    EXPECT_EQ(t->resistanceLabel(9)->text(), QStringLiteral("Res..[9]"));
    TableEvents events(t.get());
    t->setProperty("LabelTemperatur", QStringLiteral("T"));
    EXPECT_EQ(t->labelTemperatur(), QStringLiteral("Temp..."));
    EXPECT_TRUE(events.marked.isEmpty());
    {
        // The guard is confined to this block, so the checks after it run with design mode over.
        DesignModeGuard design;
        t->setProperty("LabelTemperatur", QStringLiteral("Temp"));
        t->setProperty("LabelSensorType", QStringLiteral("Fühler"));
    }
    EXPECT_EQ(t->temperatureLabel(9)->text(), QStringLiteral("Temp[9]"));
    EXPECT_EQ(t->sensorTypeLabel()->text(), QStringLiteral("Fühler"));
    EXPECT_EQ(events.marked, (QStringList{QStringLiteral("LabelTemperatur"), QStringLiteral("LabelSensorType")}));
}

TEST_F(SensorTables, NamesFormatsAndDescriptor)
{
    auto tab = newTable<UCPTSensorTab>();
    auto tabX = newTable<UCPTSensorTabX>();
    EXPECT_EQ(tab->frame()->title(), QStringLiteral("UCPTSensorTab_"));
    EXPECT_EQ(tabX->property("UCPT_Name").toString(), QStringLiteral("UCPTSensorTabX_"));
    tab->setProperty("UCPT_Name", QStringLiteral("UCPTSensorTab_1"));
    EXPECT_EQ(tab->frame()->title(), QStringLiteral("UCPTSensorTab_1"));
    EXPECT_EQ(tab->property("UCPT_Format").toString(), QStringLiteral("UCPTSensorTab"));
    EXPECT_EQ(tabX->property("UCPT_Format").toString(), QStringLiteral("UCPTSensorTabX"));
    EXPECT_EQ(tab->property("UCPT_Kennung").toInt(), 0);
    const QString d = tab->descriptor();
    // Both classes return the same descriptor, so the three-type table's also names UCPTSensorTab,
    // as does its help text below.
    EXPECT_EQ(d, tabX->descriptor());
    const QStringList lines = d.split(QStringLiteral("\r\n"));
    // Each line ends in a line break, so splitting 19 lines gives a 20th, empty part.
    ASSERT_EQ(lines.size(), 20); // 19 lines, each ended
    EXPECT_TRUE(lines.last().isEmpty());
    for (int i = 0; i < 19; ++i)
        EXPECT_EQ(lines[i].size(), 80) << i;
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral(" UCPTSensorTab     Mixed")));
    EXPECT_EQ(orvalis::memberHelp(tabX.get(), "UCPT_Format"), QStringLiteral("Liefert UCPT-Format als String \"UCPTSensorTab\""));
    // The three-type table's design.
    const orvalis::LevelSelector* s = tabX->measurementSelector();
    EXPECT_EQ((QStringList{s->optionCaption(0), s->optionCaption(1), s->optionCaption(2)}),
              (QStringList{QStringLiteral("R"), QStringLiteral("U"), QStringLiteral("digital")}));
    EXPECT_EQ(s->optionInfo(1), QStringLiteral("value"));
    EXPECT_FALSE(s->monitor());
    // At 96 dots per inch a pixel is 15 twips, and 3705 / 15 = 247. The resize below asks for a
    // height of 100 and must not get it.
    EXPECT_EQ(tab->height(), 247); // 3705 twips, whatever the container asks
    tab->resize(500, 100);
    EXPECT_EQ(tab->height(), 247);
}

TEST_F(SensorTables, PropertyBag)
{
    auto t = newTable<UCPTSensorTab>();
    lns::PropertyBag fresh;
    t->writeProperties(fresh);
    // A new table's empty label texts differ from the stored defaults.
    QStringList names = fresh.names();
    // Sorted because the order in which the bag lists its names is not under test.
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("LabelMessType"), QStringLiteral("LabelSensorType")}));

    // Created without initProperties, since readProperties supplies the start values here: entries
    // missing from the bag, such as the two label texts, take their stored defaults.
    UCPTSensorTabX stored;
    stored.readProperties(lns::PropertyBag{{QStringLiteral("UCPT_Format"), QStringLiteral("other")},
                                           {QStringLiteral("UCPT_Name"), QStringLiteral("UCPTSensorTabX_3")},
                                           {QStringLiteral("Vis_Format"), QStringLiteral("#US")},
                                           {QStringLiteral("LabelWiderstand"), QStringLiteral("R")},
                                           {QStringLiteral("Enabled"), false}});
    // The format is fixed by the class: a stored "other" is ignored on reading, and the entry is
    // not written back on saving.
    EXPECT_EQ(stored.ucptFormat(), QStringLiteral("UCPTSensorTabX"));
    EXPECT_EQ(stored.ucptName(), QStringLiteral("UCPTSensorTabX_3"));
    EXPECT_EQ(stored.labelSensorType(), QStringLiteral("Def. Sensor"));
    EXPECT_EQ(stored.labelMessType(), QStringLiteral("Def. Mess"));
    EXPECT_EQ(stored.resistanceLabel(1)->text(), QStringLiteral("R[1]"));
    EXPECT_EQ(stored.temperatureCell(0)->visFormat(), QStringLiteral("#US"));
    EXPECT_FALSE(stored.tableControlEnabled());
    lns::PropertyBag saved;
    stored.writeProperties(saved);
    EXPECT_FALSE(saved.contains(QStringLiteral("UCPT_Format")));
    EXPECT_FALSE(saved.contains(QStringLiteral("Text")));
    EXPECT_EQ(saved.read(QStringLiteral("Vis_Format")), QVariant(QStringLiteral("#US")));
    EXPECT_EQ(saved.read(QStringLiteral("Enabled")), QVariant(false));

    // The factory hands over a plain pointer, which the unique_ptr takes into ownership. The start
    // name shows that the control comes out already initialised.
    std::unique_ptr<QWidget> made(orvalis::createControl(QStringLiteral("Orvalis.UCPTSensorTabX")));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->property("UCPT_Name").toString(), QStringLiteral("UCPTSensorTabX_"));
}

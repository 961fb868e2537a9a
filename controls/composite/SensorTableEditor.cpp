/*
 * Builds a sensor table widget out of ten temperature and ten resistance cells, a sensor-type cell
 * and a measurement selector, and turns the whole into one line of text and back. Text coming in
 * is parsed completely before a cell is touched; text going out is collected from the cells at the
 * moment of asking. Keys of the cells and choices of the selector pass through handlers that mark
 * the table as edited and emit its KeyPress. The flag m_tableEnabled remembers whether the
 * selector stands on its first option, and the enabling methods work from it. The property methods
 * at the end load and store the design-time settings apart from the live cell values.
 */
#include "controls/composite/SensorTableEditor.h"

#include "common/DesignMode.h"
#include "common/Twips.h"
#include "controls/composite/LevelSelector.h"
#include "controls/core/LevelTable.h"
#include "controls/editors/EditorFrame.h"
#include "controls/editors/RESF.h"
#include "controls/editors/STRASC.h"
#include "controls/editors/TEMP_UNI.h"
#include "controls/editors/UserNumberLocale.h"

#include <QGroupBox>
#include <QLabel>
#include <QMetaMethod>
#include <QtDebug>

namespace orvalis {

namespace {
// The last row starts at 1080 + 9 * 240 = 3240 and is 255 high, so it ends at 3495, inside the
// frame's 3615. A change of the row constants or of Points has to keep this sum within the frame
// and this height.
constexpr int HeightTwips = 3705;
constexpr int RowTop = 1080; // the first cell row inside the frame
// Smaller than the cell height of 255, so neighbouring rows overlap by 15 twips.
constexpr int RowPitch = 240;

// Hands back the widget it was given, so creating, placing and storing fit in one expression. The
// parent owns the widget from here on and deletes it.
template<typename Widget>
Widget* placed(Widget* w, QWidget* parent, int left, int top, int width, int height)
{
    // The parent comes first because the geometry counts from the parent's corner.
    w->setParent(parent);
    w->setGeometry(lns::twipsRect(left, top, width, height));
    return w;
}

QLabel* label(QWidget* parent, const QString& name, int left, int top, int width)
{
    auto* l = placed(new QLabel, parent, left, top, width, 255);
    l->setObjectName(name);
    return l;
}

// A cell as the table's design stores it: the editor's defaults.
template<typename Cell>
Cell* cell(QWidget* parent, const QString& name, int left, int top, int width)
{
    auto* c = placed(new Cell, parent, left, top, width, 255);
    c->setObjectName(name);
    c->readProperties(lns::PropertyBag{});
    return c;
}
} // namespace

// The two UCPT texts are kept as bare pointers, so the strings behind them must outlive the table;
// literals do. The four cell and label lists are filled before anything is connected or enabled,
// because the loops below and enableTable index them up to Points - 1 without a check.
SensorTableEditor::SensorTableEditor(const SensorTableDesign& design, QWidget* parent)
    : QWidget(parent)
    , m_ucptFormat(design.ucptFormat)
    , m_ucptName(design.ucptName)
    , m_frame(placed(new QGroupBox, this, 60, 0, 5895, 3615))
{
    m_frame->setObjectName(QStringLiteral("Frame1"));
    m_sensorTypeLabel = label(m_frame, QStringLiteral("LblSensorType"), 120, 360, 1095);
    m_sensorType = cell<STRASC>(m_frame, QStringLiteral("STRASC1"), 960, 360, design.sensorTypeWidthTwips);
    m_messTypeLabel = label(m_frame, QStringLiteral("LblMessType"), 120, 720, 975);
    // The selector is created by the caller and must not be null. Placing it under the frame
    // passes its ownership to the frame.
    m_selector = placed(design.selector, m_frame, 960, 720, design.selectorWidthTwips, 255);
    m_selector->setObjectName(QStringLiteral("selector"));
    m_selector->readProperties(design.selectorDesign);
    for (int i = 0; i < Points; ++i) {
        const int top = RowTop + RowPitch * i;
        m_temperatureLabels << label(m_frame, QStringLiteral("LblTemp_%1").arg(i), 120, top, 1005);
        m_temperatures << cell<TEMP_UNI>(m_frame, QStringLiteral("TEMP_UNI1_%1").arg(i), 960, top, 1935);
        m_resistanceLabels << label(m_frame, QStringLiteral("LblResf_%1").arg(i), 3000, top, 975);
        m_resistances << cell<RESF>(m_frame, QStringLiteral("RESF1_%1").arg(i), 3720, top, 1815);
    }

    // KeyPress is connected at once, unlike Change, which waits for a receiver in
    // forwardCellChanges.
    for (int i = 0; i < Points; ++i)
        for (EditorFrame* c : {static_cast<EditorFrame*>(m_temperatures[i]), static_cast<EditorFrame*>(m_resistances[i])})
            connect(c, &EditorFrame::KeyPress, this, &SensorTableEditor::cellKey);
    connect(m_sensorType, &EditorFrame::KeyPress, this, &SensorTableEditor::cellKey);
    // The selector has its own handler because its KeyPress carries an option index and not a
    // character.
    connect(m_selector, &OptionSelector::KeyPress, this, &SensorTableEditor::measurementChosen);

    setFixedHeight(lns::twipsToPixels(HeightTwips));
    resize(lns::twipsToPixels(6015), height());
    // Until a text or the user chooses the first measurement type, the value
    // cells are locked; the selector shows its options only.
    m_selector->setMonitor(false);
    enableTable(m_tableEnabled);
}

// Qt calls this after each connection made to a signal of this object. Nothing counts receivers
// that leave, so once started the forwarding stays on.
void SensorTableEditor::connectNotify(const QMetaMethod& signal)
{
    QWidget::connectNotify(signal);
    if (signal == QMetaMethod::fromSignal(&SensorTableEditor::Change))
        forwardCellChanges();
}

void SensorTableEditor::forwardCellChanges()
{
    // The cells' Change reaches the table's receivers; with none, a cell
    // spends nothing on building the raw value of each Text set.
    if (m_forwardingChanges)
        return;
    // Without this flag a second receiver of Change would connect the cells again, and every
    // receiver would then get each value twice.
    m_forwardingChanges = true;
    for (int i = 0; i < Points; ++i)
        for (EditorFrame* c : {static_cast<EditorFrame*>(m_temperatures[i]), static_cast<EditorFrame*>(m_resistances[i])})
            connect(c, &EditorFrame::Change, this,
                    [this, i, c](const QString& raw) { Q_EMIT Change(short(i), raw, c->typeIndex()); });
    // The sensor type reports index 0, as the first temperature and resistance cells do. Receivers
    // tell the three apart by the type index only.
    connect(m_sensorType, &EditorFrame::Change, this,
            [this](const QString& raw) { Q_EMIT Change(0, raw, m_sensorType->typeIndex()); });
}

SensorTableEditor::~SensorTableEditor()
{
    // The cells go with the frame; they must no longer reach the table then.
    for (QObject* c : m_frame->children())
        c->disconnect(this);
}

// --- the text ---------------------------------------------------------------

QString SensorTableEditor::text() const
{
    SensorTable table;
    for (int i = 0; i < Points; ++i) {
        table.temperatures << m_temperatures[i]->text();
        table.resistances << m_resistances[i]->text();
    }
    table.sensorType = m_sensorType->text();
    table.measurement = m_selector->text();
    return sensorTableText(table);
}

// Gathers what the parser needs besides the text: the upper limit of the sensor-type cell, the
// level names and the number locale. It is put together anew on each call, so setText, localText
// and Accepts_byExtern work from the same rules.
SensorTableShape SensorTableEditor::shape() const
{
    return {m_sensorType->rangeMax().toInt(), LEVDISCTab::standard().names, userNumberLocale()};
}

bool SensorTableEditor::setText(const QString& newText)
{
    // Parsing comes before the first write, so a refused text leaves cells, colour and enabling as
    // they were.
    const std::optional<SensorTable> table = readSensorTableText(newText, shape());
    if (!table)
        return false;
    // Setting a text clears the edited mark. A caller that wants the table shown as edited must
    // set the colour after this method, as Modify_byExtern does.
    setForeColor(lns::Colors::Black);
    for (int i = 0; i < Points; ++i)
        m_temperatures[i]->setText(table->temperatures[i]);
    for (int i = 0; i < Points; ++i)
        m_resistances[i]->setText(table->resistances[i]);
    m_sensorType->setText(table->sensorType);
    m_selector->setText(table->measurement);
    // The selector's own reading decides: "st_on" stands for its first option.
    m_tableEnabled = m_selector->selectedOption() == 0;
    enableTable(m_tableEnabled);
    m_hasValue = true;
    markChanged(QStringLiteral("Text"));
    return true;
}

// The enabling and the colour stay as they are, and no PropertyChanged is emitted. With m_hasValue
// false, Modify_byExtern no longer skips a text equal to the current one but sets it.
void SensorTableEditor::ClearValue()
{
    for (int i = 0; i < Points; ++i) {
        m_temperatures[i]->ClearValue();
        m_resistances[i]->ClearValue();
    }
    m_sensorType->ClearValue();
    m_selector->ClearValue();
    m_hasValue = false;
}

QString SensorTableEditor::localText(const QString& fileText) const
{
    // Only this copy of the shape is switched to the file rules. The parsed table is then written
    // out again by sensorTableText, the function that text() uses, so both results can be
    // compared.
    SensorTableShape fileShape = shape();
    fileShape.fromFile = true;
    const std::optional<SensorTable> table = readSensorTableText(fileText, fileShape);
    // A text that does not parse is passed on unchanged; setText then refuses it, and Refused
    // reports it as it came.
    return table ? sensorTableText(*table) : fileText;
}

bool SensorTableEditor::Modify_byExtern(const QString& fileOrLocalValue, bool fromFile)
{
    if (fromFile && fileOrLocalValue.isEmpty())
        return true; // an empty Text leaves the table as it is
    // The conversion has to come before the comparison, because text() gives the local form and a
    // file text could differ in its decimal marks alone.
    const QString value = fromFile ? localText(fileOrLocalValue) : fileOrLocalValue;
    if (m_hasValue && value.compare(text(), Qt::CaseInsensitive) == 0)
        return true;
    if (!setText(value)) {
        qWarning().noquote() << metaObject()->className() << "Modify_byExtern did not take the value" << value;
        Q_EMIT Refused(QStringLiteral("Modify_byExtern"), value);
        return false;
    }
    // Must follow setText, which has just turned everything black.
    setForeColor(lns::Colors::Edited);
    // KeyPress takes a reference, so it needs a variable. What a receiver writes into it is
    // dropped here, as no typed key stands behind it.
    short key = 0;
    Q_EMIT KeyPress(key);
    return true;
}

bool SensorTableEditor::Accepts_byExtern(const QString& fileOrLocalValue, bool fromFile) const
{
    if (fromFile && fileOrLocalValue.isEmpty())
        return true;
    const QString value = fromFile ? localText(fileOrLocalValue) : fileOrLocalValue;
    // A text equal to the current one passes without being parsed. Any other goes through the same
    // parser and shape as in setText, but the result is thrown away.
    return value.compare(text(), Qt::CaseInsensitive) == 0 || readSensorTableText(value, shape()).has_value();
}

// --- events of the cells and the selector -----------------------------------

void SensorTableEditor::cellKey(short& key)
{
    // Changes only the colour the table reports; the cells are not recoloured here.
    m_foreColor = lns::Colors::Edited;
    Q_EMIT KeyPress(key);
}

// The key is the index of the chosen option: 0 unlocks the cells, 1 or higher locks them. The
// cells are switched before KeyPress goes out, so a receiver already finds the new state.
void SensorTableEditor::measurementChosen(short& key)
{
    m_tableEnabled = key == 0;
    enableTable(m_tableEnabled);
    m_foreColor = lns::Colors::Edited;
    Q_EMIT KeyPress(key);
}

// --- enabling and colours ---------------------------------------------------

void SensorTableEditor::enableTable(bool on)
{
    m_sensorType->setFieldEnabled(on);
    for (int i = 0; i < Points; ++i) {
        m_temperatures[i]->setFieldEnabled(on);
        m_resistances[i]->setFieldEnabled(on);
    }
}

void SensorTableEditor::setTableControlEnabled(bool on)
{
    // Both conditions must hold: enabling the control while the selector stands on its second
    // option leaves the cells locked. Since m_tableEnabled is not overwritten, disabling and
    // enabling again brings back the earlier state.
    enableTable(on && m_tableEnabled);
    m_selector->setSelectorEnabled(on);
    m_frame->setEnabled(on);
    setEnabled(on);
    markChanged(QStringLiteral("Enabled"));
}

void SensorTableEditor::setForeColor(lns::ColorNumber color)
{
    for (int i = 0; i < Points; ++i) {
        m_temperatures[i]->setForeColor(color);
        m_resistances[i]->setForeColor(color);
    }
    m_sensorType->setForeColor(color);
    m_selector->setForeColor(color);
    m_foreColor = color;
}

// --- names, labels and unit formats -----------------------------------------

QString SensorTableEditor::ucptName() const { return m_frame->title(); }

// The frame's title is the only place the name is kept; ucptName and writeProperties read it from
// there.
void SensorTableEditor::setUcptName(const QString& name)
{
    m_frame->setTitle(name);
    markChanged(QStringLiteral("UCPT_Name"));
}

// Shared by the four label setters. The field is a reference to the setter's own member, and the
// last argument is the property name that PropertyChanged reports. Outside design mode nothing is
// stored or emitted.
bool SensorTableEditor::designModeWrite(QString& field, const QString& text, const char* member)
{
    if (!lns::designMode())
        return false; // the label texts belong to the form's design
    field = text;
    captionLabels();
    markChanged(QString::fromLatin1(member));
    return true;
}

bool SensorTableEditor::setLabelTemperatur(const QString& text)
{
    return designModeWrite(m_labelTemperatur, text, "LabelTemperatur");
}

bool SensorTableEditor::setLabelWiderstand(const QString& text)
{
    return designModeWrite(m_labelWiderstand, text, "LabelWiderstand");
}

bool SensorTableEditor::setLabelSensorType(const QString& text)
{
    return designModeWrite(m_labelSensorType, text, "LabelSensorType");
}

bool SensorTableEditor::setLabelMessType(const QString& text) { return designModeWrite(m_labelMessType, text, "LabelMessType"); }

void SensorTableEditor::captionLabels()
{
    // The stems get the row index in brackets: "Temp..." in row 3 becomes "Temp...[3]".
    for (int i = 0; i < Points; ++i) {
        m_temperatureLabels[i]->setText(QStringLiteral("%1[%2]").arg(m_labelTemperatur).arg(i));
        m_resistanceLabels[i]->setText(QStringLiteral("%1[%2]").arg(m_labelWiderstand).arg(i));
    }
    m_sensorTypeLabel->setText(m_labelSensorType);
    m_messTypeLabel->setText(m_labelMessType);
}

// Goes to the temperature cells only; the resistance cells get no unit format from the table.
void SensorTableEditor::setVisFormat(const QString& format)
{
    for (TEMP_UNI* c : m_temperatures)
        c->setVisFormat(format);
    m_visFormat = format;
    markChanged(QStringLiteral("Vis_Format"));
}

void SensorTableEditor::setSysFormat(const QString& format)
{
    for (TEMP_UNI* c : m_temperatures)
        c->setSysFormat(format);
    m_sysFormat = format;
    markChanged(QStringLiteral("Sys_Format"));
}

// The constructor leaves the labels without text, so showing the table fills them even when no
// properties were read. The lock of the cells is applied again from m_tableEnabled.
void SensorTableEditor::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    captionLabels();
    m_selector->setMonitor(false);
    enableTable(m_tableEnabled);
}

// The 92 bytes in the text are 10 * 2 for the temperatures, 10 * 4 for the floats, 31 for the
// string and 1 for the level.
QString SensorTableEditor::descriptor() const
{
    // The same text for every table: built once.
    static const QString text = descriptorText({
        descriptorRuler(),
        QStringLiteral(" UCPT Descr.     Measurement     Type Category               Type Size          "),
        descriptorRuler(),
        QStringLiteral(" UCPTSensorTab     Mixed       struct {signed long    [10],      92 byte        "),
        QStringLiteral(" ZEV-Type                                float        [10],                     "),
        QStringLiteral("                                         unsigned char[31],                     "),
        QStringLiteral("                                         byte             }                     "),
        descriptorRuler(),
        QStringLiteral(" Valid Type Range                                                               "),
        QStringLiteral(" { SNVT_temp[0]  SNVT_temp[1]  ... SNVT_temp[9]                                 "),
        QStringLiteral("   SNVT_res_f[0] SNVT_res_f[1] ... SNVT_res_f[9]                                "),
        QStringLiteral("   SNVT_str_asc                                                                 "),
        QStringLiteral("   SNVT_lev_disc}                                                               "),
        descriptorRuler(),
        QStringLiteral(" see LON:    SNVT_resf    (60)                                                  "),
        QStringLiteral(" see LON:    SNVT_temp    (39)                                                  "),
        QStringLiteral(" see LON:    SNVT_str_asc (36)                                                  "),
        QStringLiteral(" see LON:    SNVT_lev_disc(22)                                                  "),
        descriptorRuler(),
    });
    return text;
}

// --- design-time properties -------------------------------------------------

QString SensorTableEditor::defaultStoredText()
{
    // Ten temperatures, ten resistances and the sensor type, without a measurement type. The
    // decimal commas are fixed and do not follow the user's locale.
    return QStringLiteral("+0,0 ").repeated(Points) + QStringLiteral("+0,0E+00 ").repeated(Points)
           + QStringLiteral("SensorType ");
}

// Starts a new table. The two single labels begin empty here, while readProperties falls back to
// "Def. Sensor" and "Def. Mess" when the bag lacks them.
void SensorTableEditor::initProperties()
{
    m_frame->setTitle(QString::fromLatin1(m_ucptName));
    m_labelSensorType.clear();
    m_labelMessType.clear();
    m_labelTemperatur = QStringLiteral("Temp...");
    m_labelWiderstand = QStringLiteral("Res..");
    m_foreColor = lns::Colors::Black;
    captionLabels();
}

// Writes the fields directly and not through the setters, so the label texts load outside design
// mode too and no PropertyChanged is emitted.
void SensorTableEditor::readProperties(const lns::PropertyBag& bag)
{
    m_labelTemperatur = bag.read(QStringLiteral("LabelTemperatur"), QStringLiteral("Temp...")).toString();
    m_labelWiderstand = bag.read(QStringLiteral("LabelWiderstand"), QStringLiteral("Res..")).toString();
    m_labelSensorType = bag.read(QStringLiteral("LabelSensorType"), QStringLiteral("Def. Sensor")).toString();
    m_labelMessType = bag.read(QStringLiteral("LabelMessType"), QStringLiteral("Def. Mess")).toString();
    setEnabled(bag.read(QStringLiteral("Enabled"), true).toBool());
    // The cells show in the unit formats the table reports.
    m_sysFormat = bag.read(QStringLiteral("Sys_Format"), QString()).toString();
    m_visFormat = bag.read(QStringLiteral("Vis_Format"), QString()).toString();
    for (TEMP_UNI* c : m_temperatures) {
        c->setSysFormat(m_sysFormat);
        c->setVisFormat(m_visFormat);
    }
    bag.read(QStringLiteral("UCPT_Format")); // the format is the table's own
    m_frame->setTitle(bag.read(QStringLiteral("UCPT_Name"), QString::fromLatin1(m_ucptName)).toString());
    // Kept for writeProperties only; the cells do not receive this text.
    m_storedText = bag.read(QStringLiteral("Text"), defaultStoredText()).toString();
    captionLabels();
}

// Names and defaults pair with those in readProperties. Change both together, or a value may come
// back different from the one written.
void SensorTableEditor::writeProperties(lns::PropertyBag& bag) const
{
    bag.write(QStringLiteral("LabelTemperatur"), m_labelTemperatur, QStringLiteral("Temp..."));
    bag.write(QStringLiteral("LabelWiderstand"), m_labelWiderstand, QStringLiteral("Res.."));
    bag.write(QStringLiteral("LabelSensorType"), m_labelSensorType, QStringLiteral("Def. Sensor"));
    bag.write(QStringLiteral("LabelMessType"), m_labelMessType, QStringLiteral("Def. Mess"));
    bag.write(QStringLiteral("Enabled"), isEnabled(), true);
    bag.write(QStringLiteral("Vis_Format"), m_visFormat, QString());
    bag.write(QStringLiteral("Sys_Format"), m_sysFormat, QString());
    bag.write(QStringLiteral("UCPT_Name"), ucptName(), QString::fromLatin1(m_ucptName));
    // A null text, as before readProperties has run, is written as the default; an empty text that
    // is not null is kept as it is.
    bag.write(QStringLiteral("Text"), m_storedText.isNull() ? defaultStoredText() : m_storedText, defaultStoredText());
}

} // namespace orvalis

/*
 * Lays out a small form of five line edits and copies text between it and the selected sensor
 * tables. A new selection loads the boxes from its first table, typing raises the changed flag,
 * and applying writes the boxes back and lowers the flag if no table refused a text. The two
 * derived classes supply just the type test that decides which controls enter the selection. The
 * selection is kept as guarded pointers, because tables may be destroyed between selecting and
 * applying.
 */
#include "controls/composite/SensorTablePage.h"

#include "common/MessageBox.h"
#include "common/Twips.h"
#include "controls/composite/UCPTSensorTab.h"
#include "controls/composite/UCPTSensorTabX.h"

#include <QLabel>
#include <QLineEdit>

namespace orvalis {

SensorTablePage::SensorTablePage(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Allgemein"));
    resize(lns::twipsToPixels(5115), lns::twipsToPixels(2670));
    // In the order of the keyboard.
    m_name = box(QStringLiteral("txt_UCPT_Name"), 240, 360, 1935);
    // Qt's default tab chain follows creation order, so moving a box() call changes where Tab
    // goes. Labels take no focus by default and may stand in between.
    label(QStringLiteral("Label1"), QStringLiteral("Bezeichner: UCPT-Name"), 240, 120, 1935);
    label(QStringLiteral("Label2"), QStringLiteral("Bezeichner: Temperatur"), 240, 960, 2175);
    m_temperature = box(QStringLiteral("txt_LblTemp"), 240, 1200, 1935);
    label(QStringLiteral("Label3"), QStringLiteral("Bezeichner: Widerstand"), 240, 1800, 1935);
    m_resistance = box(QStringLiteral("txt_LblRes"), 240, 2040, 1935);
    label(QStringLiteral("Label4"), QStringLiteral("Bezeichner: SensorType"), 2520, 120, 2175);
    m_sensorType = box(QStringLiteral("txt_LblSensorType"), 2520, 360, 2055);
    label(QStringLiteral("Label5"), QStringLiteral("Bezeichner: MessType"), 2520, 960, 2175);
    m_messType = box(QStringLiteral("txt_LblMessType"), 2520, 1200, 2055);
}

// The page is the parent and deletes the box, so callers must not delete it.
QLineEdit* SensorTablePage::box(const QString& name, int left, int top, int width)
{
    auto* b = new QLineEdit(this);
    b->setObjectName(name);
    b->setGeometry(lns::twipsRect(left, top, width, 375));
    // What the user edits; filling the boxes from a selection is no edit.
    connect(b, &QLineEdit::textEdited, this, [this] { setChanged(true); });
    return b;
}

QLabel* SensorTablePage::label(const QString& name, const QString& text, int left, int top, int width)
{
    auto* l = new QLabel(text, this);
    l->setObjectName(name);
    l->setGeometry(lns::twipsRect(left, top, width, 255));
    return l;
}

// The early return limits the signal to real transitions: typing ten characters emits it once.
void SensorTablePage::setChanged(bool on)
{
    if (m_changed == on)
        return;
    m_changed = on;
    Q_EMIT changedChanged(on);
}

void SensorTablePage::setSelectedControls(const QList<QObject*>& controls)
{
    // Without this, a table chosen in two selections running would be connected twice, and a
    // deselected one would still report here. Guards that are already null have nothing left to
    // disconnect.
    for (const QPointer<QObject>& t : std::as_const(m_selection))
        if (t)
            disconnect(t, &QObject::destroyed, this, &SensorTablePage::tableGone);
    m_selection.clear();
    for (QObject* c : controls) {
        if (SensorTableEditor* table = pageTable(c)) {
            // Only results of pageTable() enter the list, which is what makes the static_casts
            // back to SensorTableEditor valid elsewhere.
            m_selection.append(table);
            connect(table, &QObject::destroyed, this, &SensorTablePage::tableGone);
        }
    }
    m_name->setEnabled(m_selection.size() <= 1);
    // With no fitting table the boxes keep their former texts.
    if (m_selection.isEmpty())
        return;
    const auto* first = static_cast<const SensorTableEditor*>(m_selection.first().data());
    m_name->setText(first->ucptName());
    m_temperature->setText(first->labelTemperatur());
    m_resistance->setText(first->labelWiderstand());
    m_sensorType->setText(first->labelSensorType());
    m_messType->setText(first->labelMessType());
}

// Called while the table is being destroyed: only its address is used.
void SensorTablePage::tableGone(QObject* table)
{
    // Matches a guard that is already cleared as well as one still holding the address, so the
    // result does not depend on when QPointer is reset.
    const auto gone = [table](const QPointer<QObject>& t) { return !t || t.data() == table; };
    // Must be read before removeIf, after which first() is a different table. With A and B
    // selected and A destroyed, the box shows B's name and is enabled.
    const bool wasFirst = !m_selection.isEmpty() && gone(m_selection.first());
    m_selection.removeIf(gone);
    m_name->setEnabled(m_selection.size() <= 1);
    if (wasFirst && !m_selection.isEmpty())
        m_name->setText(static_cast<const SensorTableEditor*>(m_selection.first().data())->ucptName());
}

// Keeps the selection order, so the first entry is the one that receives the name and the single
// texts. The raw pointers are unguarded and meant for immediate use.
QList<SensorTableEditor*> SensorTablePage::tables() const
{
    QList<SensorTableEditor*> live;
    for (const QPointer<QObject>& t : m_selection)
        if (t)
            live.append(static_cast<SensorTableEditor*>(t.data()));
    return live;
}

QList<QObject*> SensorTablePage::selectedControls() const
{
    QList<QObject*> controls;
    for (SensorTableEditor* t : tables())
        controls.append(t);
    return controls;
}

bool SensorTablePage::applyChanges()
{
    const QList<SensorTableEditor*> selected = tables();
    // Nothing to write counts as success, and the changed flag stays as it was.
    if (selected.isEmpty())
        return true;
    // What a table refused, one "table: member" a line.
    QStringList refused;
    // A refusal is noted and the remaining writes still run. Two tables refusing everything give 2
    // × 2 + 2 = 6 lines.
    const auto write = [&refused](SensorTableEditor* t, bool (SensorTableEditor::*setter)(const QString&),
                                  const QLineEdit* box, const char* member) {
        if (!(t->*setter)(box->text()))
            refused << t->ucptName() + QStringLiteral(": ") + QLatin1String(member);
    };
    SensorTableEditor* first = selected.first();
    // Comes before the label writes, as write() reads ucptName() again for its refusal lines.
    first->setUcptName(m_name->text());
    for (SensorTableEditor* t : selected) {
        write(t, &SensorTableEditor::setLabelTemperatur, m_temperature, "LabelTemperatur");
        write(t, &SensorTableEditor::setLabelWiderstand, m_resistance, "LabelWiderstand");
    }
    write(first, &SensorTableEditor::setLabelSensorType, m_sensorType, "LabelSensorType");
    write(first, &SensorTableEditor::setLabelMessType, m_messType, "LabelMessType");
    if (!refused.isEmpty()) {
        // Texts that were accepted are not rolled back; the next apply writes all boxes again.
        setChanged(true);
        lns::showMessage(QStringLiteral("Nicht übernommen:\n") + refused.join(QLatin1Char('\n'))
                             + QStringLiteral("\n\nDie Beschriftungen lassen sich nur im Entwurfsmodus ändern."),
                         lns::Buttons::Ok, lns::Icon::Exclamation, windowTitle());
        return false;
    }
    setChanged(false);
    return true;
}

// qobject_cast gives nullptr for a null pointer or another class. Neither table class derives from
// the other, so each page rejects the other's tables.
SensorTableEditor* SensorTab_::pageTable(QObject* control) const { return qobject_cast<UCPTSensorTab*>(control); }

SensorTableEditor* SensorTabX_::pageTable(QObject* control) const { return qobject_cast<UCPTSensorTabX*>(control); }

} // namespace orvalis

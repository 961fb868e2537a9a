#include "controls/composite/SensorTablePage.h"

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

void SensorTablePage::setChanged(bool on)
{
    if (m_changed == on)
        return;
    m_changed = on;
    Q_EMIT changedChanged(on);
}

void SensorTablePage::setSelectedControls(const QList<QObject*>& controls)
{
    m_selection.clear();
    for (QObject* c : controls)
        m_selection.append(c);
    m_name->setEnabled(controls.size() <= 1);
    if (controls.isEmpty())
        return;
    QObject* first = controls.first();
    m_name->setText(first->property("UCPT_Name").toString());
    m_temperature->setText(first->property("LabelTemperatur").toString());
    m_resistance->setText(first->property("LabelWiderstand").toString());
    m_sensorType->setText(first->property("LabelSensorType").toString());
    m_messType->setText(first->property("LabelMessType").toString());
}

QList<QObject*> SensorTablePage::selectedControls() const
{
    QList<QObject*> controls;
    for (const QPointer<QObject>& c : m_selection)
        if (c)
            controls.append(c);
    return controls;
}

void SensorTablePage::applyChanges()
{
    const QList<QObject*> controls = selectedControls();
    if (controls.isEmpty())
        return;
    QObject* first = controls.first();
    first->setProperty("UCPT_Name", m_name->text());
    for (QObject* c : controls) {
        if (SensorTableEditor* table = pageTable(c)) {
            table->setLabelTemperatur(m_temperature->text());
            table->setLabelWiderstand(m_resistance->text());
        }
    }
    first->setProperty("LabelSensorType", m_sensorType->text());
    first->setProperty("LabelMessType", m_messType->text());
    setChanged(false);
}

SensorTableEditor* SensorTab_::pageTable(QObject* control) const { return qobject_cast<UCPTSensorTab*>(control); }

SensorTableEditor* SensorTabX_::pageTable(QObject* control) const { return qobject_cast<UCPTSensorTabX*>(control); }

} // namespace orvalis

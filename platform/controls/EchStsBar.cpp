/*
 * Lays out four sunken text panels in a row and keeps the device and monitor panels up to date.
 * The constructor makes them through one helper and fits the monitor panel to its text, which is
 * measured again whenever the font changes. setTheAppDevice() works out a name and hands it with
 * the device to setDevice(), which stores the one and shows the other.
 */
#include "platform/controls/EchStsBar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <algorithm>

namespace lns {

namespace {

inline const QString MonitorOn = QStringLiteral("Monitor on");
inline const QString MonitorOff = QStringLiteral("Monitor off");

QLabel* pane(QWidget* parent, const char* name, int stretch, QHBoxLayout* layout)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // Keeps a name containing markup characters from being shown as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    layout->addWidget(label, stretch);
    return label;
}

} // namespace

EchStsBar::EchStsBar(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    // The names share what room there is; the state keeps room for its text
    // and the monitor indicator for the longer of its two, so the short
    // panels stay whole in a narrow window.
    m_deviceName = pane(this, "device", 3, layout);
    // A label otherwise asks for at least the width of its text, and a long name would stop the
    // window from narrowing.
    m_deviceName->setMinimumWidth(1);
    m_commandObject = pane(this, "commandObject", 4, layout);
    m_commandObject->setMinimumWidth(1);
    m_state = pane(this, "state", 2, layout);
    m_monitor = pane(this, "monitor", 1, layout);
    setMonitorEnabled(false);
    fitMonitorPane();
}

void EchStsBar::setMonitorEnabled(bool on)
{
    m_monitorEnabled = on;
    m_monitor->setText(on ? MonitorOn : MonitorOff);
}

void EchStsBar::fitMonitorPane()
{
    const QFontMetrics fm(m_monitor->font());
    const int text = std::max(fm.horizontalAdvance(MonitorOn), fm.horizontalAdvance(MonitorOff));
    // Frame and margin count on both sides, plus 2 spare pixels: text 70, frame 1 and margin 0
    // give 74.
    m_monitor->setMinimumWidth(text + 2 * m_monitor->frameWidth() + 2 * m_monitor->margin() + 2);
}

void EchStsBar::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitMonitorPane();
}

void EchStsBar::setTheAppDevice(const QVariant& device)
{
    QString name;
    // An object without a "Name" property gives an empty name; a variant holding no object is
    // shown as its own text.
    if (QObject* object = device.value<QObject*>())
        name = object->property("Name").toString();
    else
        name = device.toString();
    setDevice(device, name);
}

void EchStsBar::setDevice(const QVariant& device, const QString& name)
{
    m_device = device;
    m_deviceName->setText(name);
}

} // namespace lns

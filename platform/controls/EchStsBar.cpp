#include "platform/controls/EchStsBar.h"

#include <QHBoxLayout>

namespace lns {

namespace {

QLabel* pane(QWidget* parent, const char* name, int stretch, QHBoxLayout* layout)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setMinimumWidth(1);
    layout->addWidget(label, stretch);
    return label;
}

} // namespace

EchStsBar::EchStsBar(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    m_deviceName = pane(this, "device", 3, layout);
    m_commandObject = pane(this, "commandObject", 4, layout);
    m_state = pane(this, "state", 2, layout);
    m_monitor = pane(this, "monitor", 1, layout);
    setMonitorEnabled(false);
}

void EchStsBar::setMonitorEnabled(bool on)
{
    m_monitorEnabled = on;
    m_monitor->setText(on ? QStringLiteral("Monitor on") : QStringLiteral("Monitor off"));
}

void EchStsBar::setTheAppDevice(const QVariant& device)
{
    QString name;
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

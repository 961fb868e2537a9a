#pragma once
// The device window's status bar: the device, the object of the director's
// command, the device state and whether its NVs are monitored.
#include <QLabel>
#include <concepts>
#include <QVariant>
#include <QWidget>

namespace lns {

class EchStsBar : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString CommandObjectName READ commandObjectName WRITE setCommandObjectName)
    Q_PROPERTY(QString DeviceState READ deviceState WRITE setDeviceState)
    Q_PROPERTY(QVariant TheAppDevice READ theAppDevice WRITE setTheAppDevice)
    Q_PROPERTY(bool MonitorEnabled READ monitorEnabled WRITE setMonitorEnabled)

public:
    explicit EchStsBar(QWidget* parent = nullptr);

    QString commandObjectName() const { return m_commandObject->text(); }
    void setCommandObjectName(const QString& name) { m_commandObject->setText(name); }

    QString deviceState() const { return m_state->text(); }
    void setDeviceState(const QString& state) { m_state->setText(state); }

    bool monitorEnabled() const { return m_monitorEnabled; }
    void setMonitorEnabled(bool on);

    // The device shown, held as given. A QObject shows its "Name" property,
    // anything else its text form; an object with a Name() member passed
    // through the template shows that name.
    QVariant theAppDevice() const { return m_device; }
    void setTheAppDevice(const QVariant& device);
    template <class Device>
        requires requires(const Device& d) { { d.Name() } -> std::convertible_to<QString>; }
    void setTheAppDevice(const Device& device)
    {
        setDevice(QVariant::fromValue(device), device.Name());
    }

    QString deviceName() const { return m_deviceName->text(); }
    QString monitorText() const { return m_monitor->text(); }

protected:
    void changeEvent(QEvent* event) override;

private:
    void fitMonitorPane();
    void setDevice(const QVariant& device, const QString& name);

    QLabel* m_deviceName;
    QLabel* m_commandObject;
    QLabel* m_state;
    QLabel* m_monitor;
    QVariant m_device;
    bool m_monitorEnabled = false;
};

} // namespace lns

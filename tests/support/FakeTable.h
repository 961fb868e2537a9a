#pragma once
// A stand-in for a sensor-table editor as the store reaches it: UCPT_Name,
// UCPT_Format, UCPT_Descriptor, Text and Modify_byExtern, which colours it
// as edited and raises KeyPress, as a table does.
#include <QWidget>

namespace lnstest {

class FakeTable final : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString UCPT_Name MEMBER name)
    Q_PROPERTY(QString UCPT_Format MEMBER format)
    Q_PROPERTY(QString UCPT_Descriptor MEMBER descriptor)
    Q_PROPERTY(QString Text MEMBER text)
    Q_PROPERTY(uint ForeColor MEMBER foreColor)

public:
    explicit FakeTable(QWidget* parent = nullptr) : QWidget(parent) {}
    Q_INVOKABLE bool Modify_byExtern(const QString& value)
    {
        text = value;
        foreColor = 255;
        short key = 0;
        Q_EMIT KeyPress(key);
        return true;
    }

    QString name = QStringLiteral("Chan[0]:UCPTSensor_tab|F:1/C:3:10");
    QString format = QStringLiteral("UCPTSensorTab");
    QString descriptor = QStringLiteral("Sensor table");
    QString text = QStringLiteral("PT1000;0;100");
    uint foreColor = 0x80000012;

Q_SIGNALS:
    void KeyPress(short& KeyAscii);
};

} // namespace lnstest

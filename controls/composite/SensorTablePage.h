#pragma once
#include <QList>
#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;

namespace orvalis {

class SensorTableEditor;

// The design-time page of the sensor tables ("Allgemein"): the table's name
// and its four label texts. Its host gives it the selected controls and asks
// it to apply. The page works on the selected tables of its own type only: a
// control of the other table type, or no table at all, gets nothing from it.
// The name and the two single label texts go to the first of them, the
// temperature and resistance label stems to every one. Label texts take
// effect in design mode only, where the page is used.
class SensorTablePage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool Changed READ changed WRITE setChanged NOTIFY changedChanged)

public:
    // The selection changed: the boxes show the first table's texts, and the
    // name box is open only for a single table. A table that goes away before
    // the next selection leaves it; when it was the first, the name box shows
    // the new first table's name, so no other table receives a stale name.
    void setSelectedControls(const QList<QObject*>& controls);
    // The selected tables of the page's type that still exist.
    QList<QObject*> selectedControls() const;
    // Writes the boxes to the tables. A write that a table refuses (a label
    // text outside design mode) leaves the page changed and is reported in a
    // message box; false then.
    bool applyChanges();

    // Something was edited and not yet applied.
    bool changed() const { return m_changed; }
    void setChanged(bool on);

    QLineEdit* nameBox() const { return m_name; }
    QLineEdit* temperatureBox() const { return m_temperature; }
    QLineEdit* resistanceBox() const { return m_resistance; }
    QLineEdit* sensorTypeBox() const { return m_sensorType; }
    QLineEdit* messTypeBox() const { return m_messType; }

Q_SIGNALS:
    void changedChanged(bool changed);

protected:
    explicit SensorTablePage(QWidget* parent);
    // The control as a table of the page's type; nullptr for another control.
    virtual SensorTableEditor* pageTable(QObject* control) const = 0;

private:
    QLineEdit* box(const QString& name, int left, int top, int width);
    QLabel* label(const QString& name, const QString& text, int left, int top, int width);
    QList<SensorTableEditor*> tables() const;
    void tableGone(QObject* table);

    QLineEdit* m_name;
    QLineEdit* m_temperature;
    QLineEdit* m_resistance;
    QLineEdit* m_sensorType;
    QLineEdit* m_messType;
    // Held as QObject: a table that is being destroyed is no SensorTableEditor
    // any more, and looking at it as one would be undefined.
    QList<QPointer<QObject>> m_selection;
    bool m_changed = false;
};

// The page of UCPTSensorTab.
class SensorTab_ : public SensorTablePage {
    Q_OBJECT
public:
    explicit SensorTab_(QWidget* parent = nullptr) : SensorTablePage(parent) {}

protected:
    SensorTableEditor* pageTable(QObject* control) const override;
};

// The page of UCPTSensorTabX.
class SensorTabX_ : public SensorTablePage {
    Q_OBJECT
public:
    explicit SensorTabX_(QWidget* parent = nullptr) : SensorTablePage(parent) {}

protected:
    SensorTableEditor* pageTable(QObject* control) const override;
};

} // namespace orvalis

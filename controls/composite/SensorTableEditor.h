#pragma once
#include "common/Colors.h"
#include "common/PropertyBag.h"
#include "controls/core/SensorTableText.h"

#include <QList>
#include <QWidget>

class QGroupBox;
class QLabel;

namespace orvalis {

class LevelSelector;
class RESF;
class STRASC;
class TEMP_UNI;

// What sets one sensor table apart: its measurement-type selector (with the
// texts of its design), the widths of the sensor-type cell and the selector,
// and its UCPT texts.
struct SensorTableDesign {
    LevelSelector* selector;
    lns::PropertyBag selectorDesign;
    int sensorTypeWidthTwips;
    int selectorWidthTwips;
    const char* ucptFormat;
    const char* ucptName;
};

// A sensor characteristic table: ten temperature cells, ten resistance cells,
// the sensor-type cell and a measurement-type selector, inside a frame whose
// caption is the table's UCPT_Name. The table keeps no value of its own:
// Text reads the cells (the one-line sensor table text) and writes them.
// Only the selector's first option (ST_ON) enables the cells.
class SensorTableEditor : public QWidget, public lns::PersistentControl {
    Q_OBJECT
    Q_CLASSINFO("Help:UCPT_Format", "Liefert UCPT-Format als String \"UCPTSensorTab\"")
    Q_CLASSINFO("Help:UCPT_Kennung", "Liefert UCPT-Kennung zurück")
    Q_CLASSINFO("Help:LabelWiderstand", "Beschriftung: Label Widerstand")
    Q_PROPERTY(QString UCPT_Format READ ucptFormat)
    Q_PROPERTY(QString UCPT_Name READ ucptName WRITE setUcptName)
    Q_PROPERTY(int UCPT_Kennung READ ucptKennung)
    Q_PROPERTY(QString UCPT_Descriptor READ descriptor)
    Q_PROPERTY(QString Text READ text WRITE setText)
    Q_PROPERTY(bool HasValue READ hasValue)
    Q_PROPERTY(bool Enabled READ tableControlEnabled WRITE setTableControlEnabled)
    Q_PROPERTY(uint ForeColor READ foreColor WRITE setForeColor)
    Q_PROPERTY(QString LabelTemperatur READ labelTemperatur WRITE setLabelTemperatur)
    Q_PROPERTY(QString LabelWiderstand READ labelWiderstand WRITE setLabelWiderstand)
    Q_PROPERTY(QString LabelSensorType READ labelSensorType WRITE setLabelSensorType)
    Q_PROPERTY(QString LabelMessType READ labelMessType WRITE setLabelMessType)
    Q_PROPERTY(QString Vis_Format READ visFormat WRITE setVisFormat)
    Q_PROPERTY(QString Sys_Format READ sysFormat WRITE setSysFormat)

public:
    static constexpr int Points = SensorTable::Points;

    ~SensorTableEditor() override;

    // The sensor table text assembled from the cells.
    QString text() const;
    // Takes a table text whole: every cell receives its token, the selector
    // the measurement type, and the cells are enabled when the selector then
    // stands on its first option. A text of any other shape changes nothing,
    // raises nothing and gives false.
    bool setText(const QString& text);
    // A text that differs from Text (letter case ignored) is set and the
    // table is marked as edited (ForeColor 255) with KeyPress 0; an equal
    // one changes nothing. False when Text did not take it: then no colour
    // and no KeyPress.
    // Shows no value until one is set, chosen or taken from outside; HasValue
    // reads False meanwhile (an editor ignores an empty Text).
    Q_INVOKABLE void ClearValue();
    bool hasValue() const { return m_hasValue; }
    // `fromFile`: the text was read from a configuration or table file: its
    // numbers may carry either decimal mark, the same throughout the table,
    // and an empty text changes nothing and succeeds (the rule of an empty
    // Text).
    Q_INVOKABLE bool Modify_byExtern(const QString& UCPT_SensorTab_ValidValue, bool fromFile = false);
    // Whether Modify_byExtern would take the value, changing nothing.
    Q_INVOKABLE bool Accepts_byExtern(const QString& UCPT_SensorTab_ValidValue, bool fromFile = false) const;

    QString ucptFormat() const { return QString::fromLatin1(m_ucptFormat); }
    QString ucptName() const;
    void setUcptName(const QString& name);
    int ucptKennung() const { return 0; }
    QString descriptor() const;

    bool tableControlEnabled() const { return isEnabled(); }
    void setTableControlEnabled(bool on);
    // The colour last given to the cells; 255 after an edit.
    lns::ColorNumber foreColor() const { return m_foreColor; }
    void setForeColor(lns::ColorNumber color);
    // Whether the measurement type enables the value cells.
    bool tableEnabled() const { return m_tableEnabled; }

    QString labelTemperatur() const { return m_labelTemperatur; }
    QString labelWiderstand() const { return m_labelWiderstand; }
    QString labelSensorType() const { return m_labelSensorType; }
    QString labelMessType() const { return m_labelMessType; }
    // The label texts are written in design mode only; false (ignored) at
    // run time.
    bool setLabelTemperatur(const QString& text);
    bool setLabelWiderstand(const QString& text);
    bool setLabelSensorType(const QString& text);
    bool setLabelMessType(const QString& text);

    QString visFormat() const { return m_visFormat; }
    void setVisFormat(const QString& format);
    QString sysFormat() const { return m_sysFormat; }
    void setSysFormat(const QString& format);

    TEMP_UNI* temperatureCell(int i) const { return m_temperatures.value(i); }
    RESF* resistanceCell(int i) const { return m_resistances.value(i); }
    STRASC* sensorTypeCell() const { return m_sensorType; }
    LevelSelector* measurementSelector() const { return m_selector; }
    QGroupBox* frame() const { return m_frame; }
    QLabel* temperatureLabel(int i) const { return m_temperatureLabels.value(i); }
    QLabel* resistanceLabel(int i) const { return m_resistanceLabels.value(i); }
    QLabel* sensorTypeLabel() const { return m_sensorTypeLabel; }
    QLabel* messTypeLabel() const { return m_messTypeLabel; }

    // The property bag's default text: 21 tokens, each followed by a blank.
    static QString defaultStoredText();

    void initProperties() override;
    void readProperties(const lns::PropertyBag& bag) override;
    void writeProperties(lns::PropertyBag& bag) const override;

Q_SIGNALS:
    // A key typed in a cell (by reference: a host's change reaches the cell),
    // the option index when the measurement type is chosen, 0 after
    // Modify_byExtern.
    void KeyPress(short& KeyAscii);
    // A cell took a value written to it: its index (0 to 9; 0 for the sensor
    // type), the value and the cell's type index (39, 60 or 36).
    void Change(short Index, const QString& SNVT_RawValue, int SNVT_Index);
    void Refused(const QString& member, const QVariant& value);
    void PropertyChanged(const QString& name);

protected:
    SensorTableEditor(const SensorTableDesign& design, QWidget* parent);
    void showEvent(QShowEvent* event) override;
    // The cells' Change is forwarded once the table's Change has a receiver.
    void connectNotify(const QMetaMethod& signal) override;

private:
    void forwardCellChanges();
    bool m_forwardingChanges = false;
    bool m_hasValue = true;
    SensorTableShape shape() const;
    // A table text of a file in the form Text takes under the user's locale;
    // a text that is no table as it is.
    QString localText(const QString& fileText) const;
    void enableTable(bool on);
    void measurementChosen(short& key);
    void cellKey(short& key);
    void captionLabels();
    bool designModeWrite(QString& field, const QString& text, const char* member);
    void markChanged(const QString& name) { Q_EMIT PropertyChanged(name); }

    const char* m_ucptFormat;
    const char* m_ucptName;
    QGroupBox* m_frame;
    QLabel* m_sensorTypeLabel;
    QLabel* m_messTypeLabel;
    STRASC* m_sensorType;
    LevelSelector* m_selector;
    QList<QLabel*> m_temperatureLabels;
    QList<QLabel*> m_resistanceLabels;
    QList<TEMP_UNI*> m_temperatures;
    QList<RESF*> m_resistances;

    QString m_labelTemperatur;
    QString m_labelWiderstand;
    QString m_labelSensorType;
    QString m_labelMessType;
    lns::ColorNumber m_foreColor = lns::Colors::Black;
    bool m_tableEnabled = false;
    QString m_visFormat;
    QString m_sysFormat;
    QString m_storedText;
};

} // namespace orvalis

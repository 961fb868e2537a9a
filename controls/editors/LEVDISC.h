#pragma once
#include "controls/core/LevelTable.h"
#include "controls/editors/PartnerEditor.h"

namespace orvalis {

// The editor of SNVT_lev_disc: one of the level names ST_OFF, ST_LOW, ST_MED,
// ST_HIGH and ST_ON, or the invalid level ST_NUL, taken in any letter case
// and shown as the level table writes it. RawValue is the level number (-1
// for ST_NUL). The two level selectors drive it through Receiver and follow
// it through Sender.
class LEVDISC : public PartnerEditor {
    Q_OBJECT
    Q_CLASSINFO("ProgID", "Orvalis.LEVDISC")
    // No help text for these, where the frame has one.
    Q_CLASSINFO("Help:ForeColor", "")
    Q_CLASSINFO("Help:UCPT_Format", "UCPT-Format (Bei optionaler Verwendung als UCPT)")
    Q_CLASSINFO("Help:Text", "Lesen/Schreiben des Wertes")
    Q_CLASSINFO("Help:Font", "bestimmt die Schriftart des Steuerelements")
    Q_CLASSINFO("Help:Unit", "Unit-Types: level names")
    Q_CLASSINFO("Help:RangeMax", "Maximaler  SNVT_lev_disc-Wert im Valid-Format (0 bis  5)     ")
    Q_CLASSINFO("Help:RangeMin", "Minimaler  SNVT_lev_disc-Wert im Valid-Format (0 bis 5)          ")
    Q_CLASSINFO("Help:RawValue", "Liefert RawValue als String zurück")
    Q_CLASSINFO("Help:SNVT_Name", "Liefert den LON SNVT-Namen")
    Q_CLASSINFO("Help:Receiver",
                "Ferngesteuerte Tastatur-Eingabe für die Textfelder und löst ein KeyPress(0) Ereigniss aus. ")
    Q_PROPERTY(int Unit READ unitCode WRITE setUnitCode)
    Q_PROPERTY(QVariant RangeMax READ rangeMax WRITE setRangeMax)
    Q_PROPERTY(QVariant RangeMin READ rangeMin WRITE setRangeMin)
    Q_PROPERTY(QString SNVT_Name READ typeName CONSTANT)

public:
    explicit LEVDISC(QWidget* parent = nullptr);

    // A level within RangeMin..RangeMax shows its name and raises Change with
    // its number; one beyond a limit shows the limit's name on the warning
    // background without Change; a text that names no level (or ST_NUL)
    // shows ST_NUL on the warning background and raises Change with -1.
    bool setText(const QString& text) override;
    // One of the six names of the level table, in any letter case.
    bool readsAsValue(const QString& text) const override;
    QString rawValue() const override { return QString::number(m_rawValue); }
    QString descriptor() const override;

    // The limits as level numbers.
    QVariant rangeMin() const { return QVariant(m_rangeMin.toInt()); }
    QVariant rangeMax() const { return QVariant(m_rangeMax.toInt()); }
    // Rounded to a whole level (ties to even); RangeMin is always ST_OFF, a
    // RangeMax outside ST_OFF..ST_ON becomes ST_ON. False (and the limit
    // stays) for a limit that is no number.
    bool setRangeMin(const QVariant& limit);
    bool setRangeMax(const QVariant& limit);

    const LEVDISCTab& levelTable() const { return m_levelTable; }

protected:
    void fieldLeft(EditField* field) override;
    QString toolTipText() const override;
    QList<StoredProperty> storedProperties() override;
    void afterLoad() override;

private:
    // The table index a limit stands for; nothing for a limit that is no
    // number or lies outside the table (possible only through stored values).
    std::optional<int> limitIndex(const QVariant& limit) const;
    void showIndex(int index);
    void showNoLevel();

    LEVDISCTab m_levelTable;
    QVariant m_rangeMin;
    QVariant m_rangeMax;
    qint32 m_rawValue = 0;
};

} // namespace orvalis

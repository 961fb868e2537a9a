#pragma once
#include "controls/composite/LevelSelector.h"

namespace orvalis {

// A discrete level as a choice between three options, by default "EIN" for
// ST_ON, "AUS" for ST_OFF and "TRI" for ST_MED. The option texts are written
// in design mode only.
class SHAPE_LEVDISC_TRIPLE : public LevelSelector {
    Q_OBJECT
    Q_CLASSINFO("ProgID", "Orvalis.SHAPE_LEVDISC_TRIPLE")
    Q_CLASSINFO("Help:Value_0", " SNVT_switch - Standardwert")
    Q_CLASSINFO("Help:Value_1", " SNVT_switch - Standardwert")
    Q_CLASSINFO("Help:Info_0", "Bezeichnung für Value_0")
    Q_CLASSINFO("Help:Info_1", "Bezeichnung für Value_1")
    Q_CLASSINFO("Help:Caption_0", "Beschriftung - Button 0")
    Q_CLASSINFO("Help:Caption_1", "Beschriftung - Button 1")
    Q_PROPERTY(QString Value_0 READ value0 WRITE setValue0)
    Q_PROPERTY(QString Value_1 READ value1 WRITE setValue1)
    Q_PROPERTY(QString Value_2 READ value2 WRITE setValue2)
    Q_PROPERTY(QString Info_0 READ info0 WRITE setInfo0)
    Q_PROPERTY(QString Info_1 READ info1 WRITE setInfo1)
    Q_PROPERTY(QString Info_2 READ info2 WRITE setInfo2)
    Q_PROPERTY(QString Caption_0 READ caption0 WRITE setCaption0)
    Q_PROPERTY(QString Caption_1 READ caption1 WRITE setCaption1)
    Q_PROPERTY(QString Caption_2 READ caption2 WRITE setCaption2)

public:
    explicit SHAPE_LEVDISC_TRIPLE(QWidget* parent = nullptr);

    QString value0() const { return optionValue(0); }
    QString value1() const { return optionValue(1); }
    QString value2() const { return optionValue(2); }
    QString info0() const { return optionInfo(0); }
    QString info1() const { return optionInfo(1); }
    QString info2() const { return optionInfo(2); }
    QString caption0() const { return optionCaption(0); }
    QString caption1() const { return optionCaption(1); }
    QString caption2() const { return optionCaption(2); }
    void setValue0(const QString& v) { setOptionValue(0, v); }
    void setValue1(const QString& v) { setOptionValue(1, v); }
    void setValue2(const QString& v) { setOptionValue(2, v); }
    void setInfo0(const QString& v) { setOptionInfo(0, v); }
    void setInfo1(const QString& v) { setOptionInfo(1, v); }
    void setInfo2(const QString& v) { setOptionInfo(2, v); }
    void setCaption0(const QString& v) { setOptionCaption(0, v); }
    void setCaption1(const QString& v) { setOptionCaption(1, v); }
    void setCaption2(const QString& v) { setOptionCaption(2, v); }
};

} // namespace orvalis

#pragma once
#include "controls/composite/LevelSelector.h"

namespace orvalis {

// A discrete level as a choice between three options, by default "EIN" for
// ST_ON, "AUS" for ST_OFF and "TRI" for ST_MED. The option texts are written
// in design mode only.
class SHAPE_LEVDISC_TRIPLE : public LevelSelector {
    Q_OBJECT
    Q_CLASSINFO("ProgID", "Orvalis.SHAPE_LEVDISC_TRIPLE")
    Q_PROPERTY(QString Value_2 READ value2 WRITE setValue2)
    Q_PROPERTY(QString Info_2 READ info2 WRITE setInfo2)
    Q_PROPERTY(QString Caption_2 READ caption2 WRITE setCaption2)

public:
    explicit SHAPE_LEVDISC_TRIPLE(QWidget* parent = nullptr);

    QString value2() const { return optionValue(2); }
    QString info2() const { return optionInfo(2); }
    QString caption2() const { return optionCaption(2); }
    void setValue2(const QString& v) { setOptionValue(2, v); }
    void setInfo2(const QString& v) { setOptionInfo(2, v); }
    void setCaption2(const QString& v) { setOptionCaption(2, v); }
};

} // namespace orvalis

/*
 * Declares the four-option switch selector as a thin layer over OptionSelector. The numbered
 * accessors forward to the base class with a constant index, and the class has no data members of
 * its own, so the options' state lives in the base. What it adds is the matching of an editor text
 * to an option and the key codes, both supplied as overrides.
 */
#pragma once
#include "controls/composite/OptionSelector.h"

namespace orvalis {

// A forward declaration is enough for the pointer below; the static_cast in the .cpp needs the
// full type and includes its header.
class SWITCH;

// A SNVT_switch value as a choice between four options: automatic on
// ("100 1"), automatic off ("0 0"), manual on ("100 -1") and manual off
// ("0 -1"). The buttons follow the inner editor's level (rounded to whole
// percent) and state by these four pairs. Each option can be hidden; only the
// value texts are fixed at design time. KeyPress always carries 0.
class SHAPE_SWITCH_4x : public OptionSelector {
    Q_OBJECT
    Q_CLASSINFO("ProgID", "Orvalis.SHAPE_SWITCH_4x")
    Q_CLASSINFO("Help:Value_0", " SNVT_switch - Standardwert")
    Q_CLASSINFO("Help:Value_1", " SNVT_switch - Standardwert")
    Q_CLASSINFO("Help:Value_2", "SNVT_switch - Standardwert")
    Q_CLASSINFO("Help:Value_3", " SNVT_switch - Standardwert")
    Q_CLASSINFO("Help:Info_0", "Bezeichnung für Value_0")
    Q_CLASSINFO("Help:Info_1", "Bezeichnung für Value_1")
    Q_CLASSINFO("Help:Info_2", "Bezeichnung für Value_2")
    Q_CLASSINFO("Help:Info_3", "Bezeichnung für Value_3")
    Q_CLASSINFO("Help:Caption_0", "Beschriftung - Button 0")
    Q_CLASSINFO("Help:Caption_1", "Beschriftung - Button 1")
    Q_CLASSINFO("Help:Caption_2", "Beschriftung - Button 2")
    Q_CLASSINFO("Help:Caption_3", "Beschriftung - Button 3")
    Q_CLASSINFO("Help:Visible_0", "Darstellung Button 0")
    Q_CLASSINFO("Help:Visible_1", "Darstellung Button 1")
    Q_CLASSINFO("Help:Visible_2", "Darstellung Button 2")
    Q_CLASSINFO("Help:Visible_3", "Darstellung Button 3")
    Q_PROPERTY(QString Value_0 READ value0 WRITE setValue0)
    Q_PROPERTY(QString Value_1 READ value1 WRITE setValue1)
    Q_PROPERTY(QString Value_2 READ value2 WRITE setValue2)
    Q_PROPERTY(QString Value_3 READ value3 WRITE setValue3)
    Q_PROPERTY(QString Info_0 READ info0 WRITE setInfo0)
    Q_PROPERTY(QString Info_1 READ info1 WRITE setInfo1)
    Q_PROPERTY(QString Info_2 READ info2 WRITE setInfo2)
    Q_PROPERTY(QString Info_3 READ info3 WRITE setInfo3)
    Q_PROPERTY(QString Caption_0 READ caption0 WRITE setCaption0)
    Q_PROPERTY(QString Caption_1 READ caption1 WRITE setCaption1)
    Q_PROPERTY(QString Caption_2 READ caption2 WRITE setCaption2)
    Q_PROPERTY(QString Caption_3 READ caption3 WRITE setCaption3)
    Q_PROPERTY(bool Visible_0 READ visible0 WRITE setVisible0)
    Q_PROPERTY(bool Visible_1 READ visible1 WRITE setVisible1)
    Q_PROPERTY(bool Visible_2 READ visible2 WRITE setVisible2)
    Q_PROPERTY(bool Visible_3 READ visible3 WRITE setVisible3)

public:
    explicit SHAPE_SWITCH_4x(QWidget* parent = nullptr);

    // The cast behind it is unchecked and holds because the constructor passes a new SWITCH to the
    // base class.
    SWITCH* switchEditor() const;

    // A Qt READ function takes no argument, so each option has its own accessor with the index
    // built in; that index must match the digit in the property name.
    QString value0() const { return optionValue(0); }
    QString value1() const { return optionValue(1); }
    QString value2() const { return optionValue(2); }
    QString value3() const { return optionValue(3); }
    QString info0() const { return optionInfo(0); }
    QString info1() const { return optionInfo(1); }
    QString info2() const { return optionInfo(2); }
    QString info3() const { return optionInfo(3); }
    QString caption0() const { return optionCaption(0); }
    QString caption1() const { return optionCaption(1); }
    QString caption2() const { return optionCaption(2); }
    QString caption3() const { return optionCaption(3); }
    bool visible0() const { return optionVisible(0); }
    bool visible1() const { return optionVisible(1); }
    bool visible2() const { return optionVisible(2); }
    bool visible3() const { return optionVisible(3); }
    // The setters return nothing, so a caller sees what was kept by reading the property again. A
    // changed value text does not change which level and state select the option, since
    // selectByText compares with its own table.
    void setValue0(const QString& v) { setOptionValue(0, v); }
    void setValue1(const QString& v) { setOptionValue(1, v); }
    void setValue2(const QString& v) { setOptionValue(2, v); }
    void setValue3(const QString& v) { setOptionValue(3, v); }
    void setInfo0(const QString& v) { setOptionInfo(0, v); }
    void setInfo1(const QString& v) { setOptionInfo(1, v); }
    void setInfo2(const QString& v) { setOptionInfo(2, v); }
    void setInfo3(const QString& v) { setOptionInfo(3, v); }
    void setCaption0(const QString& v) { setOptionCaption(0, v); }
    void setCaption1(const QString& v) { setOptionCaption(1, v); }
    void setCaption2(const QString& v) { setOptionCaption(2, v); }
    void setCaption3(const QString& v) { setOptionCaption(3, v); }
    void setVisible0(bool v) { setOptionVisible(0, v); }
    void setVisible1(bool v) { setOptionVisible(1, v); }
    void setVisible2(bool v) { setOptionVisible(2, v); }
    void setVisible3(bool v) { setOptionVisible(3, v); }

protected:
    // Gives the chosen option, 0 to 3, or -1 when the text fits none of the four pairs; either way
    // selectOption has been called before it returns.
    int selectByText(const QString& text) override;
    // The option index is ignored, so a KeyPress listener cannot tell from the key which option
    // was chosen.
    short clickKey(int) const override { return 0; }
    short followKey(int) const override { return 0; }
    short externKey() const override { return 0; }
};

} // namespace orvalis

#pragma once
#include "controls/composite/OptionSelector.h"

namespace orvalis {

class LEVDISC;

// A selector of discrete levels around a LEVDISC editor. Its options stand
// for fixed level names, option n for levelNames[n]: the buttons follow the
// inner editor's text by these names (letter case and blanks around ignored),
// not by the options' Value_n. KeyPress carries the index of the option that
// stands for the value, or -1.
// Every level selector has at least the options 0 and 1; their members are
// published here once.
class LevelSelector : public OptionSelector {
    Q_OBJECT
    Q_CLASSINFO("Help:Value_0", " SNVT_switch - Standardwert")
    Q_CLASSINFO("Help:Value_1", " SNVT_switch - Standardwert")
    Q_CLASSINFO("Help:Info_0", "Bezeichnung für Value_0")
    Q_CLASSINFO("Help:Info_1", "Bezeichnung für Value_1")
    Q_CLASSINFO("Help:Caption_0", "Beschriftung - Button 0")
    Q_CLASSINFO("Help:Caption_1", "Beschriftung - Button 1")
    Q_PROPERTY(QString Value_0 READ value0 WRITE setValue0)
    Q_PROPERTY(QString Value_1 READ value1 WRITE setValue1)
    Q_PROPERTY(QString Info_0 READ info0 WRITE setInfo0)
    Q_PROPERTY(QString Info_1 READ info1 WRITE setInfo1)
    Q_PROPERTY(QString Caption_0 READ caption0 WRITE setCaption0)
    Q_PROPERTY(QString Caption_1 READ caption1 WRITE setCaption1)

public:
    LEVDISC* levelEditor() const;

    QString value0() const { return optionValue(0); }
    QString value1() const { return optionValue(1); }
    QString info0() const { return optionInfo(0); }
    QString info1() const { return optionInfo(1); }
    QString caption0() const { return optionCaption(0); }
    QString caption1() const { return optionCaption(1); }
    void setValue0(const QString& v) { setOptionValue(0, v); }
    void setValue1(const QString& v) { setOptionValue(1, v); }
    void setInfo0(const QString& v) { setOptionInfo(0, v); }
    void setInfo1(const QString& v) { setOptionInfo(1, v); }
    void setCaption0(const QString& v) { setOptionCaption(0, v); }
    void setCaption1(const QString& v) { setOptionCaption(1, v); }

protected:
    LevelSelector(const QStringList& levelNames, const SelectorDesign& design, QWidget* parent);
    int selectByText(const QString& text) override;

private:
    QStringList m_levelNames;
};

} // namespace orvalis

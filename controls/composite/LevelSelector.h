#pragma once
#include "controls/composite/OptionSelector.h"

namespace orvalis {

class LEVDISC;

// A selector of discrete levels around a LEVDISC editor. Its options stand
// for fixed level names, option n for levelNames[n]: the buttons follow the
// inner editor's text by these names (letter case and blanks around ignored),
// not by the options' Value_n. KeyPress carries the index of the option that
// stands for the value, or -1.
class LevelSelector : public OptionSelector {
    Q_OBJECT

public:
    LEVDISC* levelEditor() const;

protected:
    LevelSelector(const QStringList& levelNames, const SelectorDesign& design, QWidget* parent);
    int selectByText(const QString& text) override;

private:
    QStringList m_levelNames;
};

} // namespace orvalis

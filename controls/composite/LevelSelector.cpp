/*
 * Selects the option whose level name equals the inner editor's text, or clears the selection.
 */
#include "controls/composite/LevelSelector.h"

#include "controls/editors/LEVDISC.h"

namespace orvalis {

LevelSelector::LevelSelector(const QStringList& levelNames, const SelectorDesign& design, QWidget* parent)
    : OptionSelector(new LEVDISC, design, parent)
    , m_levelNames(levelNames)
{
    // The base constructor cannot reach this class's override or the names, so the first selection
    // is made here.
    selectByText(text());
}

LEVDISC* LevelSelector::levelEditor() const { return static_cast<LEVDISC*>(innerEditor()); }

int LevelSelector::selectByText(const QString& text)
{
    const QString level = text.trimmed();
    for (int n = 0; n < m_levelNames.size(); ++n) {
        // The name's index is used as a button index, so there must not be more names than
        // options.
        if (level.compare(m_levelNames[n], Qt::CaseInsensitive) == 0) {
            selectOption(n);
            return n;
        }
    }
    selectOption(-1);
    return -1;
}

} // namespace orvalis

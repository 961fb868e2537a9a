#include "controls/composite/SHAPE_SWITCH_4x.h"

#include "controls/core/NumberText.h"
#include "controls/editors/ControlFactory.h"
#include "controls/editors/SWITCH.h"
#include "controls/editors/UserNumberLocale.h"

namespace orvalis {

namespace {
const ControlClass registration("SHAPE_SWITCH_4x", &createOf<SHAPE_SWITCH_4x>);

SelectorDesign design()
{
    SelectorDesign d{{{QStringLiteral("100 1"), QStringLiteral("Automatik EIN"), QStringLiteral("A-EIN")},
                      {QStringLiteral("0 0"), QStringLiteral("Automatik AUS"), QStringLiteral("A-AUS")},
                      {QStringLiteral("100 -1"), QStringLiteral("Hand EIN"), QStringLiteral("H-EIN")},
                      {QStringLiteral("0 -1"), QStringLiteral("Hand AUS"), QStringLiteral("H-AUS")}},
                     "UCPTSwitch4x", "UCPTSwitch4x", 5115, 3360, 1335};
    d.optionsCanHide = true;
    d.labelsAtRunTime = true;
    return d;
}

// The option of each level and state pair; the four pairs are fixed and do
// not follow the options' value texts.
struct Preset { qint32 level; qint32 state; };
// The position is the option index, so the order must stay that of the option list in design().
constexpr Preset presets[] = {{100, 1}, {0, 0}, {100, -1}, {0, -1}};
} // namespace

SHAPE_SWITCH_4x::SHAPE_SWITCH_4x(QWidget* parent) : OptionSelector(new SWITCH, design(), parent)
{
    // A virtual call made inside the base constructor cannot reach this class's override, so the
    // first match is made here.
    selectByText(text());
}

SWITCH* SHAPE_SWITCH_4x::switchEditor() const { return static_cast<SWITCH*>(innerEditor()); }

int SHAPE_SWITCH_4x::selectByText(const QString& text)
{
    // The inner editor's text is always a level, one blank and a state.
    const NumberLocale locale = userNumberLocale();
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    const std::optional<qint32> level = blank < 0 ? std::nullopt : readWhole32(text.left(blank), locale);
    const std::optional<qint32> state = blank < 0 ? std::nullopt : readWhole32(text.mid(blank + 1), locale);
    for (int n = 0; n < int(std::size(presets)); ++n) {
        if (level == presets[n].level && state == presets[n].state) {
            selectOption(n);
            return n;
        }
    }
    selectOption(-1);
    return -1;
}

} // namespace orvalis

#include "controls/editors/COUNT.h"

#include "controls/core/NumberText.h"
#include "controls/editors/ControlFactory.h"

namespace orvalis {

namespace {
const EditorIdentity identity{"SNVT_count", 8, "UCPTCount", "UCPTCount_", {1305, 345}, 1, false};

const CountType constants{
    .typeMin = 0,
    .typeMax = 65535,
    .pattern = u"+####0",
    .seeLine = " see LON :  SNVT_count (8)                                                      ",
    .formatsClamped = false,
};

const ControlClass registration("COUNT", &createOf<COUNT>);
} // namespace

COUNT::COUNT(QWidget* parent) : CountEditor(identity, constants, parent) {}

bool COUNT::acceptsText(const QString& text) const { return !text.isEmpty() && readsAsValue(text); }

bool COUNT::readsAsValue(const QString& text) const { return readWhole32(text, numberLocale()).has_value(); }

bool COUNT::setText(const QString& newText)
{
    showNormalBack();
    if (newText.isEmpty())
        return false;
    // Read as the user's locale writes it; a fraction rounds to even.
    const auto number = readWhole32(newText, numberLocale());
    if (!number) {
        // Refused without an error, so a device window's binding always
        // completes: the value stays and the field shows the warning look.
        showWarningBack();
        return refuse(QStringLiteral("Text"), newText);
    }
    takeValue(*number);
    markChanged(QStringLiteral("Text"));
    return true;
}

} // namespace orvalis

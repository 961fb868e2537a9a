/*
 * Reads text for a signed whole-number editor: readsAsValue and setText parse it the same way, so
 * the first tells whether the second will take a number or fall back to 0.
 */
#include "controls/editors/COUNTINC.h"

#include "controls/core/NumberText.h"
#include "controls/editors/ControlFactory.h"

namespace orvalis {

namespace {
const EditorIdentity identity{"SNVT_count_inc", 9, "UCPTCountINC", "UCPTCountINC_", {1305, 345}, 1, false};

const CountType constants{
    .typeMin = -32768,
    .typeMax = 32767,
    .pattern = u"+####0;-####0",
    .seeLine = " see LON :  SNVT_count_inc(9)                                                      ",
    .formatsClamped = true,
};

const ControlClass registration("COUNTINC", &createOf<COUNTINC>);
} // namespace

COUNTINC::COUNTINC(QWidget* parent) : CountEditor(identity, constants, parent) {}

// Tests the fixed-point range only, not the type's: "40000" reads as a value although typeMax is
// 32767.
bool COUNTINC::readsAsValue(const QString& text) const
{
    return readFixed(passedInNumber(text), numberLocale()).has_value();
}

bool COUNTINC::setText(const QString& newText)
{
    showNormalBack();
    // An empty text is not treated as 0: the value stays and no change is marked.
    if (newText.isEmpty())
        return false;
    const auto number = readFixed(passedInNumber(newText), numberLocale());
    if (number) {
        takeValue(number->toWhole()); // ties to even
    } else {
        // No number, or beyond the fixed-point range.
        showFormatted(0);
        showWarningBack();
        setRawValue(0);
        raiseChange(rawValue());
    }
    markChanged(QStringLiteral("Text"));
    // True for an unreadable text as well, since the value has then become 0; COUNT instead
    // refuses such a text and keeps its value.
    return true;
}

} // namespace orvalis

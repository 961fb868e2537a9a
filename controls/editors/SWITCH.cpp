#include "controls/editors/SWITCH.h"

#include "common/Twips.h"
#include "controls/core/DisplayPattern.h"
#include "controls/core/NumberText.h"
#include "controls/editors/ControlFactory.h"

namespace orvalis {

namespace {
const EditorIdentity identity{"SNVT_switch", 95, "UCPTSwitch", "UCPTSwitch_", {1305, 345}, 2, false};

constexpr char16_t ValuePattern[] = u"+##0.0";
constexpr char16_t StatePattern[] = u"0;-0";
constexpr Fixed ValueResolution = 0.5_fx;
constexpr Fixed ValueMax = 100_fx;
constexpr qint16 InvalidState = -1;

QString formatted(const DecimalNumber& n, const char16_t* pattern, const NumberLocale& locale)
{
    return formatNumber(n, QStringView(pattern), locale.decimalMark);
}

EditField::DisplayFormat displayFormat(const char16_t* pattern, const NumberLocale& (*locale)())
{
    return [pattern, locale](const QString& text) {
        const auto n = readNumber(text, locale());
        return n ? formatted(*n, pattern, locale()) : text;
    };
}

const ControlClass registration("SWITCH", &createOf<SWITCH>);
} // namespace

SWITCH::SWITCH(QWidget* parent) : PartnerEditor(identity, parent)
{
    valueField()->setMaxLength(6);
    stateField()->setMaxLength(2);
    valueField()->setDisplayFormat(displayFormat(ValuePattern, &numberLocale));
    stateField()->setDisplayFormat(displayFormat(StatePattern, &numberLocale));
    // Both fields need a text before the first validation: the validators return at once on an
    // empty field and would leave m_text empty.
    valueField()->setFieldText(QStringLiteral("0"));
    stateField()->setFieldText(QStringLiteral("0"));
    validateValue();
    validateState();
    layoutConstituents(); // the fields side by side from the start
}

void SWITCH::composeText() { m_text = valueField()->fieldText() + QLatin1Char(' ') + stateField()->fieldText(); }

QString SWITCH::rawValue() const { return QStringLiteral("%1 %2").arg(m_valueRaw).arg(m_stateRaw); }

bool SWITCH::setText(const QString& newText)
{
    if (newText.isEmpty())
        return false;
    const qsizetype blank = newText.indexOf(QLatin1Char(' '));
    // "50 1" is split into "50 " and " 1", so neither part is ever empty and both validators run
    // to their end.
    if (blank >= 0) {
        // Both parts keep the blank; the conversions ignore it.
        valueField()->setFieldText(newText.left(blank + 1));
        stateField()->setFieldText(newText.mid(blank));
    } else {
        valueField()->setFieldText(QStringLiteral("0"));
        stateField()->setFieldText(QString::number(InvalidState));
    }
    validateValue();
    validateState();
    // Raised only after both validations, so that the raw text holds the new level and the new
    // state together.
    raiseChange(rawValue());
    markChanged(QStringLiteral("Text"));
    return true;
}

bool SWITCH::readsAsValue(const QString& text) const
{
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    const NumberLocale locale = numberLocale();
    return blank >= 0 && readFixed(passedInNumber(text.left(blank)), locale) && readFixed(text.mid(blank), locale);
}

void SWITCH::validateValue()
{
    EditField* f = valueField();
    showNormalBack(f);
    if (f->fieldText().isEmpty())
        return;
    const NumberLocale locale = numberLocale();
    const auto number = readFixed(passedInNumber(f->fieldText()), locale);
    const auto snapped = number ? number->snappedTo(ValueResolution) : std::nullopt;
    Fixed value;
    if (!snapped || *snapped < Fixed()) {
        showWarningBack(f); // no number, beyond fixed point, or below 0
    } else if (*snapped > ValueMax) {
        value = ValueMax;
        showWarningBack(f);
    } else {
        value = *snapped;
    }
    const QString shown = formatted(DecimalNumber::fromFixed(value), ValuePattern, locale);
    f->setFieldText(shown);
    // The raw value of the shown text: value / 0.5.
    const Fixed back = readFixed(shown, locale).value_or(Fixed());
    m_valueRaw = qint16(Fixed::fromDouble(back.toDouble() / ValueResolution.toDouble()).value_or(Fixed()).toWhole());
    composeText();
}

void SWITCH::validateState()
{
    EditField* f = stateField();
    showNormalBack(f);
    if (f->fieldText().isEmpty())
        return;
    const NumberLocale locale = numberLocale();
    const auto number = readFixed(f->fieldText(), locale);
    // A half goes to the even neighbour: 0.5 counts as state 0, while 1.5 becomes 2 and is then
    // lowered to 1 with a warning.
    const std::optional<qint64> state = number ? std::optional<qint64>(number->toWhole()) : std::nullopt;
    qint16 shown = 0;
    // -1 is kept but shown with the warning colour, and a text that is no number is turned into
    // it. Other negative numbers become 0 and those above 1 become 1.
    if (!state || *state == InvalidState) {
        shown = InvalidState;
        showWarningBack(f);
    } else if (*state < 0) {
        shown = 0;
        showWarningBack(f);
    } else if (*state > 1) {
        shown = 1;
        showWarningBack(f);
    } else {
        shown = qint16(*state);
    }
    f->setFieldText(formatted(DecimalNumber::fromWhole(shown), StatePattern, locale));
    m_stateRaw = shown;
    composeText();
}

void SWITCH::fieldLeft(EditField* f)
{
    if (f == valueField()) {
        if (f->fieldText().isEmpty())
            f->setFieldText(formatted(DecimalNumber(), ValuePattern, numberLocale()));
        validateValue();
    } else {
        if (f->fieldText().isEmpty())
            f->setFieldText(formatted(DecimalNumber(), StatePattern, numberLocale()));
        validateState();
    }
    // Comes after the validation, because Sender carries the text that was composed there.
    raiseSender();
}

void SWITCH::updateToolTips()
{
    const QChar mark = numberLocale().decimalMark;
    valueField()->setToolTip(QLatin1String("Type Range: 0...100 Type Resolution: ") + ValueResolution.toString(mark));
    stateField()->setToolTip(QStringLiteral("Type Range: 0...1 Type Resolution: 1 Invalid Value: -1"));
}

void SWITCH::layoutConstituents()
{
    // In twips: the value field six elevenths of the width, the state field
    // three elevenths right of it; the last two elevenths stay empty.
    const float w = float(lns::pixelsToTwips(width()));
    const float h = float(lns::pixelsToTwips(height()));
    // A width of 1100 twips gives the value field 600 and the state field 300, with 200 left over.
    // The state field starts at the same pixel position at which the value field ends.
    const float valueWidth = w / 11 * 6;
    const auto px = [](float twips) { return lns::twipsToPixels(int(twips + 0.5f)); };
    valueField()->setGeometry(0, 0, px(valueWidth), px(h));
    stateField()->setGeometry(px(valueWidth), 0, px(w / 11 * 3), px(h));
}

QString SWITCH::descriptor() const
{
    return shortDescriptor(QStringLiteral(" see LON :  SNVT_switch (95)                                                    "));
}

void SWITCH::initTypeProperties()
{
    // The fields start over with their plain text; the value stays as created.
    for (EditField* f : {valueField(), stateField()}) {
        f->setTextColor(lns::Colors::Black);
        f->setFieldText(QStringLiteral("0"));
    }
}

QList<StoredProperty> SWITCH::storedProperties()
{
    // The value is not stored: a loaded editor shows +0.0 0 until its host
    // sets Text.
    QList<StoredProperty> list{storedEnabled(),   storedFont(),      storedHeight(),
                               storedWarningColor(), storedForeColor(), storedActiveColor()};
    list += storedUcpt();
    return list;
}

} // namespace orvalis

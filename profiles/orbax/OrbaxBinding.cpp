#include "OrbaxBinding.h"

namespace orbax {

namespace {

using fw::BindRecipe;
using fw::KeyForm;
using S = fw::BindStep;

// The measuring-range selectors show options 0 and 1 only, without their
// inner switch editor, before they take the property's key and format.
const BindRecipe ModeRecipe{S::CopyTag, S::CopyText, S::CopyEnabled, S::SelectorShow,
                            S::OptionTrue, S::NameKey, S::Format};

constexpr int FirstCurrentRow = 4, CurrentRows = 7;
constexpr int FirstVoltageRow = 32, VoltageRows = 5;
constexpr int Inputs = 4;

// A row of each of the four current (voltage) inputs, from its offset within
// the input's rows, onto four consecutive elements of an editor array.
fw::Binding currentInputs(int rowOffset, const char* array, int firstElement,
                          const BindRecipe& recipe = fw::Recipe::Property)
{
    return fw::bindRows(FirstCurrentRow + rowOffset, CurrentRows, Inputs, QString::fromLatin1(array), firstElement,
                        recipe, KeyForm::Full);
}

fw::Binding voltageInputs(int rowOffset, const char* array, int firstElement)
{
    return fw::bindRows(FirstVoltageRow + rowOffset, VoltageRows, Inputs, QString::fromLatin1(array), firstElement,
                        fw::Recipe::Property, KeyForm::Full);
}

} // namespace

const QVector<fw::Binding>& bindings()
{
    static const QVector<fw::Binding> list{
        // The node's maximum send time goes into files under its bare name.
        fw::bindRow(3, QStringLiteral("TIMESEC1"), 0, fw::Recipe::Property, KeyForm::Bare),
        currentInputs(1, "LEVPERCENT1", 0),               // SCPTsndDelta
        currentInputs(2, "TIMESEC1", 1),                  // SCPTminSendTime
        currentInputs(3, "SHAPE_SWITCH_4x1", 0, ModeRecipe), // UCPTMode
        currentInputs(6, "LEVPERCENT1", 4),               // SCPTmaxSetpoint
        voltageInputs(1, "LEVPERCENT1", 8),               // SCPTsndDelta
        voltageInputs(2, "TIMESEC1", 5),                  // SCPTminSendTime
        voltageInputs(4, "LEVPERCENT1", 12),              // SCPTmaxSetpoint
    };
    return list;
}

} // namespace orbax

#include "ZeltraBinding.h"

#include "profiles/shared/BindRecipes.h"

namespace zeltra {

namespace {

using fw::BindRecipe;
using fw::KeyForm;
using S = fw::BindStep;

// The fixed-value selectors: value before row index, the UCPT_Option False
// they have on the window, then shown with options 0 and 1.
const BindRecipe FixedValueRecipe{S::CopyText, S::CopyTag, S::CopyEnabled, S::SelectorShow};

fw::Binding variables(int firstRow, int rowStep, const char* array, int firstElement, const BindRecipe& recipe)
{
    return fw::bindRows(firstRow, rowStep, 2, QString::fromLatin1(array), firstElement, recipe, KeyForm::None,
                        false);
}

fw::Binding properties(int firstRow, int rowStep, const char* array, int firstElement)
{
    return fw::bindRows(firstRow, rowStep, 2, QString::fromLatin1(array), firstElement, fw::Recipe::Property,
                        KeyForm::Full);
}

} // namespace

const QVector<fw::Binding>& bindings()
{
    static const QVector<fw::Binding> list{
        // The node's maximum send time goes into files under its bare name.
        fw::bindRow(3, QStringLiteral("TIMESEC1"), 0, fw::Recipe::Property, KeyForm::Bare),
        variables(4, 1, "SHAPE_SWITCH_4x1", 0, profiles::recipe::SwitchVariable),  // nviDOut1, nviDOut2
        variables(8, 1, "LEVPERCENT1", 0, profiles::recipe::InputVariable),        // nviAOut1, nviAOut2
        variables(10, 2, "SHAPE_SWITCH_4x1", 2, FixedValueRecipe), // nviAOutFixed1, nviAOutFixed2
        properties(11, 2, "LEVPERCENT1", 2),                       // SCPTmaxSetpoint of the fixed values
        properties(15, 3, "LEVPERCENT1", 4),                       // SCPTsndDelta
        properties(16, 3, "TIMESEC1", 1),                          // SCPTminSendTime
    };
    return list;
}

} // namespace zeltra

#include "HelvikBinding.h"

#include "profiles/shared/BindRecipes.h"

namespace helvik {

namespace {

fw::Binding property(int firstRow, int rowStep, int count, const char* array, int firstIndex)
{
    return fw::bindRows(firstRow, rowStep, count, QString::fromLatin1(array), firstIndex, fw::Recipe::Property);
}

fw::Binding switchInputs(int firstRow, int firstIndex)
{
    return fw::bindRows(firstRow, 1, 2, QStringLiteral("SHAPE_SWITCH_4x1"), firstIndex,
                        profiles::recipe::SwitchVariable, fw::KeyForm::None, false);
}

} // namespace

const QVector<fw::Binding>& bindings()
{
    static const QVector<fw::Binding> list{
        fw::bindRow(3, QStringLiteral("TIMESEC1"), 0, fw::Recipe::Property, fw::KeyForm::Bare),   // SCPTmaxSendTime
        property(5, 3, 4, "TIMESEC1", 1),                // SCPTminSendTime of the inputs
        property(6, 3, 4, "SHAPE_LEVDISC_ON_OFF1", 0),   // SCPTinvrtOut of the inputs
        switchInputs(17, 0),                             // nviDOut1, nviDOut2
        property(20, 2, 2, "TIMESEC1", 5),               // SCPTdelayTime of the output feedbacks
        switchInputs(23, 2),                             // nviValue1, nviValue2
        property(26, 2, 2, "TIMESEC1", 7),               // SCPTdelayTime of the relay feedbacks
    };
    return list;
}

} // namespace helvik

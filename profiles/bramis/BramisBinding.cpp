#include "BramisBinding.h"

namespace bramis {

namespace {

using S = fw::BindStep;

// A relay input: the selector's two options shown before it becomes a
// configuration value with the input NV's key and type.
const fw::BindRecipe RelayInput{S::CopyTag,    S::CopyText, S::CopyEnabled, S::SelectorShow,
                                S::OptionTrue, S::NameKey,  S::Format};

fw::Binding property(int firstRow, int rowStep, int count, const char* array, int firstIndex)
{
    return fw::bindRows(firstRow, rowStep, count, QString::fromLatin1(array), firstIndex, fw::Recipe::Property);
}

} // namespace

const QVector<fw::Binding>& bindings()
{
    static const QVector<fw::Binding> list{
        property(3, 0, 1, "TIMESEC1", 0),                 // SCPTmaxSendTime
        property(5, 3, 4, "TIMESEC1", 1),                 // SCPTminSendTime of the inputs
        property(6, 3, 4, "SHAPE_LEVDISC_ON_OFF1", 0),    // SCPTinvrtOut of the inputs
        fw::bindRows(17, 5, 2, QStringLiteral("SHAPE_SWITCH_4x1"), 0, RelayInput),   // nviValue1, nviValue2
        property(19, 5, 2, "TIMESEC1", 5),                // SCPTdelayTime of the relay feedbacks
    };
    return list;
}

} // namespace bramis

/*
 * Ties table rows to the elements of the editor arrays that the pages place.
 */
#include "FenrikBinding.h"

#include "profiles/shared/BindRecipes.h"

namespace fenrik {

namespace {

// Rows 0 to 6 come before the channels; these three numbers must follow the table.
constexpr int FirstChannelRow = 7;
constexpr int ChannelRows = 5;
constexpr int Channels = 4;

// Binds one row of each channel to consecutive elements. Offset 3 with first index 1 pairs rows
// 10, 15, 20 and 25 with TIMESEC1 elements 1 to 4; element 0 serves row 3.
fw::Binding perChannel(int rowOffset, const char* array, int firstIndex, const fw::BindRecipe& recipe,
                       fw::KeyForm key, bool registered)
{
    return fw::bindRows(FirstChannelRow + rowOffset, ChannelRows, Channels, QString::fromLatin1(array), firstIndex,
                        recipe, key, registered);
}

} // namespace

const QVector<fw::Binding>& bindings()
{
    static const QVector<fw::Binding> list{
        fw::bindRow(3, QStringLiteral("TIMESEC1"), 0, fw::Recipe::Property, fw::KeyForm::Bare),   // SCPTmaxSendTime
        // nviValue_n: not in configuration files
        perChannel(0, "SHAPE_SWITCH_4x1", 0, profiles::recipe::SwitchVariable, fw::KeyForm::None, false),
        perChannel(2, "SHAPE_LEVDISC_ON_OFF1", 0, fw::Recipe::Property, fw::KeyForm::Full, true),   // SCPTinvrtOut
        perChannel(3, "TIMESEC1", 1, fw::Recipe::Property, fw::KeyForm::Full, true),                // SCPTdelayTime
    };
    return list;
}

} // namespace fenrik

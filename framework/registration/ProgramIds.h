#pragma once
#include <QString>
#include <optional>

namespace fw {

// The model numbers (last two hexadecimal digits of a program ID) a plug-in
// serves, from its profile: 00 to 0A for most, 80 to 8A for the meter interface.
struct ModelRange {
    int first = 0x00;
    int last = 0x0A;
    bool contains(int model) const { return model >= first && model <= last; }
};
ModelRange profileModelRange();

// The first 14 characters: the device family.
QString familyHead(const QString& programId);
// The family head followed by the model as two upper-case hexadecimal digits.
QString familyProgramId(const QString& head, int model);
// The model number of a program ID: its last two characters read as
// hexadecimal; nothing when they are not two hexadecimal digits.
std::optional<int> programIdModel(const QString& programId);

// Whether an interface file's program ID belongs to the family of the wanted
// one: the same first 14 characters, the file's as written and the wanted
// ID's upper-cased (so lower-case digits in a file never match), and a model,
// its last two digits read as hexadecimal, that is the wanted one or lies in
// the plug-in's range.
bool belongsToFamily(const QString& fileProgramId, const QString& wantedProgramId, ModelRange range);

} // namespace fw

/*
 * Splits program IDs into a 14-character family head and a two-digit model, and decides on these
 * parts whether a file's ID fits a wanted one.
 */
#include "framework/registration/ProgramIds.h"

#include "framework/ActiveProfile.h"
#include "framework/registration/HexText.h"

namespace fw {

ModelRange profileModelRange()
{
    const ProfileConstants& c = profileConstants();
    return ModelRange{c.modelFirst, c.modelLast};
}

QString familyHead(const QString& programId)
{
    return programId.left(14);
}

QString familyProgramId(const QString& head, int model)
{
    return head + LongToHex(model, 2);
}

std::optional<int> programIdModel(const QString& programId)
{
    if (programId.size() < 2)
        return std::nullopt;
    bool ok = false;
    const QString digits = programId.right(2);
    const int model = digits.toInt(&ok, 16);
    // toInt also accepts signs and blanks, so "+5" would otherwise pass as model 5.
    if (!ok || digits.contains(QLatin1Char('+')) || digits.contains(QLatin1Char('-')) || digits.contains(QLatin1Char(' ')))
        return std::nullopt;
    return model;
}

bool belongsToFamily(const QString& fileProgramId, const QString& wantedProgramId, ModelRange range)
{
    const QString wanted = wantedProgramId.toUpper();
    if (fileProgramId.size() != 16 || familyHead(fileProgramId) != familyHead(wanted))
        return false;
    const std::optional<int> model = programIdModel(fileProgramId);
    if (!model)
        return false;
    // An unreadable wanted model becomes -1, which no parsed model (0 to 255) equals; the range
    // alone then decides.
    return *model == programIdModel(wanted).value_or(-1) || range.contains(*model);
}

} // namespace fw

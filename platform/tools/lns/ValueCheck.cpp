#include "ValueCheck.h"

#include "platform/objectserver/Names.h"
#include "platform/objectserver/ValueText.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace lnstool {

namespace {

// The characters a string type holds, where the type is known.
int stringCapacity(const QString& typeName)
{
    if (typeName.compare(QLatin1String("SNVT_str_asc"), Qt::CaseInsensitive) == 0)
        return 30;   // 31 bytes with the terminating NUL
    return -1;
}

// A token that reads as a number: a sign, digits with a decimal point, an
// exponent; or one of the words a number parser takes for the values that
// are no numbers.
bool looksLikeNumber(const QString& token)
{
    static const QRegularExpression number(
        QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$|^[+-]?(nan|inf|infinity)$"),
        QRegularExpression::CaseInsensitiveOption);
    return number.match(token).hasMatch();
}

} // namespace

QString valueProblem(const QString& value, const QString& typeName)
{
    for (QChar c : value)
        if (lns::breaksALine(c.unicode()))
            return QStringLiteral("the value '%1' holds a control character").arg(lns::printableText(value));
    if (const int capacity = stringCapacity(typeName); capacity >= 0 && value.size() > capacity)
        return QStringLiteral("the value has %1 characters; a %2 holds at most %3")
            .arg(value.size())
            .arg(typeName)
            .arg(capacity);
    if (!lns::typeCarriesNumbers(typeName))
        return QString();
    // Number tokens in the stored form (a decimal point, whatever the locale).
    for (const QString& token : lns::storedValueText(value).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!looksLikeNumber(token))
            continue;
        const QString shownToken = token.size() > 40 ? token.left(20) + QStringLiteral("...") : token;
        if (token.size() > MaxNumberLength)
            return QStringLiteral("the number '%1' has %2 characters; a device's number has at most %3")
                .arg(shownToken)
                .arg(token.size())
                .arg(MaxNumberLength);
        bool ok = false;
        const double number = QLocale::c().toDouble(token, &ok);
        if (!ok || !std::isfinite(number))
            return QStringLiteral("'%1' is not a finite number").arg(shownToken);
    }
    return QString();
}

} // namespace lnstool

#include "ValueCheck.h"

#include "platform/objectserver/DeviceDescription.h"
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

// A token written as a number: a sign, digits with a decimal point, an exponent.
bool isNumberText(const QString& token)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    return number.match(token).hasMatch();
}

// One of the words a number parser takes for the values that are no numbers.
bool isNoNumberWord(const QString& token)
{
    static const QRegularExpression word(QStringLiteral("^[+-]?(nan|inf|infinity)$"),
                                         QRegularExpression::CaseInsensitiveOption);
    return word.match(token).hasMatch();
}

} // namespace

QString valueProblem(const QString& value, const QString& typeName)
{
    if (const QString bad = lns::valueCharactersProblem(value); !bad.isEmpty())
        return bad;
    if (const int capacity = stringCapacity(typeName); capacity >= 0 && value.size() > capacity)
        return QStringLiteral("the value has %1 characters; a %2 holds at most %3")
            .arg(value.size())
            .arg(typeName)
            .arg(capacity);
    if (!lns::typeCarriesNumbers(typeName))
        return QString();
    // Number tokens in the stored form (a decimal point, whatever the locale).
    for (const QString& token : lns::storedValueText(value).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const bool numberText = isNumberText(token);
        if (!numberText && !isNoNumberWord(token))
            continue;
        const QString shownToken = token.size() > 40 ? token.left(20) + QStringLiteral("...") : token;
        if (token.size() > MaxNumberLength)
            return QStringLiteral("the number '%1' has %2 characters; a device's number has at most %3")
                .arg(shownToken)
                .arg(token.size())
                .arg(MaxNumberLength);
        bool ok = false;
        const double number = QLocale::c().toDouble(token, &ok);
        // Digits that the parser refuses with 0 as their value are a number
        // too close to zero for a double: a number, out of range.
        if (numberText && !ok && number == 0.0)
            return QStringLiteral("the number '%1' is out of range: it is nearer to zero than any number of a device")
                .arg(shownToken);
        if (!ok || !std::isfinite(number))
            return QStringLiteral("'%1' is not a finite number").arg(shownToken);
    }
    return QString();
}

} // namespace lnstool

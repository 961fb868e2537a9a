#pragma once
#include <QChar>
#include <QString>

namespace orvalis {

// The two marks of the user's number format that the editors care about.
// Passed in explicitly, so the number functions hold no global state; the
// editors take it from the system locale (common/Locale.h) at each call.
struct NumberLocale {
    QChar decimalMark = QLatin1Char('.');
    QString groupMark = QStringLiteral(","); // empty: the locale does not group

    static NumberLocale point() { return {}; }                                          // "." and ","
    static NumberLocale comma() { return {QLatin1Char(','), QStringLiteral(".")}; }     // "," and "."
};

} // namespace orvalis

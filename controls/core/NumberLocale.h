#pragma once
#include <QChar>
#include <QString>

namespace orvalis {

// The two marks of the user's number format that the editors care about.
// Passed in explicitly, so the number functions hold no global state; the
// controls take it from the system locale at each call (userNumberLocale).
struct NumberLocale {
    QChar decimalMark = QLatin1Char('.');
    QString groupMark = QStringLiteral(","); // empty: the locale does not group

    static NumberLocale point() { return {}; }                                          // "." and ","
    static NumberLocale comma() { return {QLatin1Char(','), QStringLiteral(".")}; }     // "," and "."
    // The marks of the given characters; a null grouping mark means none.
    // Asked for at every read and write of an editor: the pair last asked
    // for is kept (one per thread), so its texts are neither built nor copied
    // while the marks stay. The reference holds until the thread's next call
    // with other marks: keep a copy across such a call.
    static const NumberLocale& of(QChar decimalMark, QChar groupMark);
};

} // namespace orvalis

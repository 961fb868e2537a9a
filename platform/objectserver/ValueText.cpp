#include "platform/objectserver/ValueText.h"

#include "common/Locale.h"

namespace lns {

namespace {

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Where the decimal mark of a number token lies: a sign, digits, the mark,
// digits, and an exponent ("E", a sign, digits). -1 when the token is no
// such number.
qsizetype markOfNumber(QStringView token, QChar mark)
{
    qsizetype i = 0;
    const qsizetype n = token.size();
    auto digits = [&] {
        const qsizetype from = i;
        while (i < n && isDigit(token[i]))
            ++i;
        return i > from;
    };
    if (i < n && (token[i] == u'+' || token[i] == u'-'))
        ++i;
    if (!digits() || i >= n || token[i] != mark)
        return -1;
    const qsizetype at = i++;
    if (!digits())
        return -1;
    if (i < n && (token[i] == u'E' || token[i] == u'e')) {
        ++i;
        if (i < n && (token[i] == u'+' || token[i] == u'-'))
            ++i;
        if (!digits())
            return -1;
    }
    return i == n ? at : -1;
}

// Every blank-separated number token whose decimal mark is `from` gets `to`;
// the blanks and all other tokens stay exactly as they are.
QString swapMarks(const QString& text, QChar from, QChar to)
{
    if (from == to)
        return text;
    QString result = text;
    qsizetype start = 0;
    while (start < result.size()) {
        if (result[start] == u' ') {
            ++start;
            continue;
        }
        qsizetype end = result.indexOf(u' ', start);
        if (end < 0)
            end = result.size();
        const qsizetype at = markOfNumber(QStringView(result).sliced(start, end - start), from);
        if (at >= 0)
            result[start + at] = to;
        start = end;
    }
    return result;
}

} // namespace

QString localValueText(const QString& stored, QChar mark) { return swapMarks(stored, u'.', mark); }

QString storedValueText(const QString& local, QChar mark) { return swapMarks(local, mark, u'.'); }

QString localValueText(const QString& stored) { return localValueText(stored, systemLocale().decimalMark); }

QString storedValueText(const QString& local) { return storedValueText(local, systemLocale().decimalMark); }

bool typeCarriesNumbers(const QString& typeName)
{
    return !typeName.startsWith(QLatin1String("SNVT_str"), Qt::CaseInsensitive);
}

} // namespace lns

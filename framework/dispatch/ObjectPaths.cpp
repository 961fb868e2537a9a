/*
 * Splits a director's object name into parts kept in ProcessState and hands them out by position,
 * so SplitObjectPath must run before ObjectPathElement.
 */
#include "framework/dispatch/ObjectPaths.h"

#include "framework/ProcessState.h"

namespace fw {

namespace {

// Blanks only, as a Basic Trim removes them; tabs and line ends stay.
QString trimBlanks(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == QLatin1Char(' '))
        ++begin;
    while (end > begin && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}

} // namespace

QString SplitAtFirst(const QString& text, QChar separator, QString& rest)
{
    const qsizetype p = text.indexOf(separator);
    if (p < 0) {
        rest.clear();
        return text;
    }
    rest = trimBlanks(text.mid(p + 1));
    return text.left(p);
}

int SplitObjectPath(const QString& objectName)
{
    QStringList& parts = processState().ObjectPathParts;
    parts.clear();
    QString text = objectName;
    for (;;) {
        QString rest;
        // "A / B//C" gives "A " (the blank before the separator stays), then "B"; the next head is
        // empty, so the result is 2 and "C" is dropped.
        const QString head = SplitAtFirst(text, QLatin1Char('/'), rest);
        if (head.isEmpty())
            break;
        parts.append(head);
        text = rest;
    }
    return int(parts.size());
}

QString ObjectPathElement(int n, bool strip)
{
    const QStringList& parts = processState().ObjectPathParts;
    // Lets callers ask for n - 1 or n - 2 on a short path and get an empty text.
    if (n <= 0 || n > parts.size())
        return QString();
    const QString& part = parts[n - 1];
    if (!strip)
        return part;
    QString rest;
    SplitAtFirst(part, QLatin1Char(':'), rest);
    // "Device:Pump" gives "Pump", while "Pump" and "Pump:" come back whole.
    return rest.isEmpty() ? part : rest;
}

} // namespace fw

/*
 * Checks names and makes text fit to quote in a message. Both jobs share one character test, so
 * whatever makes nameProblem refuse a name is escaped by printableText when the reason quotes it.
 */
#include "platform/objectserver/Names.h"

namespace lns {

bool breaksALine(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

// Backslashes are copied unchanged, so the result is for reading and cannot be parsed back.
QString printableText(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A valid pair is copied whole and the index moves past its second half; taken singly,
        // each half would be escaped as a stray surrogate.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            shown += c;
            shown += text[++i];
        } else if (c == u'\n') {
            shown += QLatin1String("\\n");
        } else if (c == u'\r') {
            shown += QLatin1String("\\r");
        } else if (c == u'\t') {
            shown += QLatin1String("\\t");
        } else if (breaksALine(c.unicode()) || c.isSurrogate()) {
            const bool byte = c.unicode() < 0x100;
            shown += (byte ? QLatin1String("\\x") : QLatin1String("\\u"))
                   + QString::number(c.unicode(), 16).toUpper().rightJustified(byte ? 2 : 4, u'0');
        } else {
            shown += c;
        }
    }
    return shown;
}

QString nameProblem(const QString& name, const QString& what)
{
    if (!name.isValidUtf16() || name.contains(QChar::ReplacementCharacter))
        return QStringLiteral("the %1 name '%2' is not valid text").arg(what, printableText(name));
    for (QChar c : name)
        if (breaksALine(c.unicode()))
            return QStringLiteral("the %1 name '%2' holds a control character").arg(what, printableText(name));
    return QString();
}

} // namespace lns

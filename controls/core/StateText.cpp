/*
 * Converts between a 16-bit state and its text, where bit i has its flag at index 2i and the
 * characters between are skipped on reading. A state must be complete to be read, whereas a mask
 * is read as far as it is valid.
 */
#include "controls/core/StateText.h"

namespace orvalis {

QString trimmedStateText(const QString& text) { return text.trimmed().left(StateTextLength); }

std::optional<quint16> readStateFlags(const QString& trimmed)
{
    quint16 bits = 0;
    for (int i = 0; i < StateBits; ++i) {
        const int at = 2 * i;
        if (at >= trimmed.size())
            return std::nullopt;
        const QChar flag = trimmed.at(at);
        // A 1 at index 4 sets bit 2, which adds 4 to the result.
        if (flag == QLatin1Char('1'))
            bits |= quint16(1u << i);
        else if (flag != QLatin1Char('0'))
            return std::nullopt;
    }
    return bits;
}

QString stateTextOf(quint16 bits)
{
    QString text;
    for (int i = 0; i < StateBits; ++i) {
        text += QLatin1Char((bits >> i) & 1u ? '1' : '0');
        text += QLatin1Char(',');
    }
    return text;
}

QString emptyStateText() { return stateTextOf(0).chopped(1); }

QList<bool> readStateMask(const QString& mask)
{
    QList<bool> editable;
    for (int i = 0; i < StateBits; ++i) {
        const int at = 2 * i;
        // The size test must come first, because at() needs a valid index.
        if (at >= mask.size() || mask.at(at) < QLatin1Char('0') || mask.at(at) > QLatin1Char('9'))
            break;
        editable.append(mask.at(at) == QLatin1Char('1'));
    }
    return editable;
}

} // namespace orvalis

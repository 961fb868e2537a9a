/*
 * Turns per-channel row templates into literal rows by replacing the channel placeholders in all
 * six texts of each row.
 */
#include "framework/engine/NvCpTable.h"

#include <QRegularExpression>

namespace fw {

QString expandChannelText(const char* pattern, int channel)
{
    // Group 1 is the number added, group 2 the number subtracted, and both may be absent. For
    // channel 3, "{200+n}" gives 203 and "{n-1}" gives 2; braces of any other form stay as text.
    static const QRegularExpression placeholder(QStringLiteral("\\{(?:(-?\\d+)\\+)?n(?:-(\\d+))?\\}"));
    const QString text = QString::fromUtf8(pattern);
    QString out;
    qsizetype last = 0;
    auto it = placeholder.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        out += text.mid(last, m.capturedStart() - last);
        const int add = m.captured(1).isEmpty() ? 0 : m.captured(1).toInt();
        const int sub = m.captured(2).isEmpty() ? 0 : m.captured(2).toInt();
        out += QString::number(add + channel - sub);
        last = m.capturedEnd();
    }
    // Copies the tail after the last placeholder, or the whole pattern when it has none.
    out += text.mid(last);
    return out;
}

RowSpec expandRow(const RowTemplate& row, int channel)
{
    return RowSpec{expandChannelText(row.Name, channel),    expandChannelText(row.Kind, channel),
                   expandChannelText(row.Group, channel),   expandChannelText(row.Address, channel),
                   expandChannelText(row.TypeName, channel), expandChannelText(row.Owner, channel)};
}

void appendChannels(QVector<RowSpec>& rows, const QVector<RowTemplate>& perChannel, int first, int last)
{
    // Both ends are included; first greater than last appends nothing.
    for (int n = first; n <= last; ++n)
        for (const RowTemplate& row : perChannel)
            rows << expandRow(row, n);
}

} // namespace fw

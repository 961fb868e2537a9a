#include "store/ConfigText.h"

namespace pelmark {

namespace {

constexpr QStringView AllMarkers[] = {marker::Device, marker::Descriptor, marker::Name, marker::Format,
                                      marker::Value};

qsizetype skipBlanks(QStringView text, qsizetype pos)
{
    while (pos < text.size() && text[pos] == u' ')
        ++pos;
    return pos;
}

// Finds the next field enclosed by `mark` from `pos` on: the text after the
// first marker, without its leading blanks, up to the second marker. On
// success `pos` moves past the closing marker.
std::optional<QStringView> takeField(QStringView text, qsizetype& pos, QStringView mark)
{
    const qsizetype open = text.indexOf(mark, pos);
    if (open < 0)
        return std::nullopt;
    const qsizetype start = skipBlanks(text, open + mark.size());
    const qsizetype close = text.indexOf(mark, start);
    if (close < 0)
        return std::nullopt;
    pos = close + mark.size();
    return text.sliced(start, close - start);
}

} // namespace

void appendLine(QString& text, QStringView mark, QStringView field)
{
    text += mark;
    text += field;
    text += mark;
    text += LineBreak;
}

bool fitsConfigText(QStringView field)
{
    if (field.contains(u'"'))
        return false;
    for (QStringView m : AllMarkers)
        if (field.contains(m))
            return false;
    return true;
}

QString ReadDeviceId(QStringView text)
{
    qsizetype pos = 0;
    const auto id = takeField(text, pos, marker::Device);
    return id ? id->toString() : QString();
}

std::optional<int> ParseEntries(QStringView text, UcptEntries& entries)
{
    qsizetype pos = 0;
    for (;;) {
        const auto name = takeField(text, pos, marker::Name);
        if (!name)
            break;
        const auto format = takeField(text, pos, marker::Format);
        if (!format)
            break;
        const auto value = takeField(text, pos, marker::Value);
        if (!value)
            break;
        const cUCPT entry{name->toString(), format->toString(), value->toString()};
        if (!entries.add(entry.Caption, entry))
            return std::nullopt;
    }
    return int(entries.size());
}

} // namespace pelmark

#include "store/ConfigText.h"

#include <algorithm>
#include <span>
#include <utility>

namespace pelmark {

namespace {

qsizetype skipBlanks(QStringView text, qsizetype pos)
{
    while (pos < text.size() && text[pos] == u' ')
        ++pos;
    return pos;
}

qsizetype lineEnd(QStringView text, qsizetype pos)
{
    const qsizetype cr = text.indexOf(u'\r', pos);
    const qsizetype lf = text.indexOf(u'\n', pos);
    if (cr < 0)
        return lf < 0 ? text.size() : lf;
    return lf < 0 ? cr : std::min(cr, lf);
}

// The closing marker of a field that starts at `start`. The store writes
// every field on a line of its own, so on the field's line the closing marker
// is the one that ends the line or is followed directly by the marker of what
// comes next (entries joined on one line); a field text holding the marker or
// part of it ("12%4" before "%4%") thus never ends the field early. A field
// whose line holds no such marker (a field of several lines) ends at the
// marker's next occurrence. -1 when there is none.
qsizetype closingMarker(QStringView text, qsizetype start, QStringView mark, std::span<const QStringView> next)
{
    const qsizetype end = lineEnd(text, start);
    for (qsizetype at = text.indexOf(mark, start); at >= 0 && at + mark.size() <= end;
         at = text.indexOf(mark, at + 1)) {
        const QStringView after = text.sliced(at + mark.size());
        if (at + mark.size() == end)
            return at;
        for (QStringView n : next)
            if (after.startsWith(n))
                return at;
    }
    return text.indexOf(mark, start);
}

// The closing marker of a descriptor, a text of several lines: the first
// occurrence that ends a line followed by the name line (or ends the text);
// otherwise the next occurrence.
qsizetype closingDescriptor(QStringView text, qsizetype start)
{
    const QStringView mark = marker::Descriptor;
    for (qsizetype at = text.indexOf(mark, start); at >= 0; at = text.indexOf(mark, at + 1)) {
        QStringView after = text.sliced(at + mark.size());
        if (after.startsWith(u"\r\n"))
            after = after.sliced(2);
        else if (after.startsWith(u'\n'))
            after = after.sliced(1);
        if (after.isEmpty() || after.startsWith(marker::Name))
            return at;
    }
    return text.indexOf(mark, start);
}

// The markers that may follow each field directly, for closingMarker.
std::span<const QStringView> followers(QStringView mark)
{
    static constexpr QStringView afterName[] = {marker::Format};
    static constexpr QStringView afterFormat[] = {marker::Value};
    static constexpr QStringView afterValue[] = {marker::Descriptor, marker::Name};
    if (mark == marker::Name)
        return afterName;
    if (mark == marker::Format)
        return afterFormat;
    return afterValue;
}

// The field enclosed by `mark` whose opening marker is at `open`; on success
// `pos` moves past its closing marker.
std::optional<QStringView> takeField(QStringView text, qsizetype open, qsizetype& pos, QStringView mark)
{
    const qsizetype start = open + mark.size();
    const qsizetype close = closingMarker(text, start, mark, followers(mark));
    if (close < 0)
        return std::nullopt;
    pos = close + mark.size();
    return text.sliced(start, close - start);
}

std::optional<QStringView> nextField(QStringView text, qsizetype& pos, QStringView mark)
{
    const qsizetype open = text.indexOf(mark, pos);
    if (open < 0)
        return std::nullopt;
    return takeField(text, open, pos, mark);
}

// The next name marker from `pos` on, stepping over the device line and the
// descriptors (written for a human reader, never read), so that a marker
// inside them (a descriptor "2" makes "%1%2%1%") never starts an entry.
qsizetype nextEntry(QStringView text, qsizetype pos)
{
    for (;;) {
        const qsizetype name = text.indexOf(marker::Name, pos);
        // Only a marker that starts before that name marker (it may overlap
        // it) can step over it, so each search ends there and a parse stays
        // linear in the text.
        const qsizetype limit = name < 0 ? text.size() : std::min(text.size(), name + marker::Name.size() - 1);
        const QStringView before = text.sliced(pos, limit - pos);
        const qsizetype descriptor = before.indexOf(marker::Descriptor);
        const qsizetype device = before.indexOf(marker::Device);
        if (descriptor < 0 && device < 0)
            return name;
        const bool isDevice = descriptor < 0 || (device >= 0 && device < descriptor);
        const QStringView mark = isDevice ? marker::Device : marker::Descriptor;
        const qsizetype start = pos + (isDevice ? device : descriptor) + mark.size();
        // The device identification closes at its next marker, as ReadDeviceId reads it.
        const qsizetype close = isDevice ? text.indexOf(mark, start) : closingDescriptor(text, start);
        if (close < 0)
            return -1;
        pos = close + mark.size();
    }
}

} // namespace

void appendLine(QString& text, QStringView mark, QStringView field)
{
    text += mark;
    text += field;
    text += mark;
    text += LineBreak;
}

QString ReadDeviceId(QStringView text)
{
    const qsizetype open = text.indexOf(marker::Device);
    if (open < 0)
        return QString();
    const qsizetype start = skipBlanks(text, open + marker::Device.size());
    const qsizetype close = text.indexOf(marker::Device, start);
    return close < 0 ? QString() : text.sliced(start, close - start).toString();
}

std::optional<int> ParseEntries(QStringView text, UcptEntries& entries)
{
    qsizetype pos = 0;
    for (;;) {
        const qsizetype open = nextEntry(text, pos);
        if (open < 0)
            break;
        const auto name = takeField(text, open, pos, marker::Name);
        if (!name)
            break;
        const auto format = nextField(text, pos, marker::Format);
        if (!format)
            break;
        const auto value = nextField(text, pos, marker::Value);
        if (!value)
            break;
        const cUCPT entry{name->toString(), format->toString(), value->toString()};
        if (!entries.add(entry.Caption, entry))
            return std::nullopt;
    }
    return int(entries.size());
}

} // namespace pelmark

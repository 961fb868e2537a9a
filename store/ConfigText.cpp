#include "store/ConfigText.h"

#include <functional>
#include <limits>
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

// The first position at or after a given one that a search finds, kept: a
// later question from a position between the one asked and the answer gets
// the same answer without a search. The parse asks each search from
// positions that only grow, so each one scans every part of the text at most
// once and a parse stays linear in the text, whatever markers it holds.
class ForwardSearch {
public:
    explicit ForwardSearch(std::function<qsizetype(qsizetype)> search) : m_search(std::move(search)) {}

    // -1 when there is none.
    qsizetype from(qsizetype pos)
    {
        if (pos < m_asked || (m_found >= 0 && pos > m_found)) {
            m_asked = pos;
            m_found = m_search(pos);
        }
        return m_found;
    }

private:
    std::function<qsizetype(qsizetype)> m_search;
    qsizetype m_asked = std::numeric_limits<qsizetype>::max();
    qsizetype m_found = -1;
};

// The first occurrence of `mark` at or after `pos` for which `closes` holds.
template <typename Closes>
qsizetype findMarker(QStringView text, QStringView mark, qsizetype pos, Closes closes)
{
    qsizetype at = text.indexOf(mark, pos);
    while (at >= 0 && !closes(at))
        at = text.indexOf(mark, at + 1);
    return at;
}

// The markers that may follow each field directly.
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

// The searches of one parse over one text.
class EntryReader {
public:
    explicit EntryReader(QStringView text) : m_text(text) {}

    // The next name marker from `pos` on, stepping over the device line and
    // the descriptors (written for a human reader, never read), so that a
    // marker inside them (a descriptor "2" makes "%1%2%1%") never starts an
    // entry.
    qsizetype nextEntry(qsizetype pos)
    {
        for (;;) {
            const qsizetype name = m_name.occurrence.from(pos);
            // Only a marker that starts before that name marker (it may
            // overlap it) can step over it.
            const qsizetype limit = name < 0 ? m_text.size() : name + marker::Name.size() - 1;
            const auto before = [limit](qsizetype at, QStringView mark) {
                return at >= 0 && at + mark.size() <= limit ? at : -1;
            };
            const qsizetype descriptor = before(m_descriptor.from(pos), marker::Descriptor);
            const qsizetype device = before(m_device.from(pos), marker::Device);
            if (descriptor < 0 && device < 0)
                return name;
            const bool isDevice = descriptor < 0 || (device >= 0 && device < descriptor);
            const QStringView mark = isDevice ? marker::Device : marker::Descriptor;
            const qsizetype start = (isDevice ? device : descriptor) + mark.size();
            // The device identification closes at its next marker, as ReadDeviceId reads it.
            const qsizetype close = isDevice ? m_device.from(start) : closingDescriptor(start);
            if (close < 0)
                return -1;
            pos = close + mark.size();
        }
    }

    // The field enclosed by `mark` whose opening marker is at `open`; on
    // success `pos` moves past its closing marker.
    std::optional<QStringView> takeField(qsizetype open, qsizetype& pos, QStringView mark)
    {
        const qsizetype start = open + mark.size();
        const qsizetype close = closingMarker(start, field(mark));
        if (close < 0)
            return std::nullopt;
        pos = close + mark.size();
        return m_text.sliced(start, close - start);
    }

    std::optional<QStringView> nextField(qsizetype& pos, QStringView mark)
    {
        const qsizetype open = field(mark).occurrence.from(pos);
        if (open < 0)
            return std::nullopt;
        return takeField(open, pos, mark);
    }

private:
    // The searches for the marker of one field: any occurrence, and one
    // that ends the field's line or is followed directly by the marker of
    // what comes next.
    struct FieldMarker {
        FieldMarker(QStringView text, QStringView mark)
            : mark(mark)
            , occurrence([text, mark](qsizetype pos) { return text.indexOf(mark, pos); })
            , closing([text, mark](qsizetype pos) {
                return findMarker(text, mark, pos, [text, mark](qsizetype at) {
                    const QStringView after = text.sliced(at + mark.size());
                    if (after.isEmpty() || after.front() == u'\r' || after.front() == u'\n')
                        return true;
                    for (QStringView n : followers(mark))
                        if (after.startsWith(n))
                            return true;
                    return false;
                });
            })
        {
        }
        QStringView mark;
        ForwardSearch occurrence;
        ForwardSearch closing;
    };

    FieldMarker& field(QStringView mark)
    {
        if (mark == marker::Name)
            return m_name;
        return mark == marker::Format ? m_format : m_value;
    }

    // The closing marker of a field that starts at `start`. The store writes
    // every field on a line of its own, so on the field's line the closing
    // marker is the one that ends the line or is followed directly by the
    // marker of what comes next (entries joined on one line); a field text
    // holding the marker or part of it ("12%4" before "%4%") thus never ends
    // the field early. A field whose line holds no such marker (a field of
    // several lines) ends at the marker's next occurrence. -1 when there is
    // none.
    qsizetype closingMarker(qsizetype start, FieldMarker& field)
    {
        const qsizetype lineBreak = m_lineBreak.from(start);
        const qsizetype lineEnd = lineBreak < 0 ? m_text.size() : lineBreak;
        const qsizetype closing = field.closing.from(start);
        if (closing >= 0 && closing + field.mark.size() <= lineEnd)
            return closing;
        return field.occurrence.from(start);
    }

    // The closing marker of a descriptor, a text of several lines: the first
    // occurrence that ends a line followed by the name line (or ends the
    // text); otherwise the next occurrence.
    qsizetype closingDescriptor(qsizetype start)
    {
        const qsizetype closing = m_descriptorEnd.from(start);
        return closing >= 0 ? closing : m_descriptor.from(start);
    }

    QStringView m_text;
    ForwardSearch m_lineBreak{[t = m_text](qsizetype pos) {
        for (qsizetype i = pos; i < t.size(); ++i)
            if (t[i] == u'\r' || t[i] == u'\n')
                return i;
        return qsizetype(-1);
    }};
    ForwardSearch m_device{[t = m_text](qsizetype pos) { return t.indexOf(marker::Device, pos); }};
    ForwardSearch m_descriptor{[t = m_text](qsizetype pos) { return t.indexOf(marker::Descriptor, pos); }};
    ForwardSearch m_descriptorEnd{[t = m_text](qsizetype pos) {
        return findMarker(t, marker::Descriptor, pos, [t](qsizetype at) {
            QStringView after = t.sliced(at + marker::Descriptor.size());
            if (after.startsWith(u"\r\n"))
                after = after.sliced(2);
            else if (after.startsWith(u'\n'))
                after = after.sliced(1);
            return after.isEmpty() || after.startsWith(marker::Name);
        });
    }};
    FieldMarker m_name{m_text, marker::Name};
    FieldMarker m_format{m_text, marker::Format};
    FieldMarker m_value{m_text, marker::Value};
};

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
    EntryReader reader(text);
    qsizetype pos = 0;
    for (;;) {
        const qsizetype open = reader.nextEntry(pos);
        if (open < 0)
            break;
        const auto name = reader.takeField(open, pos, marker::Name);
        if (!name)
            break;
        const auto format = reader.nextField(pos, marker::Format);
        if (!format)
            break;
        const auto value = reader.nextField(pos, marker::Value);
        if (!value)
            break;
        const cUCPT entry{name->toString(), format->toString(), value->toString()};
        if (!entries.add(entry.Caption, entry))
            return std::nullopt;
    }
    return int(entries.size());
}

} // namespace pelmark

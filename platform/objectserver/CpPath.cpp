#include "platform/objectserver/CpPath.h"

#include "platform/objectserver/Access.h"

#include <charconv>
#include <limits>

namespace lns {

// rest must not point to text itself, because it is written before text is read for the return
// value.
QString splitAtFirst(const QString& text, QChar separator, QString* rest)
{
    const qsizetype p = text.indexOf(separator);
    if (p < 0) {
        rest->clear();
        return text;
    }
    *rest = text.mid(p + 1).trimmed();
    return text.left(p);
}

namespace {

// A whole number as the path's owner part writes it; surrounding blanks allowed.
// Nullopt, and in *error what a look-up raises, when it is none or out of range.
std::optional<long long> wholeNumber(QStringView text, long long low, long long high, ErrorCode* error)
{
    bool ok = false;
    const long long n = text.trimmed().toLongLong(&ok);
    if (!ok || n < low || n > high) {
        if (error)
            *error = ok ? ErrorCode::Overflow : ErrorCode::TypeMismatch;
        return std::nullopt;
    }
    return n;
}

// splitAtFirst on views of the path, without copies: the part before the
// separator as it is, and in *rest the part after it trimmed.
QStringView headOf(QStringView text, QChar separator, QStringView* rest)
{
    const qsizetype p = text.indexOf(separator);
    if (p < 0) {
        *rest = QStringView();
        return text;
    }
    *rest = text.sliced(p + 1).trimmed();
    return text.first(p);
}

// A property's scope and index as the paths write them, in one number: each
// as a signed 16-bit value (a value above 32767 is written negative).
quint32 keyOf(int scope, int index)
{
    return quint32(quint16(static_cast<qint16>(scope))) << 16 | quint16(static_cast<qint16>(index));
}

// The text of a key: "scope:index" in plain decimals (at most six characters
// each).
QLatin1StringView keyText(quint32 key, char (&text)[14])
{
    char* const colon = std::to_chars(text, text + 6, static_cast<qint16>(key >> 16)).ptr;
    *colon = ':';
    char* const end = std::to_chars(colon + 1, colon + 7, static_cast<qint16>(key & 0xFFFF)).ptr;
    return QLatin1StringView(text, end - text);
}

// The key whose text a path's "scope:index" part is, or nullopt when no key
// is written so (a leading zero, a sign, a blank, ...): such a part names no
// property.
std::optional<quint32> keyWritten(QStringView text)
{
    char chars[14];  // at most "-32768:-32768"
    if (text.size() >= qsizetype(sizeof chars))
        return std::nullopt;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].unicode() > 0x7F)
            return std::nullopt;
        chars[i] = static_cast<char>(text[i].unicode());
    }
    const char* const end = chars + text.size();
    qint16 scope = 0;
    qint16 index = 0;
    const auto [colon, scopeError] = std::from_chars(chars, end, scope);
    if (scopeError != std::errc() || colon == end || *colon != ':')
        return std::nullopt;
    const auto [indexEnd, indexError] = std::from_chars(colon + 1, end, index);
    if (indexError != std::errc() || indexEnd != end)
        return std::nullopt;
    const quint32 key = keyOf(scope, index);
    char written[14];
    if (keyText(key, written) != QLatin1StringView(chars, end - chars))
        return std::nullopt;
    return key;
}

// A path taken apart: its head letter (C, F or N), the owner's number (0
// for C) and the "scope:index" part as written.
struct PathParts {
    QChar head;
    long long number = 0;
    QStringView key;
};

// The parts of a path, or nullopt (and in *error what a look-up raises) when
// its owner part cannot be followed.
std::optional<PathParts> partsOf(QStringView path, ErrorCode* error = nullptr)
{
    QStringView rest;
    const QStringView head = headOf(path, QLatin1Char(':'), &rest);
    PathParts parts;
    if (head == u"F" || head == u"N") {
        QStringView cpPart;
        const QStringView text = headOf(rest, QLatin1Char('/'), &cpPart);
        const std::optional<long long> number = head == u"F"
            ? wholeNumber(text, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), error)
            : wholeNumber(text, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max(), error);
        if (!number)
            return std::nullopt;
        parts.number = *number;
        headOf(cpPart, QLatin1Char(':'), &rest);
    } else if (head != u"C") {
        if (error)
            *error = ErrorCode::NoObject;
        return std::nullopt;
    }
    parts.head = head.front();
    parts.key = rest;
    return parts;
}

// The key of a path's owner among the finder's owners: its head letter and
// number in one.
qint64 ownerKeyOf(QChar head, long long number) { return (qint64(head.unicode()) << 32) | quint32(number); }

// The key under which readAhead() keeps what a path names: the owner (kind
// 0 the interface, 1 a LonMark object by its position from 0, 2 an NV by its
// index, then the number in 16 bits) above the property's key; none for an
// owner number it does not read ahead (those beyond 16 bits, and negative).
std::optional<quint64> readAheadKey(QChar head, long long number, quint32 key)
{
    const int kind = head == u'F' ? 1 : head == u'N' ? 2 : 0;
    if (number < 0 || number > 0xFFFF)
        return std::nullopt;
    return (quint64(kind) << 16 | quint64(number)) << 32 | key;
}

} // namespace

ConfigPropertyFinder::ConfigPropertyFinder(Interface deviceInterface) : m_interface(std::move(deviceInterface)) {}

ConfigPropertyFinder::ConfigPropertyFinder(Interface deviceInterface, NetworkVariableCollection nvs)
    : m_interface(std::move(deviceInterface)), m_nvs(std::move(nvs))
{
}

ConfigPropertyFinder::Owner& ConfigPropertyFinder::owner(QChar head, long long number)
{
    const qint64 key = ownerKeyOf(head, number);
    auto it = m_owners.find(key);
    if (it != m_owners.end())
        return *it;
    Owner found;
    found.number = static_cast<quint32>(m_owners.size());
    if (head == u'C') {
        found.properties = m_interface.ConfigProperties();
    } else if (head == u'F') {
        if (!m_objects)
            m_objects = m_interface.LonMarkObjects();
        found.properties = m_objects->Item(static_cast<int>(number + 1)).ConfigProperties();
    } else {
        if (!m_nvs)
            m_nvs = m_interface.NetworkVariables();
        found.properties = m_nvs->Item(static_cast<int>(number)).ConfigProperties();
    }
    return *m_owners.emplace(key, std::move(found));
}

std::optional<ConfigProperty> ConfigPropertyFinder::find(const QString& cpPath)
{
    ErrorCode error{};
    const std::optional<PathParts> parts = partsOf(cpPath, &error);
    if (!parts)
        throw objectServerError(error);
    Owner& pathOwner = owner(parts->head, parts->number);
    const quint64 ownerKey = quint64(pathOwner.number) << 32;
    // A part written otherwise than a key names no property.
    const std::optional<quint32> wanted = keyWritten(parts->key);
    if (!wanted)
        return std::nullopt;
    if (const auto kept = m_seen.constFind(ownerKey | *wanted); kept != m_seen.constEnd())
        return *kept;
    if (const std::optional<quint64> code = readAheadKey(parts->head, parts->number, *wanted)) {
        if (const auto read = m_readAhead.constFind(*code); read != m_readAhead.constEnd())
            return *read;
    }
    // Not among the properties seen so far: on through the collection from
    // where the last look-up stopped, keeping each property under its key.
    // A call that fails leaves its item to the next look-up.
    if (pathOwner.count < 0)
        pathOwner.count = pathOwner.properties.Count();
    while (pathOwner.seen < pathOwner.count) {
        const ConfigProperty cp = pathOwner.properties.Item(pathOwner.seen + 1);
        ++pathOwner.seen;
        const quint32 key = keyOf(cp.TypeScope(), cp.TypeIndex());
        if (m_seen.contains(ownerKey | key))
            continue;
        m_seen.insert(ownerKey | key, cp);
        if (wanted == key)
            return cp;
    }
    return std::nullopt;
}

void ConfigPropertyFinder::readAhead(const QList<QString>& cpPaths)
{
    QList<quint64> wanted;
    for (const QString& cpPath : cpPaths) {
        const std::optional<PathParts> parts = partsOf(cpPath);
        if (!parts)
            continue;
        const std::optional<quint32> key = keyWritten(parts->key);
        if (!key)
            continue;
        const std::optional<quint64> code = readAheadKey(parts->head, parts->number, *key);
        if (!code || m_readAhead.contains(*code) || wanted.contains(*code))
            continue;
        // Found already, or the owner gone through: find() needs no call.
        if (const auto it = m_owners.constFind(ownerKeyOf(parts->head, parts->number)); it != m_owners.constEnd())
            if ((it->count >= 0 && it->seen == it->count) || m_seen.contains(quint64(it->number) << 32 | *key))
                continue;
        wanted.append(*code);
    }
    if (wanted.isEmpty())
        return;
    // The first of a key in collection order (by id) wins.
    QHash<quint64, ConfigProperty> first;
    for (const auto& [code, cp] : detail::Access::cpsWanted(m_interface, wanted)) {
        const auto it = first.find(code);
        if (it == first.end())
            first.insert(code, cp);
        else if (detail::Access::id(cp) < detail::Access::id(*it))
            *it = cp;
    }
    for (quint64 code : wanted) {
        if (const auto it = first.constFind(code); it != first.constEnd())
            m_readAhead.insert(code, *it);
        else
            m_readAhead.insert(code, std::nullopt);
    }
}

std::optional<ConfigProperty> findConfigProperty(const Interface& deviceInterface, const QString& cpPath)
{
    return ConfigPropertyFinder(deviceInterface).find(cpPath);
}

} // namespace lns

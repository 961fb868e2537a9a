/*
 * Reads, checks and writes the text form of one resource file, and decides whether a program ID
 * falls under a set's template. load() goes line by line through the magic line, the keyed header
 * lines and the entries, checking each before it is stored. The small helpers answer an empty
 * optional, or 0, for unusable input, and load() turns that into a message with path and line
 * number. save() writes the same layout without checking the fields, so they must already hold
 * values that load() accepts.
 */
#include "platform/catalog/ResourceFile.h"

#include <QFile>
#include <QSaveFile>
#include <QTextStream>

namespace lns {

namespace {

const QString Magic = QStringLiteral("RESOURCE-FILE");

QString lineError(const QString& path, int line, const QString& what)
{
    return QStringLiteral("%1, line %2: %3").arg(path).arg(line).arg(what);
}

// Splits "key rest of line" at its first blank.
std::pair<QString, QString> splitFirst(const QString& line)
{
    // Used twice on an entry line: "20010 UFPTtempInput Temperature input" gives "20010" and the
    // rest, and the rest gives the name and "Temperature input".
    const int blank = line.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return {line, QString()};
    return {line.left(blank), line.mid(blank + 1).trimmed()};
}

} // namespace

std::optional<ResourceFileKind> resourceFileKind(int number)
{
    // The cast below would take any int, so the range is tested first; callers may rely on getting
    // one of the four enumerators.
    if (number < 1 || number > 4)
        return std::nullopt;
    return static_cast<ResourceFileKind>(number);
}

QString resourceFileExtension(ResourceFileKind kind)
{
    switch (kind) {
    case ResourceFileKind::Format: return QStringLiteral("fmt");
    case ResourceFileKind::Language: return QStringLiteral("lng");
    case ResourceFileKind::Type: return QStringLiteral("typ");
    case ResourceFileKind::FunctionalProfile: return QStringLiteral("fpt");
    }
    return {};
}

std::optional<ResourceFileKind> resourceFileKindOfName(const QString& fileName)
{
    // The last dot counts: "zev.v2.FPT" gives "FPT" and so the functional-profile kind. A name
    // ending in a dot gives an empty extension, which matches none.
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return std::nullopt;
    const QString ext = fileName.mid(dot + 1);
    for (int n = 1; n <= 4; ++n) {
        const auto kind = static_cast<ResourceFileKind>(n);
        if (ext.compare(resourceFileExtension(kind), Qt::CaseInsensitive) == 0)
            return kind;
    }
    return std::nullopt;
}

std::optional<QString> normalisedProgramId(const QString& text)
{
    if (text.size() != 16)
        return std::nullopt;
    // Ranges are compared by hand so that only ASCII digits and letters pass; digits of other
    // scripts are refused.
    for (QChar c : text) {
        const char16_t u = c.unicode();
        const bool hex = (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
        if (!hex)
            return std::nullopt;
    }
    return text.toUpper();
}

int scopeDigits(int scope)
{
    switch (scope) {
    case 3: return 6;
    case 4: return 10;
    case 5: return 12;
    case 6: return 16;
    default: return 0;
    }
}

bool programIdMatches(const QString& programId, const QString& setTemplate, int scope)
{
    const int digits = scopeDigits(scope);
    const auto id = normalisedProgramId(programId);
    const auto tpl = normalisedProgramId(setTemplate);
    // Without the test for 0, an unknown scope would compare two empty strings and match every
    // valid ID. With template 9C4B720000000000, the ID 9C4B72050A000400 matches at scope 3 (both
    // start 9C4B72) but not at scope 4 (9C4B72050A against 9C4B720000).
    if (digits == 0 || !id || !tpl)
        return false;
    return id->left(digits) == tpl->left(digits);
}

// The pointer leads into the entries list, so it holds only while this object lives and the list
// is unchanged.
const ResourceEntry* ResourceFile::entry(int index) const
{
    for (const ResourceEntry& e : entries) {
        if (e.index == index)
            return &e;
    }
    return nullptr;
}

std::optional<ResourceFile> ResourceFile::load(const QString& path, QString* error, bool headerOnly)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);

    ResourceFile result;
    bool haveKind = false, haveId = false, haveScope = false;
    int lineNo = 0;
    QString line;

    // Header: the magic line, then the keyed lines up to the first entry.
    if (!in.readLineInto(&line)) {
        *error = lineError(path, 1, QStringLiteral("empty file"));
        return std::nullopt;
    }
    ++lineNo;
    const auto [magic, version] = splitFirst(line.trimmed());
    bool ok = false;
    result.version = version.toInt(&ok);
    // A missing version fails too, as toInt() refuses an empty string. Any version from 1 up is
    // accepted and kept; ResourceFileReader::open compares it with the one asked for.
    if (magic != Magic || !ok || result.version < 1) {
        *error = lineError(path, lineNo, QStringLiteral("not a resource file"));
        return std::nullopt;
    }

    while (in.readLineInto(&line)) {
        ++lineNo;
        const QString text = line.trimmed();
        if (text.isEmpty() || text.startsWith(QLatin1Char('#')))
            continue;
        const auto [key, rest] = splitFirst(text);
        // The three header keys may come in any order, and a repeated key replaces the earlier
        // value.
        if (key == QLatin1String("kind")) {
            const auto kind = resourceFileKind(rest.toInt(&ok));
            if (!ok || !kind) {
                *error = lineError(path, lineNo, QStringLiteral("unknown file kind '%1'").arg(rest));
                return std::nullopt;
            }
            result.kind = *kind;
            haveKind = true;
        } else if (key == QLatin1String("program-id")) {
            const auto id = normalisedProgramId(rest);
            if (!id) {
                *error = lineError(path, lineNo, QStringLiteral("'%1' is no program-ID template").arg(rest));
                return std::nullopt;
            }
            result.programIdTemplate = *id;
            haveId = true;
        } else if (key == QLatin1String("scope")) {
            result.scope = rest.toInt(&ok);
            if (!ok || scopeDigits(result.scope) == 0) {
                *error = lineError(path, lineNo, QStringLiteral("scope '%1' is not 3 to 6").arg(rest));
                return std::nullopt;
            }
            haveScope = true;
        } else {
            // The first line without a header key counts as the first entry, so the header must be
            // complete by here. A misspelt key also ends up in this branch.
            if (!haveKind || !haveId || !haveScope) {
                *error = lineError(path, lineNo, QStringLiteral("kind, program-id and scope must come first"));
                return std::nullopt;
            }
            // Returns before the entry is parsed, so a header-only load says nothing about whether
            // the entries are well formed.
            if (headerOnly)
                return result;
            ResourceEntry entry;
            entry.index = key.toInt(&ok);
            const auto [name, description] = splitFirst(rest);
            if (!ok || entry.index < 0 || name.isEmpty()) {
                *error = lineError(path, lineNo, QStringLiteral("an entry is an index and a name"));
                return std::nullopt;
            }
            // entry() stops at the first match, so a second entry with the same index could never
            // be found. The search runs through all earlier entries for each new one.
            if (result.entry(entry.index)) {
                *error = lineError(path, lineNo, QStringLiteral("index %1 given twice").arg(entry.index));
                return std::nullopt;
            }
            entry.name = name;
            entry.description = description;
            result.entries.append(entry);
        }
    }
    // readLineInto() answers false at the end of the file and on a failed read alike; this tells
    // them apart, so a partly read file is not returned as whole.
    if (in.status() != QTextStream::Ok || file.error() != QFileDevice::NoError) {
        *error = QStringLiteral("%1: read error").arg(path);
        return std::nullopt;
    }
    // Needed for a file without entries, where the check inside the loop is never reached.
    if (!haveKind || !haveId || !haveScope) {
        *error = lineError(path, lineNo, QStringLiteral("the header lacks kind, program-id or scope"));
        return std::nullopt;
    }
    return result;
}

bool ResourceFile::save(const QString& path, QString* error) const
{
    // QSaveFile writes to a temporary file that replaces the target only in commit(); leaving
    // earlier keeps the old file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    QTextStream out(&file);
    out.setEncoding(QStringConverter::Utf8);
    out << Magic << ' ' << version << '\n'
        << "kind " << static_cast<int>(kind) << '\n'
        << "program-id " << programIdTemplate << '\n'
        << "scope " << scope << '\n';
    for (const ResourceEntry& e : entries) {
        out << e.index << ' ' << e.name;
        if (!e.description.isEmpty())
            out << ' ' << e.description;
        out << '\n';
    }
    // The stream holds text in its own buffer, which must reach the file before commit() closes
    // it.
    out.flush();
    if (!file.commit()) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace lns

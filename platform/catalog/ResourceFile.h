#pragma once
// One resource file of a resource-file set: the types, formats, texts or
// functional profiles of a device family. Stored as UTF-8 text:
//
//   RESOURCE-FILE 1
//   kind 4
//   program-id 9C4B720000000000
//   scope 3
//   # comment lines and blank lines are skipped
//   20010 UFPTtempInput Temperature input with sensor table
//
// The header names the format version, the file kind, the program-ID template
// and the scope of the set; each entry line is a decimal index, a name without
// blanks and an optional description (the rest of the line).
#include <QList>
#include <QString>
#include <optional>

namespace lns {

// File kinds of a resource-file set, with the file-name extension of each.
enum class ResourceFileKind { Format = 1, Language = 2, Type = 3, FunctionalProfile = 4 };

std::optional<ResourceFileKind> resourceFileKind(int number);
QString resourceFileExtension(ResourceFileKind kind);                        // "fpt", without the dot
std::optional<ResourceFileKind> resourceFileKindOfName(const QString& fileName); // by extension, any case

struct ResourceEntry {
    int index = 0;
    QString name;
    QString description;
};

struct ResourceFile {
    static constexpr int CurrentVersion = 1;

    int version = CurrentVersion;
    ResourceFileKind kind = ResourceFileKind::Type;
    QString programIdTemplate;   // 16 upper-case hexadecimal digits
    int scope = 3;               // 3 to 6
    QList<ResourceEntry> entries;

    const ResourceEntry* entry(int index) const;

    // Reads a whole file, or only its header (entries left empty). On failure
    // the error says what is wrong and where.
    static std::optional<ResourceFile> load(const QString& path, QString* error, bool headerOnly = false);
    // Writes the file atomically; false with the reason when it cannot.
    bool save(const QString& path, QString* error) const;
};

// A program ID or template: 16 hexadecimal digits in any case; the upper-case
// form, or nothing when the text is not one.
std::optional<QString> normalisedProgramId(const QString& text);

// How many leading hexadecimal digits of a program ID a set of this scope
// compares: 3 the manufacturer (6), 4 the device class (10), 5 the usage (12),
// 6 the whole ID (16); 0 for a scope outside 3 to 6.
int scopeDigits(int scope);

// True when a program ID falls under a set's template at that scope.
bool programIdMatches(const QString& programId, const QString& setTemplate, int scope);

} // namespace lns

#include "platform/xif/XifFile.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace lns {

namespace {

// ASCII digits and letters only. Checking each character matters because toInt() alone would also
// take a field such as "+5" or one with a blank.
bool isHexDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
}

// A declaration line: its blank-separated words, and the quoted value that may
// end it (a quote inside the value doubled).
struct Declaration {
    QStringList words;
    // Not set when the line has no quotes, which differs from an empty quoted value: OBJ refuses
    // even the latter.
    std::optional<QString> value;
};

// Example: NV 0 nviA input SNVT_x "a ""b""" gives five words and the value a "b". Returns nullopt
// with *error set when the quoting is broken.
std::optional<Declaration> splitDeclaration(const QString& line, QString* error)
{
    Declaration d;
    const int quote = line.indexOf(QLatin1Char('"'));
    // Only the text before the first quote is split, so blanks inside the value survive, and a
    // quote can never be part of a word.
    d.words = line.left(quote < 0 ? line.size() : quote).split(QRegularExpression(QStringLiteral("\\s+")),
                                                              Qt::SkipEmptyParts);
    if (quote < 0)
        return d;
    QString value;
    int i = quote + 1;
    for (;; ++i) {
        if (i >= line.size()) {
            *error = QStringLiteral("the value has no closing quote");
            return std::nullopt;
        }
        if (line[i] == QLatin1Char('"')) {
            // A doubled quote stands for one quote character. The extra step skips its second
            // half, which would otherwise be taken for the closing quote.
            if (i + 1 < line.size() && line[i + 1] == QLatin1Char('"')) {
                value += QLatin1Char('"');
                ++i;
                continue;
            }
            break;
        }
        value += line[i];
    }
    // i stands on the closing quote here, so everything after it must be blank.
    if (!line.mid(i + 1).trimmed().isEmpty()) {
        *error = QStringLiteral("text after the quoted value");
        return std::nullopt;
    }
    d.value = value;
    return d;
}

// A decimal number from 0 to max, or nullopt. The plus sign is tested separately because toInt()
// accepts "+5".
std::optional<int> number(const QString& text, int max)
{
    bool ok = false;
    const int n = text.toInt(&ok, 10);
    if (!ok || n < 0 || n > max || text.startsWith(QLatin1Char('+')))
        return std::nullopt;
    return n;
}

// A name the Object Server can hold and look up: no NUL or other control
// character (C0, DEL, C1), which no tool could show or match.
bool soundName(const QString& name, const char* what, QString* error)
{
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control) {
            *error = QStringLiteral("the %1 holds the control character 0x%2")
                         .arg(QLatin1String(what))
                         .arg(c.unicode(), 2, 16, QLatin1Char('0'));
            return false;
        }
    }
    return true;
}

// Names as the Object Server's collections compare them: ASCII letters
// without regard to case, every other character exactly.
QString lookupKey(const QString& name)
{
    QString key = name;
    for (QChar& c : key) {
        // Only A to Z are folded, so nviTemp and NVITEMP share a key while Ä and ä stay different.
        // QString::toLower() would merge those too.
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    }
    return key;
}

// "[F:n/|N:n/]C:scope:index"
bool parseCpPath(const QString& text, XifConfigProperty* cp)
{
    // "F:2/C:1:23" gives owner F with index 2, scope 1 and type index 23; "C:1:23" has a null
    // owner kind and owner index 0. Five digits still allow 99999, so number() checks the upper
    // limit afterwards.
    static const QRegularExpression form(QStringLiteral("^(?:([FN]):(\\d{1,5})/)?C:(\\d{1,5}):(\\d{1,5})$"));
    const auto m = form.match(text);
    if (!m.hasMatch())
        return false;
    const auto owner = m.captured(1);
    cp->ownerKind = owner.isEmpty() ? QChar() : owner[0];
    const auto ownerIndex = number(m.captured(2).isEmpty() ? QStringLiteral("0") : m.captured(2), 0xFFFF);
    const auto scope = number(m.captured(3), 0xFFFF);
    const auto index = number(m.captured(4), 0xFFFF);
    // The owner kind may already be written to *cp at this point, so callers must not use *cp
    // after false.
    if (!ownerIndex || !scope || !index)
        return false;
    cp->ownerIndex = *ownerIndex;
    cp->scope = *scope;
    cp->typeIndex = *index;
    return true;
}

// Holds the state that spans lines. It writes through a pointer it does not own, so the
// XifInterface must outlive it. Each declaration is recorded only after its last check, which
// keeps the sets in step with the lists.
class Parser {
public:
    explicit Parser(XifInterface* xif) : m_xif(xif) {}

    // One declaration line; false with the reason when it is not sound.
    bool declaration(const QString& line, QString* error)
    {
        const auto d = splitDeclaration(line, error);
        if (!d)
            return false;
        if (d->words.isEmpty()) {
            *error = QStringLiteral("a quoted value without a declaration");
            return false;
        }
        // Keywords are compared exactly, so "nv" is an unknown declaration.
        const QString keyword = d->words[0];
        if (keyword == QLatin1String("NV"))
            return networkVariable(*d, error);
        if (keyword == QLatin1String("CP"))
            return configProperty(*d, error);
        if (keyword == QLatin1String("OBJ"))
            return lonMarkObject(*d, error);
        *error = QStringLiteral("unknown declaration '%1'").arg(keyword);
        return false;
    }

    // What can be checked only once every line is read: the owners of the CPs.
    bool owners(QString* error) const
    {
        // Call this after the last declaration, or a property placed before its owner would be
        // refused. A property with a null owner kind passes both tests, having no owner to look
        // up.
        for (const XifConfigProperty& cp : std::as_const(m_xif->configProperties)) {
            if (cp.ownerKind == QLatin1Char('F') && !m_objects.contains(cp.ownerIndex)) {
                *error = QStringLiteral("CP %1 belongs to the missing LonMark object %2").arg(cp.name).arg(cp.ownerIndex);
                return false;
            }
            if (cp.ownerKind == QLatin1Char('N') && !m_nvs.contains(cp.ownerIndex)) {
                *error = QStringLiteral("CP %1 belongs to the missing NV %2").arg(cp.name).arg(cp.ownerIndex);
                return false;
            }
        }
        return true;
    }

private:
    bool networkVariable(const Declaration& d, QString* error)
    {
        // The keyword counts as a word and the quoted value does not: four words leave out the
        // type name, five include it.
        if (d.words.size() < 4 || d.words.size() > 5) {
            *error = QStringLiteral("NV takes an index, a name, input or output and a type name");
            return false;
        }
        XifNetworkVariable nv;
        const auto index = number(d.words[1], 0xFFFF);
        if (!index) {
            *error = QStringLiteral("'%1' is no NV index").arg(d.words[1]);
            return false;
        }
        if (m_nvs.contains(*index)) {
            *error = QStringLiteral("NV index %1 declared twice").arg(*index);
            return false;
        }
        nv.index = *index;
        nv.name = d.words[2];
        if (!soundName(nv.name, "NV name", error))
            return false;
        // Names are unique without regard to ASCII case, because a lookup by name could not tell
        // two such variables apart. The stored index lets the message name the earlier one.
        const auto named = m_nvNames.constFind(lookupKey(nv.name));
        if (named != m_nvNames.constEnd()) {
            *error = QStringLiteral("the NV name %1 is already that of NV %2").arg(nv.name).arg(*named);
            return false;
        }
        if (d.words[3] != QLatin1String("input") && d.words[3] != QLatin1String("output")) {
            *error = QStringLiteral("'%1' is neither input nor output").arg(d.words[3]);
            return false;
        }
        nv.output = d.words[3] == QLatin1String("output");
        // value(4) gives an empty text when the line has no type name, where operator[] would read
        // past the end.
        nv.typeName = d.words.value(4);
        if (!soundName(nv.typeName, "NV type name", error))
            return false;
        nv.value = d.value.value_or(QString());
        m_nvs.insert(nv.index);
        m_nvNames.insert(lookupKey(nv.name), nv.index);
        m_xif->networkVariables.append(nv);
        return true;
    }

    bool configProperty(const Declaration& d, QString* error)
    {
        // Unlike NV, the word count is fixed; the quoted value stays optional and becomes an empty
        // text when absent.
        if (d.words.size() != 3) {
            *error = QStringLiteral("CP takes a path and a name");
            return false;
        }
        XifConfigProperty cp;
        if (!parseCpPath(d.words[1], &cp)) {
            *error = QStringLiteral("'%1' is no CP path").arg(d.words[1]);
            return false;
        }
        if (m_cpPaths.contains(d.words[1])) {
            *error = QStringLiteral("CP %1 declared twice").arg(d.words[1]);
            return false;
        }
        cp.name = d.words[2];
        if (!soundName(cp.name, "CP name", error))
            return false;
        cp.value = d.value.value_or(QString());
        m_cpPaths.insert(d.words[1]);
        m_xif->configProperties.append(cp);
        return true;
    }

    bool lonMarkObject(const Declaration& d, QString* error)
    {
        // An object has no value, so a quoted text is an error here.
        if (d.words.size() != 4 || d.value) {
            *error = QStringLiteral("OBJ takes an index, a name and a type index");
            return false;
        }
        XifLonMarkObject obj;
        const auto index = number(d.words[1], 0xFFFF);
        const auto type = number(d.words[3], 0xFFFF);
        if (!index || !type) {
            *error = QStringLiteral("OBJ index and type index are numbers 0 to 65535");
            return false;
        }
        if (m_objects.contains(*index)) {
            *error = QStringLiteral("LonMark object index %1 declared twice").arg(*index);
            return false;
        }
        obj.index = *index;
        obj.name = d.words[2];
        if (!soundName(obj.name, "OBJ name", error))
            return false;
        obj.typeIndex = *type;
        m_objects.insert(obj.index);
        m_xif->lonMarkObjects.append(obj);
        return true;
    }

    XifInterface* m_xif;
    QSet<int> m_nvs, m_objects;
    QHash<QString, int> m_nvNames;   // lookup key -> NV index
    QSet<QString> m_cpPaths;
};

} // namespace

// Both results are 16 characters long: eight bytes as hexadecimal digits, or eight text characters
// followed by eight blanks. Pass the line untrimmed, because the fields are found by position.
std::optional<QString> xifProgramId(const QString& line, QString* error)
{
    // Fields at the character positions 1, 4, ..., 22, one separator after each
    // but the last; nothing but blanks may follow.
    const QString& text = line;
    if (text.trimmed().isEmpty()) {
        *error = QStringLiteral("the program-ID line is blank");
        return std::nullopt;
    }
    // Eight fields of two characters and seven separators make 23. This check also ensures that
    // the field[0] and field[1] accesses below stay in range.
    if (text.size() < 23 || !text.mid(23).trimmed().isEmpty()) {
        *error = QStringLiteral("the program-ID line is not eight two-digit fields");
        return std::nullopt;
    }
    QList<int> bytes;
    for (int f = 0; f < 8; ++f) {
        const QString field = text.mid(3 * f, 2);
        if (!isHexDigit(field[0]) || !isHexDigit(field[1])) {
            *error = QStringLiteral("the program-ID field %1 '%2' is not two hexadecimal digits").arg(f + 1).arg(field);
            return std::nullopt;
        }
        bytes.append(field.toInt(nullptr, 16));
    }
    // A first digit of 8 or more means the top bit of the first byte is set, and selects the
    // hexadecimal form. Letters pass as well, since A to F and a to f come after 8 in ASCII.
    if (text[0] >= QLatin1Char('8')) {
        QString id;
        for (int b : bytes)
            id += QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0'));
        return id.toUpper();
    }
    // The text form is ASCII: a byte of 0x80 or more has no one character
    // that every reader of the program ID takes the same way.
    QString id;
    for (int f = 0; f < 8; ++f) {
        if (bytes[f] >= 0x80) {
            *error = QStringLiteral("the program-ID field %1 '%2' is no ASCII character").arg(f + 1).arg(text.mid(3 * f, 2));
            return std::nullopt;
        }
        // A zero byte becomes a blank: 41 42 43 followed by five 00 fields gives ABC and five
        // blanks, before the final padding.
        id += bytes[f] == 0 ? QChar(QLatin1Char(' ')) : QChar(bytes[f]);
    }
    return id + QString(8, QLatin1Char(' '));
}

std::optional<XifInterface> readXifFile(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    // The size is checked before reading and the read is bounded too, for a
    // file whose size is not known beforehand (a device or a growing file).
    const auto tooLarge = [&] {
        *error = QStringLiteral("%1 is larger than %2 bytes, more than any interface file")
                     .arg(path)
                     .arg(maxXifFileSize);
        return std::nullopt;
    };
    if (file.size() > maxXifFileSize)
        return tooLarge();
    // Reading one byte past the limit tells a file of exactly the allowed size from a larger one.
    const QByteArray content = file.read(maxXifFileSize + 1);
    if (content.size() > maxXifFileSize)
        return tooLarge();
    // Latin-1 keeps every byte; the declarations are ASCII.
    QStringList lines = QString::fromLatin1(content).split(QLatin1Char('\n'));
    for (QString& l : lines) {
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    }
    auto failAt = [&](int lineNo, const QString& what) {
        *error = QStringLiteral("%1, line %2: %3").arg(path).arg(lineNo).arg(what);
        return std::nullopt;
    };

    int idLine = 4;
    if (lines.size() >= 4 && lines[3].trimmed().isEmpty())
        idLine = 5;
    // Must come before lines[idLine - 1] is read, which would be out of range in a short file.
    if (lines.size() < idLine)
        return failAt(idLine, QStringLiteral("the file ends before its program-ID line"));

    XifInterface xif;
    QString why;
    const auto id = xifProgramId(lines[idLine - 1], &why);
    if (!id)
        return failAt(idLine, why);
    xif.programId = *id;

    Parser parser(&xif);
    for (int i = idLine; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        // A # starts a comment only as the first non-blank character; later in a line it belongs
        // to the declaration.
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (!parser.declaration(line, &why))
            return failAt(i + 1, why);
    }
    // This error names the file but no line, because the parser does not keep the line of a
    // property.
    if (!parser.owners(&why)) {
        *error = QStringLiteral("%1: %2").arg(path, why);
        return std::nullopt;
    }
    return xif;
}

} // namespace lns

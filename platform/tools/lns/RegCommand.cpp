// lns reg query|set|delete: the registry as an installer sees it.
#include "Subcommand.h"

#include "platform/registry/Registry.h"

namespace lnstool {

namespace {

using lns::Hive;
using lns::RegType;
using lns::RegValue;

QString typeName(RegType t)
{
    switch (t) {
    case RegType::String: return QStringLiteral("REG_SZ");
    case RegType::Dword: return QStringLiteral("REG_DWORD");
    case RegType::Binary: return QStringLiteral("REG_BINARY");
    case RegType::None: break;
    }
    return QStringLiteral("REG_NONE");
}

QString dataText(const RegValue& v)
{
    switch (v.type) {
    case RegType::String: return v.text();
    case RegType::Dword: {
        const auto n = v.number();
        // A DWORD is shown in lower-case hexadecimal without padding, so 31 prints as 0x1f. The
        // question mark stands for data that number() cannot read as a DWORD.
        return n ? QStringLiteral("0x%1").arg(*n, 0, 16) : QStringLiteral("?");
    }
    // Binary and untyped data print as upper-case hexadecimal digits without separators: the bytes
    // 0A FF give 0AFF.
    default: return QString::fromLatin1(v.data.toHex().toUpper());
    }
}

void printValue(const QString& name, const RegValue& v)
{
    // The unnamed value of a key has an empty name, which would leave a gap in the row.
    out() << "    " << (name.isEmpty() ? QStringLiteral("(Default)") : name) << "    " << typeName(v.type)
          << "    " << dataText(v) << '\n';
}

// On success the hive and the path below it are set and *status is left alone; on failure the
// error is already printed, so callers just return the status.
bool parseKey(const QString& text, Hive* hive, QString* path, int* status)
{
    if (!lns::Registry::splitHivePath(text, hive, path)) {
        *status = fail(QStringLiteral("unknown hive in '%1' (use HKLM or HKCU)").arg(text), BadInput);
        return false;
    }
    return true;
}

// With a value name, prints that one value; without it, lists all values of the key and then its
// direct subkeys. A missing key or value returns Failed, while a wrong argument count or hive
// returns BadInput.
int query(const QStringList& args)
{
    if (args.isEmpty() || args.size() > 2)
        return fail(QStringLiteral("usage: lns reg query KEY [VALUE]"), BadInput);
    Hive hive;
    QString path;
    int status = Ok;
    if (!parseKey(args[0], &hive, &path, &status))
        return status;
    lns::Registry registry;
    // Checked before anything goes to stdout, so a missing key leaves no header line behind.
    if (!registry.keyExists(hive, path))
        return fail(QStringLiteral("the key '%1' does not exist").arg(args[0]));
    out() << args[0] << '\n';
    if (args.size() == 2) {
        const auto v = registry.value(hive, path, args[1]);
        if (!v)
            return fail(QStringLiteral("the value '%1' does not exist under '%2'").arg(args[1], args[0]));
        printValue(args[1], *v);
        return Ok;
    }
    for (const QString& name : registry.valueNames(hive, path))
        printValue(name, *registry.value(hive, path, name));
    // Each subkey is prefixed with the key as typed, so a printed line can be passed to another
    // query as it stands.
    for (const QString& sub : registry.subKeys(hive, path))
        out() << args[0] << '\\' << sub << '\n';
    return Ok;
}

int set(const QStringList& args)
{
    QStringList rest = args;
    // The switch is taken out wherever it stands, so the three remaining arguments keep their
    // order. DATA that is itself the text --dword cannot be written.
    const bool dword = rest.removeAll(QStringLiteral("--dword")) > 0;
    if (rest.size() != 3)
        return fail(QStringLiteral("usage: lns reg set KEY VALUE DATA [--dword]"), BadInput);
    Hive hive;
    QString path;
    int status = Ok;
    if (!parseKey(rest[0], &hive, &path, &status))
        return status;
    RegValue value = RegValue::string(rest[2]);
    if (dword) {
        bool ok = false;
        // The base is given explicitly, so leading zeros do not mean octal: 0x1F is 31 and 010 is
        // ten. A number above 4294967295 clears ok and is refused before the registry is touched.
        const quint32 n = rest[2].startsWith(QLatin1String("0x"), Qt::CaseInsensitive)
                              ? rest[2].mid(2).toUInt(&ok, 16)
                              : rest[2].toUInt(&ok, 10);
        if (!ok)
            return fail(QStringLiteral("'%1' is no 32-bit number").arg(rest[2]), BadInput);
        value = RegValue::dword(n);
    }
    lns::Registry registry;
    // A new key and its value go in together: a process ended in between
    // never leaves the key without the value.
    if (!registry.setValues(hive, path, {{rest[1], value}}))
        return fail(QStringLiteral("cannot write '%1': %2").arg(rest[1], registry.lastError()));
    return Ok;
}

int remove(const QStringList& args)
{
    if (args.size() != 1)
        return fail(QStringLiteral("usage: lns reg delete KEY"), BadInput);
    Hive hive;
    QString path;
    int status = Ok;
    if (!parseKey(args[0], &hive, &path, &status))
        return status;
    // An empty path, or one made only of backslashes, has no parts and names the hive itself. This
    // has to come before deleteTree, which takes the subkeys along.
    if (path.split(QLatin1Char('\\'), Qt::SkipEmptyParts).isEmpty())
        return fail(QStringLiteral("refusing to delete a whole hive"), BadInput);
    lns::Registry registry;
    if (!registry.keyExists(hive, path))
        return fail(QStringLiteral("the key '%1' does not exist").arg(args[0]));
    // The existence check above gives a missing key its own message, so a failure here is reported
    // with the registry's reason.
    if (!registry.deleteTree(hive, path))
        return fail(QStringLiteral("cannot delete '%1': %2").arg(args[0], registry.lastError()));
    return Ok;
}

int reg(const QStringList& args)
{
    if (args.isEmpty())
        return fail(QStringLiteral("usage: lns reg query|set|delete ..."), BadInput);
    // The verb is cut off, so each handler sees its own first operand as args[0].
    const QString verb = args[0];
    const QStringList rest = args.mid(1);
    if (verb == QLatin1String("query"))
        return query(rest);
    if (verb == QLatin1String("set"))
        return set(rest);
    if (verb == QLatin1String("delete"))
        return remove(rest);
    return fail(QStringLiteral("unknown reg command '%1'").arg(verb), BadInput);
}

const Subcommand command("reg", "reg query KEY [VALUE] | reg set KEY VALUE DATA [--dword] | reg delete KEY", reg);

} // namespace
} // namespace lnstool

/*
 * Turns a JSON device description into a DeviceDescription and writes such a description into a
 * network's database as a new device. readFile() bounds and reads the file, then hands the bytes
 * to fromJson(), which parses and checks them. Both report failure by returning false with a text
 * in *error, whereas addAppDevice() raises errors. addAppDevice() does its own checks of path and
 * interface before it opens one write transaction, in which it finds or creates the subsystems and
 * the template and then inserts the device.
 */
#include "platform/objectserver/DeviceDescription.h"

#include "platform/objectserver/Access.h"
#include "platform/objectserver/InterfaceRows.h"
#include "platform/objectserver/Names.h"

#include <QFile>
#include <QJsonDocument>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lns {

// Builds the result in a local and copies it to *out only at the end, so a refused description
// leaves *out as it was. The first problem found ends the parse and is the one reported.
bool DeviceDescription::fromJson(const QByteArray& json, DeviceDescription* out, QString* error)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (doc.isNull() || !doc.isObject()) {
        *error = QStringLiteral("not a JSON object (%1 at offset %2)").arg(parseError.errorString()).arg(parseError.offset);
        return false;
    }
    const QJsonObject o = doc.object();
    DeviceDescription d;
    if (!InterfaceDefinition::fromJson(o, &d.definition, error))
        return false;
    for (const NvDefinition& nv : d.definition.networkVariables) {
        if (const QString bad = valueCharactersProblem(nv.value); !bad.isEmpty()) {
            *error = QStringLiteral("network variable %1: %2").arg(printableText(nv.name), bad);
            return false;
        }
    }
    for (const CpDefinition& cp : d.definition.configProperties) {
        if (const QString bad = valueCharactersProblem(cp.value); !bad.isEmpty()) {
            // The device itself has an empty owner text, so the message names it in words; a block
            // or NV owner shows as "F:2" or "N:5".
            const QString owner = cp.owner.toText().isEmpty() ? QStringLiteral("the device") : cp.owner.toText();
            *error = QStringLiteral("configuration property %1 of %2: %3").arg(printableText(cp.name), owner, bad);
            return false;
        }
    }
    const QJsonValue name = o.value(QStringLiteral("templateName"));
    if (!name.isUndefined() && !name.isString()) {
        *error = QStringLiteral("\"templateName\" must be a text");
        return false;
    }
    // A missing key gives an empty name here, for which addAppDevice() uses the program ID
    // instead.
    d.templateName = name.toString();
    if (const QString bad = nameProblem(d.templateName, QStringLiteral("template")); !bad.isEmpty()) {
        *error = bad;
        return false;
    }
    // An absent key keeps the struct's default: 4 for state, 0 for testResult.
    for (const char* key : {"state", "testResult"}) {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            continue;
        // toInt() returns 0 for a number that is fractional or does not fit an int, so comparing
        // it with the double catches both: 4.5 becomes 0, differs and is refused, while 4.0
        // passes.
        if (!v.isDouble() || v.toDouble() != static_cast<double>(v.toInt())) {
            *error = QStringLiteral("\"%1\" must be a whole number").arg(QLatin1String(key));
            return false;
        }
        (qstrcmp(key, "state") == 0 ? d.state : d.testResult) = v.toInt();
    }
    const QJsonValue commissioned = o.value(QStringLiteral("commissioned"));
    if (!commissioned.isUndefined() && !commissioned.isBool()) {
        *error = QStringLiteral("\"commissioned\" must be true or false");
        return false;
    }
    d.commissioned = commissioned.toBool(true);
    *out = d;
    return true;
}

// The descriptor belongs to this function until QFile has opened it, so each earlier failure
// closes it by hand; from then on QFile's destructor does.
bool DeviceDescription::readFile(const QString& path, DeviceDescription* out, QString* error)
{
    // Opened without waiting (a pipe with no writer would block the open)
    // and looked at through the open file, so what is read is what was checked.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        *error = QStringLiteral("%1 is not a regular file").arg(path);
        return false;
    }
    if (info.st_size > MaxDeviceDescriptionSize) {
        ::close(fd);
        *error = QStringLiteral("%1 is larger than %2 bytes").arg(path).arg(MaxDeviceDescriptionSize);
        return false;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    // One byte beyond the limit: a file that grew after it was looked at is refused too.
    const QByteArray bytes = file.read(MaxDeviceDescriptionSize + 1);
    if (file.error() != QFileDevice::NoError) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    // A file of exactly 1048576 bytes passes; the one extra byte asked for above tells it from a
    // longer one.
    if (bytes.size() > MaxDeviceDescriptionSize) {
        *error = QStringLiteral("%1 is larger than %2 bytes").arg(path).arg(MaxDeviceDescriptionSize);
        return false;
    }
    QString why;
    if (!fromJson(bytes, out, &why)) {
        *error = QStringLiteral("%1: %2").arg(path, why);
        return false;
    }
    return true;
}

// Stops at the first offending character. The value goes through printableText() because the
// message quotes the very text that would break its line.
QString valueCharactersProblem(const QString& value)
{
    for (QChar c : value)
        if (breaksALine(c.unicode()))
            return QStringLiteral("the value '%1' holds a control character").arg(printableText(value));
    return QString();
}

AppDevice addAppDevice(const System& system, const QString& path, const DeviceDescription& description)
{
    using detail::Access;
    using detail::Holder;
    const auto core = Access::core(system);
    detail::NetworkStore* net = Access::net(system);
    if (!core)
        throw objectServerError(ErrorCode::NoObject);
    // Comes before the checks and the transaction, so an injected fault leaves the database
    // untouched.
    core->call("System", net->name, "addAppDevice", path);
    core->requireSystemOpen(net);
    const QString bad = description.definition.problem();
    if (!bad.isEmpty())
        throw objectServerError(ErrorCode::InvalidArgument, bad);
    // split() keeps empty parts, so "A//B", "/B" and "A/" each yield one and are refused in the
    // loop; a bare "B" yields a single part and is refused after it.
    const QStringList parts = path.split(QLatin1Char('/'));
    for (const QString& part : parts) {
        if (part.trimmed().isEmpty())
            throw objectServerError(ErrorCode::InvalidArgument,
                                    QStringLiteral("the device path '%1' is not \"Subsystem/Device\"").arg(printableText(path)));
        if (const QString bad = nameProblem(part, QStringLiteral("device")); !bad.isEmpty())
            throw objectServerError(ErrorCode::InvalidArgument, bad);
    }
    if (parts.size() < 2)
        throw objectServerError(ErrorCode::InvalidArgument,
                                QStringLiteral("the device path '%1' is not \"Subsystem/Device\"").arg(printableText(path)));

    detail::Database& db = *net->db;
    // Taken before the first lookup, so no other process can add the same subsystem, template or
    // device between a check and its insert. A throw further down rolls back the subsystems and
    // template created so far.
    detail::Database::Transaction t(db);
    // Top-level subsystems have parent 0. For "Plant/Hall/Pump" the loop looks up Plant under 0,
    // then Hall under Plant's id, and leaves Pump as the device name.
    qint64 parent = 0;
    for (int i = 0; i + 1 < parts.size(); ++i) {
        const QVariant id = db.scalar("SELECT id FROM subsystems WHERE parent = ? AND name = ?", {parent, parts[i]});
        if (id.isValid()) {
            parent = id.toLongLong();
            continue;
        }
        db.change("INSERT INTO subsystems (parent, name) VALUES (?, ?)", {parent, parts[i]});
        parent = db.lastInsertId();
    }
    if (db.scalar("SELECT 1 FROM devices WHERE subsystem = ? AND name = ?", {parent, parts.last()}).isValid())
        throw objectServerError(ErrorCode::NameInUse, QStringLiteral("the device %1 exists already").arg(path));

    // Templates are stored and looked up by the upper-cased ID, so descriptions differing only in
    // ASCII letter case share one template.
    const QString programId = programIdUpper(description.definition.programId);
    QVariant templateId = db.scalar("SELECT id FROM templates WHERE program_id = ? ORDER BY id LIMIT 1", {programId});
    if (!templateId.isValid()) {
        const QString base = description.templateName.trimmed().isEmpty() ? programId : description.templateName;
        QString name = base;
        // With "Pump" and "Pump (1)" taken, the loop tries both and ends on "Pump (2)". It counts
        // from the base name each time, so suffixes don't pile up.
        for (int n = 1; db.scalar("SELECT 1 FROM templates WHERE name = ?", {name}).isValid(); ++n)
            name = QStringLiteral("%1 (%2)").arg(base).arg(n);
        db.change("INSERT INTO templates (name, program_id, kind) VALUES (?, ?, 1)", {name, programId});
        templateId = db.lastInsertId();
        InterfaceDefinition templateInterface = description.definition;
        templateInterface.programId = programId;
        detail::insertInterface(db, Holder::Template, templateId.toLongLong(), templateInterface);
    }
    db.change("INSERT INTO devices (subsystem, name, template, program_id, state, commissioned, test_result) "
              "VALUES (?, ?, ?, ?, ?, ?, ?)",
              {parent, parts.last(), templateId, programId, description.state, description.commissioned ? 1 : 0,
               description.testResult});
    // Read before insertInterface() uses the same connection, as a later insert would replace the
    // id.
    const qint64 deviceId = db.lastInsertId();
    detail::insertInterface(db, Holder::Device, deviceId, description.definition);
    t.commit();
    return Access::device(core, net, deviceId, parts.last());
}

} // namespace lns

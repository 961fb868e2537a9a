/*
 * Converts a device interface between its JSON form and the lists held in memory, and checks that
 * the lists agree with each other. Reading goes through small typed readers into a local
 * definition, which reaches the caller only after the cross-checks have passed, so a failed read
 * leaves the caller's object as it was. Configuration properties name the block or variable that
 * carries them by index in a short text form, which is printed and parsed here as well. Problems
 * come back as one-line texts.
 */
#include "platform/objectserver/InterfaceDefinition.h"

#include <QJsonArray>
#include <QSet>
#include <cmath>
#include <limits>

namespace lns {

QString programIdUpper(const QString& programId)
{
    // The copy shares its data with the argument until the loop's non-const access detaches it, so
    // the caller's text stays as it was. "9fff0a" becomes "9FFF0A".
    QString upper = programId;
    for (QChar& c : upper)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return upper;
}

QString CpOwner::toText() const
{
    // There is no default label, so a compiler that checks enum switches can report a kind that
    // was added without a text here.
    switch (kind) {
    case CpOwnerKind::Device: return QString();
    case CpOwnerKind::Block: return QStringLiteral("F:%1").arg(index);
    case CpOwnerKind::Variable: return QStringLiteral("N:%1").arg(index);
    }
    return QString();
}

// Parses what toText writes and is a little more lenient: blanks around the text and a lower-case
// head letter are accepted, so " n:12 " gives Variable with index 12. *owner is assigned only on
// success.
bool CpOwner::fromText(const QString& text, CpOwner* owner)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        *owner = CpOwner{};
        return true;
    }
    // The size test must come first, because t[1] exists only in a text that long. "F:" fails here
    // for want of a number.
    if (t.size() < 3 || t[1] != QLatin1Char(':'))
        return false;
    bool ok = false;
    const int n = t.mid(2).toInt(&ok);
    // toInt clears ok for text that is no number and for one that overflows an int. An upper limit
    // is not needed here: "F:70000" parses, and problem() then refuses it because no LonMark
    // object can have that index.
    if (!ok || n < 0)
        return false;
    const QChar head = t[0].toUpper();
    if (head == QLatin1Char('F'))
        *owner = CpOwner{CpOwnerKind::Block, n};
    else if (head == QLatin1Char('N'))
        *owner = CpOwner{CpOwnerKind::Variable, n};
    else
        return false;
    return true;
}

QString InterfaceDefinition::problem() const
{
    if (programId.size() != 16)
        return QStringLiteral("the program ID '%1' is not 16 characters long").arg(programId);
    // Both sets are complete before the configuration properties are examined, since each
    // property's owner is looked up in them.
    QSet<int> nvIndexes, lmIndexes;
    for (const NvDefinition& nv : networkVariables) {
        if (nv.index < 0 || nv.index > 0xFFFF)
            return QStringLiteral("network variable '%1' has the invalid index %2").arg(nv.name).arg(nv.index);
        if (nv.name.trimmed().isEmpty())
            return QStringLiteral("network variable %1 has no name").arg(nv.index);
        // Only the index has to be distinct, names may repeat: a property's owner refers to its
        // variable by index alone.
        if (nvIndexes.contains(nv.index))
            return QStringLiteral("the network variable index %1 is used twice").arg(nv.index);
        nvIndexes.insert(nv.index);
    }
    for (const LonMarkObjectDefinition& lm : lonMarkObjects) {
        if (lm.index < 0 || lm.index > 0xFFFF)
            return QStringLiteral("LonMark object '%1' has the invalid index %2").arg(lm.name).arg(lm.index);
        if (lm.name.trimmed().isEmpty())
            return QStringLiteral("LonMark object %1 has no name").arg(lm.index);
        if (lmIndexes.contains(lm.index))
            return QStringLiteral("the LonMark object index %1 is used twice").arg(lm.index);
        if (lm.typeIndex < 0 || lm.typeIndex > 0xFFFF)
            return QStringLiteral("LonMark object '%1' has the invalid type index %2").arg(lm.name).arg(lm.typeIndex);
        lmIndexes.insert(lm.index);
    }
    for (const CpDefinition& cp : configProperties) {
        // toText is empty only for the device itself, so the messages spell that case out.
        const QString where = cp.owner.toText().isEmpty() ? QStringLiteral("the device") : cp.owner.toText();
        if (cp.name.trimmed().isEmpty())
            return QStringLiteral("a configuration property of %1 has no name").arg(where);
        if (cp.scope < 0 || cp.scope > 0xFFFF || cp.typeIndex < 0 || cp.typeIndex > 0xFFFF)
            return QStringLiteral("configuration property '%1' has an invalid type scope or index").arg(cp.name);
        // A property of the device itself needs no lookup. One owned by "N:4" is refused unless
        // some network variable has index 4.
        if (cp.owner.kind == CpOwnerKind::Block && !lmIndexes.contains(cp.owner.index))
            return QStringLiteral("configuration property '%1' belongs to the missing LonMark object %2")
                .arg(cp.name, where);
        if (cp.owner.kind == CpOwnerKind::Variable && !nvIndexes.contains(cp.owner.index))
            return QStringLiteral("configuration property '%1' belongs to the missing network variable %2")
                .arg(cp.name, where);
    }
    return QString();
}

QJsonObject InterfaceDefinition::toJson() const
{
    QJsonArray nvs, cps, lms;
    for (const NvDefinition& nv : networkVariables) {
        QJsonObject o{{QStringLiteral("index"), nv.index},
                      {QStringLiteral("name"), nv.name},
                      {QStringLiteral("type"), nv.typeName},
                      {QStringLiteral("direction"),
                       nv.direction == NvDirection::Input ? QStringLiteral("input") : QStringLiteral("output")}};
        // An empty value is left out. On reading, the missing member leaves the field at its empty
        // default, so the round trip gives the same definition.
        if (!nv.value.isEmpty())
            o.insert(QStringLiteral("value"), nv.value);
        nvs.append(o);
    }
    for (const CpDefinition& cp : configProperties) {
        // "index" means the type index here, while for variables and LonMark objects it is the
        // item's own index.
        QJsonObject o{{QStringLiteral("owner"), cp.owner.toText()},
                      {QStringLiteral("scope"), cp.scope},
                      {QStringLiteral("index"), cp.typeIndex},
                      {QStringLiteral("name"), cp.name}};
        if (!cp.value.isEmpty())
            o.insert(QStringLiteral("value"), cp.value);
        cps.append(o);
    }
    for (const LonMarkObjectDefinition& lm : lonMarkObjects)
        lms.append(QJsonObject{{QStringLiteral("index"), lm.index},
                               {QStringLiteral("name"), lm.name},
                               {QStringLiteral("typeIndex"), lm.typeIndex}});
    return QJsonObject{{QStringLiteral("programId"), programId},
                       {QStringLiteral("networkVariables"), nvs},
                       {QStringLiteral("configProperties"), cps},
                       {QStringLiteral("lonMarkObjects"), lms}};
}

namespace {

// Small typed readers that name the member that is wrong.
struct Reader {
    // Written only when a reader returns false, and not tested for null, so the caller has to pass
    // a valid pointer.
    QString* error;

    // A missing optional member leaves *out untouched, so whatever the caller put there acts as
    // the default. A JSON null counts as present and fails, even for an optional member.
    bool text(const QJsonObject& o, const char* key, QString* out, bool required, const QString& where) const
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined() && !required)
            return true;
        if (!v.isString()) {
            *error = QStringLiteral("%1: \"%2\" must be a text").arg(where, QLatin1String(key));
            return false;
        }
        *out = v.toString();
        return true;
    }

    bool number(const QJsonObject& o, const char* key, int* out, const QString& where) const
    {
        const QJsonValue v = o.value(QLatin1String(key));
        const double d = v.toDouble(-1.5);
        // Converting a double outside int's range is undefined: check the range first.
        constexpr double low = std::numeric_limits<int>::min();
        constexpr double high = std::numeric_limits<int>::max();
        // A missing member or one of another type fails isDouble, so every number is required. 3.0
        // is accepted as 3; 3.5 fails the trunc test and 3e9 the range test.
        if (!v.isDouble() || !(d >= low && d <= high) || d != std::trunc(d)) {
            *error = QStringLiteral("%1: \"%2\" must be a whole number").arg(where, QLatin1String(key));
            return false;
        }
        *out = static_cast<int>(d);
        return true;
    }

    bool array(const QJsonObject& o, const char* key, QJsonArray* out) const
    {
        const QJsonValue v = o.value(QLatin1String(key));
        // fromJson reuses one list for all three keys, so a missing key has to empty *out;
        // otherwise the previous key's entries would be read again as this one's.
        if (v.isUndefined()) {
            *out = QJsonArray();
            return true;
        }
        if (!v.isArray()) {
            *error = QStringLiteral("\"%1\" must be a list").arg(QLatin1String(key));
            return false;
        }
        *out = v.toArray();
        return true;
    }
};

} // namespace

bool InterfaceDefinition::fromJson(const QJsonObject& json, InterfaceDefinition* out, QString* error)
{
    const Reader r{error};
    InterfaceDefinition def;
    if (!r.text(json, "programId", &def.programId, true, QStringLiteral("device")))
        return false;
    // The length is unchanged by this, so the 16-character check in problem() judges the ID as it
    // was given.
    def.programId = programIdUpper(def.programId);

    QJsonArray list;
    if (!r.array(json, "networkVariables", &list))
        return false;
    for (int i = 0; i < list.size(); ++i) {
        // Messages count entries from 1, so list[0] is reported as entry 1.
        const QString where = QStringLiteral("network variable entry %1").arg(i + 1);
        if (!list[i].isObject()) {
            *error = where + QStringLiteral(" is not an object");
            return false;
        }
        const QJsonObject o = list[i].toObject();
        NvDefinition nv;
        QString direction = QStringLiteral("output");
        // The chain stops at the first reader that fails, so *error describes the first bad member
        // in this order.
        if (!r.number(o, "index", &nv.index, where) || !r.text(o, "name", &nv.name, true, where)
            || !r.text(o, "type", &nv.typeName, false, where) || !r.text(o, "direction", &direction, false, where)
            || !r.text(o, "value", &nv.value, false, where))
            return false;
        // The comparison is exact: "Input" with a capital letter is refused.
        if (direction == QLatin1String("input"))
            nv.direction = NvDirection::Input;
        else if (direction == QLatin1String("output"))
            nv.direction = NvDirection::Output;
        else {
            *error = QStringLiteral("%1: \"direction\" must be \"input\" or \"output\"").arg(where);
            return false;
        }
        def.networkVariables.append(nv);
    }

    if (!r.array(json, "configProperties", &list))
        return false;
    for (int i = 0; i < list.size(); ++i) {
        const QString where = QStringLiteral("configuration property entry %1").arg(i + 1);
        if (!list[i].isObject()) {
            *error = where + QStringLiteral(" is not an object");
            return false;
        }
        const QJsonObject o = list[i].toObject();
        CpDefinition cp;
        // Stays empty when the member is missing, which fromText reads as the device itself.
        QString owner;
        if (!r.text(o, "owner", &owner, false, where) || !r.number(o, "scope", &cp.scope, where)
            || !r.number(o, "index", &cp.typeIndex, where) || !r.text(o, "name", &cp.name, true, where)
            || !r.text(o, "value", &cp.value, false, where))
            return false;
        if (!CpOwner::fromText(owner, &cp.owner)) {
            *error = QStringLiteral("%1: the owner '%2' is not \"\", \"F:n\" or \"N:n\"").arg(where, owner);
            return false;
        }
        def.configProperties.append(cp);
    }

    if (!r.array(json, "lonMarkObjects", &list))
        return false;
    for (int i = 0; i < list.size(); ++i) {
        const QString where = QStringLiteral("LonMark object entry %1").arg(i + 1);
        if (!list[i].isObject()) {
            *error = where + QStringLiteral(" is not an object");
            return false;
        }
        const QJsonObject o = list[i].toObject();
        LonMarkObjectDefinition lm;
        if (!r.number(o, "index", &lm.index, where) || !r.text(o, "name", &lm.name, true, where)
            || !r.number(o, "typeIndex", &lm.typeIndex, where))
            return false;
        def.lonMarkObjects.append(lm);
    }

    // The cross-checks have to wait until all three lists are filled: a property may belong to a
    // LonMark object, and those are read after the properties.
    const QString bad = def.problem();
    if (!bad.isEmpty()) {
        *error = bad;
        return false;
    }
    *out = def;
    return true;
}

} // namespace lns

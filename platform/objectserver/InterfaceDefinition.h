#pragma once
// The static interface of a device type: its program ID, network variables,
// configuration properties and LonMark objects. A device template holds one;
// a compiled interface file (.XFB) and a device description carry one.
#include <QJsonObject>
#include <QList>
#include <QString>

namespace lns {

// A program ID upper-cased letter by letter in ASCII only: every other
// character stays as it is, so the ID keeps its length (full Unicode
// upper-casing turns one "ß" into "SS").
QString programIdUpper(const QString& programId);

enum class NvDirection { Input, Output };

struct NvDefinition {
    int index = 0;            // the NV index in the device interface (0, 1, ...)
    QString name;             // "nviRequest"
    QString typeName;         // "SNVT_obj_request"; may be empty
    NvDirection direction = NvDirection::Output;
    QString value;            // initial or default value, as text
};

// Who carries a configuration property: the device interface itself, the
// LonMark object with a given index ("F:n"), or the NV with a given index ("N:n").
enum class CpOwnerKind { Device, Block, Variable };

struct CpOwner {
    CpOwnerKind kind = CpOwnerKind::Device;
    int index = 0;            // block or NV index; unused for Device

    // "" for the device, "F:n" or "N:n"; the form a CP path starts with.
    QString toText() const;
    static bool fromText(const QString& text, CpOwner* owner);
    bool operator==(const CpOwner&) const = default;
};

struct CpDefinition {
    CpOwner owner;
    int scope = 0;            // 0 standard, 3 manufacturer-defined
    int typeIndex = 0;        // the CP type's index within its scope
    QString name;             // "SCPTmaxSendTime"
    QString value;            // initial or default value, as text
};

struct LonMarkObjectDefinition {
    int index = 0;            // 0 is the node object
    QString name;             // "NodeObject", "Temp[0]"
    int typeIndex = 0;        // functional profile number
};

struct InterfaceDefinition {
    QString programId;        // 16 characters, stored upper-cased
    QList<NvDefinition> networkVariables;
    QList<CpDefinition> configProperties;
    QList<LonMarkObjectDefinition> lonMarkObjects;

    // Checks what every consumer relies on: a 16-character program ID, NV and
    // LonMark object indexes non-negative and distinct, names not empty, every CP
    // owner existing, scope and type index in 0..65535. Returns the first problem,
    // or an empty text.
    QString problem() const;

    // JSON form shared by the .XFB file and the device description (the keys
    // "programId", "networkVariables", "configProperties", "lonMarkObjects").
    QJsonObject toJson() const;
    // Reads what toJson wrote; unknown keys are ignored. Returns false with a
    // one-line reason for a missing or mistyped member.
    static bool fromJson(const QJsonObject& json, InterfaceDefinition* out, QString* error);
};

} // namespace lns

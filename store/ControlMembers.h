#pragma once
// Late-bound access to the editors registered with the store. The store knows
// the editors only by the names of their members: the properties UCPT_Name,
// UCPT_Format, UCPT_Descriptor and Text, the invokable Modify_byExtern and,
// where a control offers it, Accepts_byExtern (would it take a value).
#include "common/LateBinding.h"

#include <QObject>
#include <QString>
#include <optional>

namespace pelmark {

namespace member {
inline constexpr char Name[] = "UCPT_Name";
inline constexpr char Format[] = "UCPT_Format";
inline constexpr char Descriptor[] = "UCPT_Descriptor";
inline constexpr char Text[] = "Text";
inline constexpr char ModifyByExtern[] = "Modify_byExtern";
inline constexpr char AcceptsByExtern[] = "Accepts_byExtern";
} // namespace member

inline std::optional<QString> readMember(const QObject* control, const char* name)
{
    return lns::textMember(control, name);
}

// The four members the store reads from a control, in the order it reads them.
struct ContractValues {
    QString name;
    QString format;
    QString descriptor;
    QString text;
};

// Reads UCPT_Name, UCPT_Format, UCPT_Descriptor and Text in this order; stops at
// the first member that cannot be read. `onRead`, when given, sees each member
// as it is read (the trace boxes of a registration).
template <typename OnRead>
std::optional<ContractValues> readContract(const QObject* control, OnRead onRead)
{
    ContractValues v;
    const std::pair<const char*, QString*> members[] = {
        {member::Name, &v.name}, {member::Format, &v.format},
        {member::Descriptor, &v.descriptor}, {member::Text, &v.text}};
    for (const auto& [name, target] : members) {
        const auto value = readMember(control, name);
        if (!value)
            return std::nullopt;
        *target = *value;
        onRead(name, *value);
    }
    return v;
}

inline std::optional<ContractValues> readContract(const QObject* control)
{
    return readContract(control, [](const char*, const QString&) {});
}

// The two members a registration keys on, UCPT_Name and UCPT_Format, when the
// control offers all four members readable as text (in the order readContract
// reads them). The descriptor is only checked, not built; the text is read,
// as reading it is what puts an editor's unreadable field back to a value.
struct ContractKeys {
    QString name;
    QString format;
};

inline std::optional<ContractKeys> readContractKeys(const QObject* control)
{
    auto name = readMember(control, member::Name);
    auto format = name ? readMember(control, member::Format) : std::nullopt;
    if (!format || !lns::readsAsText(control, member::Descriptor) || !readMember(control, member::Text))
        return std::nullopt;
    return ContractKeys{std::move(*name), std::move(*format)};
}

using lns::acceptsByExtern;
using lns::modifyByExtern;
using lns::offersModifyByExtern;

} // namespace pelmark

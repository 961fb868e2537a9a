#pragma once
// The errors the Object Server raises: numbers and texts, in one place.
#include "platform/root/LnsError.h"

namespace lns {

enum class ErrorCode : long {
    InvalidArgument = 5,        // a number or name the call cannot take
    Overflow = 6,               // a number outside its 16- or 32-bit range
    TypeMismatch = 13,          // a text that should be a number
    NoObject = 91,              // a step that needs an object got none
    ObjectNotFound = 4001,      // no item of that position or name
    NotOpen = 4002,             // server, network or system not open
    NameInUse = 4003,           // an item of that name exists already
    DatabaseError = 4004,       // the network database could not be read or written
    ImportFailed = 4005,        // an interface file that cannot be imported
    TemplateInUse = 4006,       // a device template that devices still use
    DeviceNotResponding = 4007, // a simulated device that cannot answer (monitoring)
    NotSupported = 4008,        // an object this server does not provide
};

inline QString errorText(ErrorCode code)
{
    switch (code) {
    case ErrorCode::InvalidArgument: return QStringLiteral("Invalid procedure call or argument");
    case ErrorCode::Overflow: return QStringLiteral("Overflow");
    case ErrorCode::TypeMismatch: return QStringLiteral("Type mismatch");
    case ErrorCode::NoObject: return QStringLiteral("Object variable or With block variable not set");
    case ErrorCode::ObjectNotFound: return QStringLiteral("Object not found");
    case ErrorCode::NotOpen: return QStringLiteral("The object is not open");
    case ErrorCode::NameInUse: return QStringLiteral("The name is already in use");
    case ErrorCode::DatabaseError: return QStringLiteral("Database error");
    case ErrorCode::ImportFailed: return QStringLiteral("The interface file could not be imported");
    case ErrorCode::TemplateInUse: return QStringLiteral("The device template is in use");
    case ErrorCode::DeviceNotResponding: return QStringLiteral("The device does not respond");
    case ErrorCode::NotSupported: return QStringLiteral("Not supported by this Object Server");
    }
    return QString();
}

// An error of the server: the code's number, the given description (the
// code's own text when none is given) and the server as source.
inline LnsError objectServerError(ErrorCode code, const QString& description = QString())
{
    return LnsError(static_cast<long>(code), description.isEmpty() ? errorText(code) : description);
}

} // namespace lns

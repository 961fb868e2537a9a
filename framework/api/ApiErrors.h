#pragma once
#include "platform/root/LnsError.h"

#include <QString>

namespace fw {

// Errors the plug-in returns to a director itself: numbered, with the plug-in
// name as source.
namespace ApiError {
constexpr long RegisterFailed = 20000;
constexpr long DeregisterFailed = 20001;
constexpr long ReadOnly = 20002;
constexpr long CommandNotSupported = 20003;
constexpr long ObjectTypeNotSupported = 20004;
constexpr long ObjectNotFound = 20005;
constexpr long NotNow = 20006;
constexpr long Overflow = 6;   // the platform's own number for a count that would overflow
} // namespace ApiError

// Throws the error with the plug-in name as its source.
[[noreturn]] void raiseApiError(long number, const QString& description);

} // namespace fw

#pragma once
#include "platform/root/LnsError.h"

#include <QDBusMessage>
#include <QString>

namespace lns {

// The D-Bus error name of every automation error a plug-in returns.
inline constexpr char automationErrorName[] = "LNS.AutomationError";

// The message of an automation error: number, blank, source, ": ", description,
// for example "20005 KT-Sorvik PlugIn: Object not found".
QString automationErrorText(const LnsError& error);

// The error reply to a call that failed with an automation error.
QDBusMessage automationErrorReply(const QDBusMessage& call, const LnsError& error);

} // namespace lns

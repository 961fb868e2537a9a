/*
 * Turns an LnsError into one line of text, and into the D-Bus error reply that carries this text
 * to the caller.
 */
#include "platform/automation/AutomationError.h"

namespace lns {

QString automationErrorText(const LnsError& error)
{
    return QString::number(error.number()) + QLatin1Char(' ') + error.source() + QStringLiteral(": ")
         + error.description();
}

QDBusMessage automationErrorReply(const QDBusMessage& call, const LnsError& error)
{
    return call.createErrorReply(QString::fromLatin1(automationErrorName), automationErrorText(error));
}

} // namespace lns

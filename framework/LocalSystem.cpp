/*
 * Reduces the system locale's measurement setting to a text, checking that one was read before
 * comparing it.
 */
#include "framework/LocalSystem.h"

#include "common/Locale.h"

namespace fw {

QString cLocalSystem::Measure() const
{
    const auto measurement = lns::systemLocale().measurement;
    if (measurement && *measurement == QLocale::ImperialUSSystem)
        return QStringLiteral("#US");
    return {};
}

} // namespace fw

#pragma once
// An injected failure: the next `count` calls of `operation` ("Network.Open",
// "NetworkVariable.Value", "ConfigProperty.SetValue", ...) on the object named
// `object` (any object when empty; names compared without regard to case)
// raise LnsError{number, description, source}. A count below 0 fails forever.
#include <QString>

namespace lns {

struct Fault {
    QString operation;
    QString object;
    int count = 1;
    long number = 4004;
    QString description = QStringLiteral("Injected failure");
    QString source = QStringLiteral("LNS Object Server");
};

} // namespace lns

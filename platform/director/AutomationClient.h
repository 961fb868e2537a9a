#pragma once
#include <QDBusConnection>
#include <QDBusMessage>
#include <QString>
#include <QVariant>
#include <optional>

namespace lns {

// A director's side of one automation object: create it through the plug-in's
// factory, reach its members by name, release it. Calls wait without a time
// limit, because a command may wait on the user for minutes. Every call after
// the creation goes to the plug-in process that made the object (its unique
// name on the bus), never to the plug-in's bus name: a call for an object of
// a plug-in that has ended must not have the bus start another one.
class AutomationClient {
public:
    AutomationClient(QDBusConnection connection, QString busName);

    // Each returns false and keeps the failing reply in lastError().
    bool create();
    bool setProperty(const QString& name, const QVariant& value);
    std::optional<QVariant> property(const QString& name);
    bool call(const QString& method, const QVariantList& arguments);
    // Succeeds too when the plug-in has ended meanwhile: its objects went with it.
    bool release();

    bool hasObject() const { return !m_path.isEmpty(); }
    QString objectPath() const { return m_path; }
    const QDBusMessage& lastError() const { return m_error; }
    // True when the last failure is an automation error of the plug-in.
    bool lastErrorIsAutomationError() const;

private:
    QDBusMessage send(const QString& path, const QString& interface, const QString& member,
                      const QVariantList& arguments);
    bool ok(const QDBusMessage& reply);

    QDBusConnection m_connection;
    QString m_busName;
    QString m_peer;   // the unique name of the plug-in that made the object
    QString m_path;
    QDBusMessage m_error;
};

} // namespace lns

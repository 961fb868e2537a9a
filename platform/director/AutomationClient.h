#pragma once
#include <QDBusConnection>
#include <QDBusMessage>
#include <QString>
#include <QVariant>
#include <optional>

namespace lns {

// A director's side of one automation object: create it through the plug-in's
// factory, reach its members by name, release it. Calls wait without a time
// limit, because a command may wait on the user for minutes.
class AutomationClient {
public:
    AutomationClient(QDBusConnection connection, QString busName);

    // Each returns false and keeps the failing reply in lastError().
    bool create();
    bool setProperty(const QString& name, const QVariant& value);
    std::optional<QVariant> property(const QString& name);
    bool call(const QString& method, const QVariantList& arguments);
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
    QString m_path;
    QDBusMessage m_error;
};

} // namespace lns

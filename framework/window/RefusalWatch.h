#pragma once
// Listens to the Refused signal (raised by an editor given a value it does not
// take) of the editors a binding sets members on, so the binder learns of the
// refusal a property write cannot report. Each editor is connected once, the
// first time a member of it is set, and stays connected while the watch lives
// (one binding run); a refusal counts only for the editor being set.
#include <QHash>
#include <QObject>
#include <QSet>
#include <QVariant>

namespace fw {

class RefusalWatch final : public QObject {
    Q_OBJECT
public:
    RefusalWatch() = default;

    // Starts watching `control` for the member set that follows.
    void begin(QObject* control);
    // Whether the control named by the last begin refused since then.
    bool refused() const { return m_refused; }

private Q_SLOTS:
    void refuse(const QString& member, const QVariant& value);

private:
    int refusedSignal(const QMetaObject* meta);

    QObject* m_current = nullptr;
    bool m_refused = false;
    QSet<QObject*> m_connected;
    QHash<const QMetaObject*, int> m_signals;  // the Refused signal's index per class, -1 for none
};

} // namespace fw

#pragma once
// Listens to a control's Refused signal (raised by an editor given a value it
// does not take) while a member is set, so the caller learns of the refusal a
// property write cannot report.
#include <QObject>
#include <QVariant>

namespace fw {

class RefusalWatch final : public QObject {
    Q_OBJECT
public:
    explicit RefusalWatch(QObject* control);
    bool refused() const { return m_refused; }

private Q_SLOTS:
    void refuse(const QString& member, const QVariant& value);

private:
    bool m_refused = false;
};

} // namespace fw

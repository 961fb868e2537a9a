#pragma once
#include "controls/editors/PartnerEditor.h"

#include <QStringList>
#include <ostream>

namespace orvalistest {

// Every event of an editor with a partner, in the order raised: "Change 200 1",
// "KeyPress 0", "Sender +55.0 1".
struct PartnerEvents {
    explicit PartnerEvents(orvalis::PartnerEditor* editor);
    ~PartnerEvents();
    PartnerEvents(const PartnerEvents&) = delete;
    PartnerEvents& operator=(const PartnerEvents&) = delete;
    QStringList log;
    QStringList changes() const { return only(QStringLiteral("Change ")); }
    QStringList keys() const { return only(QStringLiteral("KeyPress ")); }
    QStringList senders() const { return only(QStringLiteral("Sender ")); }

private:
    QStringList only(const QString& prefix) const;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace orvalistest

// Readable failure messages for the event logs.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

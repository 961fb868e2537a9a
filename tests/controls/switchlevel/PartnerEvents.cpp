/*
 * Turns the Change, KeyPress and Sender signals of one editor into lines of a single log, so tests
 * can compare the order across signals as well as the arguments.
 */
#include "PartnerEvents.h"

namespace orvalistest {

PartnerEvents::PartnerEvents(orvalis::PartnerEditor* editor)
{
    m_connections << QObject::connect(editor, &orvalis::EditorFrame::Change, editor,
                     [this](const QString& raw) { log << QStringLiteral("Change ") + raw; });
    m_connections << QObject::connect(editor, &orvalis::EditorFrame::KeyPress, editor,
                     [this](short& key) { log << QStringLiteral("KeyPress %1").arg(key); });
    m_connections << QObject::connect(editor, &orvalis::PartnerEditor::Sender, editor,
                     [this](const QString& value) { log << QStringLiteral("Sender ") + value; });
}

PartnerEvents::~PartnerEvents()
{
    // The editor is the connection context but the lambdas capture this, so an editor that
    // outlives the recorder would otherwise write into a destroyed log.
    for (const QMetaObject::Connection& c : m_connections)
        QObject::disconnect(c);
}

QStringList PartnerEvents::only(const QString& prefix) const
{
    QStringList out;
    for (const QString& entry : log) {
        if (entry.startsWith(prefix))
            out << entry.mid(prefix.size());
    }
    return out;
}

} // namespace orvalistest

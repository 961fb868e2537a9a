#include "framework/window/RefusalWatch.h"

#include <QMetaObject>

namespace fw {

int RefusalWatch::refusedSignal(const QMetaObject* meta)
{
    auto it = m_signals.constFind(meta);
    if (it == m_signals.constEnd())
        it = m_signals.insert(meta, meta->indexOfSignal("Refused(QString,QVariant)"));
    return *it;
}

void RefusalWatch::begin(QObject* control)
{
    m_current = control;
    m_refused = false;
    if (!control || m_connected.contains(control))
        return;
    m_connected.insert(control);
    const QMetaObject* meta = control->metaObject();
    const int index = refusedSignal(meta);
    if (index < 0)
        return;
    // Connected by the two methods' indexes: the signal was found by its exact
    // signature, which is the slot's, so there is nothing left to check, and
    // connecting by method would build both signatures for every editor.
    static const int slot = staticMetaObject.indexOfSlot("refuse(QString,QVariant)");
    QMetaObject::connect(control, index, this, slot, Qt::DirectConnection);
}

void RefusalWatch::refuse(const QString&, const QVariant&)
{
    if (sender() == m_current)
        m_refused = true;
}

} // namespace fw

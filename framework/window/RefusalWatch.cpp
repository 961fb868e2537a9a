#include "framework/window/RefusalWatch.h"

namespace fw {

RefusalWatch::RefusalWatch(QObject* control)
{
    if (control && control->metaObject()->indexOfSignal("Refused(QString,QVariant)") >= 0)
        connect(control, SIGNAL(Refused(QString, QVariant)), this, SLOT(refuse(QString, QVariant)),
                Qt::DirectConnection);
}

void RefusalWatch::refuse(const QString&, const QVariant&)
{
    m_refused = true;
}

} // namespace fw

#pragma once
#include <QObject>
#include <QStringList>
#include <QVariant>

namespace orvalistest {

// What a composite control reported while a test drove it. Works with any
// control that has the signals KeyPress(short&), PropertyChanged(QString)
// and, where it has them, Change and Refused.
struct ControlEvents {
    QStringList changes;
    QList<short> keys;
    QStringList marked;
    QStringList refused;

    template<typename Control>
    explicit ControlEvents(Control* control)
    {
        QObject::connect(control, &Control::KeyPress, control, [this](short& key) { keys << key; });
        QObject::connect(control, &Control::PropertyChanged, control, [this](const QString& n) { marked << n; });
        if constexpr (requires { &Control::Refused; })
            QObject::connect(control, &Control::Refused, control,
                             [this](const QString& m, const QVariant&) { refused << m; });
    }

    void clear() { changes.clear(), keys.clear(), marked.clear(), refused.clear(); }
};

} // namespace orvalistest

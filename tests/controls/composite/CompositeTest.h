#pragma once
#include "common/DesignMode.h"
#include "common/Locale.h"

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

// The user's number marks for one test, the system's afterwards.
class LocaleGuard {
public:
    explicit LocaleGuard(QChar decimalMark)
    {
        lns::setLocaleOverride(lns::LocaleSettings{QLocale::MetricSystem, decimalMark,
                                                   decimalMark == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',')});
    }
    ~LocaleGuard() { lns::setLocaleOverride(std::nullopt); }
};

// The host in design mode for one test, in user mode afterwards.
class DesignModeGuard {
public:
    DesignModeGuard() { lns::setDesignMode(true); }
    ~DesignModeGuard() { lns::setDesignMode(false); }
};

} // namespace orvalistest

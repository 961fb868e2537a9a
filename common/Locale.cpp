#include "common/Locale.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

namespace lns {

namespace {

std::optional<LocaleSettings>& override_()
{
    static std::optional<LocaleSettings> settings;
    return settings;
}

LocaleSettings readSystemLocale()
{
    const QLocale sys = QLocale::system();
    LocaleSettings s;
    s.measurement = sys.measurementSystem();
    s.decimalMark = sys.decimalPoint().isEmpty() ? QLatin1Char('.') : sys.decimalPoint().front();
    s.groupMark = sys.groupSeparator().isEmpty() ? QLatin1Char(',') : sys.groupSeparator().front();
    return s;
}

// The system's settings as last read. Every value text the Object Server hands
// out and every editor's formatting asks for them, and QLocale::system() builds
// a locale object each time; they are read once and read again when the
// application hears that the system's regional settings changed.
class SystemLocaleCache final : public QObject {
public:
    explicit SystemLocaleCache(QCoreApplication* app) : QObject(app) { app->installEventFilter(this); }

    const LocaleSettings& settings()
    {
        if (!m_settings)
            m_settings = readSystemLocale();
        return *m_settings;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LocaleChange && watched == parent())
            m_settings.reset();
        return false;
    }

private:
    std::optional<LocaleSettings> m_settings;
};

// The cache lives with the application object: without one nothing would say
// when the settings change, so they are read at every call.
SystemLocaleCache* cache()
{
    static QPointer<SystemLocaleCache> cache;
    if (!cache) {
        QCoreApplication* app = QCoreApplication::instance();
        if (!app)
            return nullptr;
        cache = new SystemLocaleCache(app);
    }
    return cache;
}

} // namespace

LocaleSettings systemLocale()
{
    if (override_())
        return *override_();
    if (SystemLocaleCache* c = cache())
        return c->settings();
    return readSystemLocale();
}

void setLocaleOverride(std::optional<LocaleSettings> settings) { override_() = settings; }

} // namespace lns

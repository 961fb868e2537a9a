#include "common/Locale.h"

namespace lns {

namespace {
std::optional<LocaleSettings>& override_()
{
    static std::optional<LocaleSettings> settings;
    return settings;
}
} // namespace

LocaleSettings systemLocale()
{
    if (override_())
        return *override_();
    const QLocale sys = QLocale::system();
    LocaleSettings s;
    s.measurement = sys.measurementSystem();
    s.decimalMark = sys.decimalPoint().isEmpty() ? QLatin1Char('.') : sys.decimalPoint().front();
    s.groupMark = sys.groupSeparator().isEmpty() ? QLatin1Char(',') : sys.groupSeparator().front();
    return s;
}

void setLocaleOverride(std::optional<LocaleSettings> settings) { override_() = settings; }

} // namespace lns

#pragma once
#include <QChar>
#include <QLocale>
#include <optional>

namespace lns {

// What the system's regional settings say, as the framework and the editors use it.
struct LocaleSettings {
    // The measurement-system setting; nothing when it cannot be read.
    std::optional<QLocale::MeasurementSystem> measurement = QLocale::MetricSystem;
    QChar decimalMark = QLatin1Char('.');
    QChar groupMark = QLatin1Char(',');
};

// The settings of QLocale::system(), or the override a test installed. Read
// once while an application object exists, and again after it hears of a
// change of the system's settings (QEvent::LocaleChange).
LocaleSettings systemLocale();

// Tests install fixed settings; std::nullopt returns to the system's.
void setLocaleOverride(std::optional<LocaleSettings> settings);

} // namespace lns

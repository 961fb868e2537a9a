// Over the whole type range on the type's grid: a value set through Text
// survives switching the display to US and back, and Text reads it again.
#include "TemperatureTest.h"
#include "controls/core/DisplayPattern.h"
#include "controls/editors/TEMPP_DELTA.h"
#include "controls/editors/TEMP_DELTA.h"
#include "controls/editors/TEMP_UNI.h"

#include <algorithm>

using namespace orvalistest;
using orvalis::Fixed;

namespace {

// Steps in whole multiples of stepRaw, so no rounding adds up over the range. One raw unit is a
// ten-thousandth: first -2740 with stepRaw 1000 starts at raw -2740000, which is -274.0. The loop
// stops at ten failures to keep the log readable.
template<typename Editor>
void checkRoundTrip(qint64 first, qint64 last, qint64 stepRaw, const char16_t* textPattern)
{
    LocaleGuard guard(pointLocale());
    auto editor = boundEditor<Editor>("SNVT_temp#SI", "");
    int failures = 0;
    for (qint64 step = first; step <= last && failures < 10; ++step) {
        const Fixed value = Fixed::fromRaw(step * stepRaw);
        const QString expected = orvalis::formatNumber(value, textPattern, QLatin1Char('.'));
        editor->setText(value.toString());
        const QString set = editor->text();
        editor->setVisFormat(QStringLiteral("#US"));
        const QString inUs = editor->text();
        editor->setVisFormat(QString());
        const QString back = editor->text();
        // Text stays in the system unit #SI, so all three reads must give one and the same string;
        // a display in °F that lost a digit would show up here.
        if (set != expected || inUs != expected || back != expected) {
            ++failures;
            ADD_FAILURE() << value.toString().toStdString() << ": set " << set.toStdString() << ", in US "
                          << inUs.toStdString() << ", back " << back.toStdString();
        }
    }
}

} // namespace

TEST(TemperatureRoundTrip, TEMP_UNI_OnTheTenthGrid)
{
    checkRoundTrip<orvalis::TEMP_UNI>(-2740, 62795, 1000, u"+####0.0;-##0.0");
}

TEST(TemperatureRoundTrip, TEMP_DELTA_OnTheTenthGrid)
{
    checkRoundTrip<orvalis::TEMP_DELTA>(-2740, 62795, 1000, u"+####0.0;-##0.0");
}

// Ends at 327.66, one step below 327.67, which this editor treats as its invalid value.
TEST(TemperatureRoundTrip, TEMPP_DELTA_OnTheHundredthGrid)
{
    checkRoundTrip<orvalis::TEMPP_DELTA>(-27317, 32766, 100, u"+##0.00;-##0.00");
}

namespace {

// Over the type range (every 37th step of the grid, and its ends), in both
// display systems and both locales: the field shows what its display format
// makes of its text, as a value written in the display pattern is shown as
// it is.
template<typename Editor>
void checkShownAsTheDisplayFormatShowsIt(qint64 first, qint64 last, qint64 stepRaw)
{
    for (const lns::LocaleSettings& locale : {pointLocale(), commaLocale()}) {
        LocaleGuard guard(locale);
        for (const char* vis : {"", "#US"}) {
            auto editor = boundEditor<Editor>("SNVT_temp#SI", vis);
            int failures = 0;
            for (qint64 step = first; step <= last + 36 && failures < 10; step += 37) {
                const Fixed value = Fixed::fromRaw(std::min(step, last) * stepRaw);
                editor->setText(value.toString(locale.decimalMark));
                const QString shown = editor->field()->text();
                // Shown again through the display format.
                editor->Adjust_VisFormat(editor->visFormat());
                if (editor->field()->text() != shown) {
                    ++failures;
                    ADD_FAILURE() << vis << " " << value.toString().toStdString() << ": shown "
                                  << shown.toStdString() << ", through the format "
                                  << editor->field()->text().toStdString();
                }
            }
        }
    }
}

} // namespace

TEST(TemperatureRoundTrip, TheFieldShowsWhatItsDisplayFormatMakesOfItsText)
{
    checkShownAsTheDisplayFormatShowsIt<orvalis::TEMP_UNI>(-2740, 62795, 1000);
    checkShownAsTheDisplayFormatShowsIt<orvalis::TEMP_DELTA>(-2740, 62795, 1000);
    checkShownAsTheDisplayFormatShowsIt<orvalis::TEMPP_DELTA>(-27317, 32766, 100);
}

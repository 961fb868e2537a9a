// The main of every GoogleTest program: a QApplication on the offscreen
// platform (unless the environment names another), then all tests.
//
// Every test starts on the locale seam's "." locale (decimal point, grouping
// comma, metric), as the texts the tests expect are written in it; a test
// about another locale installs that one itself. The system locale
// (scripts/test --locale) is what the programs a test starts see (plug-ins,
// the lns tool, the director) and what any code reading QLocale directly,
// past the seam, sees.
#include "common/Locale.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

class PointLocaleForEveryTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        lns::setLocaleOverride(lns::LocaleSettings{QLocale::MetricSystem, QLatin1Char('.'), QLatin1Char(',')});
    }
    void OnTestEnd(const ::testing::TestInfo&) override { lns::setLocaleOverride(std::nullopt); }
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new PointLocaleForEveryTest);
    return RUN_ALL_TESTS();
}

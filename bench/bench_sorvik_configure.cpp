// The KT-Sorvik configure command on the demo device (window built, 143
// values read, editors bound) against building the same window's widgets
// without reading or binding. Prints both and their ratio; the command may
// cost at most 1.5 times the bare build.
#include "common/Locale.h"
#include "common/MessageBox.h"
#include "framework/ActiveProfile.h"
#include "framework/CRegistry.h"
#include "framework/ProcessState.h"
#include "framework/api/LNSPlugInAPI.h"
#include "framework/window/fMain.h"
#include "framework/window/fProgress.h"
#include "platform/objectserver/DeviceDescription.h"
#include "profiles/sorvik/SorvikConstants.h"
#include "profiles/sorvik/SorvikProfile.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

namespace {

// Answers every question Yes (the resource files are not installed here).
class YesToAll final : public lns::MessageBoxSeam {
public:
    lns::Answer ask(const lns::MessageBoxRequest&) override { return lns::Answer::Yes; }
    void beep() override {}
};

struct Demo {
    QTemporaryDir root;
    YesToAll answers;

    Demo()
    {
        qputenv("LONWORKS_ROOT", root.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", root.filePath("data").toLocal8Bit());
        lns::setMessageBoxSeam(&answers);
        lns::LocaleSettings metric;
        lns::setLocaleOverride(metric);
        fw::setProfileConstants(&sorvik::constants());
        fw::setDeviceProfile(&sorvik::deviceProfile());
        fw::setProcessEnd([] {});
        QDir().mkpath(root.filePath("Types"));
        if (!fw::CRegistry().setMachineSetting("SOFTWARE\\LonWorks", "LonWorks Path", root.path()))
            fail("cannot write the registry");
        lns::DeviceDescription description;
        QString error;
        if (!lns::DeviceDescription::readFile(QStringLiteral(LNS_SOURCE_DIR "/platform/demo/KT-Sorvik.json"),
                                              &description, &error))
            fail(error);
        lns::ObjectServer setup;
        setup.Open();
        auto network = setup.Networks().Add(QStringLiteral("Demo"));
        network.Open();
        auto system = network.Systems().Item(1);
        system.Open();
        lns::addAppDevice(system, QStringLiteral("Floor1/Sorvik"), description);
        setup.Close();
    }
    [[noreturn]] static void fail(const QString& why)
    {
        std::fprintf(stderr, "%s\n", qPrintable(why));
        std::exit(1);
    }
};

Demo& demo()
{
    static Demo d;
    return d;
}

// Unloads the window as the end of a plug-in process does.
void unload()
{
    if (fw::fMain* window = fw::fMain::loaded())
        window->EndPlugIn();
    fw::fProgress::unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fw::resetProcessState();
}

void BareWindow(benchmark::State& state)
{
    demo();
    for (auto _ : state) {
        fw::FillSupportedCommands();
        fw::fMain& window = fw::fMain::instance();
        // A built window has had its pending polish and layout events run, as
        // the event loop (or the first status text of a command) runs them.
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(&window);
        state.PauseTiming();
        unload();
        state.ResumeTiming();
    }
}

void ConfigureCommand(benchmark::State& state)
{
    demo();
    for (auto _ : state) {
        {
            fw::LNSPlugInAPI api;
            api.setNetworkName(QStringLiteral("Demo"));
            api.SendCommand(13, 7, QStringLiteral("Demo/Demo/Floor1/Sorvik"));
            benchmark::DoNotOptimize(fw::fMain::loaded());
            state.PauseTiming();
        }
        unload();
        state.ResumeTiming();
    }
}

// The window and the open network, without the device command.
void OpenNetworkOnly(benchmark::State& state)
{
    demo();
    for (auto _ : state) {
        {
            fw::LNSPlugInAPI api;
            api.setNetworkName(QStringLiteral("Demo"));
            state.PauseTiming();
        }
        unload();
        state.ResumeTiming();
    }
}

BENCHMARK(OpenNetworkOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BareWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(ConfigureCommand)->Unit(benchmark::kMillisecond);

// Prints the two means and their ratio after the runs.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions, the medians; otherwise the single run.
        for (const Run& r : runs) {
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median")
                continue;
            if (r.run_name.function_name == "BareWindow")
                m_bare = r.GetAdjustedRealTime();
            else if (r.run_name.function_name == "ConfigureCommand")
                m_configure = r.GetAdjustedRealTime();
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        if (m_bare > 0)
            std::printf("bare window %.1f ms, configure command %.1f ms, ratio %.2f (limit 1.5)\n", m_bare,
                        m_configure, m_configure / m_bare);
    }

private:
    double m_bare = 0, m_configure = 0;
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return 0;
}

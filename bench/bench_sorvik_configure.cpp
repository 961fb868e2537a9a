// The KT-Sorvik configure command on the demo device (window built, 143
// values read, editors bound) against building the same window's widgets
// without reading or binding. After the single benchmarks, the two are timed
// side by side in alternating rounds (LNS_BENCH_ROUNDS, 30 by default) and
// the ratio printed with its goal: the command costs at most 1.25 times the
// bare build.
#include "framework/ProcessState.h"
#include "framework/api/LNSPlugInAPI.h"
#include "framework/window/fMain.h"
#include "framework/window/fProgress.h"

#include "SideBySide.h"
#include "SorvikDemoRoot.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

bench::SorvikDemoRoot& demo()
{
    static bench::SorvikDemoRoot d;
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

void buildBareWindow()
{
    fw::FillSupportedCommands();
    fw::fMain& window = fw::fMain::instance();
    // A built window has had its pending polish and layout events run, as
    // the event loop (or the first status text of a command) runs them.
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(&window);
}

// The director's object, its network and the configure command; the object
// is released (untimed) by the caller.
std::unique_ptr<fw::LNSPlugInAPI> configure()
{
    auto api = std::make_unique<fw::LNSPlugInAPI>();
    api->setNetworkName(QStringLiteral("Demo"));
    api->SendCommand(13, 7, QStringLiteral("Demo/Demo/Floor1/Sorvik"));
    benchmark::DoNotOptimize(fw::fMain::loaded());
    return api;
}

void BareWindow(benchmark::State& state)
{
    demo();
    for (auto _ : state) {
        buildBareWindow();
        state.PauseTiming();
        unload();
        state.ResumeTiming();
    }
}

void ConfigureCommand(benchmark::State& state)
{
    demo();
    for (auto _ : state) {
        auto api = configure();
        state.PauseTiming();
        api.reset();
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

void configureOverBare()
{
    demo();
    const int rounds = bench::rounds(30);
    bench::SideBySide runs;
    std::unique_ptr<fw::LNSPlugInAPI> api;
    const auto clear = [&] {
        api.reset();
        unload();
    };
    for (int i = 0; i < rounds; ++i)
        runs.round(i, [&] { api = configure(); }, buildBareWindow, clear);
    clear();
    runs.print("KT-Sorvik configure command over the bare window", "configure", "bare window", 1.25);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    configureOverBare();
    return 0;
}

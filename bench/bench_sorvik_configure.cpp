// The KT-Sorvik configure command on the demo device (window built, 143
// values read, editors bound) against its floor: building the same window's
// widgets and then setting each line edit the command changes, once, to the
// text the command leaves in it. After the single benchmarks, the command
// and the floor are timed side by side in alternating rounds
// (LNS_BENCH_ROUNDS, 30 by default) and the ratio printed with its goal: the
// command costs at most 1.25 times the floor. The bare build is printed beside
// it for information, as are the counts of line-edit texts the command and
// the floor set.
//
// A second figure: the same command on a device with ten times the network
// variables and configuration properties (610 and 802; the window still reads
// its 143 values, the others it does not show) over the command on the demo
// device: at most 1.03, as the window reads what it shows point by point.
#include "framework/ProcessState.h"
#include "framework/api/LNSPlugInAPI.h"
#include "framework/window/fMain.h"
#include "framework/window/fProgress.h"
#include "platform/objectserver/DeviceDescription.h"

#include "SideBySide.h"
#include "SorvikDemoRoot.h"

#include <QApplication>
#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

// The network the big device is in: the same device path, the same program
// ID, ten times the NVs and CPs.
const QString BigNetwork = QStringLiteral("Big");

// The demo description with extra NVs (indexes after the demo's) and extra
// CPs of the device, of its blocks and of the extra NVs, none of them shown
// by the window, up to the given totals.
lns::DeviceDescription enlarged(lns::DeviceDescription d, int nvs, int cps)
{
    lns::InterfaceDefinition& i = d.definition;
    const int firstExtraNv = int(i.networkVariables.size());
    for (int n = firstExtraNv; n < nvs; ++n)
        i.networkVariables.append({n, QStringLiteral("nvoSpare%1").arg(n), QStringLiteral("SNVT_count"),
                                   lns::NvDirection::Output, QStringLiteral("0")});
    const int blocks = int(i.lonMarkObjects.size());
    for (int k = 0; i.configProperties.size() < cps; ++k) {
        lns::CpOwner owner;
        if (k % 4 == 0) {
            owner = {lns::CpOwnerKind::Device, 0};
        } else if (k % 4 == 1) {
            owner = {lns::CpOwnerKind::Block, i.lonMarkObjects[k % blocks].index};
        } else {
            owner = {lns::CpOwnerKind::Variable, firstExtraNv + k % (nvs - firstExtraNv)};
        }
        i.configProperties.append({owner, 3, 1000 + k, QStringLiteral("UCPTspare%1").arg(k), QStringLiteral("0")});
    }
    return d;
}

struct Devices {
    bench::SorvikDemoRoot root;
    int bigNvs = 0, bigCps = 0;

    Devices()
    {
        lns::DeviceDescription description;
        QString error;
        if (!lns::DeviceDescription::readFile(QStringLiteral(LNS_SOURCE_DIR "/platform/demo/KT-Sorvik.json"),
                                              &description, &error))
            bench::fail(error);
        const lns::DeviceDescription big = enlarged(description, 610, 802);
        if (const QString problem = big.definition.problem(); !problem.isEmpty())
            bench::fail(problem);
        bigNvs = int(big.definition.networkVariables.size());
        bigCps = int(big.definition.configProperties.size());
        lns::ObjectServer setup;
        setup.Open();
        auto network = setup.Networks().Add(BigNetwork);
        network.Open();
        auto system = network.Systems().Item(1);
        system.Open();
        lns::addAppDevice(system, QStringLiteral("Floor1/Sorvik"), big);
        setup.Close();
    }
};

Devices& demo()
{
    static Devices d;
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

fw::fMain& buildBareWindow()
{
    fw::FillSupportedCommands();
    fw::fMain& window = fw::fMain::instance();
    // A built window has had its pending polish and layout events run, as
    // the event loop (or the first status text of a command) runs them.
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(&window);
    return window;
}

// The window's line edits, in the order the window holds them (the same
// for every build of it).
QList<QLineEdit*> lineEdits(const fw::fMain& window) { return window.findChildren<QLineEdit*>(); }

// The director's object, its network and the configure command on the
// device of that network; the object is released (untimed) by the caller.
// `beforeCommand` sees the window once it is built.
std::unique_ptr<fw::LNSPlugInAPI> configure(const QString& network = QStringLiteral("Demo"),
                                            const std::function<void(fw::fMain&)>& beforeCommand = {})
{
    auto api = std::make_unique<fw::LNSPlugInAPI>();
    if (beforeCommand)
        beforeCommand(*fw::fMain::loaded());
    api->setNetworkName(network);
    api->SendCommand(13, 7, network + QLatin1Char('/') + network + QStringLiteral("/Floor1/Sorvik"));
    benchmark::DoNotOptimize(fw::fMain::loaded());
    return api;
}

std::unique_ptr<fw::LNSPlugInAPI> configureBig() { return configure(BigNetwork); }

// The database rows one configure command on the device of that network reads
// (opening the network included), from a window built for it.
quint64 rowsReadByConfigure(const QString& network)
{
    quint64 rows = 0;
    auto api = configure(network);
    if (fw::processState().ObjectServer)
        rows = fw::processState().ObjectServer->rowsRead();
    api.reset();
    unload();
    return rows;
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

// The configure command on the device of that network, once per iteration.
void configureCommands(benchmark::State& state, const QString& network)
{
    demo();
    for (auto _ : state) {
        auto api = configure(network);
        state.PauseTiming();
        api.reset();
        unload();
        state.ResumeTiming();
    }
}

void ConfigureCommand(benchmark::State& state) { configureCommands(state, QStringLiteral("Demo")); }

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

void ConfigureCommandOnTheBigDevice(benchmark::State& state) { configureCommands(state, BigNetwork); }

BENCHMARK(OpenNetworkOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BareWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(ConfigureCommand)->Unit(benchmark::kMillisecond);
BENCHMARK(ConfigureCommandOnTheBigDevice)->Unit(benchmark::kMillisecond);

// The line edits a configure changes (by their place in the window) and the
// text each ends with; how many texts the command set in all.
struct CommandEdits {
    QList<int> places;
    QStringList texts;
    int commandSets = 0;
};

CommandEdits commandEdits()
{
    CommandEdits edits;
    QStringList bare;
    for (QLineEdit* edit : lineEdits(buildBareWindow()))
        bare << edit->text();
    unload();
    // A text set that changes nothing is no change of the window; each change
    // of a text is told by textChanged.
    auto counter = std::make_unique<QObject>();  // its end ends the counting
    int changes = 0;
    auto api = configure(QStringLiteral("Demo"), [&](fw::fMain& window) {
        for (QLineEdit* edit : lineEdits(window))
            QObject::connect(edit, &QLineEdit::textChanged, counter.get(), [&changes] { ++changes; });
    });
    edits.commandSets = changes;
    const QList<QLineEdit*> after = lineEdits(*fw::fMain::loaded());
    if (after.size() != bare.size())
        bench::fail(QStringLiteral("the configured window has %1 line edits, the bare one %2")
                        .arg(after.size())
                        .arg(bare.size()));
    for (int i = 0; i < after.size(); ++i)
        if (after[i]->text() != bare[i]) {
            edits.places << i;
            edits.texts << after[i]->text();
        }
    counter.reset();
    api.reset();
    unload();
    return edits;
}

// The floor: the bare window with each of those line edits set once to its
// final text.
int buildFloor(const CommandEdits& edits)
{
    const QList<QLineEdit*> all = lineEdits(buildBareWindow());
    for (int k = 0; k < edits.places.size(); ++k)
        all[edits.places[k]]->setText(edits.texts[k]);
    return int(edits.places.size());
}

void configureOverItsFloor()
{
    demo();
    const CommandEdits edits = commandEdits();
    int floorSets = 0;
    const int rounds = bench::rounds(30);
    bench::SideBySide overFloor, overBare, bigOverDemo;
    std::unique_ptr<fw::LNSPlugInAPI> api;
    const auto clear = [&] {
        api.reset();
        unload();
    };
    for (int i = 0; i < rounds; ++i) {
        overFloor.round(i, [&] { api = configure(); }, [&] { floorSets = buildFloor(edits); }, clear);
        overBare.round(i, [&] { api = configure(); }, buildBareWindow, clear);
        bigOverDemo.round(i, [&] { api = configureBig(); }, [&] { api = configure(); }, clear);
    }
    clear();
    std::printf("KT-Sorvik configure: the command sets %d line-edit texts (%lld line edits end changed), the floor "
                "sets %d\n",
                edits.commandSets, static_cast<long long>(edits.places.size()), floorSets);
    overFloor.print("KT-Sorvik configure command over its floor (the bare window with the command's line-edit texts)",
                    "configure", "floor", 1.25);
    overBare.print("KT-Sorvik configure command over the bare window (for information)", "configure", "bare window",
                   0);
    std::printf("The big device: %d NVs and %d CPs; database rows one configure reads: %llu on the big device, "
                "%llu on the demo device\n",
                demo().bigNvs, demo().bigCps, static_cast<unsigned long long>(rowsReadByConfigure(BigNetwork)),
                static_cast<unsigned long long>(rowsReadByConfigure(QStringLiteral("Demo"))));
    bigOverDemo.print("KT-Sorvik configure command on the big device over the demo device", "big device",
                      "demo device", 1.03);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    configureOverItsFloor();
    return 0;
}

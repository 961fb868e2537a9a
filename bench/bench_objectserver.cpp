// The Object Server under the device window's load: reading every NV and CP
// value of the KT-Sorvik demo device (143 values, as a device command reads
// them) and one monitor poll of 60 tagged NVs. Prints the cost per value.
#include "platform/objectserver/CpPath.h"
#include "platform/objectserver/DeviceDescription.h"
#include "platform/objectserver/ObjectServer.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

struct Demo {
    QTemporaryDir root;
    std::unique_ptr<lns::ObjectServer> server;
    lns::System system;
    lns::AppDevice device;
    QList<int> nvIndexes;
    QStringList cpPaths;

    Demo()
    {
        qputenv("LONWORKS_ROOT", root.path().toLocal8Bit());
        lns::DeviceDescription description;
        QString error;
        if (!lns::DeviceDescription::readFile(QStringLiteral(LNS_SOURCE_DIR "/platform/demo/KT-Sorvik.json"),
                                              &description, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            std::exit(1);
        }
        server = std::make_unique<lns::ObjectServer>();
        server->Open();
        auto network = server->Networks().Add(QStringLiteral("Bench"));
        network.Open();
        system = network.Systems().Item(1);
        system.Open();
        device = lns::addAppDevice(system, QStringLiteral("Plant/Sorvik"), description);
        for (const auto& nv : description.definition.networkVariables)
            nvIndexes.append(nv.index);
        for (const auto& cp : description.definition.configProperties)
            cpPaths.append(cp.owner.toText() + QStringLiteral("/C:%1:%2").arg(cp.scope).arg(cp.typeIndex));
    }
};

Demo& demo()
{
    static Demo d;
    return d;
}

// What ReadInitValues does for every row: the NV by its index from the held
// NV collection, the CP through its path, then the value.
void ReadAllValues(benchmark::State& state)
{
    Demo& d = demo();
    const auto iface = d.device.Interface();
    const auto nvs = iface.NetworkVariables();
    const int values = static_cast<int>(d.nvIndexes.size() + d.cpPaths.size());
    for (auto _ : state) {
        d.server->clearCallLog();
        for (int index : d.nvIndexes)
            benchmark::DoNotOptimize(nvs.Item(index).Value());
        for (const QString& path : d.cpPaths)
            benchmark::DoNotOptimize(lns::findConfigProperty(iface, path)->Value());
    }
    state.counters["values"] = values;
    state.counters["per_value"] =
        benchmark::Counter(double(values) * double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(ReadAllValues)->Unit(benchmark::kMillisecond);

// One poll of 60 tagged, switched-on NVs whose values have not changed.
void MonitorPoll60(benchmark::State& state)
{
    Demo& d = demo();
    const auto nvs = d.device.Interface().NetworkVariables();
    for (int i = 0; i < 60; ++i) {
        const auto nv = nvs.Item(d.nvIndexes[i]);
        nv.SetMonitorTag(i + 1);
        nv.SetMonitorEnable(true);
    }
    d.server->pollMonitorsNow();  // the first poll reports every value
    for (auto _ : state)
        benchmark::DoNotOptimize(d.server->pollMonitorsNow());
    state.counters["per_nv"] =
        benchmark::Counter(60.0 * double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    for (int i = 0; i < 60; ++i)
        nvs.Item(d.nvIndexes[i]).SetMonitorTag(0);
}
BENCHMARK(MonitorPoll60)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

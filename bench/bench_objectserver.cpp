// The Object Server under the device window's load: reading every NV and CP
// value of the KT-Sorvik demo device (143 values) the way a device command
// reads them, and one monitor poll of 60 tagged NVs. Prints the cost per
// value. After the single benchmarks, the window's read path and a plain
// prepared SQLite point read of the same rows in the same file are timed side
// by side in alternating rounds (LNS_BENCH_ROUNDS, 200 by default) and their
// ratio printed with its goal: the window's path costs at most 1.10 times the
// plain read.
#include "platform/objectserver/CpPath.h"
#include "platform/objectserver/DeviceDescription.h"
#include "platform/objectserver/ObjectServer.h"
#include "platform/objectserver/ReadScope.h"

#include "SideBySide.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sqlite3.h>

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
    int values() const { return int(nvIndexes.size() + cpPaths.size()); }
};

Demo& demo()
{
    static Demo d;
    return d;
}

// What a device command's ReadInitValues does: one read scope, the device's
// NV collection and one property finder for the command (taking NV owners
// from that collection), then every NV by its index and every CP through its
// path, and each value.
void readAsTheWindowDoes(Demo& d)
{
    d.server->clearCallLog();
    const lns::ReadScope reads(d.device);
    const auto iface = d.device.Interface();
    const auto nvs = iface.NetworkVariables();
    lns::ConfigPropertyFinder finder(iface, nvs);
    for (int index : d.nvIndexes)
        benchmark::DoNotOptimize(nvs.Item(index).Value());
    for (const QString& path : d.cpPaths)
        benchmark::DoNotOptimize(finder.find(path)->Value());
}

// The floor: one prepared statement per table on its own connection to the
// same file, through SQLite's own interface (as the Object Server now reads),
// each value read by its row id, every read on its own (as SQLite's
// autocommit runs it).
struct PlainReads {
    sqlite3* db = nullptr;
    sqlite3_stmt* nv = nullptr;
    sqlite3_stmt* cp = nullptr;
    QList<qint64> nvIds, cpIds;

    explicit PlainReads(const Demo& d)
    {
        const QStringList files = QDir(d.root.filePath(QStringLiteral("lns")))
                                      .entryList({QStringLiteral("network-*.db")}, QDir::Files);
        if (files.size() != 1)
            fail("no single network database");
        const QByteArray file = d.root.filePath(QStringLiteral("lns/") + files.first()).toUtf8();
        if (sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            fail("cannot open the network database");
        nvIds = ids("SELECT id FROM nvs WHERE holder_kind = 0 ORDER BY nv_index");
        cpIds = ids("SELECT id FROM cps WHERE holder_kind = 0 ORDER BY id");
        nv = prepared("SELECT value FROM nvs WHERE id = ?");
        cp = prepared("SELECT value FROM cps WHERE id = ?");
    }
    ~PlainReads()
    {
        sqlite3_finalize(nv);
        sqlite3_finalize(cp);
        sqlite3_close(db);
    }
    [[noreturn]] static void fail(const char* what)
    {
        std::fprintf(stderr, "%s\n", what);
        std::exit(1);
    }
    sqlite3_stmt* prepared(const char* sql)
    {
        sqlite3_stmt* q = nullptr;
        if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &q, nullptr) != SQLITE_OK)
            fail(sqlite3_errmsg(db));
        return q;
    }
    QList<qint64> ids(const char* sql)
    {
        QList<qint64> all;
        sqlite3_stmt* q = prepared(sql);
        while (sqlite3_step(q) == SQLITE_ROW)
            all << sqlite3_column_int64(q, 0);
        sqlite3_finalize(q);
        return all;
    }
    static QString read(sqlite3_stmt* q, qint64 id)
    {
        sqlite3_bind_int64(q, 1, id);
        QString value;
        if (sqlite3_step(q) == SQLITE_ROW)
            value = QString(reinterpret_cast<const QChar*>(sqlite3_column_text16(q, 0)),
                            sqlite3_column_bytes16(q, 0) / 2);
        sqlite3_reset(q);
        return value;
    }
    int values() const { return int(nvIds.size() + cpIds.size()); }
    void readAll()
    {
        for (qint64 id : nvIds)
            benchmark::DoNotOptimize(read(nv, id));
        for (qint64 id : cpIds)
            benchmark::DoNotOptimize(read(cp, id));
    }
};

PlainReads& plain()
{
    static PlainReads p(demo());
    return p;
}

void perValue(benchmark::State& state, int values)
{
    state.counters["values"] = values;
    state.counters["per_value"] = benchmark::Counter(double(values) * double(state.iterations()),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void ReadAsTheWindowDoes(benchmark::State& state)
{
    Demo& d = demo();
    for (auto _ : state)
        readAsTheWindowDoes(d);
    perValue(state, d.values());
}
BENCHMARK(ReadAsTheWindowDoes)->Unit(benchmark::kMillisecond);

void PlainPreparedPointReads(benchmark::State& state)
{
    PlainReads& p = plain();
    for (auto _ : state)
        p.readAll();
    perValue(state, p.values());
}
BENCHMARK(PlainPreparedPointReads)->Unit(benchmark::kMillisecond);

// One look-up per path (findConfigProperty), as a single read elsewhere does.
void ReadWithOneLookUpPerPath(benchmark::State& state)
{
    Demo& d = demo();
    const auto iface = d.device.Interface();
    const auto nvs = iface.NetworkVariables();
    for (auto _ : state) {
        d.server->clearCallLog();
        for (int index : d.nvIndexes)
            benchmark::DoNotOptimize(nvs.Item(index).Value());
        for (const QString& path : d.cpPaths)
            benchmark::DoNotOptimize(lns::findConfigProperty(iface, path)->Value());
    }
    perValue(state, d.values());
}
BENCHMARK(ReadWithOneLookUpPerPath)->Unit(benchmark::kMillisecond);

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

void windowPathOverPlainReads()
{
    Demo& d = demo();
    PlainReads& p = plain();
    if (p.values() != d.values()) {
        std::fprintf(stderr, "the plain reads cover %d values, the window's %d\n", p.values(), d.values());
        std::exit(1);
    }
    const int rounds = bench::rounds(200);
    bench::SideBySide runs;
    for (int i = 0; i < rounds; ++i)
        runs.round(i, [&] { readAsTheWindowDoes(d); }, [&] { p.readAll(); });
    // Shown per value, in microseconds.
    runs.print("Reading a value: the window's path over a plain prepared point read", "window", "plain",
               1.10, 1000.0 / d.values(), "us");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    windowPathOverPlainReads();
    return 0;
}

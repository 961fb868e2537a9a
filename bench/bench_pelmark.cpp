// Saving and loading a configuration of 100 and of 1,000 registered controls.
// The cost must grow linearly: the 1,000 case at most about 12 times the 100
// case. The program prints both and their ratio. Then files of markers of one
// kind, as a crafted or broken file holds them, are loaded at 1 MiB and at
// 100 KiB side by side in alternating rounds (LNS_BENCH_ROUNDS, 20 by
// default): the large file takes at most 12 times as long as the small one.
// For these the allocator keeps the memory a load frees: otherwise it hands
// the megabytes of a large load back to the system, and every large round
// pays for fresh pages that no small round needs, which says nothing about
// how the reader grows.
#include "common/FileDialog.h"
#include "common/MessageBox.h"
#include "store/ConfigFile.h"
#include "store/XPrinter.h"

#include "SideBySide.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

namespace {

// A light control with the members the store reaches by name.
class LightEditor : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString UCPT_Name MEMBER name)
    Q_PROPERTY(QString UCPT_Format MEMBER format)
    Q_PROPERTY(QString UCPT_Descriptor MEMBER descriptor)
    Q_PROPERTY(QString Text MEMBER text)

public:
    // Q_INVOKABLE puts this method in the meta-object, so it can be called by its name as a
    // string; renaming it breaks such a call without a compile error.
    Q_INVOKABLE bool Modify_byExtern(const QString& value)
    {
        text = value;
        return true;
    }
    QString name, format, descriptor, text;
};

// Answers every box with OK and every file dialog with one path.
class Unattended final : public lns::MessageBoxSeam, public lns::FileDialogSeam {
public:
    explicit Unattended(QString path) : m_path(std::move(path))
    {
        lns::setMessageBoxSeam(this);
        lns::setFileDialogSeam(this);
    }
    ~Unattended() override
    {
        lns::setMessageBoxSeam(nullptr);
        lns::setFileDialogSeam(nullptr);
    }
    lns::Answer ask(const lns::MessageBoxRequest&) override { return lns::Answer::Ok; }
    void beep() override {}
    std::optional<QString> ask(const lns::FileDialogRequest&) override { return m_path; }
    void choose(const QString& path) { m_path = path; }

private:
    QString m_path;
};

// The store is declared before the editors, so the editors are destroyed first, while the store
// still exists.
struct Device {
    explicit Device(int controls)
    {
        QObject::connect(&store, &pelmark::XPrinter::SetDevice, [](QString& device, QString&) { device = "KT-Bench"; });
        const QString descriptor = QString("SNVT_time_sec: elapsed time in seconds").leftJustified(80) + "\r\n";
        for (int i = 0; i < controls; ++i) {
            auto e = std::make_unique<LightEditor>();
            // Both %1 marks take the same number, so every control gets a name of its own: control
            // 7 is FB[7]:nciDelay|F:7/C:0:49.
            e->name = QString("FB[%1]:nciDelay|F:%1/C:0:49").arg(i);
            e->format = "UCPTTimeSec";
            e->descriptor = descriptor;
            e->text = QString::number(i * 0.5, 'f', 1);
            // The store gets the raw pointer; moving the unique_ptr into the vector afterwards
            // does not move the control itself, so the pointer stays good.
            store.Register(e.get());
            editors.push_back(std::move(e));
        }
    }
    pelmark::XPrinter store;
    std::vector<std::unique_ptr<LightEditor>> editors;
};

QString benchFile(const QTemporaryDir& dir) { return QDir(dir.path()).filePath("bench.cfg"); }

void BM_Save(benchmark::State& state)
{
    QTemporaryDir dir;
    Unattended answers(benchFile(dir));
    Device device(int(state.range(0)));
    for (auto _ : state)
        device.store.Save_Click();
}

void BM_Load(benchmark::State& state)
{
    QTemporaryDir dir;
    Unattended answers(benchFile(dir));
    Device device(int(state.range(0)));
    // One untimed save first, so that the timed loads have a file of the same controls to read.
    device.store.Save_Click();
    for (auto _ : state)
        device.store.Load_Click();
}

// Arg gives the runs the names BM_Save/100 and BM_Save/1000, which the reporter looks up; both
// sizes share one time unit, so their times can be divided.
BENCHMARK(BM_Save)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Load)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Linear growth: ten times the controls, at most about twelve times the time.
constexpr double LinearGoal = 12;

// Prints the usual table, then the ratio of the 1,000 case to the 100 case.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            times[r.benchmark_name()] = r.GetAdjustedRealTime();
    }
    // A ratio needs both sizes, and a filter on the command line can leave one out. With 50 us for
    // 100 controls and 550 us for 1,000 it is 11.0 and meets the goal; 650 us gives 13.0 and does
    // not.
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const char* op : {"BM_Save", "BM_Load"}) {
            const std::string small = std::string(op) + "/100", large = std::string(op) + "/1000";
            if (times.count(small) && times.count(large)) {
                const double ratio = times[large] / times[small];
                std::printf("%s: 1000 controls take %.1f times as long as 100 (goal <= %.0f: %s)\n", op, ratio,
                            LinearGoal, ratio <= LinearGoal ? "met" : "NOT met");
            }
        }
    }
    std::map<std::string, double> times;
};

// A configuration file of `bytes` bytes: the device line, then `unit` again
// and again, each "#" in it standing for the unit's number (for names that
// differ).
QByteArray markerFile(const char* unit, qint64 bytes)
{
    QByteArray text = "\"%0%KT-Bench%0%";
    const QByteArray end = "\"\r\n";
    for (int i = 0;; ++i) {
        const QByteArray next = QByteArray(unit).replace('#', QByteArray::number(i));
        if (text.size() + next.size() + end.size() > bytes)
            break;
        text += next;
    }
    return text + end;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

void markerFilesSideBySide()
{
    struct Kind {
        const char* what;
        const char* unit;
    };
    const Kind kinds[] = {
        {"device markers", "%0%"},
        {"descriptor markers", "%1%"},
        {"name markers", "%2%"},
        {"value markers", "%4%"},
        {"descriptor lines", "%1%\r\n"},
        {"the five markers in turn", "%0%%1%%2%%3%%4%"},
        {"entries joined on one line", "%2%e#%2%%3%f%3%%4%v#%4%"},
        {"entries on one line, each followed by a descriptor marker", "%2%e#%2%%3%f%3%%4%v#%4%%1%"},
        {"whole entries", "%1%D\r\n%1%\r\n%2%e#%2%\r\n%3%f%3%\r\n%4%v#%4%\r\n"},
    };
    // The allocator keeps what a load freed, so rounds of either size read
    // into pages already mapped: otherwise only the 1 MiB rounds, whose
    // buffers glibc maps afresh and returns each time, pay the kernel for
    // new pages, and the ratio measures that rather than the reading.
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
#endif
    constexpr qint64 Large = pelmark::MaxConfigFileSize; // 1 MiB
    constexpr qint64 Small = 100 * 1024;
    QTemporaryDir dir;
    const QString large = QDir(dir.path()).filePath("large.cfg"), small = QDir(dir.path()).filePath("small.cfg");
    Unattended answers(large);
    Device device(0);
    const int rounds = bench::rounds(20);
    for (const Kind& k : kinds) {
        writeFile(large, markerFile(k.unit, Large));
        writeFile(small, markerFile(k.unit, Small));
        bench::SideBySide runs;
        for (int i = 0; i < rounds; ++i) {
            runs.round(
                i,
                [&] {
                    answers.choose(large);
                    device.store.Load_Click();
                },
                [&] {
                    answers.choose(small);
                    device.store.Load_Click();
                });
        }
        const std::string what = std::string("Loading 1 MiB of ") + k.what + " over 100 KiB of them";
        runs.print(what.c_str(), "1 MiB", "100 KiB", LinearGoal);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    markerFilesSideBySide();
    return 0;
}

#include "bench_pelmark.moc"

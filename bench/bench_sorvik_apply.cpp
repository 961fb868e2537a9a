// Apply on the KT-Sorvik demo device with every configuration property shown
// by an editor edited (82 rows), and the part of it that is the log: the
// lines one Apply writes, added to the window's log as Apply adds them. The
// window is shown. The two are timed as the click runs them (the figure the
// goal is for) and with the repaint that follows each (for information), side
// by side in alternating rounds (LNS_BENCH_ROUNDS, 30 by
// default). The log already holds 10,000 lines when the rounds start, as
// after a long commissioning session, and keeps growing as in use; its part
// is held to at most a fifth of the Apply, as in a short session.
#include "common/LateBinding.h"
#include "framework/api/LNSPlugInAPI.h"
#include "framework/engine/NvCpTable.h"
#include "framework/window/RowControl.h"
#include "framework/window/TextBox.h"
#include "framework/window/fMain.h"
#include "platform/controls/EchLog.h"

#include "SideBySide.h"
#include "SorvikDemoRoot.h"

#include <QApplication>
#include <algorithm>
#include <cstdio>

namespace {

struct Demo : bench::SorvikDemoRoot {
    std::unique_ptr<fw::LNSPlugInAPI> api;
    fw::fMain* window = nullptr;

    Demo()
    {
        api = std::make_unique<fw::LNSPlugInAPI>();
        api->setNetworkName(QStringLiteral("Demo"));
        api->SendCommand(13, 7, QStringLiteral("Demo/Demo/Floor1/Sorvik"));
        window = fw::fMain::loaded();
        if (!window)
            bench::fail(QStringLiteral("no window"));
        window->show();
        QCoreApplication::processEvents();
    }

    // Every CP row shown by an editor marked edited, as a typed change marks
    // it (the editor's edit colour, the window modified); Apply writes each
    // row's value, which the bench leaves as it is.
    int editEveryPropertyEditor()
    {
        int edited = 0;
        for (const fw::NvCpEntry& row : window->table()) {
            if (row.Kind != fw::RowKind::Property || fw::asTextBox(row.Control))
                continue;
            if (fw::setControlColor(row.Control, lns::Colors::Edited))
                ++edited;
        }
        window->Modified = true;
        QCoreApplication::processEvents();
        return edited;
    }
};

// The click's handler; with `repaint`, also the repaint that follows it.
void apply(fw::fMain& window, bool repaint)
{
    window.cmdApply_Click();
    if (repaint)
        QCoreApplication::processEvents();
}

void logLines(lns::EchLog& log, const QStringList& lines, bool repaint)
{
    {
        const lns::EchLog::Batch batch(&log);
        for (const QString& line : lines)
            log.setLogCommand(line);
    }
    if (repaint)
        QCoreApplication::processEvents();
}

// The log's length when the rounds start.
constexpr int filledLines = 10000;

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Demo d;
    lns::EchLog& log = *d.window->EchLog();

    // The lines one Apply writes.
    const int rows = d.editEveryPropertyEditor();
    log.Clear();
    apply(*d.window, true);
    const QStringList lines = log.texts();
    if (lines.size() != rows)
        bench::fail(QStringLiteral("%1 rows edited, %2 lines logged").arg(rows).arg(lines.size()));
    const int rounds = bench::rounds(30);
    // A short session first, for information: the click's figures while the
    // log holds its first few Applies' lines.
    bench::SideBySide shortLog;
    for (int i = 0; i < std::max(1, rounds / 3); ++i)
        shortLog.round(i, [&] { logLines(log, lines, false); }, [&] { apply(*d.window, false); },
                       [&] { d.editEveryPropertyEditor(); });
    const qsizetype shortLength = log.lines().size();
    // Apply after Apply until the log holds its long session's lines, shown
    // and painted as they came; from there it keeps growing from Apply to
    // Apply, as it does in use.
    while (log.lines().size() < filledLines)
        logLines(log, lines, true);
    const qsizetype longLength = log.lines().size();

    // Apply as the click runs it, and the same with the repaint that follows
    // (the log's lines laid out as they are shown): both side by side.
    bench::SideBySide click, shown;
    for (int i = 0; i < rounds; ++i) {
        click.round(i, [&] { logLines(log, lines, false); }, [&] { apply(*d.window, false); },
                    [&] { d.editEveryPropertyEditor(); });
        shown.round(i, [&] { logLines(log, lines, true); }, [&] { apply(*d.window, true); },
                    [&] { d.editEveryPropertyEditor(); });
    }
    std::printf("Apply of %d edited rows: %.2f ms median, %.2f ms of it outside the log; with the repaint "
                "after it %.2f ms, %.2f ms outside the log's lines and their repaint\n",
                rows, click.floor.median(), click.floor.median() - click.measured.median(), shown.floor.median(),
                shown.floor.median() - shown.measured.median());
    const QByteArray shortWhat =
        QStringLiteral("The log's part of Apply in a short session (up to %1 lines, for information)")
            .arg(shortLength).toUtf8();
    shortLog.print(shortWhat.constData(), "log lines", "Apply", 0);
    shown.print("The log's part of Apply with the repaint that follows each", "log lines", "Apply", 0);
    const QByteArray longWhat =
        QStringLiteral("The log's part of Apply with the log holding %1 lines").arg(longLength).toUtf8();
    click.print(longWhat.constData(), "log lines", "Apply", 0.2);
    d.window->hide();
    return 0;
}

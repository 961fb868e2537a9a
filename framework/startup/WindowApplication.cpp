#include "framework/startup/WindowApplication.h"

#include <QByteArray>
#include <QList>
#include <cstdio>
#include <cstdlib>

namespace fw {

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QByteArray file;
    QByteArray function;
    int line;
    QString text;
};

// The program's one line where no display is found: what it lacks, named.
QString noDisplayLine(const QString& program)
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    const QString display = qEnvironmentVariable("DISPLAY");
    QString why;
    if (!platform.isEmpty())
        why = QStringLiteral("the platform QT_QPA_PLATFORM=%1 could not start").arg(platform);
    else if (!display.isEmpty())
        why = QStringLiteral("the display DISPLAY=%1 could not be opened").arg(display);
    else
        why = QStringLiteral("DISPLAY is not set");
    return QStringLiteral("%1: cannot open a window, %2: set DISPLAY to the display to use, or "
                          "QT_QPA_PLATFORM=offscreen to show nothing")
        .arg(program, why);
}

QList<HeldMessage> held;
QString startingProgram;
QtMessageHandler previousHandler = nullptr;

// While Qt starts its platform: its warnings wait, and a fatal message (no
// platform could start) becomes the program's own line.
void whileThePlatformStarts(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        held.append({type, context.category, context.file, context.function, context.line, text});
        return;
    }
    std::fputs(noDisplayLine(startingProgram).toLocal8Bit().append('\n').constData(), stderr);
    std::fflush(stderr);
    // Nothing of the program has started yet: no file, database or bus is open.
    std::_Exit(1);
}

} // namespace

std::unique_ptr<QApplication> openWindowApplication(int& argc, char** argv, const QString& program)
{
    startingProgram = program;
    previousHandler = qInstallMessageHandler(whileThePlatformStarts);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& m : std::as_const(held)) {
        const QMessageLogContext context(m.file.isNull() ? nullptr : m.file.constData(), m.line,
                                         m.function.isNull() ? nullptr : m.function.constData(),
                                         m.category.isNull() ? nullptr : m.category.constData());
        previousHandler(m.type, context, m.text);
    }
    held.clear();
    return app;
}

} // namespace fw

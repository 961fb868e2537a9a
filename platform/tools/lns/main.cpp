// lns: what an installer does by hand to an LNS installation, from the shell.
#include "Subcommand.h"
#include "platform/automation/BusTypes.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    lns::buildTypeTableBeforeTheBus();
    // The director may need to show nothing, but the platform library links
    // Qt Widgets; a GUI application is created only where a display is needed.
    // The arguments as bytes: Qt's own list decodes them, and bytes that are
    // not UTF-8 would reach the commands as replacement characters.
    QList<QByteArray> args;
    for (int i = 1; i < argc; ++i)
        args << QByteArray(argv[i]);
    QCoreApplication app(argc, argv);
    return lnstool::runBytes(args);
}

// lns: what an installer does by hand to an LNS installation, from the shell.
#include "Subcommand.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    // The director may need to show nothing, but the platform library links
    // Qt Widgets; a GUI application is created only where a display is needed.
    QCoreApplication app(argc, argv);
    return lnstool::run(app.arguments().mid(1));
}

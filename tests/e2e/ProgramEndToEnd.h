#pragma once
// A plug-in program registered, started by a bus of the test's own and driven
// by the director, in an installation of its own: what every program's
// end-to-end test shares.
#include "support/PrivateBus.h"
#include "support/TempRoot.h"

#include <QDBusConnection>
#include <QList>
#include <QMap>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <functional>

namespace lnstest {

struct Outcome {
    int status = -1;
    QString out;
    QString err;
};

// Runs a built program (at most two minutes) and collects what it said; by
// default in this process's environment.
Outcome runProgram(const QString& program, const QStringList& args,
                   const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// One plug-in program and its demo device.
struct EndToEndProgram {
    QString program;       // "KT-Sorvik"
    QString pluginName;    // "KT-Sorvik PlugIn"
    QString busName;       // the ProgID, "KT_Sorvik.LNSPlugInAPI"
    QString description;   // the demo device's description file
    QString deviceName;    // "Floor1/Sorvik"
    QString templateName;  // the device template the network knows: "KT-Sorvik"
};

// A program of the family by its model ("KT-Sorvik"), with its demo device
// description and the device's name in the network.
EndToEndProgram demoProgram(const QString& model, const QString& deviceName);

class ProgramSession {
public:
    explicit ProgramSession(EndToEndProgram program);
    // `lns setup`, the program's /regplugin, the network "Demo" and its device.
    // Fails the test where a step fails.
    void setUp();

    Outcome director(const QStringList& args) const;
    QString appsOf(const QString& network) const;
    bool pluginRunning();
    // Waits (at most a minute) until the condition holds.
    static bool waitUntil(const std::function<bool()>& condition);

    // Variables of the environment the bus starts the plug-in with from now on.
    void setPluginEnvironment(const QMap<QString, QString>& variables);
    // The real message boxes and file dialogs of the plug-ins the bus starts
    // from now on take these answers in turn (common/DialogAnswers.h); what
    // they showed is recorded anew.
    void answerDialogs(const QStringList& answers);
    // One line per dialog shown since answerDialogs(): "box", title, text,
    // answer or "file", title, answer, tab-separated.
    QStringList dialogsShown() const;
    // The plug-in processes the bus started that are still running.
    QList<qint64> pluginProcesses();
    // Waits (at most a minute) until no plug-in process the bus started runs;
    // false, and each one killed, when some still do.
    bool noPluginLeft();

    // The installer's whole path: the Supported Commands registered in "Demo"
    // (the program's application on its template), then a configure command
    // over the bus, the window made visible and reported visible, hidden and
    // released: the program ends.
    void expectRegisteredConfiguredAndShown();

    const EndToEndProgram program;
    TempRoot root;   // before the bus: the bus and what it starts see this root
    PrivateBus bus;
    QDBusConnection connection{QStringLiteral("none")};
};

} // namespace lnstest

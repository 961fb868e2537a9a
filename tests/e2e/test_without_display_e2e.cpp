// A plug-in program started where there is no display: the forms that open
// windows say so in one line and end with status 1, the forms that open none
// work as ever, and a director whose plug-in the bus could not start says why.
#include "ProgramEndToEnd.h"

#include <gtest/gtest.h>

namespace {

using lnstest::Outcome;
using lnstest::ProgramSession;

const lnstest::EndToEndProgram Sorvik = lnstest::demoProgram(QStringLiteral("KT-Sorvik"), QStringLiteral("Floor1/Sorvik"));

// The variables that name a display or a Qt platform.
const QStringList displayVariables = {QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY"),
                                      QStringLiteral("QT_QPA_PLATFORM")};

QProcessEnvironment withoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : displayVariables)
        environment.remove(name);
    return environment;
}

QStringList lines(const QString& text)
{
    QStringList all = text.split(QLatin1Char('\n'));
    all.removeAll(QString());
    return all;
}

class WithoutDisplay : public ::testing::Test {
protected:
    void SetUp() override { session.setUp(); }
    ProgramSession session{Sorvik};
};

TEST_F(WithoutDisplay, AFormThatOpensAWindowSaysSoInOneLineAndTheOthersWork)
{
    const QString noDisplay = QStringLiteral(
        "KT-Sorvik: cannot open a window, DISPLAY is not set: set DISPLAY to the display to use, or "
        "QT_QPA_PLATFORM=offscreen to show nothing");
    const struct {
        const char* what;
        QStringList args;
        int status;
        QString said;   // the whole of stderr
    } cases[] = {
        {"the registration dialog", {}, 1, noDisplay},
        {"the registration dialog for any other words", {"/help"}, 1, noDisplay},
        {"the bus's form, run by hand", {"/automation"}, 1, noDisplay},
        {"registration", {"/regplugin"}, 0, ""},
        {"minimal deregistration", {"/deregplugin", "/deregmode:-1"}, 0, ""},
        {"registration again", {"/regplugin"}, 0, ""},
        {"deregistration", {"/deregplugin"}, 0, ""},
        {"the automation server's registration", {"/regserver"}, 0, ""},
        {"and its removal", {"/unregserver"}, 0, ""},
    };
    for (const auto& c : cases) {
        const Outcome r = lnstest::runProgram(Sorvik.program, c.args, withoutDisplay());
        EXPECT_EQ(r.status, c.status) << c.what << ": " << r.err.toStdString();
        EXPECT_EQ(lines(r.err).join('\n').toStdString(), c.said.toStdString()) << c.what;
    }
}

// The bus starts the plug-in without a display in its environment: the
// director says that the plug-in ended at its start and what such a plug-in needs.
TEST_F(WithoutDisplay, ADirectorSaysThatAPlugInStartedByTheBusEndedAtItsStart)
{
    QMap<QString, QString> empty;
    for (const QString& name : displayVariables)
        empty.insert(name, QString());
    session.setPluginEnvironment(empty);
    for (const QStringList& args : {QStringList{"--network", "Demo", "register"},
                                    QStringList{"--network", "Demo", "configure", "Demo/Demo/Floor1/Sorvik"}}) {
        const Outcome r = session.director(args);
        EXPECT_EQ(r.status, 1) << args.join(' ').toStdString();
        EXPECT_EQ(lines(r.err).join('\n').toStdString(),
                  "lns: cannot create the plug-in's object: the plug-in ended at its start (Process "
                  "KT_Sorvik.LNSPlugInAPI exited with status 1); a plug-in started by the bus needs a display in the "
                  "bus's environment: DISPLAY, or QT_QPA_PLATFORM=offscreen to show nothing (what the plug-in said "
                  "is in the bus's log)")
            << args.join(' ').toStdString();
    }
    EXPECT_TRUE(session.noPluginLeft());
}

} // namespace

// The command-line forms: compared whole, after joining, trimming and lower-casing.
#include "framework/ProcessState.h"
#include "framework/startup/CommandLine.h"

#include <gtest/gtest.h>

namespace {

using fw::StartForm;

// One row of the table: the arguments and the three fields expected in the parsed form.
struct Case {
    QStringList arguments;
    StartForm::Kind kind;
    int mode;
    bool silent;
};

TEST(CommandLine, EveryFormAndWhatIsNoForm)
{
    // Arguments are joined with one blank before the comparison, so a single argument holding both
    // switches equals two separate ones. Two blanks in a row match nothing, whether typed inside
    // one argument or caused by an empty argument between two. Of the deregistration modes, -1, 0
    // and 1 are accepted, leaving the switch out counts as 0, and 1 alone asks for silent removal.
    const QList<Case> cases = {
        {{"/regplugin"}, StartForm::Register, 0, false},
        {{"  /RegPlugin  "}, StartForm::Register, 0, false},
        {{"/deregplugin"}, StartForm::Deregister, 0, false},
        {{"/deregplugin", "/deregmode:0"}, StartForm::Deregister, 0, false},
        {{"/DEREGPLUGIN /DEREGMODE:0"}, StartForm::Deregister, 0, false},
        {{"/deregplugin", "/deregmode:-1"}, StartForm::Deregister, -1, false},
        {{"/deregplugin", "/deregmode:1"}, StartForm::Deregister, 1, true},
        {{"/automation"}, StartForm::ServeBus, 0, false},
        {{"/regserver"}, StartForm::RegServer, 0, false},
        {{"/unregserver"}, StartForm::UnregServer, 0, false},
        // No form: the dialog.
        {{}, StartForm::Dialog, 0, false},
        {{""}, StartForm::Dialog, 0, false},
        {{"/deregplugin  /deregmode:1"}, StartForm::Dialog, 0, false},
        {{"/deregplugin", "", "/deregmode:1"}, StartForm::Dialog, 0, false},
        {{"/deregplugin", "/deregmode:2"}, StartForm::Dialog, 0, false},
        {{"/deregplugin", "/deregmode:"}, StartForm::Dialog, 0, false},
        {{"/regplugin", "/deregplugin"}, StartForm::Dialog, 0, false},
        {{"regplugin"}, StartForm::Dialog, 0, false},
        {{"-regplugin"}, StartForm::Dialog, 0, false},
        {{"/regplugin2"}, StartForm::Dialog, 0, false},
    };
    for (const Case& c : cases) {
        const StartForm form = fw::parseCommandLine(c.arguments);
        // The bar keeps the argument boundaries visible in a failure message, which tells one
        // argument with a blank from two.
        const std::string shown = c.arguments.join('|').toStdString();
        EXPECT_EQ(form.kind, c.kind) << shown;
        EXPECT_EQ(form.mode, c.mode) << shown;
        EXPECT_EQ(form.silentTemplateRemoval, c.silent) << shown;
    }
}

TEST(CommandLine, TheTextIsJoinedWithSingleBlanksTrimmedAndLowerCased)
{
    // Outer blanks go while the one between the arguments stays.
    EXPECT_EQ(fw::commandLineText({" /DeregPlugin", "/DeregMode:1 "}), QStringLiteral("/deregplugin /deregmode:1"));
}

} // namespace

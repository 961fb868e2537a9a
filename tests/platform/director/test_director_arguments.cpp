// The director's command line: every form and the bad ones.
#include "platform/automation/ServerRegistration.h"
#include "platform/director/Director.h"
#include "platform/registry/Registry.h"
#include "support/TempRoot.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// For a row with ok false, the last three fields are never compared: the loop goes on to the next
// row once it has seen an error text.
struct Case {
    QStringList args;
    bool ok;
    int command;      // -1: none
    int type;
    QString path;
};

TEST(DirectorArguments, EveryFormAndTheBadOnes)
{
    // The rows set accepted forms beside near misses: configure without a path, --command without
    // --type and the reverse, a number that does not parse, --network without its value. The first
    // row, a bare plug-in name, is accepted and has no command.
    const QList<Case> cases = {
        {{"KT-Sorvik PlugIn"}, true, -1, 0, ""},
        {{"KT-Sorvik PlugIn", "configure", "N/S/Sub/Dev"}, true, 13, 7, "N/S/Sub/Dev"},
        {{"KT-Sorvik PlugIn", "register"}, true, 50, 0, ""},
        {{"KT-Sorvik PlugIn", "deregister"}, true, 51, 0, ""},
        {{"KT-Sorvik PlugIn", "--command", "99", "--type", "8", "a/b"}, true, 99, 8, "a/b"},
        {{"KT-Sorvik PlugIn", "--network", "Demo", "--interface", "LON1", "--remote", "--show", "configure", "x"},
         true, 13, 7, "x"},
        {{}, false, -1, 0, ""},
        {{"KT-Sorvik PlugIn", "configure"}, false, -1, 0, ""},
        {{"KT-Sorvik PlugIn", "launch"}, false, -1, 0, ""},
        {{"KT-Sorvik PlugIn", "--command", "13"}, false, -1, 0, ""},
        {{"KT-Sorvik PlugIn", "--type", "7"}, false, -1, 0, ""},
        {{"KT-Sorvik PlugIn", "--command", "x", "--type", "7"}, false, -1, 0, ""},
        {{"KT-Sorvik PlugIn", "--network"}, false, -1, 0, ""},
        {{"KT-Sorvik PlugIn", "--colour"}, false, -1, 0, ""},
        {{"KT-Sorvik PlugIn", "configure", "a", "b"}, false, -1, 0, ""},
        // register and deregister act on the open network: a word after them is refused.
        {{"KT-Sorvik PlugIn", "register", "extra"}, false, -1, 0, ""},
        {{"KT-Sorvik PlugIn", "--network", "Demo", "deregister", "a/b"}, false, -1, 0, ""},
    };
    for (const Case& c : cases) {
        QString error;
        const auto request = lns::parseDirectorArguments(c.args, &error);
        const std::string shown = c.args.join('|').toStdString();
        // A mismatch ends the test here, so a row that is wrongly accepted or refused never
        // reaches the field checks below, which dereference request.
        ASSERT_EQ(request.has_value(), c.ok) << shown;
        if (!request) {
            EXPECT_FALSE(error.isEmpty()) << shown;
            continue;
        }
        EXPECT_EQ(request->pluginName, QStringLiteral("KT-Sorvik PlugIn"));
        // An absent commandId reads as -1 to match the table. The word configure gives 13 with
        // type 7, register gives 50 with type 0.
        EXPECT_EQ(request->commandId.value_or(-1), c.command) << shown;
        EXPECT_EQ(request->objectType, c.type) << shown;
        EXPECT_EQ(request->objectPath, c.path) << shown;
    }
}

TEST(DirectorArguments, OptionsAreKept)
{
    QString error;
    // The options end the line with no command after them, which is a complete request as well.
    const auto r = lns::parseDirectorArguments({"P", "--network", "Demo", "--interface", "Internet", "--remote",
                                                "--show"},
                                               &error);
    ASSERT_TRUE(r);
    // A missing option would read as an empty string and fail the comparison, without an empty
    // optional being dereferenced.
    EXPECT_EQ(r->network.value_or(QString()), QStringLiteral("Demo"));
    EXPECT_EQ(r->interfaceName.value_or(QString()), QStringLiteral("Internet"));
    EXPECT_TRUE(r->remote && r->show);
}

} // namespace

namespace {

// What the director says of a plug-in it cannot use, before it reaches the bus.
TEST(DirectorRefusal, SaysWhatToRunForAPlugInNotRegisteredOrWithAnUnfinishedDeregistration)
{
    lnstest::TempRoot root;
    QTemporaryDir data;
    const QByteArray previous = qgetenv("XDG_DATA_HOME");
    // Set before the first registration, so that lookups which go through this variable start from
    // an empty directory and not from the user's own data.
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    const QString progId = QStringLiteral("KT_Sorvik.LNSPlugInAPI");
    const QString key = lns::pluginKey(QStringLiteral("KT-Sorvik PlugIn"));
    // The trailing underscore keeps the name apart from the C++ keyword register. ASSERT_TRUE
    // returns from the function it stands in, so the lambda must return void, and a failure here
    // ends the lambda but not the test.
    auto register_ = [&](const QList<std::pair<QString, lns::RegValue>>& entry) {
        ASSERT_TRUE(lns::registerServer(progId, QStringLiteral("/opt/kt/KT-Sorvik"), nullptr,
                                        {{lns::Hive::LocalMachine, key, entry}}));
    };
    const auto defaultValue = std::pair{QString(), lns::RegValue::string(progId)};
    // The mode decides which command the user is told to run: "1" puts /deregmode:1 after
    // /deregplugin, "0" leaves it off.
    const auto mark = [](const char* mode) {
        return std::pair{QString::fromLatin1(lns::pluginDeregistrationMark), lns::RegValue::string(QString::fromLatin1(mode))};
    };
    struct Case {
        std::function<void()> arrange;
        QString says;
    };
    // The order of the rows matters: the first needs a plug-in that is not yet registered, and
    // nothing clears the registry between rows. The third registers the same key again and relies
    // on its mark "0" taking the place of "1".
    const QList<Case> cases = {
        {[] {}, "lns: the plug-in 'KT-Sorvik PlugIn' is not registered; register it by running its program with /regplugin\n"},
        {[&] { register_({defaultValue, mark("1")}); },
         "lns: the deregistration of the plug-in 'KT-Sorvik PlugIn' has not finished; run '/opt/kt/KT-Sorvik /deregplugin "
         "/deregmode:1' to finish it, or '/opt/kt/KT-Sorvik /regplugin' to keep the plug-in\n"},
        {[&] { register_({defaultValue, mark("0")}); },
         "lns: the deregistration of the plug-in 'KT-Sorvik PlugIn' has not finished; run '/opt/kt/KT-Sorvik /deregplugin' "
         "to finish it, or '/opt/kt/KT-Sorvik /regplugin' to keep the plug-in\n"},
    };
    for (const Case& c : cases) {
        c.arrange();
        QString said;
        QTextStream err(&said);
        lns::DirectorRequest request;
        request.pluginName = QStringLiteral("KT-Sorvik PlugIn");
        EXPECT_EQ(lns::runDirector(request, err), lns::DirectorBadInput);
        EXPECT_EQ(said, c.says);
    }
    qputenv("XDG_DATA_HOME", previous);
}

} // namespace

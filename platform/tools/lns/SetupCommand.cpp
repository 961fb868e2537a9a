// lns setup: creates the installation root's folders and records the root as
// "LonWorks Path", then runs the setup steps other layers registered.
#include "Subcommand.h"

#include "platform/registry/Registry.h"
#include "platform/root/InstallationRoot.h"

#include <QDir>

namespace lnstool {

// Declared outside the unnamed namespace because it is defined in another source file and needs
// external linkage.
bool runSetupSteps(const QString& root, QString* failedStep, QString* error);

namespace {

int setup(const QStringList& args)
{
    if (!args.isEmpty())
        return fail(QStringLiteral("setup takes no arguments"), BadInput);
    const QString root = lns::installationRoot();
    for (const char* folder : {"", "lns", "Types", "bin", "Import"}) {
        const QString path = QDir(root).filePath(QString::fromLatin1(folder));
        // mkpath creates missing parents and succeeds for a folder that already exists, so setup
        // can be run again on the same root.
        if (!QDir().mkpath(path))
            return fail(QStringLiteral("cannot create the folder %1").arg(path));
    }
    lns::Registry registry;
    // The value is written only if the key could be created; lastError() then describes whichever
    // of the two calls failed.
    if (!registry.createKey(lns::Hive::LocalMachine, QStringLiteral("SOFTWARE\\LonWorks"))
        || !registry.setValue(lns::Hive::LocalMachine, QStringLiteral("SOFTWARE\\LonWorks"),
                              QStringLiteral("LonWorks Path"), lns::RegValue::string(root)))
        return fail(QStringLiteral("cannot write \"LonWorks Path\": %1").arg(registry.lastError()));

    QString step, error;
    // Runs last because the steps may rely on the folders and the registry value. If a step fails,
    // what was created before it stays in place.
    if (!runSetupSteps(root, &step, &error))
        return fail(QStringLiteral("setup step %1 failed: %2").arg(step, error));
    out() << "LNS installation set up in " << root << '\n';
    return Ok;
}

const Subcommand command("setup", "setup", setup);

} // namespace
} // namespace lnstool

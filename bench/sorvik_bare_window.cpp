// The floor of KT-Sorvik's peak memory: a process that builds the same window
// (the shell and every page's widgets) and shows it, and loads what the
// plug-in cannot do without: it opens the network database given as its
// argument through Qt Sql (SQLite) and reads one value from it, and it owns a
// bus name on the session bus with one registered object. It has no network
// model, no device command and no director. It then waits until it is told to
// end (SIGTERM or SIGINT). bench/sorvik-peak-memory measures it beside the
// plug-in.
#include "framework/ActiveProfile.h"
#include "framework/PluginTables.h"
#include "framework/ProcessState.h"
#include "framework/window/fMain.h"
#include "profiles/sorvik/SorvikConstants.h"
#include "profiles/sorvik/SorvikProfile.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <atomic>
#include <csignal>
#include <cstdio>

namespace {

std::atomic<bool> told{false};
void tell(int) { told = true; }

[[noreturn]] void fail(const QString& why)
{
    std::fprintf(stderr, "sorvik_bare_window: %s\n", qPrintable(why));
    std::exit(1);
}

// One query on the network database, the way the plug-in's store opens it.
void readOneValue(const QString& file)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("floor"));
    db.setDatabaseName(file);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!db.open())
        fail(db.lastError().text());
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT count(*) FROM devices")) || !query.next())
        fail(query.lastError().text());
}

// The object the floor serves on the bus under its own name.
class Floor : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "KT_Sorvik.BareWindow")

public Q_SLOTS:
    int Rounds() const { return 1; }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2)
        fail(QStringLiteral("usage: sorvik_bare_window NETWORK_DATABASE"));
    fw::setProfileConstants(&sorvik::constants());
    fw::setDeviceProfile(&sorvik::deviceProfile());
    fw::setProcessEnd([] { QCoreApplication::exit(0); });
    std::signal(SIGTERM, tell);
    std::signal(SIGINT, tell);
    readOneValue(QString::fromLocal8Bit(argv[1]));
    Floor floor;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(QStringLiteral("/"), &floor, QDBusConnection::ExportAllSlots))
        fail(QStringLiteral("cannot register the object"));
    const auto reply = bus.interface()->registerService(QStringLiteral("KT_Sorvik.BareWindow"));
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered)
        fail(QStringLiteral("cannot take the bus name"));
    fw::FillSupportedCommands();
    fw::fMain::instance().show();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [] {
        if (told)
            QCoreApplication::exit(0);
    });
    poll.start(50);
    return app.exec();
}

#include "sorvik_bare_window.moc"

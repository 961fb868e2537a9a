#pragma once
// The LNS Object Server of this platform: networks and their databases under
// $LONWORKS_ROOT/lns/, simulated devices, monitoring with events, fault
// injection and a call log for tests. One per window (the "lcaOS" control);
// the handles it gives out stay valid after it is gone but then fail.
#include "platform/objectserver/Fault.h"
#include "platform/objectserver/ObjectModel.h"

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <memory>

namespace lns {

class ObjectServer : public QObject {
    Q_OBJECT
public:
    // Connection flag bits.
    static constexpr int ConnectOverInternet = 0x10;
    static constexpr int ConnectThroughInterface = 0x20;
    static constexpr int DefaultMonitorInterval = 500;  // milliseconds

    explicit ObjectServer(QObject* parent = nullptr);
    ~ObjectServer() override;

    bool IsOpen() const;
    void Open();
    void Close();
    // Starts opening the installation's database on a worker thread, so an
    // Open() soon after finds it open: for a caller with other work to do
    // first. No database is created or upgraded ahead; no call is logged;
    // Open() still does all it does, its faults and failures included.
    void openAhead();

    bool Remote() const;
    void SetRemote(bool remote);
    // The setting written before every open; recorded, no effect of its own.
    bool BooleanSetting() const;
    void SetBooleanSetting(bool on);
    int Flags() const;
    void SetFlags(int flags);

    NetworkInterfaceCollection NetworkInterfaces() const;
    // No object (isNull()) until one is set.
    NetworkInterface ActiveNetworkInterface() const;
    void SetActiveNetworkInterface(const NetworkInterface& networkInterface);

    NetworkCollection Networks() const;
    ComponentAppCollection ComponentApps() const;

    // What the last Open was made with.
    struct OpenedWith {
        bool remote = false;
        int flags = 0;
        QString networkInterface;
    };
    OpenedWith openedWith() const { return m_openedWith; }

    // ---- Monitoring -------------------------------------------------------
    // While open, tagged NVs with monitoring on and no update hold are polled
    // every interval. The first poll after an NV is tagged (or switched on)
    // reports its value; later polls report changes only.
    int monitorInterval() const { return m_timer.interval(); }
    void setMonitorInterval(int milliseconds);
    // Polls at once (for tests); returns the number of events raised.
    int pollMonitorsNow();

    // ---- Tests ------------------------------------------------------------
    void injectFault(const Fault& fault);
    void clearFaults();
    // Calls in order, as "Class[object].Member(argument)"; the newest 20000 are kept.
    QStringList callLog() const;
    void clearCallLog();
    void setCallLogEnabled(bool on);
    // The database rows read so far from the networks this server opened
    // (what a read costs, whatever the calls it took).
    quint64 rowsRead() const;
    // The SQL statements run so far on those networks' databases.
    quint64 statementsRun() const;
    // The distinct SQL statements prepared so far on those databases' connections,
    // what every new connection pays for anew.
    quint64 statementsPrepared() const;

Q_SIGNALS:
    // A monitored NV has a new value (text) or was read for the first time.
    void NvUpdateEvent(long tag, const QVariant& value, const lns::NetworkVariable& nv);
    // A monitored NV could not be read: the tag and the error number.
    void NvUpdateErrorEvent(long tag, long code);
    // Raised after a poll that reported anything, so the active window repaints.
    void RepaintEvent();

private:
    std::shared_ptr<detail::ServerCore> m_core;
    QTimer m_timer;
    OpenedWith m_openedWith;
};

} // namespace lns

Q_DECLARE_METATYPE(lns::NetworkVariable)

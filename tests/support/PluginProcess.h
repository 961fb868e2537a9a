#pragma once
// One plug-in "process" inside a test program: the test profile active, the
// process state fresh, a temporary installation root and data folder (where
// activation files go), scripted message boxes,
// and the end of the process recorded instead of taken. On destruction every
// window the framework loaded is gone and the state is fresh again.
#include "framework/ProfileConstants.h"
#include "support/ScriptedDialogs.h"
#include "support/TempRoot.h"

#include <QTemporaryDir>

namespace lnstest {

class PluginProcess {
public:
    explicit PluginProcess(const fw::ProfileConstants& constants);
    PluginProcess();   // the test profile
    ~PluginProcess();
    PluginProcess(const PluginProcess&) = delete;
    PluginProcess& operator=(const PluginProcess&) = delete;

    // How often the framework ended the process.
    int ended() const { return m_ended; }

    TempRoot root;
    QTemporaryDir dataHome;
    ScriptedMessageBoxes boxes;

private:
    QByteArray m_previousDataHome;
    fw::ProfileConstants m_constants;
    int m_ended = 0;
};

} // namespace lnstest

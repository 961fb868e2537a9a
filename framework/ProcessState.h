#pragma once
#include "platform/objectserver/ObjectServer.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace fw {

// The state the framework's modules share for the life of the process. It
// starts empty: texts empty, flags false, counts 0. The plug-in tables live
// in PluginTables.h.
struct ProcessState {
    lns::ObjectServer* ObjectServer = nullptr;  // the main window's Object Server control, once taken
    lns::Network CurrentNetwork;        // the open network (no object until one is opened)
    lns::System CurrentSystem;          // its open first system
    bool NetworkOpen = false;           // CurrentNetwork and CurrentSystem are open
    bool ObjectServerOpen = false;      // the plug-in has opened the Object Server
    QString OpenNetworkName;            // the open network's name as LNS reports it
    std::int16_t DirectorCount = 0;     // live automation objects
    QString XifSearchDirectory;         // where the search for an interface file starts
    bool RemoteMode = false;            // the Object Server in use is a remote client
    QString CommandObjectPath;          // object name of the last matching director command
    QString DevelopmentProgramId;       // empty or exactly 16 characters
    QStringList ObjectPathParts;        // the current command's object name, part 1 at index 0
    bool ShowProgress = false;          // the running deregistration is interactive
    bool ResourcesPresent = false;      // the resource-file check has once succeeded
    bool SilentTemplateRemoval = false; // exhaustive deregistration removes unused templates unasked
};

ProcessState& processState();
// Back to the start values (for tests, which run many "processes" in one).
void resetProcessState();

// The Object Server control the process holds for the life of the process
// (the main window's lcaOS refers to it). Made on first use; the switch forms
// use it without any window.
lns::ObjectServer& processObjectServer();
// Lets go of that Object Server and of the objects of it the state holds, so
// its database connections close while Qt's SQL layer is still there (not at
// exit, after it). The program does it before its application object goes.
void releaseProcessObjectServer();

// How the process ends once the framework has closed everything: by default
// the event loop is left and the program returns; tests put their own here.
void setProcessEnd(std::function<void()> end);
void endProcess();
// True from the moment the end has begun.
bool processEnding();

} // namespace fw

#pragma once
#include "framework/ProfileConstants.h"

namespace fw {

// The program entry of every plug-in: each profile's main() calls it with its
// constants. Started by the bus it serves directors until the plug-in ends;
// "/regserver" and "/unregserver" register or remove the automation server
// only; the five switch forms register or deregister without a window (status
// 0 on success, else the message on stderr and status 1); anything else opens
// the registration dialog.
int runPlugin(int argc, char** argv, const ProfileConstants& constants);

// The part of start-up that decides by the command line once the program
// knows it was not started by the bus (Main). For a switch form it does the
// work and returns the exit status; for anything else it shows the
// registration dialog and returns -1 (the caller then runs the event loop).
int Main(const QStringList& arguments);

// What a plug-in started by the bus does when its bus is gone (every object
// released) or when no director asked it for an object in time: it ends at
// once when its window is hidden or was never loaded; a shown window stays
// until the user closes it, which then ends the plug-in.
void endUnlessWindowShown();

// How long a plug-in started by the bus waits for its first object before it
// ends; LNS_PLUGIN_OBJECT_WAIT_MS (milliseconds) sets another time.
constexpr int defaultObjectWaitMs = 5000;
int objectWaitMs();

} // namespace fw

// KT-Wesmor: the plug-in for the four-channel analog output module.
#include "WesmorConstants.h"
#include "WesmorProfile.h"

#include "framework/startup/RunPlugin.h"

int main(int argc, char** argv)
{
    fw::setDeviceProfile(&wesmor::deviceProfile());
    return fw::runPlugin(argc, argv, wesmor::constants());
}

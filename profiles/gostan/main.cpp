// KT-Gostan: the plug-in for the digital input module with ten counters.
#include "GostanConstants.h"
#include "GostanProfile.h"

#include "framework/startup/RunPlugin.h"

int main(int argc, char** argv)
{
    fw::setDeviceProfile(&gostan::deviceProfile());
    return fw::runPlugin(argc, argv, gostan::constants());
}

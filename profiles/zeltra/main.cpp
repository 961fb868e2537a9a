// KT-Zeltra: the plug-in for the digital and analog I/O module.
#include "ZeltraConstants.h"
#include "ZeltraProfile.h"

#include "framework/startup/RunPlugin.h"

int main(int argc, char** argv)
{
    fw::setDeviceProfile(&zeltra::deviceProfile());
    return fw::runPlugin(argc, argv, zeltra::constants());
}

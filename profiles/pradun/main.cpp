// KT-Pradun: the plug-in for the four-channel switch and percent output module.
#include "PradunConstants.h"
#include "PradunProfile.h"

#include "framework/startup/RunPlugin.h"

int main(int argc, char** argv)
{
    fw::setDeviceProfile(&pradun::deviceProfile());
    return fw::runPlugin(argc, argv, pradun::constants());
}

// KT-Helvik: the plug-in for the module with four digital inputs, two digital
// outputs and two relays.
#include "HelvikConstants.h"
#include "HelvikProfile.h"

#include "framework/startup/RunPlugin.h"

int main(int argc, char** argv)
{
    fw::setDeviceProfile(&helvik::deviceProfile());
    return fw::runPlugin(argc, argv, helvik::constants());
}

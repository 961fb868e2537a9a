// KT-Fenrik: the plug-in for the four-channel digital output module.
#include "FenrikConstants.h"
#include "FenrikProfile.h"

#include "framework/startup/RunPlugin.h"

int main(int argc, char** argv)
{
    fw::setDeviceProfile(&fenrik::deviceProfile());
    return fw::runPlugin(argc, argv, fenrik::constants());
}

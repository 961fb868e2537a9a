// KT-Varnel: the plug-in for the four-channel utility-meter interface.
#include "VarnelConstants.h"
#include "VarnelProfile.h"

#include "framework/startup/RunPlugin.h"

int main(int argc, char** argv)
{
    fw::setDeviceProfile(&varnel::deviceProfile());
    return fw::runPlugin(argc, argv, varnel::constants());
}

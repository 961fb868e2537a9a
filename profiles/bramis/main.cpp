// KT-Bramis: the plug-in for the digital input and relay module.
#include "BramisConstants.h"
#include "BramisProfile.h"

#include "framework/startup/RunPlugin.h"

int main(int argc, char** argv)
{
    fw::setDeviceProfile(&bramis::deviceProfile());
    return fw::runPlugin(argc, argv, bramis::constants());
}

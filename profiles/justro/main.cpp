// KT-Justro: the plug-in for the digital input, output and relay module.
#include "JustroConstants.h"
#include "JustroProfile.h"

#include "framework/startup/RunPlugin.h"

int main(int argc, char** argv)
{
    fw::setDeviceProfile(&justro::deviceProfile());
    return fw::runPlugin(argc, argv, justro::constants());
}

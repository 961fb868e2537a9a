// KT-Sorvik: the plug-in for the 8-channel analog input module.
#include "SorvikConstants.h"
#include "SorvikProfile.h"

#include "framework/startup/RunPlugin.h"

int main(int argc, char** argv)
{
    fw::setDeviceProfile(&sorvik::deviceProfile());
    return fw::runPlugin(argc, argv, sorvik::constants());
}
